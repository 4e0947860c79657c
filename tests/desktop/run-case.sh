#!/usr/bin/env bash
# run-case.sh CASE PROGRAM: one case of the desktop suite, in a session of
# its own (its own Xvfb display, openbox, a scratch folder).
set -uo pipefail

case_name=${1:?case name}
program=$(realpath -- "${2:?program under test}")
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/session.sh"
source "$suite_dir/cases.sh"

declare -F "case_$case_name" >/dev/null || { echo "unknown case: $case_name" >&2; exit 2; }
[[ -x "$program" ]] || { echo "no program at $program" >&2; exit 2; }
start_session
"case_$case_name"
say "$case_name passed"
