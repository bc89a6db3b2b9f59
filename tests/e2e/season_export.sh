#!/usr/bin/env bash
# "inningledger export" on the sample league: the CSV read back with Python's csv module, its
# figures worked out again from its own counts by the team data base's rules, the JSON form
# holding the same rows, one team alone, and bad usage. Then the export edited as in a
# spreadsheet and imported as a new team's roster with "inningledger import-roster".
#
# Usage: bash season_export.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
command -v python3 >/dev/null || fail "python3 is needed for this test"

"$BIN" sample "$WORK/league" >/dev/null
"$BIN" export --folder "$WORK/league" --output "$WORK/batting.csv" || fail "export"
"$BIN" export --folder "$WORK/league" --table pitching >"$WORK/pitching.csv" || fail "export pitching"
"$BIN" export --folder "$WORK/league" --format json >"$WORK/season.json" || fail "export json"
"$BIN" export --folder "$WORK/league" "$(head -c 14 "$WORK/league/tlx01.dat" | tr 'A-Z' 'a-z')" \
    >"$WORK/one.csv" || fail "export of one team"

python3 - "$WORK" <<'PY' || fail "the exported tables do not hold"
import csv, json, sys
work = sys.argv[1]

def rows(name):
    with open(f"{work}/{name}", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))

def thousandths(a, b):
    # the team data base's rounding: to the nearest, an exact half to the even neighbour
    return round(a * 1000 / b) / 1000 if b > 0 else 0.0

batting, pitching = rows("batting.csv"), rows("pitching.csv")
# Every player bats; the pitching table lists only those who have pitched: each row has a
# pitching count other than zero, and the players of the batting table with no pitching
# line are the fielders of the sample's rosters.
assert len(batting) > 90 and 20 < len(pitching) < len(batting), (len(batting), len(pitching))
counts = "W L G GS CG SHO SV H ER BB SO".split()
for r in pitching:
    assert r["IP"] != "0.0" or any(int(r[k]) for k in counts), r
who = lambda r: (r["team"], r["number"])
assert {who(r) for r in pitching} <= {who(r) for r in batting}
assert list(batting[0])[:7] == ["team", "last", "first", "number", "position", "bats", "throws"]
for col in "G AB R H 2B 3B HR RBI BB SO SB CS SH SF AVG OBP SLG".split():
    assert col in batting[0], col
for col in "W L G GS CG SHO SV IP H ER BB SO ERA PCT".split():
    assert col in pitching[0], col
assert len({r["team"] for r in batting}) == 5

for r in batting:
    n = {k: int(r[k]) for k in "AB H 2B 3B HR BB SF".split()}
    singles = n["H"] - n["2B"] - n["3B"] - n["HR"]
    bases = singles + 2 * n["2B"] + 3 * n["3B"] + 4 * n["HR"]
    assert abs(float(r["AVG"]) - thousandths(n["H"], n["AB"])) < 1e-9, r
    assert abs(float(r["SLG"]) - thousandths(bases, n["AB"])) < 1e-9, r
    assert abs(float(r["OBP"]) - thousandths(n["BB"] + n["H"], n["SF"] + n["AB"] + n["BB"])) < 1e-9, r
for r in pitching:
    w, l = int(r["W"]), int(r["L"])
    pct = w / (w + l) * 100 if w + l else 0
    assert abs(float(r["PCT"]) - pct) <= 0.05 + 1e-9, r
    # ERA as the team file keeps it: over the innings with the outs as thirds, cut (not
    # rounded) to four characters, so 3.857 is 3.85 and 12.54 is 12.5.
    whole, _, outs = r["IP"].partition(".")
    innings = int(whole or 0) + int(outs or 0) / 3
    if innings > 0 and int(r["ER"]) > 0:
        era = int(r["ER"]) * 9 / innings
        cut = 0.01 if era < 10 else 0.1
        assert -1e-4 < era - float(r["ERA"]) < cut + 1e-4, (r, era)

season = json.load(open(f"{work}/season.json", encoding="utf-8"))
assert len(season["batting"]) == len(batting) and len(season["pitching"]) == len(pitching)
assert [who(r) for r in season["pitching"]] == [who(r) for r in pitching]
# A typed reader's view: the keys in the CSV's column order, every count a JSON integer (83,
# never 83.0: json gives int, not float), every figure a number, IP and the identity texts.
figures = {"AVG", "OBP", "SLG", "ERA", "PCT"}
texts = {"team", "last", "first", "number", "position", "bats", "throws", "IP"}
for table, csv_rows in (("batting", batting), ("pitching", pitching)):
    for a, b in zip(season[table], csv_rows):
        assert list(a) == list(b), (table, list(a), list(b))
        for key, value in a.items():
            if key in texts:
                assert type(value) is str and value == b[key], (table, key, value)
            elif key in figures:
                assert value is None or type(value) is float, (table, key, value)
            else:
                assert type(value) is int and value == int(b[key]), (table, key, value)
for a, b in zip(season["batting"], batting):
    assert a["last"] == b["last"] and abs(a["AVG"] - float(b["AVG"])) < 1e-9

one = rows("one.csv")
assert one and len({r["team"] for r in one}) == 1 and one == [r for r in batting if r["team"] == one[0]["team"]]
PY

# Edited as a spreadsheet would: columns reordered, three players kept, one name with a comma;
# then imported as the roster of a new team of the league.
python3 - "$WORK" <<'PY' || fail "could not edit the export"
import csv, sys
work = sys.argv[1]
with open(f"{work}/batting.csv", newline="", encoding="utf-8") as f:
    players = list(csv.DictReader(f))[:3]
players[0]["last"] = "O'Neil, Jr"
with open(f"{work}/roster.csv", "w", newline="", encoding="utf-8") as f:
    w = csv.DictWriter(f, ["number", "throws", "last", "first", "AVG", "position", "bats"],
                       extrasaction="ignore")
    w.writeheader()
    w.writerows(players)
PY
grep -q '"O'"'"'Neil, Jr"' "$WORK/roster.csv" || fail "the edited file quotes no name"
"$BIN" import-roster --folder "$WORK/league" --new-team Newcomers "$WORK/roster.csv" >"$WORK/out" ||
    fail "import-roster: $(cat "$WORK/out")"
grep -q "3 players added to NEWCOMERS" "$WORK/out" || fail "import said: $(cat "$WORK/out")"
"$BIN" check --folder "$WORK/league" >"$WORK/check" || fail "check after the import: $(cat "$WORK/check")"
"$BIN" export --folder "$WORK/league" newcomers >"$WORK/new.csv" || fail "export of the new team"
python3 - "$WORK" <<'PY' || fail "the new team's export does not hold the imported players"
import csv, sys
work = sys.argv[1]
rows = list(csv.DictReader(open(f"{work}/new.csv", newline="", encoding="utf-8")))
assert sorted(r["last"] for r in rows)[0] == "O'Neil, Jr" or "O'Neil, Jr" in [r["last"] for r in rows], rows
assert len(rows) == 3 and all(r["team"] == "NEWCOMERS" and r["AB"] == "0" for r in rows), rows
PY
# The same file again: every number is now in use, so nothing changes.
before=$(sha256sum "$WORK/league/NEWCOMER.TEM")
set +e
"$BIN" import-roster --folder "$WORK/league" NEWCOMERS "$WORK/roster.csv" 2>"$WORK/err"; again=$?
set -e
[[ $again == 1 ]] && [[ $(grep -c "line [0-9]*: number" "$WORK/err") == 3 ]] ||
    fail "a second import: $again $(cat "$WORK/err")"
[[ $(sha256sum "$WORK/league/NEWCOMER.TEM") == "$before" ]] || fail "a refused import changed the file"

set +e
"$BIN" export --folder "$WORK/league" NOSUCHTEAM >/dev/null 2>"$WORK/err"; unknown=$?
"$BIN" export --table fielding 2>/dev/null; bad=$?
set -e
[[ $unknown == 1 ]] && grep -q "no team" "$WORK/err" || fail "an unknown team: $unknown"
[[ $bad == 2 ]] || fail "a bad table: $bad"
echo "PASS"
