#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy over src/ and tools/, and fails on any finding.
# Usage: tidy.sh [PATH-REGEX], e.g. tidy.sh 'src/features/mail/'
#
# Each file's findings are kept by the content of the file as compiled, its headers included, its flags, .clang-tidy
# and clang-tidy's version (scripts/tidy-cached.py), in ZORQ_TIDY_CACHE, by default ${XDG_CACHE_HOME:-~/.cache}/zorq-tidy,
# outside the checkout as ccache's cache is: a file whose key is kept is not checked again, and its findings are
# printed and fail as if it had been.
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
cache=${ZORQ_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorq-tidy}
exec python3 -B scripts/tidy-cached.py "$build" "$PWD" "$PWD/${1:-(src|tools)/}" \
  "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$cache"
