#!/usr/bin/env bash
# Every performance figure the system keeps to, measured on the current build and printed
# beside its limit: the terminal's writes and bytes, the first screen with the sound unset
# against the sound off, the printer's writes, and the season update against a plain program
# making the least a safe update must make (the floor), after 1, 100 and 500 games. The
# figures come from the scripts beside this one (terminal-figures.sh, printer-figures.sh,
# season-update.sh), whose whole output is kept in the folder given (default a new one under
# the current). A figure that cannot be read is shown as such and fails the script.
# Usage: bash bench/limits.sh path/to/build [output-folder]
set -euo pipefail

BUILD=$(realpath "${1:?usage: bash $0 path/to/build [output-folder]}")
HERE=$(cd "$(dirname "$0")" && pwd)
OUT=${2:-$(mktemp -d "./limits.XXXXXX")}
mkdir -p "$OUT"

bash "$HERE/terminal-figures.sh" "$BUILD/inningledger" 5 15 >"$OUT/terminal.txt"
bash "$HERE/printer-figures.sh" "$BUILD/inningledger" >"$OUT/printer.txt"
bash "$HERE/season-update.sh" "$BUILD/bench_season_update" "$OUT" 100 >"$OUT/season.txt"
# The update's own cost: the same after 1, 100 and 500 games (its median against the first's).
same() { grep -m1 -E "^after +$1 games? +in the journal" "$OUT/season.txt" |
    grep -oE '[0-9]+\.[0-9]+ times the update after 1 game' | grep -oE '^[0-9]+\.[0-9]+'; }

# field FILE PATTERN N: the Nth number on the first line of FILE that matches PATTERN.
field() {
    grep -m1 -E "$2" "$1" | grep -oE '[0-9]+(\.[0-9]+)?' | sed -n "${3}p"
}
# row FIGURE VALUE LIMIT OK
row() { printf '%-58s %12s %14s  %s\n' "$1" "$2" "$3" "$4"; }
within() { awk -v v="$1" -v l="$2" 'BEGIN { exit !(v + 0 <= l + 0) }' && echo ok || echo OVER; }
# A figure that could not be read fails the script at its end, after every row is printed.
unread=0

echo "Figures of $BUILD beside their limits (whole outputs in $OUT)"
row "figure" "measured" "limit" ""
for what in "start to the first screen" "opponent entered -> update menu" \
    "update menu -> batter grid" "a digit typed into the batter grid"; do
    writes=$(field "$OUT/terminal.txt" "$what" 1)
    limit=1
    # The first screen's count holds the terminal's own set-up write beside the frame.
    [ "$what" = "start to the first screen" ] && limit=2
    row "terminal writes: $what" "$writes" "$limit" "$(within "$writes" "$limit")"
done
ticks=$(field "$OUT/terminal.txt" "three seconds of the team list" 1)
row "terminal writes: three seconds of the clock" "$ticks" "3 (one a tick)" "$(within "$ticks" 3)"
digit=$(field "$OUT/terminal.txt" "a digit typed into the batter grid" 2)
row "bytes of a digit typed into the batter grid" "$digit" "under 20" "$(within "$digit" 19)"
ratio=$(field "$OUT/terminal.txt" "whole first screen, sound unset / sound off" 1)
row "first screen, sound unset / sound off" "$ratio" "1.1" "$(within "$ratio" 1.1)"
raw=$(field "$OUT/printer.txt" "raw printer" 1)
row "raw printer writes for two reports (two runs)" "$raw" "2 (one a run)" "$(within "$raw" 2)"
pdf=$(field "$OUT/printer.txt" "PDF printer" 1)
row "PDF printer writes for two reports (two files)" "$pdf" "2 (one a file)" "$(within "$pdf" 2)"
for games in 1 100 500; do
    ratio=$(grep -m1 -E "^after +$games games? +in the journal" "$OUT/season.txt" |
        grep -oE '[0-9]+\.[0-9]+ times' | head -1 | grep -oE '[0-9]+\.[0-9]+' || true)
    row "season update after $games game(s) / the floor" "${ratio:-?}" "1.3" \
        "$([ -n "$ratio" ] && within "$ratio" 1.3 || echo "not read")"
    [ -n "$ratio" ] || unread=1
done
for games in 100 500; do
    cost=$(same "$games" || true)
    row "season update after $games games / after 1 game" "${cost:-?}" "1.1" \
        "$([ -n "$cost" ] && within "$cost" 1.1 || echo "not read")"
    [ -n "$cost" ] || unread=1
done
if [ "$unread" -ne 0 ]; then
    echo "some figures could not be read from the outputs in $OUT" >&2
    exit 1
fi
