#!/usr/bin/env bash
# Two copies of the system on one league, each in a real terminal: a game typed for BAYPORT
# on the sample league, and while it waits at the update menu the team data base of a second
# copy gives C. Bellamy, the first batter, a new number. The batter entry visited again shows
# him on the roster under his new number with an empty line, and his line on a row after the
# roster that ends with the number it was typed for: the two rows can be told apart.
#
# Usage: bash renumbered_mid_game.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
source "$(dirname "$0")/game_entry.bash"

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null
team="$WORK/data/BAYPORT.TEM"

# The uniform number in roster record $1 (from 0) of the team file.
number_of() { dd if="$team" bs=60 skip="$1" count=1 status=none | cut -c37-38 | tr -d ' '; }
[[ $(dd if="$team" bs=60 count=1 status=none | cut -c1-7) == Bellamy ]] ||
    fail "the sample's BAYPORT does not start with Bellamy"
old=$(number_of 0)
# A number no player of the team wears.
used=" "
for ((r = 0; r < 81; r++)); do
    [[ $(dd if="$team" bs=60 skip=$r count=1 status=none | cut -c1-4) == zzzz ]] && break
    used+="$(number_of $r) "
done
new=""
for n in 77 88 76 86 75 85 74 84 73 83; do
    [[ $used == *" $n "* ]] || { new=$n; break; }
done
[[ -n $new ]] || fail "no free number in $used"

START_ENV="INNINGLEDGER_PRINTER='raw:$WORK/printer'" start_binary 80 25 TLX01
start_game_against_mets

# C. Bellamy, the first batter: G 1, AB 5, R 0, H 3.
keys 2
wait_text "BATTER ENTRY PAGE" || fail "no batter entry"
wait_text_at 6 1 "C.Bellamy"
entries 1 5 0 3
keys Escape
wait_text "TO RETURN TO BATTER ENTRY" || fail "no batter save prompt"
keys Enter
wait_text " Update Menu " || fail "the batter entry did not return"

# The second copy, in a terminal of its own: the team data base, BAYPORT, Modify Player, the
# first player, his new number (two digits fill the field), Esc to Save Player, Y, Enter.
SECOND="$SOCKET-second"
trap 'tmux -L "$SECOND" kill-server 2>/dev/null || true
      tmux -L "$SOCKET" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT
tmux -L "$SECOND" -f "$WORK/tmux.conf" new-session -d -s second -x 80 -y 25 -c "$WORK/data" \
    "env -u XDG_STATE_HOME HOME='$WORK/home' INNINGLEDGER_SOUND=off INNINGLEDGER_DRIVE_B= '$BIN' TLX02; exec sleep 600"
second() { local SOCKET=$SECOND PANE=second; "$@"; }
second wait_text "TEAM NAME : BAYPORT" || second fail "no Team Menu in the second copy"
second keys Enter
second wait_text " Modification Menu " || second fail "no Modification Menu"
second keys 2
second wait_text "then press <ENTER> to activate player" || second fail "no player list"
second keys Enter
second wait_text "Number 0-98 $old" || second fail "no form for the first player"
second send -l "$new"
sleep 0.25
second keys Escape Space Enter
second wait_text " Modification Menu " || second fail "the player was not saved"
[[ $(number_of 0) == "$new" ]] || fail "Bellamy's number in the team file: $(number_of 0)"

# The batter entry again: Bellamy's row on the roster is empty, and his line stands on a row
# after the roster's players (the second page), marked with his old number.
keys 2
wait_text "BATTER ENTRY PAGE" || fail "no batter entry on the second visit"
wait_text_at 6 1 "C.Bellamy "
[[ $(text_at 6 1 32) == "C.Bellamy            0  0  0  0 " ]] || fail "Bellamy's new row: $(text_at 6 1 40)"
keys PageDown
wait_text "C.Bellamy #$old" || fail "no row marked with Bellamy's old number"
screen_lines | grep -qE "^C\.Bellamy #$old +1  5  0  3 " ||
    fail "the marked row lacks Bellamy's line: $(screen_lines | grep Bellamy)"
keys Escape Enter
wait_text " Update Menu " || fail "the batter entry did not return the second time"

leave_game_and_end
echo "PASS: a player renumbered during the game keeps his line on a row marked with his old number"
