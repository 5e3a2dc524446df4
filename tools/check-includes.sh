#!/usr/bin/env bash
# Fails on an include that reaches up the layers: a file includes only its own layer and the
# ones below it. Usage: tools/check-includes.sh [TREE] (default: this checkout).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Bottom to top, as the README lists them; the engine areas in engine/CMakeLists.txt's order.
layers=(
  engine/core engine/data engine/tween engine/physics engine/nav engine/render engine/anim
  engine/input engine/ui engine/audio engine/camera engine/ik engine/net engine/services
  engine/window engine/app
  modules/zem modules/publisher
  game
  app
)

present=()
for layer in "${layers[@]}"; do
  [[ -d $layer ]] && present+=("$layer")
done

# Includes are spelled from the tree's root ("engine/core/Ref.h"); others name no layer.
find "${present[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  { xargs -0 -r grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true; } |
  awk -v layers="${layers[*]}" '
    BEGIN { count = split(layers, order, " ") }
    function rank(path, i) {
      for (i = count; i >= 1; i--)
        if (index(path, order[i] "/") == 1) return i
      return 0
    }
    {
      split($0, where, ":")
      match($0, /"[^"]+"/)
      included = substr($0, RSTART + 1, RLENGTH - 2)
      from = rank(where[1])
      to = rank(included)
      if (to > from) {
        printf "%s:%s: %s includes %s from %s, a higher layer\n", where[1], where[2], order[from], included, order[to]
        failed = 1
      }
    }
    END { exit failed }'
