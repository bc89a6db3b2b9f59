#!/usr/bin/env bash
# A walk through the team data base in a real terminal: from the main menu key 2, the first
# team of a sample league, a new player typed into the form and saved, the player found in
# the player list and his report printed to a raw printer file, and back through the Team
# Menu to the main menu, which ends the system.
#
# Usage: bash team_base_walk.sh path/to/inningledger
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
    echo "usage: bash $0 path/to/inningledger" >&2
    exit 2
fi
BINARY=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
command -v tmux >/dev/null || { echo "tmux is needed for this test" >&2; exit 2; }

WORK=$(mktemp -d)
SOCKET="inningledger-teambase-$$-$RANDOM"
cleanup() {
    tmux -L "$SOCKET" kill-server 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

LEAGUE="$WORK/league"
"$BINARY" sample "$LEAGUE" >/dev/null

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

screen() { tmux -L "$SOCKET" capture-pane -p -t walk; }

# Polls the screen until the text shows, for at most $2 seconds (default 10).
wait_for() {
    local text=$1 deadline=$((SECONDS + ${2:-10}))
    while ((SECONDS < deadline)); do
        if screen | grep -qF -- "$text"; then
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: timed out waiting for: $text" >&2
    echo "----- screen -----" >&2
    screen >&2 || true
    exit 1
}

# One key at a time, so that Esc is never read as the start of another key's sequence.
key() {
    local k
    for k in "$@"; do
        tmux -L "$SOCKET" send-keys -t walk "$k"
        sleep 0.25
    done
}
text() { tmux -L "$SOCKET" send-keys -t walk -l "$1"; sleep 0.25; }

tmux -L "$SOCKET" -f /dev/null new-session -d -s walk -x 80 -y 25 -c "$LEAGUE" \
    "env -u INNINGLEDGER_DRIVE_B LC_ALL=C.UTF-8 INNINGLEDGER_SOUND=off INNINGLEDGER_PRINTER='raw:$WORK/printer' '$BINARY' TLX01; echo EXIT=\$?; read -r _"

wait_for " Inningledger Menu "
key 2
wait_for " Team Menu  "
wait_for "for the Scorecard Menu"
wait_for "TEAM NAME : $FIRST"

key Enter
wait_for " Modification Menu "
wait_for "TEAM: $FIRST"

# A new player: number, first and last name; Esc to "Save Player", Y, Enter.
key 1
wait_for " Player Data Form "
text "$NUMBER"
text "Walt"
key Enter
text "Aardvark"
key Enter
wait_for "Last Aardvark"
key Escape Space Enter
# The next form opens empty; it is left through "Player Menu".
sleep 0.5
screen | grep -qF "Last Aardvark" && { echo "FAIL: the form was not saved" >&2; screen >&2; exit 1; }
key Escape Tab Space Enter
wait_for " Modification Menu "

# The player list: Aardvark is first and highlighted.
key 2
wait_for "up or down to select player"
wait_for "Aardvark"
row=$(screen | sed -n '5p')
[[ $row == *"Aardvark"*"Walt"*"$NUMBER"* ]] || {
    echo "FAIL: row 5 of the list is not the new player: $row" >&2
    exit 1
}
key Escape
wait_for " Modification Menu "

# His player report, on a dot-matrix printer.
key 4
wait_for "Print Player"
key Enter
wait_for "IS YOUR PRINTER READY?"
key Enter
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

key 9
wait_for " Team Menu  "
key Escape
wait_for " Inningledger Menu "
key 9
wait_for "EXIT=" 15
screen | grep -qF "EXIT=0" || { echo "FAIL: the system did not end cleanly" >&2; screen >&2; exit 1; }

# The player is in the team file's roster, in sorted place.
dd if="$TEAMFILE" bs=60 count=1 2>/dev/null | grep -q '^Aardvark         Walt' || {
    echo "FAIL: the roster's first record does not hold the new player" >&2
    exit 1
}
echo "PASS: team data base walk ($FIRST: Walt Aardvark, number $NUMBER, report printed)"
