#!/usr/bin/env bash
# A printer that takes nothing, in a real terminal: the printer is a named pipe whose buffer
# is full and that nobody reads (a printer gone off line). With a game entered, the box score
# is printed: the please-wait screen shows while the system waits for the printer, F1 stops
# the report at once with the stop notice (the time it takes to answer is measured and
# printed), a printer that takes nothing for the set time is error 24 and Esc goes back to the
# update menu with the game kept, and SIGTERM while it waits ends the system with the
# terminal restored.
#
# Usage: bash printer_blocked.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
source "$(dirname "$0")/game_entry.bash"
command -v python3 >/dev/null || { echo "python3 is needed for this test" >&2; exit 1; }

"$BIN" sample "$WORK/data" >/dev/null
FIFO="$WORK/printer"
mkfifo "$FIFO"
# The printer: holds the pipe open, shrinks its buffer to one page of memory, fills it and
# never reads again.
python3 - "$FIFO" "$WORK/filled" <<'PY' &
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_NONBLOCK)
fcntl.fcntl(fd, 1031, 4096)  # F_SETPIPE_SZ
try:
    while True:
        os.write(fd, b"x" * 4096)
except BlockingIOError:
    pass
open(sys.argv[2], "w").close()
time.sleep(600)
PY
PRINTER_PID=$!
trap 'kill $PRINTER_PID 2>/dev/null; tmux -L "$SOCKET" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [[ -e "$WORK/filled" ]] && break; sleep 0.05; done
[[ -e "$WORK/filled" ]] || fail "the printer pipe could not be filled"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Prints the box score and waits until the system waits for the printer.
print_box_score() {
    keys 4
    wait_text " Print Menu " || fail "no print menu"
    keys 1
    wait_text "IS YOUR PRINTER READY?" || fail "no printer-ready dialog"
    keys Enter
    wait_text_at 12 34 "PLEASE  WAIT"
}

TIMEOUT=4
START_ENV="INNINGLEDGER_PRINTER='raw:$FIFO' INNINGLEDGER_PRINTER_TIMEOUT=$TIMEOUT" \
    start_binary 80 25 TLX01
start_game_against_mets
enter_team_update
enter_first_batter
enter_first_pitcher

# F1 while the printer takes nothing: the notice, at once.
print_box_score
sleep 0.3 # well into the wait
start=$(now_ms)
send F1
answered=""
deadline=$((start + 5000))
while (($(now_ms) < deadline)); do
    if [[ "$(text_at 23 24 33)" == "THE PRINTING HAS BEEN INTERRUPTED" ]]; then
        answered=$(($(now_ms) - start))
        break
    fi
    sleep 0.01
done
[[ -n $answered ]] || fail "F1 did not stop the report within 5 s"
echo "F1 answered in $answered ms (the screen polled every 10 ms or so)"
wait_text_at 24 26 "PRESS <SPACE BAR> TO CONTINUE"
keys Space
wait_text " Update Menu " || fail "the stopped report did not return to the update menu"

# A printer that takes nothing for the set time: error 24; Esc keeps the game.
print_box_score
wait_text "ERROR CODE => 24 " $((TIMEOUT + 10)) || fail "no device timeout after ${TIMEOUT} s"
keys Escape
wait_text " Update Menu " || fail "Esc did not go back to the update menu"
keys 5
wait_text "WITH THE NEW DATA (Y/N)" || fail "the game was lost: no season update offered"
keys n
wait_text " Update Menu " || fail "the season update did not return"

# SIGTERM while the system waits for the printer.
print_box_score
kill -s TERM "$(cat "$WORK/pid")"
expect_restored 143
echo "PASS: a printer that takes nothing: F1 answered in $answered ms, error 24 after ${TIMEOUT} s with the game kept, SIGTERM restored the terminal"
