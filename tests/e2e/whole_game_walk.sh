#!/usr/bin/env bash
# One whole game on the sample league, in a real terminal: the main menu, a team and an
# opponent, the team update with a line score, one batter's and one pitcher's lines, both
# reports printed to PDF, the season update, and the update refused a second time. The team
# file then holds the new totals, the old one is kept as the backup, the game is in the
# journal, and the league checks clean.
#
# Usage: bash whole_game_walk.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
source "$(dirname "$0")/game_entry.bash"

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null
team=$(cd "$WORK/data" && ls | grep '\.TEM$' | sort | head -n 1) # the first team of the list
cp "$WORK/data/$team" "$WORK/before"

start_binary 80 25
wait_text "Press any key to continue" || fail "no first splash screen"
keys x
wait_text "Printed Reports" || fail "no second splash screen"
keys x
wait_text " Inningledger Menu " || fail "no main menu"
keys 1
wait_text "NEXT COLUMN" || fail "no team list"
keys Enter
wait_text "PLEASE ENTER THE OPPONENTS NAME" || fail "no opponent question"
send -l METS
keys Enter
wait_text " Update Menu " || fail "no update menu"

# The team update with runs of 10 in the ninth (a total of 13), one batter, one pitcher.
ninth_inning_runs() {
    keys Right Right Right Right Right
    entries 10
    wait_text_at 18 58 "  13"
}
enter_team_update ninth_inning_runs
enter_first_batter
enter_first_pitcher

# Both reports, to PDF in prints/ beside the data files.
keys 4
wait_text " Print Menu " || fail "no print menu"
keys 3
wait_text "IS YOUR PRINTER READY?" || fail "no printer-ready dialog"
keys Enter
wait_text " Update Menu " || fail "printing did not return to the update menu"
for _ in $(seq 50); do [[ $(ls "$WORK/data/prints" 2>/dev/null | grep -c '\.pdf$') == 2 ]] && break; sleep 0.1; done
pdfs=("$WORK"/data/prints/*.pdf)
[[ ${#pdfs[@]} == 2 ]] || fail "expected two PDF files, found ${#pdfs[@]}"
all_text=$(for p in "${pdfs[@]}"; do pdftotext -layout "$p" -; done)
grep -q "METS" <<<"$all_text" || fail "the reports do not name the opponent"
grep -q "6 2/3" <<<"$all_text" || fail "the box score lacks the pitcher's 6 2/3 innings"
grep -q "Batting Summary" <<<"$all_text" || fail "the game report lacks its batting summary"

# The season update, then the same game refused.
keys 5
wait_text "WITH THE NEW DATA (Y/N)" || fail "no season update question"
keys y
wait_text " Update Menu " || fail "the season update did not return"
keys 5
wait_text "HAS ALREADY BEEN UPDATED" || fail "the game was offered for the season a second time"

cmp -s "$WORK/data/${team%.TEM}.BAK" "$WORK/before" || fail "the backup is not the file from before"
! cmp -s "$WORK/data/$team" "$WORK/before" || fail "the team file did not change"
grep -q '"opponent":"METS"' "$WORK/data/${team%.TEM}.GAMES.jsonl" || fail "the game is not in the journal"
"$BIN" check --folder "$WORK/data" >"$WORK/check" || fail "check after the game: $(cat "$WORK/check")"

# Back to the main menu (the game's entries are let go) and out of the system.
keys 9
wait_text "DO YOU WANT TO LEAVE (Y/N)" || fail "no leave question"
keys y
wait_text_at 1 58 " Inningledger Menu "
keys 9
status=$(wait_exit 10)
[[ $status == 0 ]] || fail "exit status $status"

# The journal's commands on the game just added.
name=$(head -c 14 "$WORK/data/tlx01.dat" | sed 's/ *$//')
block=$(dd if="$WORK/data/$team" bs=1 skip=38 count=3 status=none | tr -d ' ')
at_bats() { dd if="$1" bs=1 skip=$(((block) * 60 + 8)) count=4 status=none; }
"$BIN" games --folder "$WORK/data" "$name" >"$WORK/games" || fail "games"
grep -q "  1  .*METS" "$WORK/games" || fail "games does not list the game: $(cat "$WORK/games")"
[[ $(at_bats "$WORK/data/$team") != $(at_bats "$WORK/before") ]] || fail "the at bats did not change"
"$BIN" remove-game --folder "$WORK/data" "$name" 1 >/dev/null || fail "remove-game"
[[ $(at_bats "$WORK/data/$team") == $(at_bats "$WORK/before") ]] || fail "remove-game left the at bats"
"$BIN" games --folder "$WORK/data" "$name" | grep -q "(taken out)" || fail "the game is not marked"
set +e
"$BIN" remove-game --folder "$WORK/data" "$name" 1 2>/dev/null; again=$?
"$BIN" rebuild --folder "$WORK/data" "$name" 2>"$WORK/err"; rebuild=$?
set -e
[[ $again == 1 ]] || fail "a game taken out twice: status $again"
[[ $rebuild == 1 ]] && grep -q "every game" "$WORK/err" || fail "rebuild of a season begun before the journal: $rebuild"
"$BIN" check --folder "$WORK/data" >"$WORK/check" || fail "check after remove-game: $(cat "$WORK/check")"
echo "PASS: a whole game entered, printed to PDF, added to the season, refused a second time and taken out again"
