#!/usr/bin/env bash
# The include check passes on the tree as it is, and fails on a back-edge planted in a copy of
# it, naming the planted file; an include down the layers stays allowed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
check=$repo/tools/check-includes.sh
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$check" "$repo" || fail "the tree itself has an include up the layers"

for layer in engine modules game app; do
  [[ -d $repo/$layer ]] && cp -r "$repo/$layer" "$copy/"
done

# planted file | what it includes | whether the check must fail
cases=(
  "engine/core/Planted.h|engine/data/Prefs.h|fails"
  "engine/render/Planted.cpp|engine/anim/Animator.h|fails"
  "engine/window/Planted.cpp|engine/app/Runner.h|fails"
  "engine/app/Planted.cpp|modules/zem/Pool/PoolObjects.h|fails"
  "modules/zem/Planted.h|modules/publisher/Ads/AdManager.h|fails"
  "modules/publisher/GUI/Planted.h|game/Player/Player.h|fails"
  "game/Player/Planted.h|app/DemoScene.h|fails"
  "engine/anim/Planted.cpp|engine/render/Mesh.h|passes"
  "modules/publisher/Planted.h|modules/zem/Pool/PoolObjects.h|passes"
  "game/Player/Planted.h|modules/publisher/Ads/AdManager.h|passes"
  "app/Planted.cpp|game/Player/Player.h|passes"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r planted included expected <<<"$entry"
  mkdir -p "$copy/$(dirname "$planted")"
  printf '#pragma once\n#include <vector>\n\n#include "%s"\n' "$included" >"$copy/$planted"
  if output=$("$check" "$copy"); then result=passes; else result=fails; fi
  rm "$copy/$planted"
  if [[ $result != "$expected" ]]; then
    fail "$planted including $included: the check $result, it should be: $expected"
  elif [[ $expected == fails && $output != "$planted:4: "* ]]; then
    fail "$planted including $included: the report does not name the line: $output"
  fi
done

((failures == 0)) && echo "ok: ${#cases[@]} planted includes"
exit $((failures > 0))
