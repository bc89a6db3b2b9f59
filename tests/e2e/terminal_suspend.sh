# Ctrl+Z suspends the system as it does any terminal program: the shell gets its terminal back
# (settings, screen mode, cursor), and `fg` brings the screen back whole, with the keys working.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

mkdir -p "$WORK/data" "$WORK/home"
"$BIN" sample "$WORK/data" >/dev/null
printf 'set -g status off\nset -g default-terminal %s\n' "$PANE_TERM" >"$WORK/tmux.conf"
# An interactive shell with job control, as a user has.
tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -s "$PANE" -x 80 -y 25 -c "$WORK/data" \
    "env -u XDG_STATE_HOME HOME='$WORK/home' INNINGLEDGER_SOUND=off PS1='shell> ' bash --norc --noprofile -i"
wait_text "shell>" || fail "no shell"
# One job: a script that runs the binary and then says how it ended.
cat >"$WORK/run.sh" <<RUN
'$BIN' TLX01
echo "exited \$?"
RUN
send -l "stty -g >'$WORK/stty.before'; sh '$WORK/run.sh'"
send Enter
wait_text " Inningledger Menu " || fail "no main menu"

send C-z
wait_text "Stopped" || fail "Ctrl+Z did not suspend the system"
[[ "$(pane_flag alternate_on)" == 0 ]] || fail "still on the alternate screen while suspended"
[[ "$(pane_flag cursor_flag)" == 1 ]] || fail "cursor left hidden while suspended"
send -l "stty -g >'$WORK/stty.stopped'"
send Enter
for _ in $(seq 50); do [[ -s "$WORK/stty.stopped" ]] && break; sleep 0.1; done
cmp -s "$WORK/stty.before" "$WORK/stty.stopped" || fail "terminal settings not restored while suspended"

send -l "fg"
send Enter
wait_text " Inningledger Menu " || fail "fg did not bring the screen back"
! screen_lines | grep -qF "shell>" || fail "the shell's lines show through the screen after fg"
[[ "$(pane_flag alternate_on)" == 1 ]] || fail "not back on the screen's own mode after fg"
keys 1
wait_text "PREV. TEAM" || fail "keys do not work after fg"

send C-c
wait_text "exited 130" || fail "Ctrl+C after fg did not end the system"
[[ "$(pane_flag cursor_flag)" == 1 ]] || fail "cursor left hidden"
echo "terminal_suspend: passed"
