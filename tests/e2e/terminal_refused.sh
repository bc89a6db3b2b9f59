#!/usr/bin/env bash
# A terminal the screen cannot be drawn on is refused at start with one clear line and exit
# status 1: a terminal without cursor addressing (TERM=dumb), an unknown type, no TERM at all.
#
# Usage: bash terminal_refused.sh path/to/inningledger
set -euo pipefail
export LC_ALL=C.UTF-8

[[ $# -eq 1 && -x $1 ]] || { echo "usage: bash $0 path/to/inningledger" >&2; exit 2; }
BIN=$(realpath "$1")
command -v script >/dev/null || { echo "script (bsdutils) is needed for this test" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Runs the binary in a terminal of its own (script gives it one) with TERM set to $1 ("-" for
# no TERM) and checks that it ends at once with status 1 and the message $2.
expect_refused() {
    local term=$1 message=$2 output status
    local setting="TERM=$term"
    [[ $term == - ]] && setting="-u TERM"
    output=$(cd "$WORK" && timeout 10 script -qec \
        "env $setting HOME='$WORK' INNINGLEDGER_SOUND=off '$BIN'" /dev/null </dev/null | tr -d '\r') &&
        status=0 || status=$?
    [[ $status == 1 ]] || { echo "FAIL: TERM=$term: exit status $status, expected 1" >&2; exit 1; }
    [[ $output == *"inningledger: $message"* ]] ||
        { echo "FAIL: TERM=$term: no message '$message' in: $output" >&2; exit 1; }
    [[ $(grep -c . <<<"$output") == 1 ]] ||
        { echo "FAIL: TERM=$term: more than the one line: $output" >&2; exit 1; }
}

expect_refused dumb "the terminal type 'dumb' cannot move the cursor, which the screen needs"
expect_refused no-such-terminal "cannot use the terminal type 'no-such-terminal'"
expect_refused - "TERM is not set: the screen needs to know the terminal type"
echo "terminal_refused: passed"
