#!/usr/bin/env bash
# Printer figures: the write(2) calls one print run makes to its printer, counted by strace,
# for the raw printer (a file standing for the device) and for the PDF printer (the file it
# writes aside before renaming it into place). The run is `print-game` of the first game of
# the sample league's first team: the short box score and the game statistics report.
# Usage: bash bench/printer-figures.sh path/to/inningledger
set -euo pipefail

BIN=$(realpath "${1:?usage: bash $0 path/to/inningledger}")
command -v strace >/dev/null || { echo "strace is needed for the printer figures" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$BIN" sample "$WORK/league" >/dev/null

# writes TRACE PATTERN: the write calls and bytes to descriptors opened on a path that matches
# PATTERN (an awk regular expression), each descriptor followed from its open to its close.
writes() {
    awk -v pattern="$2" '
        function call_fd(line,   rest) { rest = line; sub(/^[^(]*\(/, "", rest); return rest + 0 }
        function result(line,   n) { n = split(line, eq, "= "); return eq[n] + 0 }
        / openat\(/ && $0 ~ pattern { fd[$1 " " result($0)] = 1 }
        / close\(/ { delete fd[$1 " " call_fd($0)] }
        / write\(/ && (($1 " " call_fd($0)) in fd) { calls++; bytes += result($0) }
        END { printf "%d writes, %d bytes\n", calls, bytes }' "$1"
}

INNINGLEDGER_PRINTER="raw:$WORK/printer.prn" strace -f -o "$WORK/raw.trace" \
    -e trace=openat,write,close "$BIN" print-game -C "$WORK/league" BAYPORT 1 >/dev/null
INNINGLEDGER_PRINTER="pdf:$WORK/pdf" strace -f -o "$WORK/pdf.trace" \
    -e trace=openat,write,close "$BIN" print-game -C "$WORK/league" BAYPORT 1 >/dev/null

echo "Printer figures of $BIN (print-game: box score and game report of one game)"
echo "    raw printer, two runs:  $(writes "$WORK/raw.trace" 'printer\.prn')"
echo "    PDF printer, two files: $(writes "$WORK/pdf.trace" '\.part"')"
