# While the "too small" notice hides the screen, keys do not act: typed at 60 x 20, "x x 9"
# would otherwise leave both splash screens and end the system unseen. Once the terminal is
# large enough the first splash screen is still there, and keys act again.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

resize() { tmux -L "$SOCKET" resize-window -t "$PANE" -x "$1" -y "$2"; }

start_binary 60 20
wait_text "this one is 60 x 20." || fail "no notice in a 60 x 20 terminal"
send x Space x Space 9
sleep 0.5
[[ ! -s "$WORK/status" ]] || fail "the keys typed behind the notice ended the system"

resize 80 25
expect_first_splash
send x
wait_text_at 11 46 "∙ Team Data Base" || fail "keys do not act once the screen is back"
send C-c
expect_restored 130
echo "terminal_hidden_keys: passed"
