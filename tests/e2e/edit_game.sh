#!/usr/bin/env bash
# "inningledger edit-game" on the sample league: both sides of one game get a new date, day
# for night, other umpires and scorers, one side the opponent's name in other letters, and
# another game an opponent's name outside ASCII. `games`, `print-game`, `prove`, `check`,
# `rebuild` and `publish` then show the corrected games; no team file or backup changed, and
# the journal only grew by a line a correction. What is no correction (a game not in the
# season, a detail it already has, a date or name it cannot have) is refused with nothing
# written.
#
# Usage: bash edit_game.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

L="$WORK/league"
"$BIN" sample "$L" >/dev/null
sums() { (cd "$L" && sha256sum -- *.TEM *.BAK); }
sums >"$WORK/teams.before"
cp "$L/BAYPORT.GAMES.jsonl" "$WORK/bayport.before"
"$BIN" check -C "$L" >"$WORK/check.before" || fail "the sample league does not check clean"
"$BIN" publish -C "$L" --output "$WORK/site" >/dev/null || fail "publish before"
[[ -f $WORK/site/games/2026-04-05-bayport-at-riverton.html ]] || fail "no page of the game before"

# BAYPORT's game 1 is at RIVERTON on 2026-04-05; RIVERTON's side of it by its own number.
"$BIN" games -C "$L" BAYPORT | grep -q "^  1  2026-04-05  at RIVERTON " || fail "BAYPORT game 1 is not at RIVERTON"
other=$("$BIN" games -C "$L" RIVERTON | awk '$2 == "2026-04-05" && $4 == "BAYPORT" { print $1 }')
[[ -n $other ]] || fail "RIVERTON has no side of the game"

"$BIN" edit-game -C "$L" bayport 1 --date 2026-04-03 --time day --opponent Riverton \
    --umpires "Ann Arbiter, Bo Base,,Cy Corner" --scorers "Vic Visitor,Hal Home" >"$WORK/out" ||
    fail "edit-game BAYPORT 1: $(cat "$WORK/out")"
for change in "date 2026-04-05 -> 2026-04-03" "time night -> day" "opponent RIVERTON -> Riverton" \
    "umpires .* -> Ann Arbiter, Bo Base, -, Cy Corner" "scorers .* -> Vic Visitor, Hal Home"; do
    grep -q "^  $change\$" "$WORK/out" || fail "edit-game does not tell '$change': $(cat "$WORK/out")"
done
"$BIN" edit-game -C "$L" RIVERTON "$other" --date 2026-04-03 --time day \
    --umpires "Ann Arbiter,Bo Base,,Cy Corner" >/dev/null || fail "edit-game RIVERTON $other"
"$BIN" edit-game -C "$L" BAYPORT 2 --opponent "Millbrook Ré" >/dev/null || fail "edit-game BAYPORT 2"
[[ $(wc -l <"$L/BAYPORT.GAMES.jsonl") == $(($(wc -l <"$WORK/bayport.before") + 2)) ]] ||
    fail "the journal did not grow by a line a correction"
cmp -s "$WORK/bayport.before" <(head -c "$(stat -c %s "$WORK/bayport.before")" "$L/BAYPORT.GAMES.jsonl") ||
    fail "the journal's earlier lines changed"

# Refusals: nothing written, status 1 for what the season does not hold, 2 for bad usage.
sums >"$WORK/teams.now"
cp "$L/BAYPORT.GAMES.jsonl" "$WORK/bayport.now"
refused() {
    local want=$1 text=$2 status=0
    shift 2
    "$BIN" edit-game -C "$L" "$@" >/dev/null 2>"$WORK/err" || status=$?
    [[ $status == "$want" ]] || fail "edit-game $*: status $status, not $want"
    grep -q -- "$text" "$WORK/err" || fail "edit-game $*: $(cat "$WORK/err")"
    cmp -s "$L/BAYPORT.GAMES.jsonl" "$WORK/bayport.now" || fail "edit-game $* wrote to the journal"
}
refused 1 "there is no game 99" BAYPORT 99 --date 2026-04-01
refused 1 "already has those details" BAYPORT 1 --date 2026-04-03 --time day
refused 2 "not a day of the calendar" BAYPORT 1 --date 2026-02-29
refused 2 "longer than its 14 characters" BAYPORT 1 --opponent "Riverton Rivers"
refused 2 "a game has 6 umpires" BAYPORT 1 --umpires "A,B,C,D,E,F,G"
refused 2 "code page 437" BAYPORT 1 --scorers "日本"
refused 2 "day or night" BAYPORT 1 --time dusk
refused 2 "nothing to correct" BAYPORT 1
sums | cmp -s - "$WORK/teams.now" || fail "a refusal changed a team file"

# games: the corrected date, time of day aside, and opponents.
"$BIN" games -C "$L" BAYPORT >"$WORK/games"
grep -q "^  1  2026-04-03  at Riverton " "$WORK/games" || fail "games: $(head -3 "$WORK/games")"
grep -q "^  2  2026-04-07  at Millbrook Ré " "$WORK/games" || fail "games: $(head -3 "$WORK/games")"
"$BIN" games -C "$L" RIVERTON | grep -q "^ *$other  2026-04-03  vs BAYPORT " || fail "RIVERTON's side"

# print-game: the game statistics report names the corrected opponent, umpires and scorers.
INNINGLEDGER_PRINTER="raw:$WORK/print" "$BIN" print-game -C "$L" BAYPORT 1 --report stats >/dev/null ||
    fail "print-game"
for text in "Riverton" "U - Ann Arbiter" "Cy Corner" "Vic Visitor (Visitor)" "Hal Home (Home)"; do
    grep -aq "$text" "$WORK/print" || fail "print-game does not print '$text'"
done

# check, prove and rebuild: the totals are those of the journal still, the two sides agree.
"$BIN" check -C "$L" | cmp -s - "$WORK/check.before" || fail "check finds something new"
# (check reads the corrections: one naming a game that is not before it, appended to a copy
# by hand, is named as a line that does not read.)
cp -a "$L" "$WORK/copy"
tail -n 1 "$L/BAYPORT.GAMES.jsonl" | sed 's/"correctGame":2,/"correctGame":99,/' >>"$WORK/copy/BAYPORT.GAMES.jsonl"
found=$("$BIN" check -C "$WORK/copy" 2>/dev/null || true)
grep -q "^BAYPORT.GAMES.jsonl: line .* does not read (corrects game 99, which is not before it)" <<<"$found" ||
    fail "check does not name a correction of no game: $found"
"$BIN" prove -C "$L" bayport 1 | grep -qx "1 game proved, with no question." || fail "prove of the game"
for team in BAYPORT RIVERTON; do
    "$BIN" rebuild -C "$L" --yes $team | grep -q "already agree" || fail "rebuild of $team changes the totals"
done
sums | cmp -s - "$WORK/teams.before" || fail "a team file or a backup changed"

# publish: the game's page under its new date, with its details; the old one gone.
"$BIN" publish -C "$L" --output "$WORK/site" >/dev/null || fail "publish after"
page="$WORK/site/games/2026-04-03-bayport-at-riverton.html"
[[ -f $page ]] || fail "no page of the game under its new date: $(ls "$WORK/site/games" | head -3)"
[[ ! -e $WORK/site/games/2026-04-05-bayport-at-riverton.html ]] || fail "the page of the old date is left"
# (The home side is named as BAYPORT's line now names its opponent.)
for text in "<p class=\"matchup\">BAYPORT at Riverton, 2026-04-03</p>" "<dt>Time</dt><dd>Day" \
    "<dt>Umpires</dt><dd>Ann Arbiter, Bo Base, Cy Corner" "<dd>Vic Visitor, Hal Home"; do
    grep -q "$text" "$page" || fail "the game's page lacks '$text'"
done
grep -q "2026-04-03-bayport-at-riverton.html" "$WORK/site/teams/bayport.html" || fail "the team page's link"
grep -rq "Millbrook Ré" "$WORK/site/games/" || fail "the site does not name the opponent as corrected"
echo "PASS"
