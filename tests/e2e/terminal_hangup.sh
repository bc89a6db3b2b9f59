# The terminal going away without a SIGHUP (the shell above ignores it, the pane is closed)
# ends the system as a hang-up does, at once, instead of reading end of file forever: exit
# status 129, and the league's files as they were.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

mkdir -p "$WORK/data" "$WORK/home"
"$BIN" sample "$WORK/data" >/dev/null
before=$(cd "$WORK/data" && sha256sum *)

# The shell that runs the binary ignores SIGHUP and outlives the pane, so it can record how
# the binary ended; the binary inherits the ignored signal until it sets up its own handler.
cat >"$WORK/run.sh" <<RUN
trap '' HUP
sh -c 'echo \$\$ >"$WORK/pid"; exec "\$0" TLX01' "$BIN"
echo \$? >"$WORK/status"
RUN
printf 'set -g status off\nset -g default-terminal %s\n' "$PANE_TERM" >"$WORK/tmux.conf"
tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s "$PANE" -x 80 -y 25 -c "$WORK/data" \
    "env -u XDG_STATE_HOME HOME='$WORK/home' INNINGLEDGER_SOUND=off bash '$WORK/run.sh'"
wait_text " Inningledger Menu " || fail "no main menu"
pid=$(cat "$WORK/pid")

tmux -L "$SOCKET" kill-server # closes the terminal; nobody sends the binary a SIGHUP
for _ in $(seq 50); do
    [[ -s "$WORK/status" ]] && break
    sleep 0.1
done
if [[ ! -s "$WORK/status" ]]; then
    cpu=$(ps -o pcpu= -p "$pid" 2>/dev/null || true)
    kill -KILL "$pid" 2>/dev/null || true
    echo "FAIL: the binary did not end after its terminal closed (using ${cpu:-?} % of a core)" >&2
    exit 1
fi
status=$(cat "$WORK/status")
[[ "$status" == 129 ]] || { echo "FAIL: exit status $status, expected 129 (hang-up)" >&2; exit 1; }
[[ "$(cd "$WORK/data" && sha256sum *)" == "$before" ]] || { echo "FAIL: the league's files changed" >&2; exit 1; }
echo "terminal_hangup: passed"
