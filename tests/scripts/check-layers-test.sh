#!/usr/bin/env bash
# Usage: check-layers-test.sh CHECKOUT. Runs the layer check over small trees of its own: an include that reaches a
# higher folder through ".." fails like a plain one, one that stays below passes, the features may not reach app, and
# two feature folders may not include each other in a cycle, and a folder that the order does not name fails.
set -uo pipefail
check=$1/scripts/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

status=0
# expect WANTED INCLUDE FILE: the check over a tree whose FILE (below src/) holds only that include.
expect() {
  local wanted=$1 include=$2 file=$3 said
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/src/features/bag" "$tree/src/core/role" "$tree/src/common" "$tree/src/app/game" \
    "$tree/src/$(dirname "$file")"
  touch "$tree/src/features/bag/BagUI.h" "$tree/src/core/role/MainRole.h" "$tree/src/common/Log.h" \
    "$tree/src/app/game/Game.h"
  echo "#include \"$include\"" >"$tree/src/$file"
  said=$("$check" "$tree" 2>&1)
  local got=$?
  local reached=features/bag/BagUI.h
  [[ $include == *app/* ]] && reached=app/game/Game.h
  if [[ $wanted == fails && ($got -eq 0 || $said != *"src/${file%%/*} may not include $reached"*) ]] ||
    [[ $wanted == passes && $got -ne 0 ]]; then
    echo "#include \"$include\" in src/$file: expected the check to say it $wanted, but it said ($got): $said"
    status=1
  fi
}

expect fails features/bag/BagUI.h core/role/MainRole.cpp
expect fails core/../features/bag/BagUI.h core/role/MainRole.cpp
expect fails ../../features/bag/BagUI.h core/role/MainRole.cpp
expect fails ../features/bag/BagUI.h core/Kit.cpp
expect fails core/role/../../features/bag/BagUI.h core/role/MainRole.cpp
expect passes core/role/MainRole.h features/bag/BagUI.cpp
expect passes features/../common/Log.h core/role/MainRole.cpp
expect passes ../../common/Log.h core/role/MainRole.cpp

# The features are a library of their own too: what they need of the game is below them.
expect fails app/game/Game.h features/bag/BagUI.cpp
expect fails ../../app/game/Game.h features/bag/BagUI.cpp
expect passes features/bag/BagUI.h app/game/Game.cpp

# cycle WANTED FOLDER...: the check over a tree in which each FOLDER's Screen.cpp includes the next one's Screen.h, and
# the last one's the first one's.
cycle() {
  local wanted=$1 said got
  shift
  rm -rf "${tree:?}"/*
  local folders=("$@") i
  for i in "${!folders[@]}"; do
    mkdir -p "$tree/src/${folders[i]}"
    touch "$tree/src/${folders[i]}/Screen.h"
    echo "#include \"${folders[(i + 1) % ${#folders[@]}]}/Screen.h\"" >"$tree/src/${folders[i]}/Screen.cpp"
  done
  said=$("$check" "$tree" 2>&1)
  got=$?
  if [[ $wanted == fails && ($got -eq 0 || $said != *"include each other in a cycle"*) ]] ||
    [[ $wanted == passes && $got -ne 0 ]]; then
    echo "a cycle through ${folders[*]}: expected the check to say it $wanted, but it said ($got): $said"
    status=1
  fi
}

# A folder that the order does not know fails, whatever it includes.
rm -rf "${tree:?}"/*
mkdir -p "$tree/src/common" "$tree/src/gadgets"
touch "$tree/src/common/Log.h"
echo '#include "common/Log.h"' >"$tree/src/gadgets/Gadget.cpp"
said=$("$check" "$tree" 2>&1)
got=$?
if [[ $got -eq 0 || $said != *"src/gadgets is in no layer"* ]]; then
  echo "a folder outside the order: expected the check to fail, but it said ($got): $said"
  status=1
fi

cycle fails features/bag features/wardrobe
cycle fails features/bag features/mail features/wardrobe
cycle passes features/bag features/bag/parts
exit $status
