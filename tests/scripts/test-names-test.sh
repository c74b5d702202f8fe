#!/usr/bin/env bash
# Each test's ctest name is one word, the name gtest gives it, so that it can be passed to --gtest_filter and read by
# whatever splits ctest's lines at their spaces: no print of its parameter after it ("Case/960x640  # GetParam() = …").
# Arguments: ctest, and the build folder.
set -euo pipefail
listing=$("$1" --test-dir "$2" -N)
names=$(sed -nE 's/^ *Test +#[0-9]+: //p' <<<"$listing" | sed -E 's/ \(Disabled\)$//')
if odd=$(grep ' ' <<<"$names"); then
  echo "These tests have names of more than one word:"
  head -20 <<<"$odd"
  exit 1
fi
echo "$(wc -l <<<"$names") names, each one word"
