#!/usr/bin/env bash
# The library's dynamic symbols are exactly the RMC_* calls its header
# declares: no C++ function, no template instance, no call missing.
#   check-exports.sh LIBRARY HEADER
set -uo pipefail
library=${1:?library} header=${2:?header}
exported=$(nm -D --defined-only "$library" | awk '{print $3}' | sort -u)
declared=$(grep -oE '^RMC_API [^(]*\bRMC_[A-Z0-9]+\(' "$header" | grep -oE 'RMC_[A-Z0-9]+\($' |
  tr -d '(' | sort -u)
if [[ -z $declared ]]; then
  echo "FAIL: no RMC_* declarations found in $header" >&2
  exit 1
fi
if [[ $exported != "$declared" ]]; then
  echo "FAIL: exported and declared symbols differ (< exported, > declared):" >&2
  diff <(echo "$exported") <(echo "$declared") >&2
  exit 1
fi
echo "$(wc -l <<<"$exported") RMC_* calls exported, nothing else"
