#!/usr/bin/env bash
# Usage: check-layers-test.sh CHECKOUT. Runs the layer check over small trees of its own: an include that reaches a
# higher folder through ".." fails like a plain one, one that stays below passes, the features may not reach app, two
# feature folders may not include each other in a cycle, and a folder that the order does not name fails. Among the
# feature folders, an include goes down their layers and only to a folder's public header, a folder that no layer
# names is one that no other includes, and the list of the includes still to cut lets through what it names and fails
# on what it names in vain.
set -uo pipefail
check=$1/scripts/check-layers.sh
tree=$(mktemp -d)
bin=$(mktemp -d)
trap 'rm -rf "$tree" "$bin"' EXIT
# The check runs over dozens of trees, each run starting the interpreter; found once here, it is started directly
# rather than through whatever launcher the PATH holds, which can cost more than the run.
ln -s "$(python3 -c 'import sys; print(sys.executable)')" "$bin/python3"
export PATH=$bin:$PATH

status=0
# expect WANTED INCLUDE FILE: the check over a tree whose FILE (below src/) holds only that include.
expect() {
  local wanted=$1 include=$2 file=$3 said
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/scripts" "$tree/src/features/bag" "$tree/src/core/role" "$tree/src/common" "$tree/src/app/game" \
    "$tree/src/$(dirname "$file")"
  echo bag >"$tree/scripts/feature-layers.txt"
  touch "$tree/src/features/bag/Bag.h" "$tree/src/core/role/MainRole.h" "$tree/src/common/Log.h" \
    "$tree/src/app/game/Game.h"
  echo "#include \"$include\"" >"$tree/src/$file"
  said=$("$check" "$tree" 2>&1)
  local got=$?
  local reached=features/bag/Bag.h
  [[ $include == *app/* ]] && reached=app/game/Game.h
  if [[ $wanted == fails && ($got -eq 0 || $said != *"src/${file%%/*} may not include $reached"*) ]] ||
    [[ $wanted == passes && $got -ne 0 ]]; then
    echo "#include \"$include\" in src/$file: expected the check to say it $wanted, but it said ($got): $said"
    status=1
  fi
}

expect fails features/bag/Bag.h core/role/MainRole.cpp
expect fails core/../features/bag/Bag.h core/role/MainRole.cpp
expect fails ../../features/bag/Bag.h core/role/MainRole.cpp
expect fails ../features/bag/Bag.h core/Kit.cpp
expect fails core/role/../../features/bag/Bag.h core/role/MainRole.cpp
expect passes core/role/MainRole.h features/bag/BagUI.cpp
expect passes features/../common/Log.h core/role/MainRole.cpp
expect passes ../../common/Log.h core/role/MainRole.cpp

# The features are a library of their own too: what they need of the game is below them.
expect fails app/game/Game.h features/bag/BagUI.cpp
expect fails ../../app/game/Game.h features/bag/BagUI.cpp
expect passes features/bag/Bag.h app/game/Game.cpp

# cycle WANTED FOLDER...: the check over a tree in which each FOLDER's Screen.cpp includes the next one's Screen.h, and
# the last one's the first one's.
cycle() {
  local wanted=$1 said got
  shift
  rm -rf "${tree:?}"/*
  local folders=("$@") i
  mkdir -p "$tree/scripts"
  printf '%s\n' "${folders[@]#features/}" | cut -d/ -f1 | sort -u >"$tree/scripts/feature-layers.txt"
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

# folders WANTED SAID CUTS FILE:INCLUDE...: the check over a tree of four feature folders in three layers (wardrobe;
# bag and mail; guild), each with its public header and a private one, in which each FILE (below src/) includes its
# INCLUDE, and whose list of cuts holds the lines of CUTS (split at ";"). It must pass or fail, and say SAID.
folders() {
  local wanted=$1 wanted_text=$2 cuts=$3 said got pair
  shift 3
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/scripts" "$tree/src/app/game"
  printf 'wardrobe  # the bottom\nbag mail\nguild\n' >"$tree/scripts/feature-layers.txt"
  tr ';' '\n' <<<"$cuts" >"$tree/scripts/feature-cuts.txt"
  for pair in wardrobe:Wardrobe bag:Bag mail:Mail guild:Guild; do
    mkdir -p "$tree/src/features/${pair%%:*}"
    touch "$tree/src/features/${pair%%:*}/${pair#*:}.h" "$tree/src/features/${pair%%:*}/${pair#*:}UI.h"
  done
  for pair in "$@"; do
    mkdir -p "$(dirname "$tree/src/${pair%%:*}")"
    echo "#include \"${pair#*:}\"" >>"$tree/src/${pair%%:*}"
  done
  said=$("$check" "$tree" 2>&1)
  got=$?
  if [[ $wanted == fails && $got -eq 0 ]] || [[ $wanted == passes && $got -ne 0 ]] || [[ $said != *"$wanted_text"* ]]
  then
    echo "feature folders with $* and the cuts \"$cuts\": expected the check to say it $wanted, saying" \
      "\"$wanted_text\", but it said ($got): $said"
    status=1
  fi
}

# Down the layers to a public header, from a feature or from app; a folder's own headers are its own.
folders passes "pairs that include each other: 0; the largest cycle of folders: 1;" "" \
  features/bag/BagUI.cpp:features/wardrobe/Wardrobe.h features/guild/GuildUI.cpp:features/bag/Bag.h \
  features/guild/GuildUI.cpp:../mail/Mail.h app/game/Game.cpp:features/guild/Guild.h \
  features/bag/BagUI.cpp:features/bag/BagUI.h
# A header that is not public, from a feature, through "..", or from app.
folders fails "src/features/bag/BagUI.cpp:1 includes features/wardrobe/WardrobeUI.h, which is private to" \
  "" features/bag/BagUI.cpp:features/wardrobe/WardrobeUI.h
folders fails "includes features/wardrobe/WardrobeUI.h, which is private" "" features/bag/BagUI.cpp:../wardrobe/WardrobeUI.h
folders fails "src/app/game/Game.cpp:1 includes features/guild/GuildUI.h, which is private to src/features/guild:" \
  "" app/game/Game.cpp:features/guild/GuildUI.h
# Up the layers, and sideways within one.
folders fails "src/features/wardrobe includes src/features/bag, which is not below it" "" \
  features/wardrobe/WardrobeUI.cpp:features/bag/Bag.h
folders fails "src/features/bag includes src/features/mail, which is not below it" "" \
  features/bag/BagUI.cpp:features/mail/Mail.h
# Both ways: the check names the lower folder's include as the one to cut.
folders fails "The layers put wardrobe below bag: cut the includes of bag from wardrobe (src/features/wardrobe/" "" \
  features/bag/BagUI.cpp:features/wardrobe/Wardrobe.h features/wardrobe/WardrobeUI.cpp:features/bag/Bag.h
# Three folders in a cycle, none of them two ways.
folders fails "pairs that include each other: 0; the largest cycle of folders: 3;" "" \
  features/guild/GuildUI.cpp:features/bag/Bag.h features/bag/BagUI.cpp:features/wardrobe/Wardrobe.h \
  features/wardrobe/WardrobeUI.cpp:features/guild/Guild.h

# What the list of cuts names passes; what it names in vain fails, so that it only shrinks.
folders passes "includes against the layers: 1" "wardrobe -> bag;src/features/guild/GuildUI.cpp features/mail/MailUI.h" \
  features/wardrobe/WardrobeUI.cpp:features/bag/Bag.h features/guild/GuildUI.cpp:features/mail/MailUI.h
folders passes "pairs that include each other: 1" "bag <-> wardrobe" \
  features/bag/BagUI.cpp:features/wardrobe/Wardrobe.h features/wardrobe/WardrobeUI.cpp:features/bag/Bag.h
folders fails 'lists "bag <-> mail", which is gone' "bag <-> mail" features/guild/GuildUI.cpp:features/mail/Mail.h
folders fails 'lists "src/features/bag/BagUI.cpp features/wardrobe/WardrobeUI.h", which is gone' \
  "src/features/bag/BagUI.cpp features/wardrobe/WardrobeUI.h" features/bag/BagUI.cpp:features/wardrobe/Wardrobe.h
# A pair cut on one side leaves an include that still goes up: its line becomes that include's.
folders fails 'lists "bag <-> wardrobe", which is gone' "bag <-> wardrobe" \
  features/wardrobe/WardrobeUI.cpp:features/bag/Bag.h
folders fails "src/features/wardrobe includes src/features/bag, which is not below it" "bag <-> wardrobe" \
  features/wardrobe/WardrobeUI.cpp:features/bag/Bag.h

# A feature folder that no layer names stands above them all: it may include any listed folder, but no folder may
# include it, nor may two such folders include each other; it still reaches a listed one only by its public header.
folders passes "includes against the layers: 0" "" features/extra/Extra.h:features/guild/Guild.h \
  features/extra/Extra.cpp:features/wardrobe/Wardrobe.h app/game/Game.cpp:features/extra/Extra.h
folders fails "src/features/extra is in no layer, which only a folder that no other feature folder includes may be," \
  "" features/extra/Extra.h:features/bag/Bag.h features/guild/GuildUI.cpp:features/extra/Extra.h
# The list of cuts does not let it through.
folders fails "src/features/extra is in no layer, which only a folder that no other feature folder includes may be," \
  "guild -> extra" features/extra/Extra.h:features/bag/Bag.h features/guild/GuildUI.cpp:features/extra/Extra.h
folders fails "src/features/other is in no layer, which only a folder that no other feature folder includes may be," \
  "" features/extra/Extra.cpp:features/other/Other.h features/other/Other.h:features/bag/Bag.h
folders fails "includes features/guild/GuildUI.h, which is private" "" features/extra/Extra.cpp:features/guild/GuildUI.h
# A layer's folder that is gone.
rm "$tree/src/features/mail/"* && rmdir "$tree/src/features/mail"
said=$("$check" "$tree" 2>&1)
if [[ $? -eq 0 || $said != *"names features/mail, which does not exist"* ]]; then
  echo "a layer's folder that is gone: expected the check to fail, but it said: $said"
  status=1
fi
exit $status
