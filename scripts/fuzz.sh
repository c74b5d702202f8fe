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

# Each fuzzer runs on one core: they run side by side, as many at a time as there are cores, each for its own SECONDS.
fuzz_one() {
  local target=$1
  local corpus=build/fuzz/corpus/$target  # what this checkout's runs found; the first folder is the one written to
  local findings=build/fuzz/findings/$target
  local kept=tests/fuzz/corpus/$target
  mkdir -p "$corpus" "$findings" "$kept"
  local status=0
  build/fuzz/bin/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -artifact_prefix="$findings/" "$corpus" "build/fuzz/seeds/$target" "$kept" >"$findings.log" 2>&1 || status=$?
  echo "$status" >"$findings.status"
}

for target in "${targets[@]}"; do
  rm -f "build/fuzz/findings/$target.status"
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  fuzz_one "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
  log=build/fuzz/findings/$target.log
  if [[ $(cat "build/fuzz/findings/$target.status" 2>/dev/null) == 0 ]]; then
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs' "$log" || echo 'done')"
  else
    echo "fuzz_$target FAILED; its report ends:" >&2
    grep -v -e '^#[0-9]' -e '^INFO' -e '^\s*NEW_FUNC' "$log" | tail -40 >&2
    status=1
  fi
done
exit $status
