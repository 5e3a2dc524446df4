#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target on a copy of its seed corpus.
#   tools/fuzz.sh [seconds per target, default 20] [target names, default all]
# Fails on the first crash, leak or time-out; the input that caused it is kept under
# build/fuzz/crashes/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(json_records saved_prefs resource_files content_files input_script service_settings remote_config)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Seeds: the committed corpus, plus the bundled content files for the readers of content.
seed() {
  local target=$1 into=$2
  [[ -d fuzz/corpus/$target ]] && cp -r "fuzz/corpus/$target/." "$into/"
  case $target in
    content_files) find content/Resources tests/engine/data/fixtures -name '*.json' -exec cp {} "$into/" \; ;;
    service_settings) cp content/Services/services.json "$into/" ;;
  esac
  return 0
}

for target in "${targets[@]}"; do
  corpus=$(mktemp -d)
  crashes=build/fuzz/crashes/$target
  mkdir -p "$crashes"
  seed "$target" "$corpus"
  echo "== fuzz_$target: ${seconds}s"
  # The readers log every rejected input: the targets' own output is closed, and libFuzzer's
  # lines and reports go to a log shown on failure.
  log=$corpus.log
  if ! "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -close_fd_mask=3 -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1; then
    tail -60 "$log"
    echo "fuzz_$target failed; the input is under $crashes/"
    exit 1
  fi
  grep -E "^Done [0-9]+ runs" "$log" || true
  rm -rf "$corpus" "$log"
done
