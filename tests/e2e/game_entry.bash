# Shared by the end-to-end walks that enter a game: a new game of the league's first team
# against METS from the main menu, then from the update menu the team update, the first
# batter's line and the first pitcher's line, each saved and back at the update menu, and the
# way out. Sourced after terminal_tmux.bash.

# From the main menu to the update menu: key 1, the first team of the list, METS.
start_game_against_mets() {
    wait_text " Inningledger Menu " || fail "no main menu"
    keys 1
    wait_text "NEXT COLUMN" || fail "no team list"
    keys Enter
    wait_text "PLEASE ENTER THE OPPONENTS NAME" || fail "no opponent question"
    send -l METS
    keys Enter
    wait_text " Update Menu " || fail "no update menu"
}

# From the update menu with entries saved: key 9 and its question, then key 9 of the main
# menu; the system must end with status 0.
leave_game_and_end() {
    keys 9
    wait_text "DO YOU WANT TO LEAVE (Y/N)" || fail "no leave question"
    keys y
    wait_text_at 1 58 " Inningledger Menu "
    keys 9
    local status
    status=$(wait_exit 10)
    [[ $status == 0 ]] || fail "exit status $status"
}

# The team update: 9 innings of a standard 9, runs 1, 0, 2 in the first innings and then
# whatever the function named by $1 types into the grid, the four options, two umpires and
# two scorers, and the save.
enter_team_update() {
    keys 1
    wait_text " TEAM UPDATE " || fail "no team update screen"
    keys 9 Enter 9
    wait_text "SAVE NUMBER" || fail "no line score grid"
    entries 1 0 2
    if [[ -n ${1:-} ]]; then
        "$1"
    fi
    keys Escape Space Tab Tab Space Tab Space Tab
    entries WEST NORTH
    keys Tab Tab Tab Tab
    entries ANN BOB
    wait_text "TO SAVE TEAM DATA AND RETURN" || fail "no save prompt"
    keys Enter
    wait_text " Update Menu " || fail "the team update did not return"
}

# The first batter: G 1, AB 4, R 1, H 2, 2B 1, 3B 0, HR 0, RBI 2.
enter_first_batter() {
    keys 2
    wait_text "BATTER ENTRY PAGE" || fail "no batter entry"
    entries 1 4 1 2 1 0 0 2
    keys Escape
    wait_text "TO RETURN TO BATTER ENTRY" || fail "no batter save prompt"
    keys Enter
    wait_text " Update Menu " || fail "the batter entry did not return"
}

# The first pitcher: G 1, GS 1, CG 0, SHO 0, W 1, L 0, S 0, IP 6.2, H 5, R 2, ER 2, BB 1.
enter_first_pitcher() {
    keys 3
    wait_text "PITCHER ENTRY PAGE" || fail "no pitcher entry"
    entries 1 1 0 0 1 0 0 6.2 5 2 2 1
    wait_text_at 6 45 "6.2"
    keys Escape Enter
    wait_text " Update Menu " || fail "the pitcher entry did not return"
}
