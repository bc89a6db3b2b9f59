#!/usr/bin/env bash
# The binary's own names and commands: --help, --version, unknown names, a program of the
# system that this build lacks, and a link named after a program, which starts that program
# (here the main menu, in a real terminal) with an empty game state.
#
# Usage: bash dispatch_names.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

"$BIN" --help | grep -q "Usage: inningledger" || fail "--help shows no usage"
"$BIN" --version | grep -Eq "^inningledger [0-9]+\.[0-9]+" || fail "--version shows no version"

set +e
"$BIN" TLX99 2>"$WORK/err"; status=$?
set -e
[[ $status == 2 ]] && grep -q "unknown program" "$WORK/err" || fail "TLX99: status $status"

set +e
"$BIN" init "$WORK/league" >/dev/null && "$BIN" init "$WORK/league" 2>"$WORK/err"; status=$?
set -e
[[ $status != 0 ]] || fail "init overwrote an existing league list"

# A link named after the main menu starts it directly.
mkdir -p "$WORK/bin"
ln -s "$BIN" "$WORK/bin/tlx01"
BIN="$WORK/bin/tlx01"
start_binary 80 25
wait_text_at 1 58 " Inningledger Menu "
wait_text_at 3 60 "Game Update      1"
send 9
expect_restored 0
echo "PASS"
