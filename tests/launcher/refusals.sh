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

# A headless client that is told to stop, stops, long before its frames run out.
for signal in TERM INT; do
  # A background job of a script ignores SIGINT unless told otherwise.
  env --default-signal=INT "$zorq" --headless --frames 40000 >/dev/null 2>&1 &
  client=$!
  sleep 3
  if ! grep -Eq '^Max core file size +0 +0 ' "/proc/$client/limits"; then
    echo "zorq: a crash would leave a core with what the player typed"
    status=1
  fi
  kill -s "$signal" "$client"
  for _ in $(seq 100); do kill -0 "$client" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$client" 2>/dev/null; then
    echo "zorq --headless: still running 10 s after SIG$signal"
    kill -9 "$client"
    status=1
  fi
  wait "$client" 2>/dev/null
done
exit $status
