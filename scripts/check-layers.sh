#!/usr/bin/env bash
# Fails when a folder of src/ includes a header of a folder later in the order below (docs/architecture.md). Nothing
# is excepted: every folder of the game is a shared library linked with --no-undefined against those below it, and
# the check keeps the headers as one-way as the linker keeps the calls. A path with ".." in it is judged by where it
# leads, as the compiler finds it: from the including file's folder first, then from src/. Within the features, which
# are one library, check-features.py keeps the feature folders in layers of their own (feature-layers.txt), each
# reached only through its public header, and check-cycles.py keeps the other folders' files free of cycles.
#
# usage: check-layers.sh [ROOT]   (the checkout by default; the tests point it at a small tree of their own)
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
root=${1:-"$scripts/.."}
cd "$root"

# The libraries, then the game from its bottom up, and the program's main above all.
folders=(engine common protocol tcp config http armature hooks platform graph core uilogic features app launcher)

declare -A rank
for i in "${!folders[@]}"; do rank[${folders[i]}]=$i; done

status=0
# A folder that the order does not name would go unchecked: it must take its place first.
for dir in src/*/; do
  dir=${dir%/}
  dir=${dir#src/}
  if [[ -z ${rank[$dir]+set} ]]; then
    echo "src/$dir is in no layer: give it its place in the order of scripts/check-layers.sh and" \
      "docs/architecture.md." >&2
    status=1
  fi
done

# The header that an include names, as a path from src/; empty when it leads out of src/.
resolve() {
  local file=$1 header=$2 candidate
  if [[ $header == *..* ]]; then
    candidate=$(realpath -m --relative-to=src "$(dirname "$file")/$header")
    if [[ ! -e src/$candidate || $candidate == ..* ]]; then candidate=$(realpath -m --relative-to=src "src/$header"); fi
  else
    candidate=$header
  fi
  [[ $candidate == ..* ]] || echo "$candidate"
}

# "folder header file:line" for every include that goes up.
upward() {
  local folder file line text header target dirs=()
  local pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">]'
  for folder in "${folders[@]}"; do [[ -d src/$folder ]] && dirs+=("src/$folder"); done
  [[ ${#dirs[@]} -gt 0 ]] || return 0
  # One search of the folders in their order, each line's folder read from its file's path.
  while IFS=: read -r file line text; do
    [[ $text =~ $pattern ]] || continue
    header=${BASH_REMATCH[1]}
    folder=${file#src/}
    folder=${folder%%/*}
    if [[ $header == *..* ]]; then target=$(resolve "$file" "$header"); else target=$header; fi
    if [[ -n $target && ${rank[${target%%/*}]:--1} -gt ${rank[$folder]} ]]; then echo "$folder $target $file:$line"; fi
  done < <(grep -rnE '^\s*#\s*include\s*["<][^">]+/[^">]+[">]' "${dirs[@]}" || true)
}

found=$(upward)
pairs=$(cut -d' ' -f1,2 <<<"$found" | sed '/^$/d' | sort -u)

while read -r folder header; do
  [[ -n $folder ]] || continue
  grep -F " $header " <<<"$found" | grep "^$folder " | cut -d' ' -f3 >&2
  echo "src/$folder may not include $header, which is above it: take a parameter, a callback or a game event" \
    "(hooks/) instead (see docs/architecture.md)." >&2
  status=1
done <<<"$pairs"
# Both checks in one interpreter, which takes longer to start than either takes to run, and which reads the sources
# once for both.
python3 -B - "$scripts" <<'EOF' || status=1
import sys
import traceback
import types

scripts = sys.argv[1]
sys.path.insert(0, scripts)
sys.argv[1:] = ['.']
status = 0
for name in ('check-cycles', 'check-features'):
    try:
        path = f'{scripts}/{name}.py'
        module = types.ModuleType(name.replace('-', '_'))
        module.__file__ = path
        with open(path) as source:
            exec(compile(source.read(), path, 'exec'), module.__dict__)
        status |= module.main()
    except Exception:  # each check is judged on its own, as if it ran alone
        traceback.print_exc()
        status = 1
    sys.stdout.flush()
sys.exit(status)
EOF
exit $status
