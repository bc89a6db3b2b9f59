#!/usr/bin/env bash
# close-season on the sample league through the real binary: the closed season a league of
# its own that checks clean, the new season's rosters the old ones with every figure blank
# (the roster records, then the team data base's player list and team report in a real
# terminal), the register's merge and split changing players.csv alone, and the refusals.
#
# Usage: bash season_close_walk.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

L="$WORK/data"
"$BIN" sample "$L" >/dev/null
mkdir "$L/prints"
echo "%PDF" >"$L/prints/old box score.pdf"
cp -r "$L" "$WORK/before"

# The roster records' names and numbers (the first 38 bytes of each, to the end marker).
rosters() {
    local f r
    for f in "$1"/*.TEM; do
        for ((r = 0; r < 81; r++)); do
            line=$(dd if="$f" bs=60 skip=$r count=1 2>/dev/null | cut -c1-38)
            echo "$(basename "$f") $line"
            [[ $line == zzzz* ]] && break
        done
    done
}

# From the league's folder, where the PDF printer's prints/ is when nothing else is set.
(cd "$L" && "$BIN" close-season 2026) >"$WORK/closed" || fail "close-season: $(cat "$WORK/closed")"
grep -q "Season 2026 closed" "$WORK/closed" || fail "close-season said: $(cat "$WORK/closed")"
for f in "$WORK/before"/* "$WORK/before/prints/old box score.pdf"; do
    [[ -f $f ]] || continue
    rel=${f#"$WORK/before/"}
    cmp -s "$f" "$L/seasons/2026/$rel" || fail "$rel is not in seasons/2026 as it was"
done
[[ ! -e "$L/prints" && ! -e "$L/BAYPORT.BAK" ]] || fail "the old season's files are still beside the new"
[[ ! -s "$L/BAYPORT.GAMES.jsonl" ]] || fail "the new journal is not empty"
"$BIN" check -C "$L" >/dev/null || fail "check of the new season"
"$BIN" check -C "$L/seasons/2026" >/dev/null || fail "check of the closed season"
[[ "$(rosters "$L")" == "$(rosters "$WORK/before")" ]] || fail "the rosters' names or numbers changed"
"$BIN" seasons -C "$L" >"$WORK/seasons" || fail "seasons"
grep -q "^2026 .* 5 teams" "$WORK/seasons" || fail "seasons does not list 2026: $(cat "$WORK/seasons")"
"$BIN" export -C "$L/seasons/2026" | cmp -s - <("$BIN" export -C "$WORK/before") ||
    fail "the closed season does not export as the season did"

# Refused: the name again, a name that is not one, another copy holding the league's lock.
set +e
"$BIN" close-season -C "$L" 2026 2>"$WORK/err"; [[ $? == 1 ]] || fail "a second 2026 was not refused"
grep -q "closed already" "$WORK/err" || fail "the refusal said: $(cat "$WORK/err")"
"$BIN" close-season -C "$L" ../up 2>/dev/null; [[ $? == 2 ]] || fail "../up was taken as a name"
flock "$L" sleep 5 &
sleep 0.3
"$BIN" close-season -C "$L" 2027 2>"$WORK/err"; [[ $? == 1 ]] || fail "closed under another copy's lock"
grep -q "another copy" "$WORK/err" || fail "the refusal said: $(cat "$WORK/err")"
wait
set -e
[[ ! -e "$L/seasons/2027" ]] || fail "a refused close left seasons/2027"

# The register: made on first use; a merge and a split change players.csv and nothing else.
"$BIN" export -C "$L" --career >"$WORK/career.csv" || fail "export --career"
head -1 "$WORK/career.csv" | grep -q "^id,last,first,seasons,teams,numbers," || fail "career header"
grep -q ",2026; current,BAYPORT," "$WORK/career.csv" || fail "no career over both seasons"
sums() { (cd "$L" && find . -type f ! -name players.csv -print0 | sort -z | xargs -0 sha256sum); }
before=$(sums)
register=$(cat "$L/players.csv")
"$BIN" players -C "$L" merge 1 2 >/dev/null || fail "players merge"
"$BIN" players -C "$L" split 1 2026 bayport >/dev/null || fail "players split"
[[ "$(sums)" == "$before" ]] || fail "a merge or a split changed a file besides players.csv"
[[ "$(cat "$L/players.csv")" != "$register" ]] || fail "the register did not change"
"$BIN" players -C "$L" >"$WORK/players" || fail "players"
grep -q "as Castellano" "$WORK/players" || fail "the merged player's stints are not listed"
# The register is the league's, not a closed season's.
set +e
"$BIN" players -C "$L/seasons/2026" 2>/dev/null; [[ $? == 1 ]] || fail "players ran on a closed season"
"$BIN" export --career -C "$L/seasons/2026" 2>/dev/null; [[ $? == 1 ]] || fail "a closed season's careers"
set -e
[[ ! -e "$L/seasons/2026/players.csv" ]] || fail "a closed season got a register of its own"

# The team data base on the new season: the same players, nothing counted in the team report.
FIRST=$(dd if="$L/BAYPORT.TEM" bs=1 count=17 2>/dev/null | sed 's/ *$//')
wait_for() { wait_text "$1" "${2:-10}" || fail "timed out waiting for: $1"; }
START_ENV="INNINGLEDGER_DRIVE_B= INNINGLEDGER_PRINTER='raw:$WORK/printer'" start_binary 80 25 TLX01
wait_for " Inningledger Menu "
keys 2
wait_for "TEAM NAME : BAYPORT"
keys Enter
wait_for " Modification Menu "
keys 2
wait_for "up or down to select player"
screen_lines | sed -n '5p' | grep -qF "$FIRST" || fail "the player list does not begin with $FIRST"
keys Enter
wait_for " Player Data Form "
wait_for "Last $FIRST"
keys Escape Tab Space Enter
wait_for " Modification Menu "
keys 5
wait_for "IS YOUR PRINTER READY?"
keys Enter
wait_for "Print the Batter Year to Date Statistics?"
keys y
wait_for "Print the Pitchers Statistics?"
keys y
wait_for "Print the Batter and Pitchers Statistics?"
keys n
wait_for " Modification Menu " 20
keys 9
wait_for " Team Menu  "
keys Escape
wait_for " Inningledger Menu "
keys 9
status=$(wait_exit 15)
[[ $status == 0 ]] || fail "the system did not end cleanly: status $status"
totals=$(tr -d '\r\000' <"$WORK/printer" | grep -a "Team Totals")
[[ $(grep -c . <<<"$totals") == 2 ]] || fail "the team report has no two total lines: $totals"
if grep -aq '[1-9]' <<<"$(sed 's/^.*Team Totals//; s/\x1b-.//g' <<<"$totals")"; then
    fail "a team total is not zero: $totals"
fi
grep -aq "^.\{0,4\}$FIRST, " "$WORK/printer" || fail "the report does not list $FIRST"
echo "PASS: season closed (seasons/2026 checks clean, rosters kept, totals zero in TLX02)"
