#!/usr/bin/env bash
# A walk through the team data base in a real terminal: from the main menu keys 2, the first
# team of a sample league, a new player typed into the form and saved, the player found in
# the player list and his report printed to a raw printer file, and back through the Team
# Menu to the main menu, which ends the system; `check` then finds the league clean, and
# print-report prints the same report from the command line.
#
# Usage: bash team_base_walk.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

LEAGUE="$WORK/data"
"$BIN" sample "$LEAGUE" >/dev/null

# The first team as the league list holds it, and its team file.
FIRST=$(dd if="$LEAGUE/tlx01.dat" bs=1 count=14 2>/dev/null | sed 's/ *$//')
TEAMFILE="$LEAGUE/$(printf '%s' "$FIRST" | cut -c1-8 | sed 's/ *$//').TEM"
[[ -n $FIRST && -f $TEAMFILE ]] || { echo "FAIL: no first team in the sample league" >&2; exit 1; }

# The roster's numbers (bytes 36-37 of each roster record up to the end marker), and one that
# no player of the team wears.
used=" "
for ((r = 0; r < 81; r++)); do
    last=$(dd if="$TEAMFILE" bs=60 skip=$r count=1 2>/dev/null | cut -c1-4)
    [[ $last == zzzz ]] && break
    number=$(dd if="$TEAMFILE" bs=60 skip=$r count=1 2>/dev/null | cut -c37-38 | tr -d ' ')
    used+="$number "
done
NUMBER=""
for n in 77 88 76 86 75 85 74 84 73 83; do
    [[ $used == *" $n "* ]] || { NUMBER=$n; break; }
done
[[ -n $NUMBER ]] || { echo "FAIL: no free number in $used" >&2; exit 1; }

wait_for() { wait_text "$1" "${2:-10}" || fail "timed out waiting for: $1"; }
text() { send -l "$1"; sleep 0.25; }

START_ENV="INNINGLEDGER_DRIVE_B= INNINGLEDGER_PRINTER='raw:$WORK/printer'" start_binary 80 25 TLX01
wait_for " Inningledger Menu "
keys 2
wait_for " Team Menu  "
wait_for "for the Scorecard Menu"
wait_for "TEAM NAME : $FIRST"

keys Enter
wait_for " Modification Menu "
wait_for "TEAM: $FIRST"

# A new player: number, first and last name; Esc to "Save Player", Y, Enter.
keys 1
wait_for " Player Data Form "
text "$NUMBER"
text "Walt"
keys Enter
text "Aardvark"
keys Enter
wait_for "Last Aardvark"
keys Escape Space Enter
# The next form opens empty; it is left through "Player Menu".
sleep 0.5
screen_lines | grep -qF "Last Aardvark" && fail "the form was not saved"
keys Escape Tab Space Enter
wait_for " Modification Menu "

# The player list: Aardvark is first and highlighted.
keys 2
wait_for "up or down to select player"
wait_for "Aardvark"
row=$(screen_lines | sed -n '5p')
[[ $row == *"Aardvark"*"Walt"*"$NUMBER"* ]] || {
    echo "FAIL: row 5 of the list is not the new player: $row" >&2
    exit 1
}
keys Escape
wait_for " Modification Menu "

# His player report, on a dot-matrix printer.
keys 4
wait_for "Print Player"
keys Enter
wait_for "IS YOUR PRINTER READY?"
keys Enter
wait_for " Modification Menu "
for ((i = 0; i < 50; i++)); do
    [[ -s "$WORK/printer" ]] && break
    sleep 0.1
done
# No middle name: its blank stays in the name.
grep -aqF "Name : Walt  Aardvark " "$WORK/printer" || {
    echo "FAIL: the printer file does not hold the player report" >&2
    cat -v "$WORK/printer" >&2 || true
    exit 1
}
grep -aqF " Pitcher Statistics " "$WORK/printer" || { echo "FAIL: no pitching heading printed" >&2; exit 1; }

keys 9
wait_for " Team Menu  "
keys Escape
wait_for " Inningledger Menu "
keys 9
status=$(wait_exit 15)
[[ $status == 0 ]] || fail "the system did not end cleanly: status $status"

# The player is in the team file's roster, in sorted place.
dd if="$TEAMFILE" bs=60 count=1 2>/dev/null | grep -q '^Aardvark         Walt' || {
    echo "FAIL: the roster's first record does not hold the new player" >&2
    exit 1
}
# A player added who has played none of the team's games is no disagreement with its journal.
"$BIN" check -C "$LEAGUE" >"$WORK/check" || fail "check after the player was added: $(cat "$WORK/check")"
# The same report from the command line, through the same code: the same printer bytes.
INNINGLEDGER_PRINTER="raw:$WORK/command-printer" "$BIN" print-report -C "$LEAGUE" \
    --team "$FIRST" --player aardvark >/dev/null || fail "print-report of the new player"
cmp -s "$WORK/printer" "$WORK/command-printer" ||
    fail "print-report's player report differs from the team data base's"
echo "PASS: team data base walk ($FIRST: Walt Aardvark, number $NUMBER, report printed)"
