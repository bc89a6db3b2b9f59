#!/usr/bin/env bash
# A walk through the team update screen in a real terminal, started directly as TLX04: a
# 9-inning game and its line score typed in, checked on the terminal and against the screen
# model; then, in a terminal larger than the screen, a 13-inning and a 20-inning grid that
# scrolls, with nothing drawn outside the screen; then the save, which hands over to the
# update hub, a program this build does not hold, so the system ends naming it.
#
# Usage: bash team_update_walk.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

DUMP="$WORK/screen.dump"


# The screen model's text (the dump's first 25 lines) and the pane's first 25 lines, both
# without trailing blanks, are the same; waits up to 10 seconds for the terminal to catch up.
expect_pane_is_model() {
    local what=$1 deadline=$((SECONDS + 10)) model pane
    while ((SECONDS <= deadline)); do
        model=$(head -25 "$DUMP" 2>/dev/null | sed 's/ *$//')
        pane=$(screen_lines | head -25 | sed 's/ *$//')
        [[ -n "$model" && "$model" == "$pane" ]] && return 0
        sleep 0.1
    done
    diff <(echo "$model") <(echo "$pane") >&2 || true
    fail "$what: the terminal does not show the screen model"
}

# Nothing right of column 80 or below row 25.
expect_blank_outside() {
    local row=0 line right
    while IFS= read -r line; do
        row=$((row + 1))
        if ((row > 25)) && [[ -n "${line// /}" ]]; then
            fail "row $row, below the screen, holds '$line'"
        fi
        right=${line:80}
        [[ -z "${right// /}" ]] || fail "row $row holds '$right' right of the screen"
    done < <(screen_lines)
}

resize() { tmux -L "$SOCKET" resize-window -t "$PANE" -x "$1" -y "$2"; }

# Types a number and Enter into the grid.
store() {
    send -l "$1"
    send Enter
}

# Esc out of the grid and out of the day/night box, then any key at the save prompt: the
# innings question again.
leave_grid_for_innings() {
    send Escape
    wait_text_at 24 3 " <SPC BAR> TO TOGGLE"
    send Escape
    wait_text_at 24 6 " <ENTER> TO SAVE TEAM DATA"
    send x
    wait_text_at 24 11 " TYPE NUMBER OF INNINGS"
}

START_ENV="INNINGLEDGER_SCREEN_DUMP='$DUMP'" start_binary 80 25 TLX04
wait_text_at 1 33 " TEAM UPDATE "
wait_text_at 14 40 "How many innings was the game?"
wait_text_at 24 11 " TYPE NUMBER OF INNINGS, <ENTER> TO SAVE, <ESC> FOR MENUS "

# --- A 9-inning game in 80 x 25 ----------------------------------------------------------------
send 9
wait_text_at 14 71 "9"
send Enter
send 9
wait_text_at 24 4 " <ENTER> SAVE NUMBER, <←> PREV. COLUMN, <→> NEXT COLUMN, <ESC> SAVE DATA "
wait_text_at 15 77 "9"
wait_text_at 16 12 "   1    2    3    4    5    6    7    8    9    T"
wait_text_at 17 12 "╔════╦════╦════╦════╦════╦════╦════╦════╦════╦════╗"
wait_text_at 23 12 "╚════╩════╩════╩════╩════╩════╩════╩════╩════╩════╝"
wait_text_at 22 3 "Opp. Runs║"

# Runs 1 0 2 0 0 3 0 0 1 (Enter moves on), then the hits row after the wrap.
for runs in 1 0 2 0 0 3 0 0 1; do
    store "$runs"
done
for hits in 2 1 0 1 1 2 0 0 3; do
    store "$hits"
done
# Errors in the third inning and LOB in the last through the arrow keys; storing in the last
# inning wraps to the opponent's runs, whose first inning is typed with a Backspace and an
# edge tone at the bottom row between.
send Right Right
store 1
send Down Right Right Right Right Right
store 12
send -l 45
send BSpace
send Down Enter

wait_text_at 18 12 "║  1 ║  0 ║  2 ║  0 ║  0 ║  3 ║  0 ║  0 ║  1 ║   7║"
wait_text_at 19 12 "║  2 ║  1 ║  0 ║  1 ║  1 ║  2 ║  0 ║  0 ║  3 ║  10║"
wait_text_at 20 12 "║  0 ║  0 ║  1 ║  0 ║  0 ║  0 ║  0 ║  0 ║  0 ║   1║"
wait_text_at 21 12 "║  0 ║  0 ║  0 ║  0 ║  0 ║  0 ║  0 ║  0 ║ 12 ║  12║"
wait_text_at 22 12 "║  4 ║  0 ║  0 ║  0 ║  0 ║  0 ║  0 ║  0 ║  0 ║   4║"
expect_pane_is_model "the 9-inning line score"

# --- Larger than the screen: 13 and 20 innings -------------------------------------------------
resize 100 30
expect_pane_is_model "the 9-inning line score in 100 x 30"
expect_blank_outside

leave_grid_for_innings
send -l 13
send Enter
send 9
wait_text_at 16 13 " 1   2   3   4   5   6   7   8   9   10  11  12  13  T"
wait_text_at 17 64 "╦═══╗"
wait_text_at 18 12 "║  1║  0║  2║  0║  0║  3║  0║  0║  1║  0║  0║  0║  0║  7║"
expect_pane_is_model "the 13-inning line score in 100 x 30"
expect_blank_outside

leave_grid_for_innings
send -l 20
send Enter
send 9
wait_text_at 16 69 " 15  T"
# Inning 16 on the last grid column scrolls the view to 2-16, then 3-17.
for ((i = 0; i < 16; i++)); do
    send Right
done
wait_text_at 16 13 " 3   4   5"
wait_text_at 16 69 " 17  T"
wait_text_at 17 12 "╔═══╦"
wait_text_at 17 72 "╦═══╗"
store 5
wait_text_at 16 69 " 18  T"
wait_text_at 18 73 " 12"
expect_pane_is_model "the scrolled 20-inning line score in 100 x 30"
expect_blank_outside

# --- Saving ------------------------------------------------------------------------------------
send Escape
wait_text_at 24 3 " <SPC BAR> TO TOGGLE"
send Escape
wait_text_at 24 6 " <ENTER> TO SAVE TEAM DATA"
send Enter
wait_text " Update Menu " 10 || fail "the save did not return to the update hub"
send C-c
status=$(wait_exit 15)
[[ "$status" == 130 ]] || fail "exit status $status after Ctrl+C at the update hub"
echo "PASS: team update walk (9, 13 and 20 innings, saved, back at the update hub)"
