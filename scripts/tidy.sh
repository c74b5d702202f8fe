#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy over src/ and tools/, and fails on any finding.
# Usage: tidy.sh [PATH-REGEX], e.g. tidy.sh 'src/features/mail/'
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
build=build/tidy
# clang cannot read the precompiled header that GCC makes, so this tree is configured without one.
[[ -f $build/build.ninja ]] ||
  cmake --preset dev -B "$build" -DZORQ_TESTS=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING
# The sources include the generated protocol headers.
mapfile -t generated < <(ninja -C "$build" -t targets all | sed -n 's/^\(generated\/[^:]*\.h\): CUSTOM_COMMAND$/\1/p')
ninja -C "$build" "${generated[@]}" >/dev/null
run-clang-tidy -p "$build" -quiet -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$PWD/${1:-(src|tools)/}"
