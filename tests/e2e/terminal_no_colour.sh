# NO_COLOR set (to anything but the empty text) shows the screens without colour, as on a
# terminal that has none: bright text in bold, coloured backgrounds in reverse video.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null

# Every colour that tmux shows, as the SGR numbers it uses for it.
colours_shown() {
    tmux -L "$SOCKET" capture-pane -p -e -t "$PANE" | grep -o $'\e\\[[0-9;]*m' |
        tr -d '\033[m' | tr ';' '\n' | grep -E '^(3[0-7]|4[0-7]|9[0-7]|10[0-7]|38|48)$' | sort -u || true
}

START_ENV="NO_COLOR=1" start_binary 80 25 TLX01
wait_text " Inningledger Menu " || fail "no main menu"
[[ -z "$(colours_shown)" ]] || fail "colours shown with NO_COLOR set: $(colours_shown | paste -sd' ')"
expect_colours 1 58 "39 49" "the menu title"
tmux -L "$SOCKET" capture-pane -p -e -t "$PANE" | grep -q $'\e\\[[0-9;]*7[;m]' ||
    fail "no reverse video for the coloured backgrounds"
send C-c
expect_restored 130

START_ENV="NO_COLOR=" start_binary 80 25 TLX01
wait_text " Inningledger Menu " || fail "no main menu"
[[ -n "$(colours_shown)" ]] || fail "no colours with NO_COLOR empty"
send C-c
expect_restored 130
echo "terminal_no_colour: passed"
