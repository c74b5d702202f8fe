#!/usr/bin/env bash
# Builds with AddressSanitizer and UBSan and runs the tests. Arguments go to ctest: ./test.sh -L common
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh check
ctest --preset check --parallel "$(nproc)" "$@"
