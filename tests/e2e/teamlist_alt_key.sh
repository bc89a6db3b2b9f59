# Alt+letter reaches the terminal as Esc and the letter in one burst. It is one key, which the
# team list refuses (a beep), not an Esc that leaves the list followed by a letter that the
# main menu reports as an invalid key. A lone Esc still leaves the list at once.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null
start_binary 80 25
expect_first_splash
send x
wait_text_at 11 46 "∙ Team Data Base"
send x
wait_text_at 1 58 " Inningledger Menu "
send 1
wait_text_at 1 34 " Team Menu  "

send M-j
sleep 0.5
[[ "$(text_at 1 34 12)" == " Team Menu  " ]] || fail "Alt+J left the team list"
! wait_text "INVALID KEY INPUT" 0 || fail "Alt+J reached the main menu"

start=$SECONDS
send Escape
wait_text_at 1 58 " Inningledger Menu " 2
((SECONDS - start <= 1)) || fail "a lone Esc took more than a second"
! wait_text "INVALID KEY INPUT" 0 || fail "the Esc showed the invalid-key message"
send 9
expect_restored 0
echo "teamlist_alt_key: passed"
