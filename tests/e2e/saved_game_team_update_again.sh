#!/usr/bin/env bash
# A game saved into the season totals, then the team update entered again and left past its
# innings question (Tab, Esc, Enter: the game's innings are 0 again), in a real terminal on
# the sample league. Key 5 still says the game is in the totals, without the not-updated
# tune's message, and key 4 still prints it (as the game state now stands: without innings,
# so without its line score).
#
# Usage: bash saved_game_team_update_again.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
source "$(dirname "$0")/game_entry.bash"

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null

START_ENV="INNINGLEDGER_PRINTER='raw:$WORK/printer'" start_binary 80 25 TLX01
start_game_against_mets
enter_team_update
enter_first_batter
enter_first_pitcher

keys 5
wait_text "WITH THE NEW DATA (Y/N)" || fail "no season update question"
keys y
wait_text " Update Menu " || fail "the season update did not return"

# The team update again: Tab past the innings question, Esc to the save prompt, Enter.
keys 1
wait_text " TEAM UPDATE " || fail "no team update screen the second time"
keys Tab Escape
wait_text "TO SAVE TEAM DATA AND RETURN" || fail "no save prompt"
keys Enter
wait_text " Update Menu " || fail "the team update did not return the second time"

keys 5
wait_text "HAS ALREADY BEEN UPDATED" || fail "key 5 does not say the game is in the totals"
[[ $(text_at 20 25 14) == "TEAM DATA FOR " ]] || fail "the notice does not name the team"
! screen_lines | grep -q "NO INNINGS" || fail "key 5 calls the saved game's team update empty"

keys 4
wait_text " Print Menu " || fail "key 4 does not print the game in the totals"
keys 1
wait_text "IS YOUR PRINTER READY?" || fail "no printer-ready dialog"
keys Enter
wait_text " Update Menu " || fail "printing did not return to the update menu"
for _ in $(seq 50); do [[ -s "$WORK/printer" ]] && break; sleep 0.1; done
grep -aqE 'C\.Bellamy +4 +1 +2 ' "$WORK/printer" || fail "the box score lacks the batter's line"

leave_game_and_end
echo "PASS: a game in the season totals stays saved and printable after its team update is passed again"
