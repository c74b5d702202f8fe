#!/usr/bin/env bash
# Runs a compile with the checkout's own paths written relative to the build folder.
# Usage: compile-relative.sh CHECKOUT COMPILER ARGS...
#
# The compiler keeps the paths it is given in what it writes, and not all of it follows -ffile-prefix-map: the
# undefined-behaviour checker's source locations stay as given, and with a precompiled header the cache runs the
# compiler with the paths unchanged. An object that the shared cache hands to another checkout then names the first
# checkout's headers. Given relative paths, every checkout compiles the same command and the object names its files
# the same way wherever it is used; the added prefix map keeps __FILE__ and the debug information naming them from
# the checkout's root, as before.
set -euo pipefail
root=$1
shift
rel=$(realpath --relative-to="$PWD" "$root")
args=()
for arg in "$@"; do
  case $arg in
    "$root"/*) arg=$rel/${arg#"$root"/} ;;
    -I"$root"/*) arg=-I$rel/${arg#-I"$root"/} ;;
  esac
  args+=("$arg")
done
exec "${args[@]}" "-ffile-prefix-map=$rel/="
