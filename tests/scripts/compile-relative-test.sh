#!/usr/bin/env bash
# Usage: compile-relative-test.sh CHECKOUT. Compiles one file with the undefined-behaviour checker and a precompiled
# header in two small checkouts of its own that share one cache, as the build does, and fails if the second
# checkout's object names a file of the first.
set -uo pipefail
launcher=$1/cmake/compile-relative.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cache=()
if command -v ccache >/dev/null; then
  export CCACHE_DIR=$tree/cache
  cache=(env "CCACHE_BASEDIR=" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ccache)
fi

compile() {  # compile CHECKOUT: the object of src/Sum.cpp in CHECKOUT/build/check
  local root=$1
  mkdir -p "$root/src" "$root/build/check"
  echo 'inline int sum(int a, int b) { return a + b; }' >"$root/src/Sum.h"
  printf '#include "Sum.h"\nint twice(int a) { return sum(a, a); }\n' >"$root/src/Sum.cpp"
  echo '#include <vector>' >"$root/build/check/pch.hxx"
  local flags=(-fsanitize=undefined -ffile-prefix-map="$root"/= -I"$root"/src)
  local with_root=("${cache[@]}")
  [[ ${#with_root[@]} -eq 0 ]] || with_root[1]=CCACHE_BASEDIR=$root
  (cd "$root/build/check" &&
    "$launcher" "$root" "${with_root[@]}" c++ "${flags[@]}" -x c++-header "$root/build/check/pch.hxx" \
      -o "$root/build/check/pch.hxx.gch" &&
    "$launcher" "$root" "${with_root[@]}" c++ "${flags[@]}" -Winvalid-pch -include "$root/build/check/pch.hxx" \
      -MD -MT Sum.o -MF Sum.o.d -o Sum.o -c "$root/src/Sum.cpp")
}

compile "$tree/first" || exit 1
compile "$tree/second" || exit 1
if strings -a "$tree/second/build/check/Sum.o" | grep -F "$tree/first"; then
  echo "FAIL: the second checkout's object names the first checkout's files (above)"
  exit 1
fi
if ! strings -a "$tree/second/build/check/Sum.o" | grep -qx '\.\./\.\./src/Sum\.h'; then
  echo "FAIL: the checker's location of the header is not relative to the build folder:"
  strings -a "$tree/second/build/check/Sum.o" | grep 'Sum\.h'
  exit 1
fi
echo "objects name their checkout's files relative to the build folder"
