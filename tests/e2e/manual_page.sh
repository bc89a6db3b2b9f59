#!/usr/bin/env bash
# The manual page: built with the binary alone (so that `man -l build/inningledger.1` works
# after scripts/run, which builds only the binary), readable by man, naming every command
# and every option that each command's --help lists, and saying which commands keep a
# NAME.BAK.
#
# Usage: bash manual_page.sh path/to/inningledger
set -euo pipefail
export LC_ALL=C.UTF-8
BIN=$(realpath "${1:?usage: manual_page.sh path/to/inningledger}")
BUILD=$(dirname "$BIN")
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null || fail "man is needed (scripts/setup.sh installs it)"

if [[ -f $BUILD/build.ninja ]]; then
    # Read whole: a grep -q that stops early would end ninja with SIGPIPE under pipefail.
    inputs=$(ninja -C "$BUILD" -t inputs inningledger)
    grep -qx "inningledger.1" <<<"$inputs" ||
        fail "building the binary does not build the manual page"
fi
page=$BUILD/inningledger.1
[[ -f $page ]] || fail "no $page"
text=$(MANWIDTH=100 man --nh --nj -l "$page" 2>/dev/null | col -b)
grep -q "^NAME" <<<"$text" || fail "man -l does not read the page"
flat=$(tr -s ' \n' '  ' <<<"$text")

for cmd in init sample check restore export import-roster games remove-game rebuild print-game; do
    grep -q "^       $cmd" <<<"$text" || fail "the page does not describe $cmd"
    # Every option of the command's own help, long and short.
    while read -r option; do
        grep -Eq -- "(^|[][ (|,])$option([][ |,.)=]|\$)" <<<"$flat" ||
            fail "the page lacks $cmd's option $option"
    done < <("$BIN" "$cmd" --help | sed -n '/^Options:/,/^$/p' | grep -oE -- '(^| )--?[a-zA-Z][-a-zA-Z]*')
done

# Which commands keep a NAME.BAK: the season update, remove-game and rebuild; not the
# import.
[[ $flat == *"is kept by the season update (TLX07), remove-game and rebuild"* ]] ||
    fail "the page does not say which commands keep a NAME.BAK"
[[ $flat == *"import-roster, which adds players and changes no figures, keeps none"* ]] ||
    fail "the page does not say that import-roster keeps no NAME.BAK"
[[ $flat != *"Each of these commands keeps the team file it replaces"* ]] ||
    fail "the page says that every command keeps a NAME.BAK"
echo "PASS"
