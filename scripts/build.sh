#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Installs what is missing, configures once and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/install-packages.sh
# A change of the presets configures again, so that a checkout's build follows the flags that they set.
[[ build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" ${1:+--target "$@"}
