#!/usr/bin/env bash
# Builds with AddressSanitizer and UBSan and runs the tests. Arguments go to ctest: ./test.sh -L common
# The tests get a temporary folder of this run's, and fail the run, naming it, if anything is left in it or new in the
# home; each test executable also checks its own (tests/support/Main.cpp).
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh check
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zorq-suite-XXXXXX")
list_home() { LC_ALL=C ls -A "$HOME"; }
home_before=$(list_home)
status=0
TMPDIR=$tmp ctest --preset check --parallel "$(nproc)" "$@" || status=$?
left=$(cd "$tmp" && LC_ALL=C ls -A)
new_in_home=$(LC_ALL=C comm -13 <(echo "$home_before") <(list_home))
rm -rf "$tmp"
if [[ -n $left || -n $new_in_home ]]; then
  echo "The tests left these behind, which they should have removed:" >&2
  [[ -z $left ]] || sed 's|^|  in the temporary folder: |' <<<"$left" >&2
  [[ -z $new_in_home ]] || sed "s|^|  in $HOME: |" <<<"$new_in_home" >&2
  status=1
fi
exit "$status"
