#!/usr/bin/env bash
# Fails when a library includes a header of a later library or of the game.
set -euo pipefail
cd "$(dirname "$0")/../src"

libraries=(engine common protocol tcp config http armature hooks)
folders=("${libraries[@]}" platform graph core uilogic features app)

status=0
for i in "${!libraries[@]}"; do
  later=$(IFS='|' && echo "${folders[*]:i+1}")
  if grep -rnsE "^\s*#\s*include\s*[\"<](\.\./)*($later)/" "${libraries[i]}"; then
    echo "src/${libraries[i]} may include only the folders before it (see docs/architecture.md)." >&2
    status=1
  fi
done
exit $status
