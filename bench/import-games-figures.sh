#!/usr/bin/env bash
# Import figures: a modern major league's season of box scores into a league of 30 teams of
# 80 players, 2,500 games of 20 player lines a side (both sides of each game in the league,
# 5,000 season updates), imported on one core in five files of 500 games, one after the
# other, so that the cost of the first 500 and of the last 500 can be set side by side.
# Each file's CPU time (user and system) and elapsed time, then the whole; the league checked
# and a second import of the first file, which changes nothing.
# Usage: bash bench/import-games-figures.sh path/to/build [folder]
#   build: the build folder holding inningledger; folder: where the league is made (default a
#   new folder under the current one).
set -euo pipefail

BUILD=$(realpath "${1:?usage: bash $0 path/to/build [folder]}")
FOLDER=${2:-.}
WORK=$(mktemp -d "$FOLDER/import-games-figures.XXXXXX")
trap '[[ -n ${KEEP:-} ]] || rm -rf "$WORK"' EXIT
BIN=$BUILD/inningledger

"$BIN" init "$WORK/league" >/dev/null
python3 - "$WORK" <<'EOF'
import random, sys
work = sys.argv[1]
random.seed(2430)
teams = ["T%02d" % t for t in range(1, 31)]
for t in teams:
    with open(f"{work}/{t}.csv", "w") as f:
        f.write("last,first,number,position\n")
        for p in range(80):
            f.write(f"Player{p:02d},{t},{p},{p % 10}\n")

innings = 9
head = (["game", "date", "team", "opponent", "home", "innings"]
        + [f"{row}.{i}" for row in ("runs", "hits", "errors", "lob", "opp") for i in range(1, innings + 1)]
        + ["last", "first", "number", "G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO",
           "PO", "A", "E", "P.G", "P.GS", "P.W", "P.L", "P.IP", "P.H", "P.R", "P.ER", "P.BB", "P.SO"])

def side_rows(key, date, team, other, home, runs, against, won):
    lines = []
    players = random.sample(range(80), 20)
    pitcher = players[0]
    for n, p in enumerate(players):
        ab = random.randint(0, 5)
        h = random.randint(0, ab)
        d = random.randint(0, h)
        line = [1, ab, min(random.randint(0, 1), ab), h, d, 0, 0, random.randint(0, h), random.randint(0, 2),
                random.randint(0, 2), random.randint(0, 4), random.randint(0, 2), random.randint(0, 1)]
        if p == pitcher:
            er = random.randint(0, against)
            pitching = [1, 1, 1 if won else 0, 0 if won else 1, "9.0", random.randint(0, 12), against, er,
                        random.randint(0, 5), random.randint(0, 12)]
        else:
            pitching = [0, 0, 0, 0, "0.0", 0, 0, 0, 0, 0]
        lines.append([f"Player{p:02d}", team, p] + line + pitching)
    score = []
    for total in (runs, random.randint(0, 9), random.randint(0, 3), random.randint(0, 9), against):
        cells = [0] * innings
        for _ in range(total):
            cells[random.randrange(innings)] += 1
        score += cells
    game = [key, date, team, other, home, innings] + score
    return [game + l for l in lines]

games = 2500
per_file = 500
for chunk in range(games // per_file):
    with open(f"{work}/games-{chunk + 1}.csv", "w") as f:
        f.write(",".join(head) + "\n")
        for g in range(chunk * per_file, (chunk + 1) * per_file):
            a, b = random.sample(teams, 2)
            day = 1 + g // 15
            date = f"2026-{4 + (day - 1) // 30:02d}-{1 + (day - 1) % 30:02d}"
            runs, against = random.randint(0, 9), random.randint(0, 9)
            if runs == against:
                runs += 1
            for row in side_rows(str(g), date, a, b, 1, runs, against, runs > against):
                f.write(",".join(map(str, row)) + "\n")
            for row in side_rows(str(g), date, b, a, 0, against, runs, against > runs):
                f.write(",".join(map(str, row)) + "\n")
EOF
for t in $(seq -f "T%02g" 1 30); do
    "$BIN" import-roster -C "$WORK/league" --new-team "$t" "$WORK/$t.csv" >/dev/null
done
echo "league: 30 teams of 80 players; files of games: $(du -ch "$WORK"/games-*.csv | tail -1 | cut -f1)"

cpu_of() { # the CPU seconds (user + system), user, system and elapsed of a command
    local out
    out=$( { /usr/bin/time -f "%U %S %e" taskset -c 0 "$@" >/dev/null; } 2>&1 | tail -1)
    read -r USER_S SYSTEM_S ELAPSED_S <<<"$out"
    CPU_S=$(echo "$USER_S + $SYSTEM_S" | bc)
}

# The whole season in one import.
cp -a "$WORK/league" "$WORK/whole"
{ head -1 "$WORK/games-1.csv"; for chunk in 1 2 3 4 5; do tail -n +2 "$WORK/games-$chunk.csv"; done; } \
    >"$WORK/season.csv"
cpu_of "$BIN" import-games -C "$WORK/whole" "$WORK/season.csv"
printf 'one import of 2,500 games (5,000 sides, 100,000 player lines): %.2f s CPU (%.2f user, %.2f system), %.2f s elapsed\n' \
    "$CPU_S" "$USER_S" "$SYSTEM_S" "$ELAPSED_S"

# The same season in five imports of 500 games: each import first reads the file and the
# journals of its teams (for the games they hold already), measured by a dry run of the same
# file; what the real import costs beyond it is the season updates of its 500 games.
for chunk in 1 2 3 4 5; do
    cpu_of "$BIN" import-games -C "$WORK/league" --dry-run "$WORK/games-$chunk.csv"
    reading=$CPU_S
    cpu_of "$BIN" import-games -C "$WORK/league" "$WORK/games-$chunk.csv"
    printf 'games %4d-%4d: %5.2f s CPU (%5.2f user, %5.2f system), %6.2f s elapsed; reading the file and the journals %4.2f s; %4.2f ms CPU a game for the rest\n' \
        $(((chunk - 1) * 500 + 1)) $((chunk * 500)) "$CPU_S" "$USER_S" "$SYSTEM_S" "$ELAPSED_S" \
        "$reading" "$(echo "($CPU_S - $reading) * 1000 / 500" | bc -l)"
done
cmp -s <(cd "$WORK/whole" && cat ./*.TEM ./*.jsonl) <(cd "$WORK/league" && cat ./*.TEM ./*.jsonl) &&
    echo "one import and five: the same team files and journals" ||
    echo "one import and five: DIFFERENT files"
"$BIN" check -C "$WORK/league" >/dev/null && echo "check: clean" || echo "check: PROBLEMS"
again=$("$BIN" import-games -C "$WORK/league" "$WORK/games-1.csv" | tail -1)
echo "the first file again: $again"
