#!/usr/bin/env bash
# Builds, starts the practice server on loopback, and plays. Arguments go to the client: ./run.sh --help
# HERO_LEVEL=15 ./run.sh makes every new hero start at that level with a stocked bag; SERVER_CLOCK=20:05 and
# SERVER_DAY_OFFSET=1 start the practice world's clock at that time and that many days on. SERVER_STATE=FILE keeps the
# practice world's accounts and heroes in that file instead of the user's data folder: a second ./run.sh needs one.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build/dev

"$root/scripts/build.sh" dev zorq practice_server

# The server writes settings there that lead the client to whichever port it got.
settings=$(mktemp -d)
exec {server_output}< <(exec "$build/bin/practice_server" --client-settings "$settings" --hero-level "${HERO_LEVEL:-1}" \
  --clock "${SERVER_CLOCK:-}" --day-offset "${SERVER_DAY_OFFSET:-}" --state "${SERVER_STATE:-}")
server=$!
trap 'kill "$server" 2>/dev/null && wait "$server"; rm -rf "$settings"' EXIT

# It prints one line when it is ready, or says on its error stream why it gave up.
read -r -u "$server_output" ready
echo "$ready"

"$build/bin/zorq" --content "$settings" "$@" --content "$build/content"
