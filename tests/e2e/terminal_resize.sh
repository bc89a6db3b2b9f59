# A terminal smaller than 80 x 25 shows a notice instead of a garbled screen; once it is
# large enough the screen is drawn again, at the top-left of a larger one.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

notice="Inningledger needs a terminal of at least 80 x 25;"
resize() { tmux -L "$SOCKET" resize-window -t "$PANE" -x "$1" -y "$2"; }

start_binary 60 20
wait_text "$notice" || fail "no notice in a 60 x 20 terminal"
wait_text "this one is 60 x 20." || fail "the notice does not give the size"
! wait_text "INNINGLEDGER" 0 || fail "the screen showed through the notice"

resize 80 25
expect_first_splash

resize 100 30
wait_text_at 1 80 "╗"
wait_text_at 8 34 "INNINGLEDGER"
[[ "$(text_at 1 81 20)" == "" ]] || fail "the screen is not at the top-left"

resize 79 30
wait_text "this one is 79 x 30." || fail "no notice at 79 columns"

# An Esc typed as the terminal grows is a key of its own, refused behind the notice, and the
# resize still brings the screen back. The binary is stopped while both arrive, so that on
# waking it finds the Esc and the resize together.
pid=$(cat "$WORK/pid")
for try in 1 2 3; do
    resize 70 20
    wait_text "this one is 70 x 20." || fail "no notice at 70 x 20 (try $try)"
    kill -STOP "$pid"
    send Escape
    resize 80 25
    sleep 0.3 # the pane has its new size
    kill -CONT "$pid"
    wait_text "Press any key to continue" 5 || fail "the resize after an Esc was lost (try $try)"
done

# Keys still work after a resize: the second screen comes up once there is room.
resize 80 25
expect_first_splash
send x
wait_text_at 11 46 "∙ Team Data Base"
send C-c
expect_restored 130
echo "terminal_resize: passed"
