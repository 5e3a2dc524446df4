#!/usr/bin/env bash
# Checks formatting and include layers, builds both presets (plain and sanitized) and runs every
# test on each, regenerates the worlds into a temporary folder and compares them with content/,
# then runs each fuzz target briefly and each benchmark briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh

echo "== format"
git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | xargs -r clang-format --dry-run --Werror

echo "== include layers"
tools/check-includes.sh

echo "== generated sounds and pictures"
media=$(mktemp -d)
tools/make-media.py "$media"
for f in $(cd "$media" && find . -type f); do
  cmp "$media/$f" "content/Resources/$f" || { echo "content/Resources/$f differs from tools/make-media.py's output" >&2; exit 1; }
done
rm -rf "$media"

for preset in default asan; do
  echo "== preset: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

echo "== generated worlds match their descriptions"
generated=$(mktemp -d)
trap 'rm -rf "$generated"' EXIT
build/default/app/worldgen/worldgen "$generated" content/src/world*.json >/dev/null
(cd "$generated" && find . -type f | sort) | while read -r file; do
  cmp "$generated/$file" "content/$file" || { echo "$file is out of date: run app/worldgen again"; exit 1; }
done
diff -r "$generated/Resources/Datas/Worlds" content/Resources/Datas/Worlds

echo "== fuzz targets (20 s each)"
tools/fuzz.sh 20

echo "== benchmarks (brief run)"
for b in build/default/bench/*/bench_*; do
  [[ -x $b ]] || continue
  "$b" --benchmark_min_time=0.01 >/dev/null
  echo "$(basename "$b"): ok"
done
