#!/usr/bin/env bash
# The PDF printer without its renderer module (an install that lost it): --version says that
# the printer cannot print and why, and a report printed anyway shows error 68 with the reason
# written to the error log. With the module beside it, the same binary says it can print.
#
# Usage: bash pdf_renderer_missing.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

# The binary alone, away from the module built beside it.
mkdir -p "$WORK/bin"
cp "$BIN" "$WORK/bin/inningledger"
MODULE="$(dirname "$BIN")/libinningledger-pdf.so"
"$BIN" sample "$WORK/data" >/dev/null

# No paper named by the system (libpaper's /etc/papersize, PAPERSIZE): Letter.
version=$(cd "$WORK/data" && env -u PAPERSIZE PAPERCONF="$WORK/no-papersize" "$BIN" --version)
grep -q "^printer: PDF files in prints/ (letter paper, margins 0.25 in): can print$" <<<"$version" ||
    fail "--version beside the module: $version"
version=$(cd "$WORK/data" && INNINGLEDGER_PAPER=a4 "$WORK/bin/inningledger" --version)
grep -q "^printer: PDF files in prints/ (a4 paper, margins 0.25 in): cannot print: the PDF printer cannot load its renderer: .*libinningledger-pdf.so" <<<"$version" ||
    fail "--version without the module: $version"
[[ -f $MODULE ]] || fail "no module beside the built binary"

BIN="$WORK/bin/inningledger"
start_binary 80 25 TLX02
wait_text " Team Menu  " || fail "no Team Menu"
wait_text "TEAM NAME :" || fail "no team to choose"
keys Enter
wait_text " Modification Menu " || fail "no player menu"
keys 4
wait_text "Print Player" || fail "no player list"
keys Enter
wait_text "IS YOUR PRINTER READY?" || fail "no printer-ready dialog"
keys Enter
wait_text "ERROR CODE => 68 " || fail "no error 68"
LOG="$WORK/home/.local/state/inningledger/stderr.log"
grep -q "error 68: the PDF printer cannot load its renderer: .*libinningledger-pdf.so" "$LOG" ||
    fail "the reason is not in the error log: $(cat "$LOG" 2>/dev/null)"
[[ ! -d "$WORK/data/prints" ]] || [[ -z $(ls "$WORK/data/prints") ]] || fail "a file was printed"
keys Escape
wait_text " Inningledger Menu " || fail "the error did not return to the main menu"
keys 9
status=$(wait_exit 10)
[[ $status == 0 ]] || fail "exit status $status"
echo "PASS: without its renderer the PDF printer says why, in --version and in the error log"
