#!/usr/bin/env bash
# The changes of several files on the real binary and the real disk, each killed (SIGKILL)
# before every one of its file system calls in turn, and failed there with EIO (and ENOSPC for
# its writes), through strace: the season update (as the bench tool makes it, with the domain's
# own code), remove-game, restore, a new team's import, edit-game (whose one append leaves
# the journal as it was or corrected), close-season and import-games (two games, one change
# of the team's files). After each, `check` may name what
# was left; the next command (`games`) finishes or undoes it; then every file of the league is
# its old or its new version, all together, and `check` reports what it reports on that
# version. Prints the table of faults and outcomes.
#
# Usage: bash interrupted_changes.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
TOOL="$(dirname "$BIN")/bench_season_update"
[[ -x $TOOL ]] || fail "bench_season_update is not built beside the binary"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 0; }

# The league: the bench team (80 players, two games in its journal) alone in its list.
mkdir -p "$WORK/fixture"
"$TOOL" --add "$WORK/fixture" 2
LEAGUE=season-bench
printf '%-14s%-14s%112s' BENCH END '' >"$WORK/fixture/$LEAGUE/tlx01.dat"
printf 'last,first,number,position\nHill,Hank,9,4\n' >"$WORK/roster.csv"
cat >"$WORK/games.csv" <<'CSV'
game,date,team,opponent,home,innings,runs.1,opp.1,last,first,number,G,AB,H,P.G,P.W,P.IP
1,2026-06-01,BENCH,RIVALS,1,1,1,0,Player1,A,,1,1,1,0,0,0.0
1,2026-06-01,BENCH,RIVALS,1,1,1,0,Player2,A,,1,0,0,1,1,1.0
2,2026-06-02,BENCH,RIVALS,0,1,2,1,Player3,A,,1,2,1,0,0,0.0
2,2026-06-02,BENCH,RIVALS,0,1,2,1,Player4,A,,1,1,0,1,1,1.0
CSV

# Every file's digest and every folder, the closed seasons' included.
manifest() {
    (cd "$1/$LEAGUE" && find . -mindepth 1 \( -type d -printf 'folder %p\n' \) -o \
        \( -type f -exec sha256sum -- {} + \) | sort -k2)
}
checked() { "$BIN" check -C "$1/$LEAGUE" 2>/dev/null || true; }

# The command of operation $2 on the copy of the league at $1, in CMD.
command_of() {
    case $2 in
    update) CMD=("$TOOL" --next "$1") ;;
    remove-game) CMD=("$BIN" remove-game -C "$1/$LEAGUE" BENCH 1) ;;
    restore) CMD=("$BIN" restore --yes -C "$1/$LEAGUE" BENCH) ;;
    import) CMD=("$BIN" import-roster -C "$1/$LEAGUE" --new-team HAWKS "$WORK/roster.csv") ;;
    edit-game) CMD=("$BIN" edit-game -C "$1/$LEAGUE" BENCH 1 --date 2026-04-01 --opponent EAGLES) ;;
    close-season) CMD=("$BIN" close-season -C "$1/$LEAGUE" 2026) ;;
    import-games) CMD=("$BIN" import-games -C "$1/$LEAGUE" "$WORK/games.csv") ;;
    esac
}

printf '%-12s %-10s %-7s %s\n' operation syscall faults "outcomes after the next command"
total=0
for op in update remove-game restore import edit-game close-season import-games; do
    # The old and the new version of the league, and what check says of each.
    rm -rf "$WORK/old" "$WORK/new"
    cp -a "$WORK/fixture" "$WORK/old"
    cp -a "$WORK/fixture" "$WORK/new"
    command_of "$WORK/new" $op
    "${CMD[@]}" >/dev/null 2>&1 || fail "$op does not go through without a fault"
    manifest "$WORK/old" >"$WORK/old.files"
    manifest "$WORK/new" >"$WORK/new.files"
    checked "$WORK/old" >"$WORK/old.check"
    checked "$WORK/new" >"$WORK/new.check"
    cmp -s "$WORK/old.files" "$WORK/new.files" && fail "$op changes nothing"

    for fault in kill EIO ENOSPC; do
        case $fault in
        kill) calls="openat mkdir write pwrite64 fsync fdatasync rename renameat2 unlink ftruncate" ;;
        EIO) calls="mkdir write pwrite64 fsync fdatasync rename renameat2 unlink ftruncate" ;;
        ENOSPC) calls="write pwrite64" ;;
        esac
        for call in $calls; do
            injected=0 old=0 new=0
            for ((n = 1; ; n++)); do
                how=signal=KILL
                [[ $fault != kill ]] && how=error=$fault
                rm -rf "$WORK/trial"
                cp -a "$WORK/fixture" "$WORK/trial"
                command_of "$WORK/trial" $op
                status=0
                # In a shell of its own, which takes the word of the kill off the output.
                bash -c 'strace -o "$0" -e trace=$1 -e inject=$1:$2:when=$3 "${@:4}"; exit $?' \
                    "$WORK/trace" $call $how $n "${CMD[@]}" >/dev/null 2>&1 || status=$?
                # Past the command's last such call nothing was injected: the next call.
                if [[ $fault == kill ]]; then
                    ((status == 128 + 9)) || break
                else
                    grep -q INJECTED "$WORK/trace" || break
                fi
                injected=$((injected + 1))
                checked "$WORK/trial" >/dev/null # may name what was left
                "$BIN" games -C "$WORK/trial/$LEAGUE" BENCH >/dev/null 2>&1 || true
                manifest "$WORK/trial" >"$WORK/trial.files"
                if cmp -s "$WORK/trial.files" "$WORK/old.files"; then
                    old=$((old + 1))
                    checked "$WORK/trial" | cmp -s - "$WORK/old.check" ||
                        fail "$op, $fault at $call $n: check finds more than in the old league"
                elif cmp -s "$WORK/trial.files" "$WORK/new.files"; then
                    new=$((new + 1))
                    checked "$WORK/trial" | cmp -s - "$WORK/new.check" ||
                        fail "$op, $fault at $call $n: check finds more than in the new league"
                else
                    diff "$WORK/old.files" "$WORK/trial.files" >&2 || true
                    fail "$op, $fault at $call $n: the league is neither its old nor its new version"
                fi
            done
            ((injected > 0)) || continue
            total=$((total + injected))
            printf '%-12s %-10s %-7s old %d, new %d\n' $op "$fault $call" $injected $old $new
        done
    done
done
((total > 0)) || fail "no fault was injected"
echo "PASS ($total faults)"
