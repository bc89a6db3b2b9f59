#!/usr/bin/env bash
# Bytes the real backend writes to the terminal in the line score grid of the team update
# screen, measured in an 80 x 25 tmux pane with the binary run under `script`, which records
# every byte written with its time. A 20-inning grid is opened; then, one key at a time:
#   (a) one move of the cursor (Right, from inning 1 to 2),
#   (b) a digit typed into a cell,
#   (c) Enter, which stores it, shows the row's new total and moves on,
#   (d) one scroll step (Right on the last grid column, inning 15 to 16), which rewrites the
#       inning numbers and the cells of the 15 innings in view, here nearly all 0;
#   (e) one scroll step back (Left on grid column 1) once every cell in view holds a
#       two-digit number that differs from its neighbour's, so that every cell changes.
# Usage: bash bench/line-score-figures.sh path/to/inningledger
set -euo pipefail
export LC_ALL=C.UTF-8

BIN=$(realpath "${1:?usage: bash $0 path/to/inningledger}")
for tool in tmux script awk; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

WORK=$(mktemp -d)
SOCKET="il-linescore-$$"
trap 'tmux -L "$SOCKET" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/data" "$WORK/run"
TERM_NAME=screen
infocmp tmux-256color >/dev/null 2>&1 && TERM_NAME=tmux-256color
printf 'set -g status off\nset -g default-terminal %s\n' "$TERM_NAME" >"$WORK/tmux.conf"

screen() { tmux -L "$SOCKET" capture-pane -p -t main; }
wait_for() {
    local deadline=$((SECONDS + 15))
    until screen | grep -qF -- "$1"; do
        ((SECONDS < deadline)) || { echo "timed out waiting for '$1'" >&2; screen >&2; exit 1; }
        sleep 0.02
    done
}
send() { tmux -L "$SOCKET" send-keys -t main "$@"; }
# One key, then time for the program to answer it before the next.
key() {
    send "$@"
    sleep 0.3
}

# Output bytes after input number N (counted from 1) until the next input.
bytes_after_input() {
    awk -v n="$1" '
        $1 == "I" { seen++ }
        $1 == "O" && seen == n { bytes += $3 }
        END { print bytes + 0 }
    ' "$WORK/run/timing"
}
inputs() { awk '$1 == "I" { n++ } END { print n + 0 }' "$WORK/run/timing"; }

run=$WORK/run
tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s main -x 80 -y 25 -c "$WORK/data" \
    "env -u XDG_STATE_HOME HOME='$WORK/home' INNINGLEDGER_SOUND=off \
     script -q -f -m advanced -I '$run/in' -O '$run/out' -T '$run/timing' -c '$BIN TLX04'; \
     echo done >'$run/ended'; sleep 600"
wait_for "How many innings was the game?"
sleep 0.3
key 2
key 0
key Enter
key 9
wait_for "SAVE DATA"

key Right
move_input=$(inputs)
key 7
digit_input=$(inputs)
key Enter
enter_input=$(inputs)
for ((i = 0; i < 12; i++)); do
    key Right
done
wait_for " 15  T"
key Right
scroll_input=$(inputs)
wait_for " 16  T"

# A fresh grid on the same game, every row filled (each row after the first starts on the
# first inning in view, 6, after the wrap), ending on inning 6 of the Runs row.
key Escape
key Escape
key x
key 2
key 0
key Enter
key 9
wait_for "SAVE DATA"
for ((row = 1; row <= 5; row++)); do
    first=$((row == 1 ? 1 : 6))
    for ((inning = first; inning <= 20; inning++)); do
        send -l "$((10 + (inning * 7 + row) % 90))"
        send Enter
    done
done
sleep 1
wait_for " 6   7   8"
key Left
full_scroll_input=$(inputs)
wait_for " 5   6   7"
send C-c
deadline=$((SECONDS + 15))
until [[ -s "$run/ended" ]]; do
    ((SECONDS < deadline)) || { echo "the run did not end" >&2; exit 1; }
    sleep 0.05
done

echo "Line score figures (80 x 25 tmux pane, TERM=$TERM_NAME, 20-inning grid)"
echo "(a) one cursor move (Right):                  $(bytes_after_input "$move_input") bytes"
echo "(b) one digit typed into a cell:              $(bytes_after_input "$digit_input") bytes"
echo "(c) Enter (store, new total, move on):        $(bytes_after_input "$enter_input") bytes"
echo "(d) one scroll step (Right past inning 15):   $(bytes_after_input "$scroll_input") bytes"
echo "(e) one scroll step of a filled grid (Left):  $(bytes_after_input "$full_scroll_input") bytes"
