#!/usr/bin/env bash
# "inningledger print-report": the team data base's team report of one team or of every team,
# a section alone, on either printer kind, and the refusals; nothing but the print is written.
#
# Usage: bash print_report.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

"$BIN" sample "$WORK/league" >/dev/null
before=$(cd "$WORK/league" && sha256sum -- * | sha256sum)
report() { INNINGLEDGER_PRINTER="raw:$WORK/$1" "$BIN" print-report -C "$WORK/league" "${@:2}"; }

report both --team bayport >/dev/null || fail "the team report of BAYPORT"
grep -aq "BAYPORT *TEAM BATTING / PITCHING" "$WORK/both" || fail "no heading of both sections"
grep -aq "Batter Year to Date Statistics" "$WORK/both" && grep -aq " Pitcher Statistics " "$WORK/both" ||
    fail "both sections are not there: $(cat -v "$WORK/both" | head -5)"
report batting --team bayport --section batting >/dev/null || fail "the batting section"
grep -aq "Batter Year to Date Statistics" "$WORK/batting" && ! grep -aq " Pitcher Statistics " "$WORK/batting" ||
    fail "the batting section alone holds more"
report laser --team bayport -p laser >/dev/null || fail "the laser report"
cmp -s "$WORK/both" "$WORK/laser" && fail "the laser printer's codes are the dot-matrix printer's"
report all >"$WORK/out" || fail "every team's report"
[[ $(grep -c "^Printed the team report of " "$WORK/out") == 5 ]] || fail "not five reports: $(cat "$WORK/out")"

set +e
report none --team bayport --player nobody 2>"$WORK/err"; missing=$?
report none --player okafor 2>/dev/null; noteam=$?
report none --team bayport --section runs 2>/dev/null; section=$?
set -e
[[ $missing == 1 ]] && grep -q "no player of BAYPORT is named 'nobody'" "$WORK/err" || fail "an unknown player: $missing"
[[ $noteam == 2 && $section == 2 ]] || fail "bad usage: $noteam $section"
[[ ! -e $WORK/none ]] || fail "a refused report printed"
[[ $(cd "$WORK/league" && ls -d -- * | grep -v '^prints$' | xargs sha256sum | sha256sum) == "$before" ]] ||
    fail "print-report wrote a data file"
echo "PASS"
