#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP at every program's waiting screen, and once just as a season
# update writes: each time the terminal is given back (settings, normal screen, cursor), the
# exit status is 128 + the signal, and the league's files are whole: `check` is clean and
# every team file is its old version or, after the season update, its old or its new one.
#
# Usage: bash signals_every_screen.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
source "$(dirname "$0")/game_entry.bash"

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null
mkdir -p "$WORK/before"
cp "$WORK"/data/*.TEM "$WORK"/data/tlx01.dat "$WORK/before/"

# start_binary on a program ("" for TLX), printing to a file, once the binary runs.
start_on() {
    START_ENV="INNINGLEDGER_PRINTER='raw:$WORK/printer'" start_binary 80 25 "$1"
    for _ in $(seq 100); do [[ -s "$WORK/pid" ]] && return 0; sleep 0.02; done
    fail "the binary did not start"
}

# The team files and the list as they were, or (with "update") the one team file changed by
# the season update may be its new version, with its old one as the backup.
expect_files_whole() {
    local after_update=${1:-} f name
    "$BIN" check --folder "$WORK/data" >"$WORK/check" 2>&1 || fail "check: $(cat "$WORK/check")"
    for f in "$WORK"/before/*; do
        name=$(basename "$f")
        cmp -s "$f" "$WORK/data/$name" && continue
        [[ -n $after_update && -f "$WORK/data/${name%.TEM}.BAK" ]] &&
            cmp -s "$f" "$WORK/data/${name%.TEM}.BAK" && continue
        fail "$name is neither its old nor its new version"
    done
}

reach_splash() { wait_text "Press any key to continue" || fail "no splash screen"; }
reach_menu() { wait_text " Inningledger Menu " || fail "no main menu"; }
reach_team_list() { reach_menu; keys 1; wait_text "NEXT COLUMN" || fail "no team list"; }
reach_team_menu() { wait_text " Team Menu  " || fail "no Team Menu"; }
reach_player_form() {
    reach_team_menu
    keys Enter
    wait_text " Modification Menu " || fail "no player menu"
    keys 1
    wait_text " Player Data Form " || fail "no player form"
}
reach_update_menu() {
    reach_team_list
    keys Enter
    wait_text "PLEASE ENTER THE OPPONENTS NAME" || fail "no opponent question"
    send -l METS
    keys Enter
    wait_text " Update Menu " || fail "no update menu"
}
reach_team_update() { reach_update_menu; keys 1; wait_text " TEAM UPDATE " || fail "no team update"; }
reach_batters() { reach_update_menu; keys 2; wait_text "BATTER ENTRY PAGE" || fail "no batter grid"; }
reach_pitchers() { reach_update_menu; keys 3; wait_text "PITCHER ENTRY PAGE" || fail "no pitcher grid"; }
reach_season_question() { wait_text "WITH THE NEW DATA (Y/N)" || fail "no season update question"; }

# screen name, program to start on ("" for TLX), how to reach the screen
cases=(
    "splash||reach_splash"
    "main_menu|TLX01|reach_menu"
    "team_list|TLX01|reach_team_list"
    "team_menu|TLX02|reach_team_menu"
    "player_form|TLX02|reach_player_form"
    "update_menu|TLX01|reach_update_menu"
    "team_update|TLX01|reach_team_update"
    "batter_grid|TLX01|reach_batters"
    "pitcher_grid|TLX01|reach_pitchers"
    "season_question|TLX07|reach_season_question"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r screen program reach <<<"$entry"
    for signal in INT TERM HUP; do
        start_on "$program"
        "$reach"
        kill -s "$signal" "$(cat "$WORK/pid")"
        expect_restored $((128 + $(kill -l "$signal")))
        expect_files_whole
        echo "signals: $screen SIG$signal: restored, status $((128 + $(kill -l "$signal"))), files whole"
    done
done

# A whole game up to the season update's question; the signal goes with the answer.
start_on TLX01
reach_update_menu
enter_team_update
enter_first_batter
enter_first_pitcher
keys 5
reach_season_question
send y
kill -s TERM "$(cat "$WORK/pid")"
expect_restored 143
expect_files_whole update
echo "signals: season update SIGTERM: restored, status 143, files whole"
echo "signals_every_screen: passed"
