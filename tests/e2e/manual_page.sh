#!/usr/bin/env bash
# The manual page: built with the binary alone (so that `man -l build/inningledger.1` works
# after scripts/run, which builds only the binary), a roff source groff -ww reads without a
# warning, with the version in its title line, readable by man, naming every command and
# every option that each command's --help lists, its examples, the pages it refers to, every
# setting (and --help's settings line naming the system's own), the import limit as the
# binary has it, and saying which commands keep a NAME.BAK.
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

# The roff source: groff has nothing to warn about (a character beyond ASCII is an escape),
# and the title line carries the version.
command -v groff >/dev/null || fail "groff is needed (scripts/setup.sh installs it)"
warnings=$(groff -ww -man -z "$page" 2>&1) || fail "groff could not read the page: $warnings"
[[ -z $warnings ]] || fail "groff -ww warns: $warnings"
raw=$(LC_ALL=C grep -n '[^[:print:][:space:]]' "$page" | head -n 3 || true)
[[ -z $raw ]] || fail "characters beyond ASCII in the roff source: $raw"
version=$("$BIN" --version | head -n 1 | cut -d' ' -f2)
grep -Eq "^\.TH inningledger 1 \"[^\"]+\" \"inningledger $version\"" "$page" ||
    fail "the title line lacks the version $version: $(grep '^\.TH' "$page")"
text=$(MANWIDTH=100 man --nh --nj -l "$page" 2>/dev/null | col -b)
grep -q "^NAME" <<<"$text" || fail "man -l does not read the page"
flat=$(tr -s ' \n' '  ' <<<"$text")

for cmd in init sample check restore export import-roster games remove-game edit-game rebuild print-game \
    close-season seasons players; do
    grep -q "^       $cmd" <<<"$text" || fail "the page does not describe $cmd"
    # Every option of the command's own help, long and short.
    while read -r option; do
        grep -Eq -- "(^|[][ (|,])$option([][ |,.)=]|\$)" <<<"$flat" ||
            fail "the page lacks $cmd's option $option"
    done < <("$BIN" "$cmd" --help | sed -n '/^Options:/,/^$/p' | grep -oE -- '(^| )--?[a-zA-Z][-a-zA-Z]*')
done

# section NAME: the section's text, as man shows it.
section() { sed -n "/^$1\$/,/^[A-Z][A-Z ]*\$/p" <<<"$text" | sed '1d;$d'; }

# The examples: a first league, a game entered, printed again and corrected, an export for a
# spreadsheet, publishing, undoing a game.
examples=$(section EXAMPLES)
for example in "inningledger init" "inningledger import-roster" "TLX03" "inningledger export" \
    "inningledger publish" "inningledger remove-game" "inningledger restore" \
    "inningledger edit-game"; do
    grep -qF -- "$example" <<<"$examples" || fail "no example of $example"
done
see_also=$(section "SEE ALSO")
for seen in "lp(1)" "papersize(5)" "pdftotext(1)"; do
    grep -qF "$seen" <<<"$see_also" || fail "SEE ALSO does not name $seen"
done

# Every setting the system reads is described, and --help's settings line names each of the
# system's own.
environment=$(section ENVIRONMENT)
for setting in INNINGLEDGER_DRIVE_A INNINGLEDGER_PRINTER INNINGLEDGER_PRINTER_TIMEOUT \
    INNINGLEDGER_PAPER INNINGLEDGER_PDF_MARGIN INNINGLEDGER_SOUND INNINGLEDGER_SCREEN_DUMP \
    NO_COLOR PAPERSIZE PAPERCONF PATH TERM XDG_STATE_HOME; do
    grep -Eq "^       ([A-Z_, .]+ )?$setting\b" <<<"$environment" ||
        fail "ENVIRONMENT does not describe $setting"
done
help_settings=$("$BIN" --help | sed -n '/^Settings:/,/manual page/p' | tr -s ' \n' '  ')
for setting in $(grep -oE '^       (INNINGLEDGER_[A-Z_]+|NO_COLOR)' <<<"$environment"); do
    [[ $help_settings == *"$setting"* ]] || fail "--help's settings line lacks $setting"
done

# The import's size limit is given one way, and as the binary has it: a byte more is refused
# by its size.
[[ $flat != *"1024 KB"* ]] || fail "the page gives the import limit as 1024 KB"
[[ $flat == *"A roster is at most 4 MB (4194304 bytes)"* ]] ||
    fail "the page does not give the import limit as 4 MB (4194304 bytes)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$BIN" init "$work/league" >/dev/null
head -c 4194305 /dev/zero | tr '\0' 'x' >"$work/big.csv"
big=$("$BIN" import-roster -C "$work/league" --new-team T "$work/big.csv" 2>&1 || true)
[[ $big == *"4096 KB"* ]] || fail "the binary's limit is not the page's: $big"

# Which commands keep a NAME.BAK: the season update, remove-game and rebuild; not the
# import.
[[ $flat == *"is kept by the season update (TLX07), remove-game and rebuild"* ]] ||
    fail "the page does not say which commands keep a NAME.BAK"
[[ $flat == *"import-roster, which adds players and changes no figures, keeps none"* ]] ||
    fail "the page does not say that import-roster keeps no NAME.BAK"
[[ $flat != *"Each of these commands keeps the team file it replaces"* ]] ||
    fail "the page says that every command keeps a NAME.BAK"
echo "PASS"
