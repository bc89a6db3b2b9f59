#!/usr/bin/env bash
# One whole game on the sample league, in a real terminal: the main menu, a team and an
# opponent, the team update with a line score, one batter's and one pitcher's lines, both
# reports printed to PDF, the season update, and the update refused a second time. The team
# file then holds the new totals, the old one is kept as the backup, the game is in the
# journal, and the league checks clean. The league's web site published before and after the
# game shows the new game's page, the team's changed season line and the standings with one
# game more.
#
# Usage: bash whole_game_walk.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
source "$(dirname "$0")/game_entry.bash"

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null
team=$(cd "$WORK/data" && ls | grep '\.TEM$' | sort | head -n 1) # the first team of the list
# A player who will play no game, last in the roster: the season update works his figures out
# and the check after it still finds the league clean.
printf 'last,first,number,position\nZyzzyva,Zed,97,4\n' |
    "$BIN" import-roster --folder "$WORK/data" "${team%.TEM}" - >/dev/null || fail "import"
cp "$WORK/data/$team" "$WORK/before"
"$BIN" publish --folder "$WORK/data" --output "$WORK/site-before" >/dev/null || fail "publish before"

start_binary 80 25
wait_text "Press any key to continue" || fail "no first splash screen"
keys x
wait_text "Printed Reports" || fail "no second splash screen"
keys x
start_game_against_mets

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
leave_game_and_end

name=$(head -c 14 "$WORK/data/tlx01.dat" | sed 's/ *$//')
slug=$(tr 'A-Z' 'a-z' <<<"$name")

# The web site after the game: its page, the team's line and the standings show it.
"$BIN" publish --folder "$WORK/data" --output "$WORK/site" >/dev/null || fail "publish"
page=$(cd "$WORK/site" && ls games | grep -i "mets" | head -n 1)
[[ -n $page ]] || fail "no page for the game against METS"
grep -q "METS at $name\|$name at METS" "$WORK/site/games/$page" || fail "the game page names neither side"
grep -q "games/$page" "$WORK/site/teams/$slug.html" || fail "the team's game log does not link the new game"
batting() { sed -n '/<table id="batting"/,/<\/table>/p' "$1/teams/$slug.html"; }
[[ $(batting "$WORK/site") != $(batting "$WORK/site-before") ]] || fail "the team's season line did not change"
played() { # W + L + T of the team in the standings
    grep -o "<a href=\"teams/$slug.html\">[^<]*</a></th>\(<td>[0-9]*</td>\)\{3\}" "$1/index.html" |
        grep -o '[0-9]*</td>' | tr -d '</td>' | awk '{ s += $1 } END { print s }'
}
[[ $(played "$WORK/site") == $(( $(played "$WORK/site-before") + 1 )) ]] ||
    fail "the standings do not count the game: $(played "$WORK/site-before") then $(played "$WORK/site")"

# The journal's commands on the game just added, the last of the journal.
block=$(dd if="$WORK/data/$team" bs=1 skip=38 count=3 status=none | tr -d ' ')
at_bats() { dd if="$1" bs=1 skip=$(((block) * 60 + 8)) count=4 status=none; }
"$BIN" games --folder "$WORK/data" "$name" >"$WORK/games" || fail "games"
number=$(grep "METS" "$WORK/games" | awk '{print $1}')
[[ $number == $(wc -l <"$WORK/games") ]] || fail "games does not list the game last: $(cat "$WORK/games")"
[[ $(at_bats "$WORK/data/$team") != $(at_bats "$WORK/before") ]] || fail "the at bats did not change"
"$BIN" remove-game --folder "$WORK/data" "$name" "$number" >/dev/null || fail "remove-game"
[[ $(at_bats "$WORK/data/$team") == $(at_bats "$WORK/before") ]] || fail "remove-game left the at bats"
"$BIN" games --folder "$WORK/data" "$name" | grep -q "(taken out)" || fail "the game is not marked"
set +e
"$BIN" remove-game --folder "$WORK/data" "$name" "$number" 2>/dev/null; again=$?
set -e
[[ $again == 1 ]] || fail "a game taken out twice: status $again"
# The sample's season was played from zero, so the journal holds all of it.
"$BIN" rebuild --folder "$WORK/data" "$name" >/dev/null || fail "rebuild"
[[ $(at_bats "$WORK/data/$team") == $(at_bats "$WORK/before") ]] || fail "rebuild changed the at bats"
"$BIN" check --folder "$WORK/data" >"$WORK/check" || fail "check after remove-game: $(cat "$WORK/check")"
echo "PASS: a whole game entered, printed to PDF, added to the season and published, refused a second time and taken out again"
