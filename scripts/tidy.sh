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
# Each file's count of the warnings that the checks left out ("N warnings generated.") says nothing: it goes.
# The outcome is clang-tidy's, whatever the filter kept.
set +e
run-clang-tidy -p "$build" -quiet -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$PWD/${1:-(src|tools)/}" 2>&1 |
  grep -Ev $'^(\e\\[[0-9;]*m)*[0-9]+ warnings? (and [0-9]+ errors? )?generated\\.$'
exit "${PIPESTATUS[0]}"
