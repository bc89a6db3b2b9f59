# Every way out gives the terminal back: Ctrl+C at the first splash screen, SIGTERM and
# SIGHUP sent to the process. Settings, screen mode and cursor are checked afterwards.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

start_binary 80 25
expect_first_splash
[[ "$(pane_flag alternate_on)" == 1 ]] || fail "the screen is not in its own mode"
send C-c
expect_restored 130

for signal in TERM HUP; do
    tmux -L "$SOCKET" kill-server
    rm -f "$WORK/status" "$WORK/pid"
    start_binary 80 25
    expect_first_splash
    kill -s "$signal" "$(cat "$WORK/pid")"
    expect_restored $((128 + $(kill -l "$signal")))
done
echo "terminal_restore: passed"
