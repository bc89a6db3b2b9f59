#!/usr/bin/env bash
# "inningledger export-games" and "import-games" on the real binary: the sample league's games
# written out (into a file through a rename, and on stdout, the same bytes) and read back into
# the same league (nothing changes, status 0); a bad row refused by its line with nothing
# written (status 1); a dry run that writes nothing; no progress bar when stdout is no
# terminal. Then the public records' day-by-day excerpt (the whole season too, when
# INNINGLEDGER_1872_DATA names its folder) imported into an empty league with --new-team and
# --add-players: check clean, the game printed with its totals and no inning, and the games
# written out and read into a fresh league giving the same bytes.
#
# Usage: bash games_files.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
EXCERPT=$(realpath "$(dirname "$0")/../data/1872")

manifest() { (cd "$1" && sha256sum -- * | sort -k2); }

"$BIN" sample "$WORK/league" >/dev/null
"$BIN" export-games -C "$WORK/league" -o "$WORK/games.csv" || fail "export-games -o"
ls "$WORK" | grep -q tmp && fail "export-games left its file aside"
"$BIN" export-games -C "$WORK/league" | cmp -s - "$WORK/games.csv" ||
    fail "export-games on stdout differs from its file"
manifest "$WORK/league" >"$WORK/before"
"$BIN" import-games -C "$WORK/league" "$WORK/games.csv" >"$WORK/out" 2>"$WORK/err" ||
    fail "importing the league's own games again: status $?"
grep -q "^0 game sides added, 96 in the journal already, 0 refused" "$WORK/out" ||
    fail "importing the league's own games again: $(tail -1 "$WORK/out")"
grep -q $'\r' "$WORK/out" && fail "a progress bar when stdout is not a terminal"
manifest "$WORK/league" | cmp -s - "$WORK/before" || fail "importing the same games changed a file"

# A bad row: its side refused by the file's line, nothing written.
python3 - "$WORK/games.csv" "$WORK/bad.csv" <<'PY' || fail "making the bad file"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
head = rows[0]
row = rows[1]
row[head.index("date")] = "2026-09-09"
row[head.index("H")] = str(int(row[head.index("AB")]) + 1)
csv.writer(open(sys.argv[2], "w", newline="", encoding="utf-8")).writerows([head, row])
PY
status=0
"$BIN" import-games -C "$WORK/league" "$WORK/bad.csv" >"$WORK/out" 2>"$WORK/err" || status=$?
[[ $status == 1 ]] || fail "a bad row: status $status, not 1"
grep -q "bad.csv line 2: .*batting: HITS LARGER THAN AT BATS" "$WORK/err" ||
    fail "a bad row: $(cat "$WORK/err")"
manifest "$WORK/league" | cmp -s - "$WORK/before" || fail "a refused game changed a file"

# The day-by-day records into an empty league.
daybyday() { # folder of the records, league
    "$BIN" import-games -C "$2" --format daybyday --people "$1/People-1872.csv" \
        --team-lines "$1/teams-1872.csv" --new-team --add-players "$1/playing-1872.csv"
}
seasons=("$EXCERPT")
[[ -n ${INNINGLEDGER_1872_DATA:-} ]] && seasons+=("$INNINGLEDGER_1872_DATA")
for records in "${seasons[@]}"; do
    rm -rf "$WORK/l72" "$WORK/f72" "$WORK/prints"
    "$BIN" init "$WORK/l72" >/dev/null
    manifest "$WORK/l72" >"$WORK/empty"
    "$BIN" import-games -C "$WORK/l72" --format daybyday --people "$records/People-1872.csv" \
        --team-lines "$records/teams-1872.csv" --new-team --add-players --dry-run \
        "$records/playing-1872.csv" >"$WORK/out" || fail "dry run of $records"
    manifest "$WORK/l72" | cmp -s - "$WORK/empty" || fail "a dry run wrote a file"
    grep -q "would be added" "$WORK/out" || fail "a dry run lists nothing"
    daybyday "$records" "$WORK/l72" >"$WORK/out" 2>"$WORK/err" || fail "import of $records: $(cat "$WORK/err")"
    echo "$records: $(tail -1 "$WORK/out")"
    "$BIN" check -C "$WORK/l72" >/dev/null 2>&1 || fail "check after the import of $records"
    team=$(head -c 14 "$WORK/l72/tlx01.dat" | tr -d ' ')
    (cd "$WORK" && INNINGLEDGER_PRINTER="raw:$WORK/printed" "$BIN" print-game -C l72 -r stats \
        "$team" 1 >/dev/null) || fail "print-game"
    tr -d '\000-\011\013-\037' <"$WORK/printed" | grep -q "Inning *Total *.\?$" ||
        fail "the game report claims runs by inning"
    "$BIN" export-games -C "$WORK/l72" -o "$WORK/g72.csv" || fail "export-games of $records"
    "$BIN" init "$WORK/f72" >/dev/null
    "$BIN" import-games -C "$WORK/f72" --new-team --add-players "$WORK/g72.csv" >/dev/null ||
        fail "the exported games into a fresh league"
    manifest "$WORK/f72" | cmp -s - <(manifest "$WORK/l72") ||
        fail "export-games then import-games gave other bytes for $records"
done
echo "PASS"
