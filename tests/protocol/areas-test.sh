#!/usr/bin/env bash
# Usage: areas-test.sh CHECKOUT. The build generates the protocol's classes from a folder of two schema files; when
# one of them goes, as after a branch switch, the next build writes the catalogue again without the removed area.
set -euo pipefail
checkout=$(realpath "$1")
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT

mkdir -p "$project/tools" "$project/schema/messages"
ln -s "$checkout/tools/protogen.py" "$project/tools/protogen.py"
cp "$checkout/src/protocol/schema/messages/Account.schema" "$checkout/src/protocol/schema/messages/Link.schema" \
  "$project/schema/messages/"
cat >"$project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(areas NONE)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
include($checkout/cmake/Protocol.cmake)
zorq_generate_protocol(classes \${PROJECT_BINARY_DIR}/generated \${PROJECT_SOURCE_DIR}/schema)
add_custom_target(classes ALL DEPENDS \${classes})
CMAKE

cmake -S "$project" -B "$project/build" -G Ninja >/dev/null
cmake --build "$project/build" >/dev/null
catalogue=$project/build/generated/protocol/AllMessages.cpp
first=$(grep -c 'Message\* new_' "$catalogue")
grep -q 'new_req_linkStateCheck' "$catalogue" || { echo "the catalogue lacks the link messages"; exit 1; }

rm "$project/schema/messages/Link.schema"
cmake --build "$project/build" >/dev/null
if grep -q 'new_req_linkStateCheck' "$catalogue"; then
  echo "after Link.schema went, the catalogue still names its messages, so the build would not link"
  exit 1
fi
[[ $(grep -c 'Message\* new_' "$catalogue") -lt $first ]] || { echo "the catalogue did not shrink"; exit 1; }
# A build with nothing changed does nothing.
if cmake --build "$project/build" -- -n 2>/dev/null | grep -q Generating; then
  echo "the classes are generated again by a build in which nothing changed"
  exit 1
fi
