#!/usr/bin/env bash
# Two seasons made of one: the public records' day-by-day games of 1872 (the excerpt, and the
# whole season too when INNINGLEDGER_1872_DATA names its folder) split by date into two halves,
# the first imported into an empty league (--new-team, --add-players) and closed as 1872a, the
# second imported into the season that follows. Every player's career line (export --career)
# equals his line of the whole season imported into a league of its own: the counts summed,
# the averages, ERA and PCT worked out from the sums. The site's history page shows both
# halves, whose won-lost-tied records add up to the whole season's standings, and the closed
# half still publishes as a league of its own.
#
# Usage: bash seasons_split_1872.sh path/to/inningledger
BIN=${1:-}

source "$(dirname "$0")/terminal_tmux.bash"
EXCERPT=$(realpath "$(dirname "$0")/../data/1872")

daybyday() { # folder of the records, league
    "$BIN" import-games -C "$2" --format daybyday --people "$1/People-1872.csv" \
        --team-lines "$1/teams-1872.csv" --new-team --add-players "$1/playing-1872.csv" \
        >"$WORK/out" 2>"$WORK/err" || fail "import of $1 into $2: $(cat "$WORK/err")"
}

seasons=("$EXCERPT")
[[ -n ${INNINGLEDGER_1872_DATA:-} ]] && seasons+=("$INNINGLEDGER_1872_DATA")
for records in "${seasons[@]}"; do
    rm -rf "$WORK/halves" "$WORK/two" "$WORK/whole" "$WORK/site" "$WORK/site-a"
    # The halves: the games before the middle day of the season's game dates, and the rest.
    python3 - "$records" "$WORK/halves" <<'PY' || fail "splitting $records"
import csv, os, shutil, sys
src, out = sys.argv[1], sys.argv[2]
def rows(name):
    with open(os.path.join(src, name), newline="", encoding="utf-8") as f:
        return list(csv.reader(f))
teams, playing = rows("teams-1872.csv"), rows("playing-1872.csv")
date = teams[0].index("game.date")
days = sorted(r[date] for r in teams[1:])
middle = days[len(days) // 2]
for half, keep in (("a", lambda d: d < middle), ("b", lambda d: d >= middle)):
    os.makedirs(os.path.join(out, half))
    shutil.copy(os.path.join(src, "People-1872.csv"), os.path.join(out, half))
    for name, table in (("teams-1872.csv", teams), ("playing-1872.csv", playing)):
        at = table[0].index("game.date")
        part = [table[0]] + [r for r in table[1:] if keep(r[at])]
        assert len(part) > 1, (half, name)
        with open(os.path.join(out, half, name), "w", newline="", encoding="utf-8") as f:
            csv.writer(f, lineterminator="\n").writerows(part)
PY
    "$BIN" init "$WORK/two" >/dev/null
    daybyday "$WORK/halves/a" "$WORK/two"
    "$BIN" close-season -C "$WORK/two" 1872a >"$WORK/out" 2>&1 || fail "close-season: $(cat "$WORK/out")"
    daybyday "$WORK/halves/b" "$WORK/two"
    "$BIN" check -C "$WORK/two" >/dev/null 2>&1 || fail "check after the second half of $records"
    "$BIN" init "$WORK/whole" >/dev/null
    daybyday "$records" "$WORK/whole"
    "$BIN" export -C "$WORK/two" --career -o "$WORK/two.csv" || fail "export --career of the halves"
    "$BIN" export -C "$WORK/whole" --career -o "$WORK/whole.csv" || fail "export --career of the whole"
    "$BIN" publish -C "$WORK/two" -o "$WORK/site" >/dev/null || fail "publish of the halves"
    "$BIN" publish -C "$WORK/whole" -o "$WORK/site-whole" >/dev/null || fail "publish of the whole"
    "$BIN" publish -C "$WORK/two/seasons/1872a" -o "$WORK/site-a" >/dev/null ||
        fail "publish of the closed half alone"
    python3 - "$WORK" <<'PY' || fail "$records: the careers or the history differ from the whole season"
import csv, re, sys
from html.parser import HTMLParser
work = sys.argv[1]

def careers(name):
    """Each batting and pitching career row with its id, seasons, number and position left out
    and its teams as a set: the halves' career and the whole season's one line must be equal.
    The records give no numbers, and an import gives a new player the lowest number his roster
    has free and the position of the first row of his it reads: both depend on who and what
    came before, not on his counts."""
    with open(f"{work}/{name}", newline="", encoding="utf-8") as f:
        text = f.read()
    rows = []
    for table in text.strip("\n").split("\n\n"):
        lines = list(csv.reader(table.splitlines()))
        head = lines[0]
        for r in lines[1:]:
            row = dict(zip(head, r))
            del row["id"], row["seasons"], row["numbers"], row["position"]
            row["teams"] = "; ".join(sorted(set(row["teams"].split("; "))))
            rows.append(tuple(sorted(row.items())))
    return sorted(rows)

two, whole = careers("two.csv"), careers("whole.csv")
assert len(two) == len(whole) and len(whole) > 20, (len(two), len(whole))
for a, b in zip(two, whole):
    assert a == b, "\n".join(f"{k}: {x} / {y}" for (k, x), (_, y) in zip(a, b) if x != y)

class Tables(HTMLParser):
    """The rows of every table with an id, each cell's text."""
    def __init__(self):
        super().__init__()
        self.tables, self.table, self.row, self.cell = {}, None, None, None
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "table":
            self.table = self.tables.setdefault(a.get("id"), [])
        elif tag == "tr" and self.table is not None:
            self.row = []
        elif tag in ("td", "th") and self.row is not None:
            self.cell = ""
    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.row is not None and self.cell is not None:
            self.row.append(self.cell.strip())
            self.cell = None
        elif tag == "tr" and self.row is not None:
            if self.table is not None:
                self.table.append(self.row)
            self.row = None
        elif tag == "table":
            self.table = None

def tables(path):
    p = Tables()
    with open(path, encoding="utf-8") as f:
        p.feed(f.read())
    return p.tables

def records(rows):
    head, body = rows[0], rows[1:]
    return {r[0]: [int(r[head.index(c)]) for c in ("W", "L", "T")] for r in body}

history = tables(f"{work}/site/history.html")
with open(f"{work}/site/history.html", encoding="utf-8") as f:
    text = f.read()
assert "<h2>1872a</h2>" in text and "<h2>Current (in progress)</h2>" in text
assert text.index("<h2>1872a</h2>") < text.index("<h2>Current (in progress)</h2>")
first, second = records(history["standings-1872a"]), records(history["standings-current"])
whole = records(tables(f"{work}/site-whole/index.html")["standings"])
assert sorted(set(first) | set(second)) == sorted(whole), (first, second, whole)
for team, wlt in whole.items():
    summed = [x + y for x, y in zip(first.get(team, [0, 0, 0]), second.get(team, [0, 0, 0]))]
    assert summed == wlt, (team, summed, wlt)
for season in ("1872a", "current"):
    leaders = history[f"leaders-{season}"]
    assert len(leaders) > 11 and any(r[1] != "No one qualifies" for r in leaders[1:]), season

# The closed half published alone: its history is itself, named and not in progress.
with open(f"{work}/site-a/history.html", encoding="utf-8") as f:
    alone = f.read()
assert "<h2>1872a</h2>" in alone and "in progress" not in alone, "the closed half's history"
assert tables(f"{work}/site-a/history.html")["standings-1872a"] == history["standings-1872a"]
PY
    echo "$records: the careers of the halves equal the whole season, the history shows both"
done
echo "PASS"
