# The launcher's two splash screens in a real 80 x 25 terminal, then the way into the main
# menu: screen text, frame glyphs and key decoding through ncurses.
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

start_binary 80 25
expect_first_splash
[[ "$(pane_flag cursor_flag)" == 0 ]] || fail "cursor shown on the splash screen"
# Colours as SGR numbers: PC light red (12) is curses 9, SGR 91; PC blue (1) is curses 4,
# SGR 44; bright white (15) is SGR 97. A terminal of 8 colours shows the base colours.
if [[ "$PANE_TERM" == tmux-256color ]]; then
    light_red=91 bright_white=97
else
    light_red=31 bright_white=37
fi
expect_colours 1 1 "$light_red 44" "frame"
expect_colours 8 34 "$light_red 40" "title"
expect_colours 20 24 "$bright_white 40" "music line"

# F1 is trapped, an unknown function key, text with no PC code and Shift+F1 come to nothing:
# none of them may move on from the first screen.
send F1
send -l $'\e[99~'
send -l '€'
send S-F1
sleep 0.5
[[ "$(text_at 20 24 28)" == "Press <F1> to Turn OFF Music" ]] || fail "a non-key moved on"

send x
wait_text_at 11 46 "∙ Team Data Base  ∙ Game Date"
wait_text_at 13 42 "∙ Year-to-date Results  INNINGLEDGER"
wait_text_at 15 52 "∙ Printed Reports"
expect_colours 11 48 "30 47" "feature panel"
wait_text_at 10 45 "$(printf '═%.0s' {1..32})"
screen_lines | sed -n '3,22p' | grep -q '♦' || fail "no diamonds in the emblem"
screen_lines | sed -n '3,22p' | grep -q '►' || fail "no right triangles in the emblem"
screen_lines | sed -n '3,22p' | grep -q '◄' || fail "no left triangles in the emblem"

# The main menu, or (in a build without it) the clear message after the terminal is back.
send Enter
if wait_text "Inningledger Menu" 10; then
    send 9
    expect_restored 0
else
    status=$(wait_exit)
    [[ "$status" != 0 ]] || fail "ended with status 0 without the main menu"
    wait_text "inningledger:" 5 || fail "no message after the splash screens"
fi
[[ -f "$WORK/home/.local/state/inningledger/stderr.log" ]] || fail "no stderr log"
echo "terminal_splash: passed"
