#!/usr/bin/env bash
# rmchart(3) describes every call the header declares in its FUNCTIONS
# section (an entry of its own, beyond the synopsis), names every code the
# header defines, and carries the header's version.
#   check-manual.sh HEADER MANUAL
set -uo pipefail
header=${1:?header} manual=${2:?manual page}
failed=0
functions=$(sed -n '/^\.SH FUNCTIONS/,/^\.SH [^F]/p' "$manual")
for call in $(grep -oE '^RMC_API [^(]*\bRMC_[A-Z0-9]+\(' "$header" | grep -oE 'RMC_[A-Z0-9]+\($' | tr -d '('); do
  grep -qE "^\.BI? \"?$call\(" <<<"$functions" ||
    { echo "FAIL: $call has no entry in the FUNCTIONS section of $manual" >&2; failed=1; }
done
# Every named code (RMC_E_*, RMC_PIE_*, ...) appears in the page.
for code in $(grep -oE '^  RMC_[A-Z0-9_]+ =|^enum \{ RMC_[A-Z0-9_]+ =' "$header" | grep -oE 'RMC_[A-Z0-9_]+'); do
  short=${code#RMC_LEGEND_}; short=${short#RMC_LEGENDSTYLE_}
  grep -qE "\b($code|_$short)\b" "$manual" ||
    { echo "FAIL: the code $code is not in $manual" >&2; failed=1; }
done
major=$(sed -n 's/^#define RMCHART_VERSION_MAJOR \([0-9]*\)$/\1/p' "$header")
minor=$(sed -n 's/^#define RMCHART_VERSION_MINOR \([0-9]*\)$/\1/p' "$header")
patch=$(sed -n 's/^#define RMCHART_VERSION_PATCH \([0-9]*\)$/\1/p' "$header")
head -n1 "$manual" | grep -qF "librmchart $major.$minor.$patch" ||
  { echo "FAIL: $manual is not of version $major.$minor.$patch: $(head -n1 "$manual")" >&2; failed=1; }
((failed == 0)) && echo "every call and code of $header is in $manual"
