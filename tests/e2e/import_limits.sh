#!/usr/bin/env bash
# "inningledger import-roster" against what is not a roster: a device that never ends
# (/dev/zero, as the file and as the standard input), a folder, a named pipe nobody writes,
# and a file or a pipe far too long are refused at once (no more than the limit is read),
# and an import refused for a new team makes nothing: not for the list's end marker "END" as
# the name, not when the league list is full, not for a bad line. Every refusal has status 1
# and leaves every file of the league as it was.
#
# Usage: bash import_limits.sh path/to/inningledger
set -euo pipefail
BIN=$(realpath "${1:?usage: import_limits.sh path/to/inningledger}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$BIN" sample "$WORK/L" >/dev/null
printf 'last,first,number,position\nAaron,Hank,97,9\n' >"$WORK/aaron.csv"
league() { (cd "$WORK/L" && ls -A && sha256sum -- *); }

# refused PATTERN ARGS...: status 1 within 10 seconds, PATTERN in the message, nothing changed.
refused() {
    local pattern=$1 before status
    shift
    before=$(league)
    set +e
    timeout 10 "$BIN" import-roster -C "$WORK/L" "$@" >"$WORK/out" 2>"$WORK/err" <"${INPUT:-/dev/null}"
    status=$?
    set -e
    [[ $status == 1 ]] || fail "import-roster $*: status $status: $(cat "$WORK/err")"
    grep -Eq -- "$pattern" "$WORK/err" || fail "import-roster $*: no /$pattern/ in: $(cat "$WORK/err")"
    [[ $(league) == "$before" ]] || fail "import-roster $* changed the league: $(league)"
}

refused "cannot read /dev/zero: longer than the [0-9]+ bytes" bayport /dev/zero
INPUT=/dev/zero refused "the standard input holds more than the [0-9]+ bytes" bayport -
refused "cannot read $WORK: it is a folder, not a file" bayport "$WORK"
# A named pipe nobody writes reads as empty at once.
mkfifo "$WORK/pipe"
refused "pipe: the file has no header row" bayport "$WORK/pipe"
head -c $((5 << 20)) /dev/zero | tr '\0' 'a' >"$WORK/long.csv"
refused "cannot read $WORK/long.csv: longer than the [0-9]+ bytes" bayport "$WORK/long.csv"
refused "longer than the [0-9]+ bytes" bayport <(head -c $((5 << 20)) /dev/zero | tr '\0' 'a')

# A new team the list cannot take makes no team file.
refused '"END" cannot be a team of the league list' --new-team END "$WORK/aaron.csv"
[[ ! -e $WORK/L/END.TEM ]] || fail "END.TEM was made"
printf 'last,first,number,position\nAaron,Hank,97,9\n,,,\n' >"$WORK/bad.csv"
refused "bad.csv line 3: " --new-team ROOKIES "$WORK/bad.csv"

# A full league list: 99 teams, the most it holds.
cp "$WORK/L/tlx01.dat" "$WORK/list"
names=$(for i in $(seq -w 1 99); do printf '%-14s' "T$i"; done; printf '%-14s' END)
printf '%-1400s' "$names" >"$WORK/L/tlx01.dat"
refused "the league team list holds 99 teams already" --new-team TEAM100 "$WORK/aaron.csv"
[[ ! -e $WORK/L/TEAM100.TEM ]] || fail "TEAM100.TEM was made"

# And a good import still goes through.
cp "$WORK/list" "$WORK/L/tlx01.dat"
"$BIN" import-roster -C "$WORK/L" bayport "$WORK/aaron.csv" >/dev/null || fail "a good import"
echo "PASS"
