#!/usr/bin/env bash
# Two processes on one league: a game typed for BAYPORT on the sample league in a real
# terminal, and while it waits at the update menu another process imports a player who sorts
# before everyone ("inningledger import-roster"). The batter entry visited again, the short
# box score and the season update keep every line with the player it was typed for: the new
# player gets nothing, C. Bellamy keeps his 5 at bats and 3 hits, the pitcher his win.
#
# Usage: bash roster_changed_mid_game.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
source "$(dirname "$0")/game_entry.bash"

mkdir -p "$WORK/data"
"$BIN" sample "$WORK/data" >/dev/null
team="$WORK/data/BAYPORT.TEM"

# The roster slot (from 1) whose last name is $2 in team file $1, and that player's block.
slot_of() {
    local n
    for n in $(seq 1 80); do
        local last
        last=$(dd if="$1" bs=60 skip=$((n - 1)) count=1 status=none | cut -c1-17 | sed 's/ *$//')
        [[ $last == "$2" ]] && { echo "$n"; return 0; }
        [[ $last == zzzz ]] && break
    done
    echo 0
}
block_of() { dd if="$1" bs=1 skip=$((($2 - 1) * 60 + 38)) count=3 status=none | tr -d ' '; }
# A count of the player's block: record $3 of the block (0 the header, 1 batting, 4 pitching)
# at offset $4, four characters.
block_count() {
    local block
    block=$(block_of "$1" "$(slot_of "$1" "$2")")
    dd if="$1" bs=1 skip=$(((block - 1 + $3) * 60 + $4)) count=4 status=none | tr -d ' '
}
at_bats() { block_count "$1" "$2" 1 8; }
hits() { block_count "$1" "$2" 1 16; }
wins() { block_count "$1" "$2" 4 0; }

[[ $(slot_of "$team" Bellamy) == 1 && $(slot_of "$team" Castellano) == 2 ]] ||
    fail "the sample's BAYPORT does not start with Bellamy and Castellano"
bellamy_at_bats=$(at_bats "$team" Bellamy)
bellamy_hits=$(hits "$team" Bellamy)
castellano_wins=$(wins "$team" Castellano)

START_ENV="INNINGLEDGER_PRINTER='raw:$WORK/printer'" start_binary 80 25 TLX01
start_game_against_mets
enter_team_update

# C. Bellamy, the first batter: G 1, AB 5, R 0, H 3.
keys 2
wait_text "BATTER ENTRY PAGE" || fail "no batter entry"
wait_text_at 6 1 "C.Bellamy"
entries 1 5 0 3
keys Escape
wait_text "TO RETURN TO BATTER ENTRY" || fail "no batter save prompt"
keys Enter
wait_text " Update Menu " || fail "the batter entry did not return"

# H. Castellano, the second row, pitches: G 1, GS 1, CG 0, SHO 0, W 1.
keys 3
wait_text "PITCHER ENTRY PAGE" || fail "no pitcher entry"
keys Down
entries 1 1 0 0 1 0 0 6.2 5 2 2 1
keys Escape Enter
wait_text " Update Menu " || fail "the pitcher entry did not return"

# Meanwhile, another process changes the roster: Aaron sorts before Bellamy.
printf 'last,first,number,position\nAaron,Hank,97,9\n' >"$WORK/aaron.csv"
"$BIN" import-roster --folder "$WORK/data" BAYPORT "$WORK/aaron.csv" >/dev/null || fail "import-roster"
[[ $(slot_of "$team" Aaron) == 1 && $(slot_of "$team" Bellamy) == 2 ]] || fail "Aaron did not sort first"

# The batter entry again: Aaron's row is empty, Bellamy's holds his line.
keys 2
wait_text "BATTER ENTRY PAGE" || fail "no batter entry on the second visit"
wait_text_at 6 1 "H.Aaron"
[[ $(text_at 6 20 12) == "  0  0  0  0" ]] || fail "Aaron's row holds a line: $(text_at 6 1 40)"
wait_text_at 7 1 "C.Bellamy"
[[ $(text_at 7 20 12) == "  1  5  0  3" ]] || fail "Bellamy's row lost his line: $(text_at 7 1 40)"
keys Escape Enter
wait_text " Update Menu " || fail "the batter entry did not return the second time"

# The short box score, to a raw printer file.
keys 4
wait_text " Print Menu " || fail "no print menu"
keys 1
wait_text "IS YOUR PRINTER READY?" || fail "no printer-ready dialog"
keys Enter
wait_text " Update Menu " || fail "printing did not return to the update menu"
for _ in $(seq 50); do [[ -s "$WORK/printer" ]] && break; sleep 0.1; done
grep -aqE 'C\.Bellamy +5 +0 +3 ' "$WORK/printer" || fail "the box score lacks Bellamy's line: $(grep -a Bellamy "$WORK/printer")"
! grep -aq 'H\.Aaron' "$WORK/printer" || fail "the box score gives Aaron a line"
grep -aq 'H\.Castellano *W, ' "$WORK/printer" || fail "the box score lacks Castellano's win"

# The season update adds each line to its player.
keys 5
wait_text "WITH THE NEW DATA (Y/N)" || fail "no season update question"
keys y
wait_text " Update Menu " || fail "the season update did not return"
[[ $(at_bats "$team" Aaron) == 0 && $(hits "$team" Aaron) == 0 ]] || fail "Aaron got at bats or hits"
[[ $(at_bats "$team" Bellamy) == $((bellamy_at_bats + 5)) ]] || fail "Bellamy's at bats: $(at_bats "$team" Bellamy)"
[[ $(hits "$team" Bellamy) == $((bellamy_hits + 3)) ]] || fail "Bellamy's hits: $(hits "$team" Bellamy)"
[[ $(wins "$team" Castellano) == $((castellano_wins + 1)) ]] || fail "Castellano's wins: $(wins "$team" Castellano)"
python3 - "$WORK/data/BAYPORT.GAMES.jsonl" <<'PY' || fail "the journal does not give each player his line"
import json, sys
game = json.loads(open(sys.argv[1]).read().splitlines()[-1])
lines = {p["last"].strip(): p for p in game["players"]}
assert sorted(lines) == ["Bellamy", "Castellano"], sorted(lines)
assert lines["Bellamy"]["batting"][:4] == [1, 5, 0, 3], lines["Bellamy"]
assert lines["Castellano"]["pitching"][4] == 1, lines["Castellano"]
PY
"$BIN" check --folder "$WORK/data" >"$WORK/check" || fail "check after the game: $(cat "$WORK/check")"

leave_game_and_end
echo "PASS: a roster import by another process during a game left every line with its player"
