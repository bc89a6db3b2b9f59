#!/usr/bin/env bash
# Every help fits the 80-column terminal the system is made for: the overall help and each
# command's, as --help, -h and "help COMMAND" show them, have no line wider than 79 columns
# (a character of UTF-8 is one column). The commands are those the overall help lists, so a
# new command is measured without an edit here.
#
# Usage: bash help_width.sh path/to/inningledger
set -euo pipefail
export LC_ALL=C.UTF-8
BIN=$(realpath "${1:?usage: help_width.sh path/to/inningledger}")
fail() { echo "FAIL: $*" >&2; exit 1; }

commands=$("$BIN" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][-a-z]*\) .*/\1/p')
[[ $(wc -w <<<"$commands") -ge 11 ]] || fail "the overall help lists only: $commands"

# widest WHAT ARGS...: every line of the binary's output for ARGS within 79 columns.
widest() {
    local what=$1 text line
    shift
    text=$("$BIN" "$@") || fail "$what: status $?"
    [[ -n $text ]] || fail "$what printed nothing"
    while IFS= read -r line; do
        ((${#line} <= 79)) || fail "$what: a line of ${#line} columns: $line"
    done <<<"$text"
}

widest "--help" --help
widest "help" help
for cmd in $commands; do
    widest "$cmd --help" "$cmd" --help
    widest "$cmd -h" "$cmd" -h
    widest "help $cmd" help "$cmd"
    [[ $("$BIN" help "$cmd") == "$("$BIN" "$cmd" --help)" ]] || fail "help $cmd is not $cmd --help"
done
echo "PASS"
