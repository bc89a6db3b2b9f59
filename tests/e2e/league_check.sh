#!/usr/bin/env bash
# "inningledger check" on a real folder: a clean sample league, a damaged team file, a missing
# one, and bad usage, each with its exit status; the command never writes.
#
# Usage: bash league_check.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

"$BIN" sample "$WORK/league" >/dev/null
"$BIN" check --folder "$WORK/league" >"$WORK/out" || fail "the sample league is not clean: $(cat "$WORK/out")"
[[ ! -s $WORK/out ]] || fail "a clean league printed problems"

# A player added to a team, who has played none of its games, is no disagreement with the
# team's journal (the player data form's way is walked in team_base_walk.sh).
printf 'last,first,number,position\nNewman,Ned,91,4\n' |
    "$BIN" import-roster -C "$WORK/league" CEDARVILLE - >/dev/null
"$BIN" check -C "$WORK/league" >"$WORK/out" || fail "a player added by import: $(cat "$WORK/out")"
"$BIN" rebuild -C "$WORK/league" CEDARVILLE </dev/null >"$WORK/out" ||
    fail "rebuild after an import: $(cat "$WORK/out")"
grep -q "already agree" "$WORK/out" || fail "rebuild would change the new player: $(cat "$WORK/out")"

team=$(ls "$WORK/league" | grep '\.TEM$' | head -n 1)
before=$(cd "$WORK/league" && sha256sum -- * | sha256sum)
# Hits above at bats in the first player's season batting line (record 83, offset 16).
printf '9999' | dd of="$WORK/league/$team" bs=1 seek=$((82 * 60 + 16)) conv=notrunc status=none
damaged=$(cd "$WORK/league" && sha256sum -- * | sha256sum)
set +e
"$BIN" check --folder "$WORK/league" >"$WORK/out" 2>"$WORK/err"; status=$?
set -e
[[ $status == 1 ]] || fail "a damaged team file: status $status"
grep -q "^$team record 83 BattingTotals.Hits: more hits" "$WORK/out" || fail "no hits problem: $(cat "$WORK/out")"
grep -q "inningledger: check: " "$WORK/err" || fail "no summary on stderr"
[[ $(cd "$WORK/league" && sha256sum -- * | sha256sum) == "$damaged" ]] || fail "check wrote to the league"
[[ $before != "$damaged" ]] || fail "the damage did not land"

rm "$WORK/league/$team"
set +e
"$BIN" check --folder "$WORK/league" >"$WORK/out" 2>/dev/null; status=$?
"$BIN" check --bogus 2>"$WORK/err"; usage=$?
set -e
[[ $status == 1 ]] && grep -q "missing" "$WORK/out" || fail "a missing team file: status $status"
[[ $usage == 2 ]] && grep -q "^inningledger: check: " "$WORK/err" || fail "bad usage: status $usage"
"$BIN" check --help | grep -q "Usage: inningledger check" || fail "check --help"

# A team file and a journal that are there but may not be read are named by their error, not
# called missing. Permissions do not bind the superuser: as root the check runs as nobody.
unprivileged() {
    if [[ $(id -u) != 0 ]]; then
        "$@"
    elif command -v setpriv >/dev/null; then
        setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        return 99
    fi
}
"$BIN" sample "$WORK/locked" >/dev/null
chmod 755 "$WORK" "$WORK/locked"
second=$(ls "$WORK/locked" | grep '\.TEM$' | sed -n 2p)
printf '{}\n' >"$WORK/locked/${team%.TEM}.GAMES.jsonl"
chmod 0 "$WORK/locked/$second" "$WORK/locked/${team%.TEM}.GAMES.jsonl"
set +e
unprivileged "$BIN" check --folder "$WORK/locked" >"$WORK/out" 2>/dev/null; status=$?
set -e
if [[ $status != 99 ]]; then
    [[ $status == 1 ]] || fail "unreadable files: status $status"
    grep -q "^$second: cannot read .*Permission denied (error 70)$" "$WORK/out" ||
        fail "the unreadable team file is not named by its error: $(cat "$WORK/out")"
    grep -q "^${team%.TEM}.GAMES.jsonl: cannot read .*Permission denied (error 70)$" "$WORK/out" ||
        fail "the unreadable journal is not named by its error: $(cat "$WORK/out")"
    ! grep -q missing "$WORK/out" || fail "an unreadable file called missing: $(cat "$WORK/out")"
    # A journal that cannot be read is told as such, not taken for one without the game.
    set +e
    unprivileged "$BIN" print-game -C "$WORK/locked" "${team%.TEM}" 1 >/dev/null 2>"$WORK/err"
    status=$?
    set -e
    [[ $status == 1 ]] || fail "print-game of an unreadable journal: status $status"
    grep -q "Permission denied" "$WORK/err" && ! grep -q "there is no game" "$WORK/err" ||
        fail "print-game of an unreadable journal: $(cat "$WORK/err")"
fi
echo "PASS"
