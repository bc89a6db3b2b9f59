#!/usr/bin/env bash
# The command line as a Unix user types it: every command's --help and -h, -C/--folder in
# both forms, "--opt=value", "--", short options, and the refusals with their messages and
# exit statuses (0 done, 1 a problem, 2 bad usage); output that cannot be written (a full
# disk, /dev/full) ends with status 1 and a message; the messages name files as they are on
# the disk and say what to do, without padding blanks or error numbers.
#
# Usage: bash command_line.sh path/to/inningledger
set -euo pipefail
export LC_ALL=C.UTF-8
BIN=$(realpath "${1:?usage: command_line.sh path/to/inningledger}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
COMMANDS=(init sample check restore export import-roster games remove-game edit-game rebuild print-game publish help)

# run ARGS...: runs the binary in $WORK/cwd on the standard input $INPUT (default: none),
# keeping its status, stdout and stderr.
run() {
    set +e
    (cd "$WORK/cwd" && "$BIN" "$@" >"$WORK/out" 2>"$WORK/err" <"${INPUT:-/dev/null}")
    status=$?
    set -e
    out=$(cat "$WORK/out")
    err=$(cat "$WORK/err")
    # Every message is for people: no error numbers, no blanks padding a name.
    [[ $err != *"(error "* && $err != *"error 5"* && $err != *"error 6"* ]] ||
        fail "$*: an error number in: $err"
    ! grep -Eq " +\.(TEM|BAK)| {2,}'s|  +\)" <<<"$err" || fail "$*: padding blanks in: $err"
}
# expect STATUS PATTERN ARGS...: the status, and PATTERN (a grep -E pattern) in stdout or
# stderr: stdout for status 0, stderr otherwise.
expect() {
    local want=$1 pattern=$2
    shift 2
    run "$@"
    local text=$out
    [[ $want == 0 ]] || text=$err
    [[ $status == "$want" ]] || fail "$*: status $status, not $want; stderr: $err"
    grep -Eq -- "$pattern" <<<"$text" || fail "$*: no /$pattern/ in: $text"
}

mkdir -p "$WORK/cwd"
"$BIN" sample "$WORK/L" >/dev/null
L=$WORK/L

# --help and -h of every command: its own usage on stdout, status 0, and nothing made.
for cmd in "${COMMANDS[@]}"; do
    for help in --help -h; do
        expect 0 "^Usage: inningledger $cmd " "$cmd" "$help"
        [[ -z $(ls -A "$WORK/cwd") ]] || fail "$cmd $help made $(ls -A "$WORK/cwd")"
    done
    [[ $cmd == help ]] || grep -q -- "-C, --folder DIR" <<<"$out" || fail "$cmd --help does not list -C, --folder"
    # "help COMMAND" is the command's --help.
    expect 0 "^Usage: inningledger $cmd " help "$cmd"
    [[ $out == "$("$BIN" "$cmd" --help)" ]] || fail "help $cmd is not $cmd --help"
done
expect 0 "^Usage: inningledger \[PROGRAM\]" help
expect 2 "help: there is no command 'nosuch'; the commands are init, sample, " help nosuch
expect 0 "^Usage: inningledger \[PROGRAM\]" --help
[[ $(head -n 1 <<<"$out") == "Usage: inningledger [PROGRAM]" ]] || fail "--help's first line"
for cmd in "${COMMANDS[@]}"; do
    grep -Eq "^  $cmd " <<<"$out" || fail "--help does not list $cmd"
done
expect 0 "^inningledger [0-9]+\.[0-9]+\.[0-9]+$" --version

# The league folder: as FOLDER or with -C / --folder / --folder=, never a folder named after
# an option; both at once is bad usage.
expect 0 "Empty league team list written to" init --folder "$WORK/a"
[[ -f $WORK/a/tlx01.dat ]] || fail "init --folder wrote no league"
expect 0 "written to" init "--folder=$WORK/b"
expect 0 "written to" init -C "$WORK/c"
expect 0 "Sample league of 5 teams" sample --folder "$WORK/d"
expect 2 "init: --folder needs a value" init --folder
expect 2 "init: name the folder once" init "$WORK/e" -C "$WORK/f"
expect 2 "init: unexpected argument 'x'" init "$WORK/e" x
expect 2 "sample: unknown option '--bogus'" sample --bogus
[[ -z $(ls -A "$WORK/cwd") && ! -e $WORK/e && ! -e $WORK/f ]] || fail "a refused init made a folder"
expect 1 "init: .*exists already; the league there is left as it is" init "$WORK/a"
expect 2 "check: unknown option '--bogus'" check --bogus
expect 2 "check: --folder is given more than once" check -C "$L" --folder "$L"
expect 0 "" check "--folder=$L"
expect 2 "check: unexpected argument 'extra'" check -C "$L" extra

# The folder before the command, as git takes it: the same as after it.
for before in "-C $L" "--folder $L" "--folder=$L"; do
    # shellcheck disable=SC2086 # the words of the option
    expect 0 "" $before check
    # shellcheck disable=SC2086
    expect 0 "^  1  2026-" $before games bayport
done
expect 2 "check: --folder is given more than once" -C "$L" check -C "$L"
expect 1 "check: 1 problem found" check -C "$WORK/cwd/nowhere"
after=$out$err
expect 1 "check: 1 problem found" -C "$WORK/cwd/nowhere" check
[[ $out$err == "$after" ]] || fail "-C before check: $out$err; after it: $after"
expect 2 "^inningledger: --folder needs a value" -C

# A team by its team file's name too, as ls shows it, where that names one team.
for name in CEDARVIL cedarvil CEDARVIL.TEM cedarvil.tem; do
    expect 0 "^  1  2026-" games -C "$L" "$name"
done
expect 0 "^CEDARVILLE," export -C "$L" -t batting cedarvil
expect 1 "games: the league has no team 'CEDARV'; its teams are BAYPORT, CEDARVILLE" games -C "$L" CEDARV

# A printer setting that is wrong is told as such, not as a game the journal lacks.
INNINGLEDGER_PRINTER=bogus:x expect 1 \
    "print-game: INNINGLEDGER_PRINTER=\"bogus:x\" is not a printer setting .*; correct the setting" \
    print-game -C "$L" BAYPORT 1
[[ $err != *"lists them"* ]] || fail "a wrong printer setting sent to the game list: $err"
INNINGLEDGER_PRINTER_TIMEOUT=abc expect 1 "INNINGLEDGER_PRINTER_TIMEOUT=\"abc\" .*; correct the setting" \
    print-game -C "$L" BAYPORT 1

# Programs take no arguments; an unknown name is said to be one.
expect 2 "TLX01: a program takes no arguments, and 'extra' is one" TLX01 extra
expect 2 "TLX01: a program takes no arguments, and 'export' is one" tlx01 export
expect 2 "unknown program or command 'TLX99'" TLX99
expect 2 "unknown option '--bogus'" --bogus
expect 2 "unknown program or command ''" ""

# export: - is the standard output, --opt=value, short options, a team named twice once,
# --table with JSON keeps that table alone, "--" before the teams.
expect 0 "^team,last,first" export -C "$L" --output -
[[ ! -e $WORK/cwd/- ]] || fail "export --output - wrote a file named -"
all=$(wc -l <<<"$out")
expect 0 "" export "--folder=$L" -o "$WORK/one.csv" -t batting bayport
[[ $(head -n 1 "$WORK/one.csv") == team,last,first* ]] || fail "export -o wrote no CSV"
once=$(wc -l <"$WORK/one.csv")
expect 0 "^team,last,first" export -C "$L" BAYPORT bayport Bayport
[[ $(wc -l <<<"$out") == "$once" ]] || fail "a team named three times was exported $(wc -l <<<"$out") lines, not $once"
[[ $once -lt $all ]] || fail "one team's export is as long as the league's"
expect 0 "^team,last,first" export -C "$L" -- bayport
[[ $(wc -l <<<"$out") == "$once" ]] || fail "export -- TEAM"
expect 0 '^\{"pitching":\[' export -C "$L" --format=json --table pitching
python3 -c 'import json,sys; d=json.loads(sys.argv[1]); assert list(d)==["pitching"] and d["pitching"], d' \
    "$out" || fail "--table pitching with JSON holds more than the pitching table"
expect 0 '^\{"batting":\[.*"pitching":\[' export -C "$L" --format json
expect 2 "export: --table takes batting or pitching, not 'fielding'" export -C "$L" --table fielding
expect 2 "export: --format takes csv or json, not 'xml'" export -C "$L" --format xml
expect 1 "export: the league has no team 'NOSUCH'; its teams are BAYPORT, " export -C "$L" NOSUCH
expect 1 "export: there is no league in $WORK/cwd/nowhere .*-C DIR" export -C "$WORK/cwd/nowhere"
expect 1 "export: cannot write $WORK/no/such/x.csv: .*-o -" export -C "$L" -o "$WORK/no/such/x.csv"

# --bom: a byte-order mark before the CSV, for spreadsheets that want one; none in JSON.
expect 0 "" export -C "$L" --bom -o "$WORK/bom.csv"
[[ $(head -c 3 "$WORK/bom.csv" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "export --bom wrote no BOM"
[[ $(tail -c +4 "$WORK/bom.csv") == "$(cat "$WORK/one.csv" >/dev/null; "$BIN" export -C "$L")" ]] ||
    fail "export --bom is not the CSV after its mark"
[[ $(head -c 4 "$WORK/one.csv") == team ]] || fail "an export without --bom begins with a mark"
expect 2 "export: --bom is for CSV" export -C "$L" --bom --format json

# export -o FILE is written whole or not at all: a write that fails half way (the file may
# grow to 1 KiB only, as a full disk would stop it) leaves the file that was there as it was,
# and nothing beside it.
"$BIN" export -C "$L" -t pitching -o "$WORK/kept.csv"
cp "$WORK/kept.csv" "$WORK/kept.before"
set +e
(trap '' XFSZ; ulimit -f 1; "$BIN" export -C "$L" -o "$WORK/kept.csv" 2>"$WORK/err")
status=$?
set -e
[[ $status == 1 ]] || fail "export into a file that cannot grow: status $status"
grep -q "export: cannot write $WORK/kept.csv: File too large" "$WORK/err" || fail "the failed export said: $(cat "$WORK/err")"
cmp -s "$WORK/kept.csv" "$WORK/kept.before" || fail "a failed export changed the file that was there"
[[ -z $(find "$WORK" -maxdepth 1 -name '.kept.csv*') ]] || fail "a failed export left $(ls -a "$WORK")"
# On a full disk, where one can be made (a small tmpfs, as root).
if [[ $(id -u) == 0 ]] && mkdir -p "$WORK/full" && mount -t tmpfs -o size=64k tmpfs "$WORK/full" 2>/dev/null; then
    trap 'umount "$WORK/full" 2>/dev/null || true; rm -rf "$WORK"' EXIT
    "$BIN" export -C "$L" -t pitching -o "$WORK/full/kept.csv"
    head -c 60000 /dev/zero >"$WORK/full/filler" 2>/dev/null || true
    expect 1 "export: cannot write $WORK/full/kept.csv: No space left on device; free some space on the disk and export again; $WORK/full/kept.csv is as it was" \
        export -C "$L" -o "$WORK/full/kept.csv"
    cmp -s "$WORK/full/kept.csv" "$WORK/kept.before" || fail "an export on a full disk changed the file that was there"
    [[ $(ls -A "$WORK/full") == $'filler\nkept.csv' ]] || fail "an export on a full disk left $(ls -A "$WORK/full")"
    umount "$WORK/full"
    trap 'rm -rf "$WORK"' EXIT
fi
# A device is written to as it stands.
expect 0 "" export -C "$L" -o /dev/null

# Output that cannot be written: status 1 and a message, for every kind of output.
for line in "--help" "--version" "export --help" "export -C $L" "export -C $L --format json" \
    "games -C $L bayport" "sample $WORK/full" "init $WORK/full2" "check --help"; do
    set +e
    # shellcheck disable=SC2086 # the words of the line are the arguments
    (cd "$WORK/cwd" && "$BIN" $line >/dev/full 2>"$WORK/err")
    status=$?
    set -e
    [[ $status == 1 ]] || fail "$line > /dev/full: status $status"
    grep -q "cannot write the standard output: No space left on device" "$WORK/err" ||
        fail "$line > /dev/full said: $(cat "$WORK/err")"
done

# The sample's season was played through the season update; the refusals below are those of
# a league whose seasons began before their journals, with no backups yet.
rm -f "$L"/*.BAK "$L"/*.GAMES.jsonl

# restore: the refusals, then a restore that says what it did.
expect 2 "restore: TEAM is missing" restore -C "$L"
expect 2 "restore: --yes takes no value" restore -C "$L" --yes=no bayport
expect 2 "restore: unexpected argument 'riverton'" restore -C "$L" -y bayport riverton
expect 1 "restore: there is no backup of CEDARVILLE's team file \(no $L/CEDARVIL.BAK\)" \
    restore -C "$L" -y cedarville
cp "$L/BAYPORT.TEM" "$L/BAYPORT.BAK"
printf 'X' | dd of="$L/BAYPORT.TEM" bs=1 seek=$((82 * 60 + 4)) conv=notrunc status=none
expect 1 "restore: nothing restored \(answer y, or give --yes" restore -C "$L" bayport
expect 0 "^BAYPORT's team file $L/BAYPORT.TEM is back as it was before its last season update: 1 player changed as listed above; the file it replaced is kept as $L/BAYPORT.BAK" \
    restore -C "$L" -y bayport
# The games count of the sample's played season, its field's first character made an X.
grep -Eq "^  Radcliffe Rudy #37: Games X *([0-9]+) -> \1$" <<<"$out" || fail "restore did not list its change: $out"

# The journal commands.
expect 0 "^No games of BAYPORT in the journal" games -C "$L" bayport
expect 2 "games: TEAM is missing" games -C "$L"
expect 2 "remove-game: N is missing" remove-game -C "$L" bayport
expect 2 "remove-game: 'x' is not a game number" remove-game -C "$L" bayport x
expect 2 "remove-game: '-1' is not a game number" remove-game -C "$L" bayport -- -1
expect 1 "remove-game: there is no game 3 in the journal of BAYPORT.TEM; 'inningledger games -C $L bayport' lists them; nothing was changed" \
    remove-game -C "$L" bayport 3
expect 1 "rebuild: the journal of BAYPORT.TEM does not hold every game of the season; .*nothing was changed" \
    rebuild -C "$L" bayport
expect 2 "print-game: N is missing" print-game -C "$L" bayport
expect 2 "print-game: 'x' is not a game number" print-game -C "$L" bayport x
expect 2 "print-game: --report takes box, stats or both, not 'all'" print-game -C "$L" -r all bayport 1
expect 2 "print-game: --printer takes dot-matrix or laser, not 'ink'" print-game -C "$L" --printer=ink bayport 1
expect 1 "print-game: there is no game 1 in the journal of BAYPORT.TEM; 'inningledger games -C $L bayport' lists them" \
    print-game -C "$L" bayport 1
expect 2 "edit-game: N is missing" edit-game -C "$L" bayport
expect 2 "edit-game: 'x' is not a game number" edit-game -C "$L" bayport x --date 2026-04-01
expect 2 "edit-game: nothing to correct: give --date, --time, --opponent, --umpires or --scorers" \
    edit-game -C "$L" bayport 1
expect 2 "edit-game: --date needs a value" edit-game -C "$L" bayport 1 --date
expect 2 "edit-game: --time takes day or night, not 'noon'" edit-game -C "$L" bayport 1 --time noon
expect 1 "edit-game: there is no game 1 in the journal of BAYPORT.TEM; 'inningledger games -C $L bayport' lists them; nothing was changed" \
    edit-game -C "$L" bayport 1 --date 2026-04-01

# publish: into a folder of its choice, saying where; a file where the site's folder should be.
expect 0 "^The league's site, [0-9]+ files of [0-9]+ bytes, written to $WORK/site; open $WORK/site/index.html" \
    publish -C "$L" -o "$WORK/site"
[[ -f $WORK/site/teams/bayport.html ]] || fail "publish wrote no team page"
expect 2 "publish: unexpected argument 'bayport'" publish -C "$L" bayport
touch "$WORK/plain"
expect 1 "publish: cannot make the folder $WORK/plain.*; name a folder that may be written with -o SITE" \
    publish -C "$L" -o "$WORK/plain"
# "-" is the standard output elsewhere; a site is a folder and cannot go there.
for dash in "-o -" "--output=-"; do
    # shellcheck disable=SC2086 # the words of the option
    expect 2 "publish: a site is a folder of pages and cannot go to the standard output" publish -C "$L" $dash
done
[[ ! -e $WORK/cwd/- && ! -e $L/- ]] || fail "publish -o - made a folder named -"

# A damaged team file: the message names it and the command that lists its problems.
cp "$L/LAKEVIEW.TEM" "$WORK/lakeview"
truncate -s 100 "$L/LAKEVIEW.TEM"
expect 1 "export: invalid team file .*LAKEVIEW.TEM: .*; 'inningledger check -C $L' lists the problems" \
    export -C "$L" lakeview
cp "$WORK/lakeview" "$L/LAKEVIEW.TEM"

# import-roster: a team that is not in the league needs --new-team, so that a typo makes no
# team; --new-team for a team that is there is refused too.
printf 'last,first,number,position\nSmith,Joe,97,3\n' >"$WORK/roster.csv"
before=$(cd "$L" && sha256sum -- * | sha256sum)
expect 1 "import-roster: to add 'BAYPRT' to the league as a new team, give --new-team" \
    import-roster -C "$L" bayprt "$WORK/roster.csv"
grep -q "the league has no team 'bayprt'; its teams are BAYPORT" <<<"$err" || fail "the typo: $err"
expect 1 "BAYPORT is a team of the league already; without --new-team" \
    import-roster -C "$L" --new-team bayport "$WORK/roster.csv"
[[ $(cd "$L" && sha256sum -- * | sha256sum) == "$before" ]] || fail "a refused import changed the league"
expect 2 "import-roster: FILE.csv is missing" import-roster -C "$L" bayport
expect 1 "import-roster: cannot read $WORK/none.csv" import-roster -C "$L" bayport "$WORK/none.csv"
INPUT=$WORK/roster.csv expect 0 "^1 player added to BAYPORT\.$" import-roster -C "$L" bayport -
# Any stream that can be read, as the shell's <(...) gives one, and a named pipe.
expect 0 "^1 player added to BAYPORT\.$" import-roster -C "$L" bayport \
    <(printf 'last,first,number,position\nPiper,Pat,95,3\n')
mkfifo "$WORK/fifo"
printf 'last,first,number,position\nFifer,Fay,94,3\n' >"$WORK/fifo" &
expect 0 "^1 player added to CEDARVILLE\.$" import-roster -C "$L" CEDARVIL "$WORK/fifo"
wait
expect 0 "^1 player added to ROOKIES \(a new team of the league\)" \
    import-roster -C "$L" --new-team rookies "$WORK/roster.csv"
expect 0 "" check -C "$L"
echo "PASS"
