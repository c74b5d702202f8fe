#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS [TARGET...]]. Builds the fuzzers with clang and gives each (by default all of them) a run of
# SECONDS, 20 by default, from its seeds and from the inputs kept in tests/fuzz/corpus/. Fails when one crashes, leaks
# or hangs; its input is then in build/fuzz/findings/, and the end of its report is shown.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
scripts/build.sh fuzz fuzzers

targets=("$@")
if ((${#targets[@]} == 0)); then
  for program in build/fuzz/bin/fuzz_*; do targets+=("${program##*/fuzz_}"); done
fi

status=0
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target  # what this checkout's runs found; the first folder is the one written to
  findings=build/fuzz/findings/$target
  kept=tests/fuzz/corpus/$target
  mkdir -p "$corpus" "$findings" "$kept"
  log=build/fuzz/findings/$target.log
  if build/fuzz/bin/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -artifact_prefix="$findings/" "$corpus" "build/fuzz/seeds/$target" "$kept" >"$log" 2>&1; then
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs' "$log" || echo 'done')"
  else
    echo "fuzz_$target FAILED; its report ends:" >&2
    grep -v -e '^#[0-9]' -e '^INFO' -e '^\s*NEW_FUNC' "$log" | tail -40 >&2
    status=1
  fi
done
exit $status
