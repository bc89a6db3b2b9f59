#!/usr/bin/env bash
# Names in other languages through every file beside the team files: "José Muñoz" typed into
# the player form in a UTF-8 terminal, exported as CSV and JSON (UTF-8 that Python's csv and
# json and iconv read), edited in Python (German and French players added, a formula-like
# name kept guarded), imported as the roster of a new team "ÜBERTEAM" named on the command
# line, and exported again: every row comes back byte for byte. The new team shows as
# ÜBERTEAM on the screen and in the messages; a Japanese name and a Latin-1 file are refused
# by line, naming what cannot be kept.
#
# Usage: bash names_round_trip.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
command -v python3 >/dev/null || fail "python3 is needed for this test"
command -v iconv >/dev/null || fail "iconv is needed for this test"

LEAGUE="$WORK/data"
"$BIN" sample "$LEAGUE" >/dev/null
FIRST=$(dd if="$LEAGUE/tlx01.dat" bs=1 count=14 2>/dev/null | sed 's/ *$//')

wait_for() { wait_text "$1" "${2:-10}" || fail "timed out waiting for: $1"; }
text() { send -l "$1"; sleep 0.25; }

# José Muñoz, number 77 (no sample team wears it), typed into the form and saved.
START_ENV="INNINGLEDGER_DRIVE_B=" start_binary 80 25 TLX01
wait_for " Inningledger Menu "
keys 2
wait_for "TEAM NAME : $FIRST"
keys Enter
wait_for " Modification Menu "
keys 1
wait_for " Player Data Form "
text "77"
text "José"
keys Enter
text "Muñoz"
keys Enter
wait_for "Last Muñoz"
keys Escape Space Enter
sleep 0.5
screen_lines | grep -qF "Last Muñoz" && fail "the form was not saved"
keys Escape Tab Space Enter
wait_for " Modification Menu "
keys 9
wait_for " Team Menu  "
keys Escape
wait_for " Inningledger Menu "
keys 9
[[ $(wait_exit 15) == 0 ]] || fail "the system did not end cleanly"

"$BIN" export -C "$LEAGUE" --output "$WORK/first.csv" "$FIRST" || fail "export"
"$BIN" export -C "$LEAGUE" --format json "$FIRST" >"$WORK/first.json" || fail "export json"
for f in first.csv first.json; do
    iconv -f UTF-8 -t UTF-8 "$WORK/$f" >/dev/null || fail "$f is not UTF-8"
done
grep -q "Muñoz,José,77," "$WORK/first.csv" || fail "the CSV does not hold Muñoz: $(grep 77 "$WORK/first.csv")"

# Edited as a script would: the form's player kept with his position and hands set, two
# players added, one of them with a name a spreadsheet would take for a formula, guarded as
# the export guards it; all written back with Python's csv module under the new team's name.
python3 - "$WORK" <<'PY' || fail "could not edit the export"
import csv, json, sys
work = sys.argv[1]
season = json.load(open(f"{work}/first.json", encoding="utf-8"))
assert any(p["last"] == "Muñoz" and p["first"] == "José" for p in season["batting"]), "json"
with open(f"{work}/first.csv", newline="", encoding="utf-8") as f:
    reader = csv.DictReader(f)
    header, rows = reader.fieldnames, list(reader)
jose = next(r for r in rows if r["last"] == "Muñoz")
jose.update(team="ÜBERTEAM", position="6", bats="R", throws="R")
added = [dict(jose, last="Müller-Straße", first="Jürgen", number="21", position="3"),
         dict(jose, last="Lefèvre", first="François", number="22", position="4"),
         dict(jose, last="'=1+1", first="Zoë", number="23", position="5")]
with open(f"{work}/roster.csv", "w", newline="", encoding="utf-8") as f:
    w = csv.DictWriter(f, header, lineterminator="\r\n")
    w.writeheader()
    w.writerows([jose] + added)
PY

"$BIN" import-roster -C "$LEAGUE" --new-team Überteam "$WORK/roster.csv" >"$WORK/out" 2>&1 ||
    fail "import-roster: $(cat "$WORK/out")"
grep -qF "4 players added to ÜBERTEAM (a new team of the league)" "$WORK/out" ||
    fail "import said: $(cat "$WORK/out")"
# The league list keeps the name in its own character set: U with diaeresis is code 154.
head -c 200 "$LEAGUE/tlx01.dat" | grep -q $'\x9a''BERTEAM' || fail "the league list does not hold ÜBERTEAM"
"$BIN" export -C "$LEAGUE" --output "$WORK/again.csv" Überteam 2>"$WORK/err" ||
    fail "export of the new team: $(cat "$WORK/err")"
"$BIN" export -C "$LEAGUE" --output "$WORK/again-upper.csv" ÜBERTEAM || fail "export by ÜBERTEAM"
cmp -s "$WORK/again.csv" "$WORK/again-upper.csv" || fail "the team found by two spellings differs"

python3 - "$WORK" <<'PY' || fail "the round trip changed a row"
import sys
work = sys.argv[1]
edited = open(f"{work}/roster.csv", "rb").read().split(b"\r\n")
again = open(f"{work}/again.csv", "rb").read().split(b"\r\n")
assert edited[0] == again[0], (edited[0], again[0])
assert sorted(edited[1:]) == sorted(again[1:]), (sorted(edited[1:]), sorted(again[1:]))
assert b"'=1+1,Zo\xc3\xab," in open(f"{work}/again.csv", "rb").read()
PY

# Names the team files cannot hold are refused by line, and nothing is imported.
printf 'last,first,number,position\r\nYamada,Tar\xc5\x8d,30,4\r\n\xe5\xb1\xb1\xe7\x94\xb0,Ken,31,4\r\n' \
    >"$WORK/japanese.csv"
printf 'last,first,number,position\r\nIb\xe1\xf1\x65z,Jos\xe9,32,4\r\n' >"$WORK/latin1.csv"
before=$(sha256sum "$LEAGUE"/*.TEM | sha256sum)
set +e
"$BIN" import-roster -C "$LEAGUE" ÜBERTEAM "$WORK/japanese.csv" 2>"$WORK/japanese.err"; japanese=$?
"$BIN" import-roster -C "$LEAGUE" ÜBERTEAM "$WORK/latin1.csv" 2>"$WORK/latin1.err"; latin1=$?
"$BIN" restore -C "$LEAGUE" --yes ÜBERTEAM 2>"$WORK/restore.err"; restore=$?
"$BIN" export -C "$LEAGUE" 'Team東京' 2>"$WORK/tokyo.err"; tokyo=$?
set -e
[[ $japanese == 1 ]] || fail "a Japanese name: status $japanese"
grep -qF "japanese.csv line 2: first name \"Tarō\" cannot be kept: ō (U+014D, character 4)" \
    "$WORK/japanese.err" || fail "Japanese refusal: $(cat "$WORK/japanese.err")"
grep -qF "japanese.csv line 3: last name \"山田\" cannot be kept: 山 (U+5C71" "$WORK/japanese.err" ||
    fail "Japanese refusal: $(cat "$WORK/japanese.err")"
grep -qF "nothing imported" "$WORK/japanese.err" || fail "no word that nothing was imported"
[[ $latin1 == 1 ]] && grep -qF "line 2: last name \"Ib��ez\" cannot be kept: byte 0xE1" \
    "$WORK/latin1.err" || fail "Latin-1 refusal ($latin1): $(cat "$WORK/latin1.err")"
[[ $(sha256sum "$LEAGUE"/*.TEM | sha256sum) == "$before" ]] || fail "a refused import changed a team file"
# Messages name the team and its files in UTF-8.
[[ $restore == 1 ]] && grep -qF "no backup of ÜBERTEAM's team file (no $LEAGUE/ÜBERTEAM.BAK)" \
    "$WORK/restore.err" || fail "restore ($restore): $(cat "$WORK/restore.err")"
[[ $tokyo == 1 ]] && grep -qF "the team name 'Team東京' cannot be kept in the league's files: 東" \
    "$WORK/tokyo.err" || fail "a team name out of the character set ($tokyo): $(cat "$WORK/tokyo.err")"
for f in japanese.err latin1.err restore.err tokyo.err out; do
    iconv -f UTF-8 -t UTF-8 "$WORK/$f" >/dev/null || fail "$f is not UTF-8"
done

# The screens show the new team as its name was typed.
START_ENV="INNINGLEDGER_DRIVE_B=" start_binary 80 25 TLX01
wait_for " Inningledger Menu "
keys 2
wait_for " Team Menu  "
wait_for "ÜBERTEAM"
echo "PASS: names round trip (Muñoz, Müller-Straße, Lefèvre, '=1+1 through export and import; Japanese and Latin-1 refused)"
