#!/usr/bin/env bash
# Usage: refusals.sh ZORQ. What the launcher cannot do, it says in one line, and fails.
set -uo pipefail
zorq=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

status=0
refuses() {
  local expected=$1 said
  shift
  if said=$(timeout 60 "$zorq" "$@" 2>&1) || [[ $said != *"$expected"* || $said == *$'\n'* ]]; then
    echo "zorq $*: expected a failure with the one line '$expected', but got: $said"
    status=1
  fi
}

refuses 'unknown option --fast' --fast
refuses '--frames needs a value' --frames
refuses 'not a positive number' --frames many
refuses 'not like 1136x640' --size 0x640
refuses 'no content folder' --content /nowhere
refuses 'no game.ini' --content "$XDG_DATA_HOME"
refuses 'no data key' --data-key-file /nowhere
refuses 'cannot make the data folder' --data-dir /dev/null/data
refuses 'no display' --frames 1
"$zorq" --help | grep -q -- --screenshot || status=1
exit $status
