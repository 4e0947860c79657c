#!/usr/bin/env bash
# A program holds one engine: the suites link rmchart_testing (the engine
# linked in whole), so none may also load the shared library, whose calls
# would then act on a second, separate engine.
#   check-one-engine.sh PROGRAM...
set -uo pipefail
status=0
for program in "$@"; do
  if readelf -d "$program" | grep -q 'NEEDED.*\[librmchart\.so'; then
    echo "FAIL: $program loads librmchart.so beside the engine linked into it" >&2
    status=1
  fi
done
((status == 0)) && echo "$# programs hold one engine each"
exit $status
