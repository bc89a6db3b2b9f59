#!/usr/bin/env bash
# A failed open (EIO, through strace) of a league's file, at each open of it in turn, on the
# real binary and disk: the league team list in a new team's import, the journal and the team
# file in remove-game, the journal in a season update (as the bench tool makes it, with the
# domain's own code), and remove-game killed at its team file's rename after a failed open.
# Each command fails with the disk's error and changes nothing, or makes exactly its change;
# the next read-only command never cuts the journal. A team file or journal that may not be
# read is named by its error in `games` and `rebuild`, never called missing.
#
# Usage: bash failed_opens.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
TOOL="$(dirname "$BIN")/bench_season_update"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 0; }

"$BIN" sample "$WORK/sample" >/dev/null
mkdir -p "$WORK/bench"
[[ -x $TOOL ]] || fail "bench_season_update is not built beside the binary"
"$TOOL" --add "$WORK/bench" 2 >/dev/null
printf '%-14s%-14s%112s' BENCH END '' >"$WORK/bench/season-bench/tlx01.dat"
printf 'last,first,number,position\nHill,Hank,9,4\n' >"$WORK/one.csv"

manifest() { (cd "$1" && find . -type f -exec sha256sum {} + | sort -k2); }

# The league of operation $1 (in LEAGUE, copied from FIXTURE) and its command (in CMD).
setup() {
    case $1 in
    import | remove-game) FIXTURE=$WORK/sample ;;
    update) FIXTURE=$WORK/bench ;;
    esac
    rm -rf "$WORK/L"
    cp -a "$FIXTURE" "$WORK/L"
    case $1 in
    import) CMD=("$BIN" import-roster -C "$WORK/L" --new-team HAWKS "$WORK/one.csv") ;;
    remove-game) CMD=("$BIN" remove-game -C "$WORK/L" BAYPORT 1) ;;
    update) CMD=("$TOOL" --next "$WORK/L") ;;
    esac
}
folder_of() { [[ $1 == update ]] && echo "$WORK/L/season-bench" || echo "$WORK/L"; }

printf '%-12s %-22s %-7s %s\n' operation "file opened" opens outcomes
total=0
for trial in "import tlx01.dat" "remove-game BAYPORT.GAMES.jsonl" "remove-game BAYPORT.TEM" \
    "update BENCH.GAMES.jsonl"; do
    read -r op file <<<"$trial"
    setup "$op"
    manifest "$WORK/L" >"$WORK/old.files"
    "${CMD[@]}" >/dev/null 2>&1 || fail "$op does not go through without a fault"
    manifest "$WORK/L" >"$WORK/new.files"
    cmp -s "$WORK/old.files" "$WORK/new.files" && fail "$op changes nothing"
    failed=0 through=0
    for ((n = 1; ; n++)); do
        setup "$op"
        status=0
        # In a shell of its own, which takes the word of an abort off the output.
        bash -c 'strace -f -o "$0" -P "$1" -e trace=openat -e inject=openat:error=EIO:when=$2 \
            "${@:3}"; exit $?' "$WORK/trace" "$(folder_of "$op")/$file" $n "${CMD[@]}" \
            >/dev/null 2>"$WORK/err" || status=$?
        grep -q INJECTED "$WORK/trace" || break # past the last open of the file
        manifest "$WORK/L" >"$WORK/trial.files"
        if ((status != 0)); then
            grep -v '^strace: ' "$WORK/err" | grep -q "Input/output error" ||
                fail "$op, open $n of $file failed without the disk's error: $(cat "$WORK/err")"
            cmp -s "$WORK/trial.files" "$WORK/old.files" ||
                fail "$op, open $n of $file failed and changed the league: $(diff "$WORK/old.files" "$WORK/trial.files")"
            failed=$((failed + 1))
        else
            cmp -s "$WORK/trial.files" "$WORK/new.files" ||
                fail "$op, open $n of $file: exit 0 without its change: $(diff "$WORK/new.files" "$WORK/trial.files")"
            through=$((through + 1))
        fi
    done
    ((failed > 0)) || fail "$op: no failed open of $file failed the command"
    total=$((total + failed + through))
    printf '%-12s %-22s %-7s failed %d, went through %d\n' "$op" "$file" $((n - 1)) $failed $through
done

# remove-game with one failed open (of any file) and killed at its first rename, its team
# file's: the next read-only command leaves the journal as it was, whole.
setup remove-game
journal=$(sha256sum <"$WORK/L/BAYPORT.GAMES.jsonl")
for ((n = 1; ; n++)); do
    setup remove-game
    bash -c 'strace -f -o "$0" -e trace=openat,rename -e inject=openat:error=EIO:when=$1 \
        -e inject=rename:signal=KILL:when=1 "${@:2}"; exit $?' \
        "$WORK/trace" $n "${CMD[@]}" >/dev/null 2>&1 || true
    grep -q "openat(.*INJECTED" "$WORK/trace" || break
    "$BIN" games -C "$WORK/L" BAYPORT >/dev/null 2>&1 || true
    [[ -f $WORK/L/BAYPORT.GAMES.jsonl && $(sha256sum <"$WORK/L/BAYPORT.GAMES.jsonl") == "$journal" ]] ||
        fail "a failed open $n and a kill at the rename: the journal is no longer whole"
done

# A journal or a team file that may not be read is named by its error. Permissions do not bind
# the superuser: as root the commands run as nobody.
unprivileged() {
    if [[ $(id -u) != 0 ]]; then
        "$@"
    elif command -v setpriv >/dev/null; then
        setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        return 99
    fi
}
rm -rf "$WORK/locked"
cp -a "$WORK/sample" "$WORK/locked"
chmod 755 "$WORK" "$WORK/locked"
for locked in BAYPORT.GAMES.jsonl BAYPORT.TEM; do
    chmod 0 "$WORK/locked/$locked"
    for cmd in games rebuild; do
        status=0
        unprivileged "$BIN" $cmd -C "$WORK/locked" BAYPORT >/dev/null 2>"$WORK/err" || status=$?
        ((status == 99)) && continue
        ((status == 1)) || fail "$cmd with $locked unreadable: status $status"
        grep -q "cannot read .*$locked: Permission denied" "$WORK/err" ||
            fail "$cmd does not name the unreadable $locked by its error: $(cat "$WORK/err")"
        ! grep -q missing "$WORK/err" || fail "$cmd calls the unreadable $locked missing"
    done
    chmod 644 "$WORK/locked/$locked"
done
echo "PASS ($total failed opens)"
