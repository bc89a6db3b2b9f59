#!/usr/bin/env bash
# A walk through the main menu in a real terminal: the splash screens, the menu, the team
# list of a sample league, a team, an opponent, the update hub with its refusal to print a
# game not yet entered, and key 1 of the hub, which opens the team update screen, where
# Ctrl+C ends the system.
#
# Usage: bash mainmenu_walk.sh path/to/inningledger
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
    echo "usage: bash $0 path/to/inningledger" >&2
    exit 2
fi
BINARY=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
command -v tmux >/dev/null || { echo "tmux is needed for this test" >&2; exit 2; }

WORK=$(mktemp -d)
SOCKET="inningledger-menu-$$-$RANDOM"
cleanup() {
    tmux -L "$SOCKET" kill-server 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

LEAGUE="$WORK/league"
"$BINARY" sample "$LEAGUE" >/dev/null

# The first two teams as the league list holds them (14 characters each, blank-padded).
entry() { dd if="$LEAGUE/tlx01.dat" bs=1 skip=$(($1 * 14)) count=14 2>/dev/null | sed 's/ *$//'; }
FIRST=$(entry 0)
SECOND=$(entry 1)
[[ -n $FIRST && -n $SECOND && $SECOND != END ]] || {
    echo "FAIL: the sample league has fewer than two teams" >&2
    exit 1
}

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

keys() { tmux -L "$SOCKET" send-keys -t walk "$@"; }

# The shell stays after the program ends so that its last words and exit status can be read.
tmux -L "$SOCKET" -f /dev/null new-session -d -s walk -x 80 -y 25 -c "$LEAGUE" \
    "env -u INNINGLEDGER_DRIVE_B LC_ALL=C.UTF-8 INNINGLEDGER_SOUND=off '$BINARY'; echo EXIT=\$?; read -r _"

wait_for "Press any key to continue"
keys x
wait_for "Printed Reports"
keys x
wait_for " Inningledger Menu "
wait_for "Return to System 9"

keys 1
wait_for " Team Menu  "
wait_for "TEAM NAME : $FIRST"
wait_for "$SECOND"
wait_for "NEXT COLUMN"

keys Down
wait_for "TEAM NAME : $SECOND"
keys Enter
wait_for "PLEASE ENTER THE OPPONENTS NAME"
keys -l "Mets"
wait_for "Mets"
keys Enter

wait_for " Update Menu "
wait_for "$SECOND"
keys 4
wait_for "TEAM DATA NOT YET UPDATED"
keys 1
wait_for " TEAM UPDATE "
keys C-c

wait_for "EXIT=" 15
final=$(screen)
grep -qF "EXIT=130" <<<"$final" || {
    echo "FAIL: expected exit status 130 after Ctrl+C at the team update screen" >&2
    echo "$final" >&2
    exit 1
}
echo "PASS: main menu walk ($SECOND against Mets, the update hub, the team update screen)"
