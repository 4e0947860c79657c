#!/usr/bin/env bash
# The program's chart elements see the engine through rmchart/include alone:
# no file of chart/ is compiled with another folder of rmchart/ on its
# include path, and include/ holds rmchart.h and nothing else.
#   check-public-folder.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=${1:?build folder} source=${2:?source folder}
commands=$build/compile_commands.json
[[ -f $commands ]] || { echo "FAIL: no $commands" >&2; exit 1; }
[[ $(ls "$source/rmchart/include") == rmchart.h ]] ||
  { echo "FAIL: rmchart/include holds: $(ls "$source/rmchart/include")" >&2; exit 1; }
seen=$(python3 - "$commands" "$source" <<'PY'
import json, os, re, sys
commands, source = sys.argv[1], sys.argv[2]
engine = source + "/rmchart"
for entry in json.load(open(commands)):
    if not entry["file"].startswith(source + "/chart/"):
        continue
    for folder in re.findall(r"-(?:I|isystem )\s*(\S+)", entry["command"]):
        folder = os.path.normpath(folder)
        if (folder == engine or folder.startswith(engine + "/")) and folder != engine + "/include":
            print(entry["file"], folder)
PY
)
if [[ -n $seen ]]; then
  echo "FAIL: chart/ sees more of the engine than include/:" >&2
  echo "$seen" >&2
  exit 1
fi
echo "chart/ sees rmchart/include only"
