#!/usr/bin/env bash
# A game journal that someone (or something) filled with a line too deep or too long for any
# game: every command that reads it (check, games, rebuild, remove-game, print-game) calls the
# line damaged, names it and its reason, and ends with a status of its own, never a crash;
# check counts it a problem.
#
# Usage: bash journal_limits.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

LEAGUE="$WORK/league"
"$BIN" sample "$LEAGUE" >/dev/null
FIRST=$(dd if="$LEAGUE/tlx01.dat" bs=1 count=14 2>/dev/null | sed 's/ *$//')
JOURNAL="$LEAGUE/$(printf '%s' "$FIRST" | cut -c1-8 | sed 's/ *$//').GAMES.jsonl"

for damage in deep long; do
    case $damage in
    deep)
        head -c 200000 /dev/zero | tr '\0' '[' >"$JOURNAL"
        reason="values nested more than 8 deep"
        ;;
    long)
        { printf '{"date":"'; head -c 300000 /dev/zero | tr '\0' 'x'; printf '"}'; } >"$JOURNAL"
        reason="longer than 262144 bytes"
        ;;
    esac
    echo >>"$JOURNAL"
    for command in check games rebuild remove-game print-game; do
        args=("$FIRST")
        case $command in
        check) args=() ;;
        remove-game | print-game) args+=(1) ;;
        esac
        set +e
        INNINGLEDGER_PRINTER="raw:$WORK/printer" \
            "$BIN" "$command" -C "$LEAGUE" "${args[@]}" >"$WORK/out" 2>&1 </dev/null
        status=$?
        set -e
        ((status < 128)) || fail "$command on a $damage line ended by signal $((status - 128))"
        [[ $command != check || $status != 0 ]] || fail "check found nothing wrong with a $damage line"
        grep -qF "line 1" "$WORK/out" && grep -qF "$reason" "$WORK/out" ||
            fail "$command did not name the $damage line: $(head -c 300 "$WORK/out")"
    done
done
echo "PASS: journal limits (a line 200,000 deep and one of 300,000 bytes refused by every command)"
