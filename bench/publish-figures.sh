#!/usr/bin/env bash
# Publish figures: the largest league the files hold (99 teams of 80 players, 40 game days
# played from zero through the season update) published on one core, three times into an
# empty folder, then once more over the same site (an unchanged league over an untouched site
# is not made again), and once after a page was removed by hand (the site is made again and
# only that page written); the site's size, the same bytes from two runs, and tidy's verdict
# on every page.
# Usage: bash bench/publish-figures.sh path/to/build [folder]
#   build: the build folder holding inningledger and bench_big_league; folder: where the
#   league and the site are written (default a new folder under the current one).
set -euo pipefail

BUILD=$(realpath "${1:?usage: bash $0 path/to/build [folder]}")
FOLDER=${2:-.}
WORK=$(mktemp -d "$FOLDER/publish-figures.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

"$BUILD/bench_big_league" "$WORK/league"
timed() { /usr/bin/time -f "%e s elapsed (%U s user, %S s system)" "$@" >/dev/null; }
for run in 1 2 3; do
    rm -rf "$WORK/site"
    echo -n "publish into an empty folder, run $run: "
    timed taskset -c 0 "$BUILD/inningledger" publish --folder "$WORK/league" --output "$WORK/site"
done
echo -n "publish over the same site: "
timed taskset -c 0 "$BUILD/inningledger" publish --folder "$WORK/league" --output "$WORK/site"
rm "$(find "$WORK/site/players" -name '*.html' | sort | head -n 1)"
echo -n "publish after a page was removed by hand: "
timed taskset -c 0 "$BUILD/inningledger" publish --folder "$WORK/league" --output "$WORK/site"
"$BUILD/inningledger" publish --folder "$WORK/league" --output "$WORK/again" >/dev/null
diff -r --exclude=.inningledger-site-inputs "$WORK/site" "$WORK/again" >/dev/null && echo "two runs: the same bytes" ||
    echo "two runs: DIFFERENT bytes"
echo "site: $(find "$WORK/site" -type f | wc -l) files, $(du -sb "$WORK/site" | cut -f1) bytes" \
    "($(du -sh "$WORK/site" | cut -f1) on the disk)"
if command -v tidy >/dev/null; then
    # Errors only; a page with none prints nothing.
    errors=$(find "$WORK/site" -name '*.html' -print0 |
        xargs -0 -n 200 -P "$(nproc)" tidy -errors -quiet 2>&1 >/dev/null | wc -l)
    echo "tidy -errors: $errors lines of errors over $(find "$WORK/site" -name '*.html' | wc -l) pages"
fi
