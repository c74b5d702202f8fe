#!/usr/bin/env bash
# Fails when a folder of src/ includes a header of a folder later in the order below (docs/architecture.md), unless
# scripts/layer-exceptions.txt lists that folder and header; and fails when a listed exception no longer occurs, so
# that the list only shrinks.
set -euo pipefail
cd "$(dirname "$0")/.."

# The libraries, then the game from its bottom up.
folders=(engine common protocol tcp config http armature hooks platform graph core uilogic features app)
exceptions=scripts/layer-exceptions.txt

# "folder header" for every include that goes up, once each.
upward() {
  for i in "${!folders[@]}"; do
    local later
    later=$(IFS='|' && echo "${folders[*]:i+1}")
    [[ -n $later ]] || continue
    grep -rhoE "^\s*#\s*include\s*[\"<](\.\./)*($later)/[^\">]+" "src/${folders[i]}" |
      sed -E "s|.*[\"<](\.\./)*||; s|^|${folders[i]} |" || true
  done | sort -u
}

found=$(upward)
allowed=$(sed -e '/^#/d' -e '/^$/d' "$exceptions" | sort -u)
added=$(comm -23 <(printf '%s\n' "$found" | sed '/^$/d') <(printf '%s\n' "$allowed" | sed '/^$/d'))
gone=$(comm -13 <(printf '%s\n' "$found" | sed '/^$/d') <(printf '%s\n' "$allowed" | sed '/^$/d'))

status=0
while read -r folder header; do
  [[ -n $folder ]] || continue
  grep -rnE "^\s*#\s*include\s*[\"<](\.\./)*${header//./\\.}[\">]" "src/$folder" >&2
  echo "src/$folder may not include $header, which is above it: take a parameter, a callback or a game event" \
    "(hooks/) instead (see docs/architecture.md)." >&2
  status=1
done <<<"$added"
while read -r folder header; do
  [[ -n $folder ]] || continue
  echo "src/$folder no longer includes $header: remove that line from $exceptions." >&2
  status=1
done <<<"$gone"
exit $status
