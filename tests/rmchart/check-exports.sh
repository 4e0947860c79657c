#!/usr/bin/env bash
# The library's dynamic symbols are exactly the RMC_* calls its header
# declares: no C++ function, no template instance, no call missing. Each
# carries a version node of the version script (RMC_DRAW@@RMCHART_1.0), the
# node of the release that brought it, and the header's own version has a
# node.
#   check-exports.sh LIBRARY HEADER MAP
set -uo pipefail
library=${1:?library} header=${2:?header} map=${3:?version script}
listing=$(nm -D --defined-only "$library" | awk '$2 != "A" {print $3}' | sort -u)
exported=$(sed 's/@.*//' <<<"$listing" | sort -u)
declared=$(grep -oE '^RMC_API [^(]*\bRMC_[A-Z0-9]+\(' "$header" | grep -oE 'RMC_[A-Z0-9]+\($' |
  tr -d '(' | sort -u)
failed=0
if [[ -z $declared ]]; then
  echo "FAIL: no RMC_* declarations found in $header" >&2
  exit 1
fi
if [[ $exported != "$declared" ]]; then
  echo "FAIL: exported and declared symbols differ (< exported, > declared):" >&2
  diff <(echo "$exported") <(echo "$declared") >&2
  failed=1
fi
unversioned=$(grep -v '@@RMCHART_[0-9]*\.[0-9]*$' <<<"$listing" || true)
if [[ -n $unversioned ]]; then
  echo "FAIL: exports without a version node: $unversioned" >&2
  failed=1
fi
# The node each call is listed under in the script is the node it carries.
node=""
while read -r word rest; do
  case $word in
    RMCHART_*) node=$word ;;
    RMC_*\;) grep -qx "${word%;}@@$node" <<<"$listing" ||
      { echo "FAIL: ${word%;} does not carry $node" >&2; failed=1; } ;;
  esac
done < <(sed 's#/\*.*##' "$map")
major=$(sed -n 's/^#define RMCHART_VERSION_MAJOR \([0-9]*\)$/\1/p' "$header")
minor=$(sed -n 's/^#define RMCHART_VERSION_MINOR \([0-9]*\)$/\1/p' "$header")
grep -q "^RMCHART_$major\.$minor {" "$map" ||
  { echo "FAIL: the header's version $major.$minor has no node in $map" >&2; failed=1; }
((failed == 0)) || exit 1
echo "$(wc -l <<<"$exported") RMC_* calls exported, nothing else, each with its version node"
