#!/usr/bin/env bash
# "inningledger prove" on a real folder: the sample season proves; a journal line whose runs
# by inning were moved from one inning to the next no longer matches the other side's, and
# is listed by team, game and rule with status 1, for the league, the team and the game;
# check tells the count without calling it a problem; nothing is written.
#
# Usage: bash game_proof.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

"$BIN" sample "$WORK/league" >/dev/null
"$BIN" prove -C "$WORK/league" >"$WORK/out" || fail "the sample season does not prove: $(cat "$WORK/out")"
grep -qx "96 games proved, with no question." "$WORK/out" || fail "prove said: $(cat "$WORK/out")"

# Game 1 of BAYPORT: one run moved from the fourth inning to the fifth, its totals kept.
python3 - "$WORK/league/BAYPORT.GAMES.jsonl" <<'PY'
import json, sys
path = sys.argv[1]
lines = open(path, encoding="utf-8").read().splitlines()
game = json.loads(lines[0])
runs = game["lineScore"][0]
first = next(i for i, r in enumerate(runs) if r > 0 and i + 1 < len(runs))
runs[first] -= 1
runs[first + 1] += 1
lines[0] = json.dumps(game, separators=(",", ":"), ensure_ascii=False, sort_keys=True)
open(path, "w", encoding="utf-8").write("\n".join(lines) + "\n")
PY
before=$(cd "$WORK/league" && sha256sum -- * | sha256sum)
set +e
"$BIN" prove -C "$WORK/league" >"$WORK/out" 2>"$WORK/err"; league=$?
"$BIN" prove -C "$WORK/league" bayport 1 >"$WORK/game" 2>/dev/null; game=$?
"$BIN" prove -C "$WORK/league" bayport 2 >"$WORK/other" 2>/dev/null; other=$?
"$BIN" prove -C "$WORK/league" bayport 99 2>"$WORK/none"; none=$?
"$BIN" prove -C "$WORK/league" bayport x 2>/dev/null; usage=$?
set -e
[[ $league == 1 ]] || fail "a game with a question: status $league"
grep -q "^BAYPORT game 1 (2026-04-05 at RIVERTON, its game [0-9]*): other side's runs: inning " "$WORK/out" ||
    fail "no question of game 1: $(cat "$WORK/out")"
[[ $(grep -vc "^BAYPORT game 1 " "$WORK/out") == 0 ]] || fail "questions of other games: $(cat "$WORK/out")"
grep -q "^inningledger: prove: 2 questions in 1 game of 96, each listed" "$WORK/err" || fail "summary: $(cat "$WORK/err")"
[[ $game == 1 ]] && cmp -s "$WORK/out" "$WORK/game" || fail "game 1 alone: status $game: $(cat "$WORK/game")"
[[ $other == 0 ]] && grep -qx "1 game proved, with no question." "$WORK/other" || fail "game 2: status $other"
[[ $none == 1 ]] && grep -q "there is no game 99 of BAYPORT" "$WORK/none" || fail "game 99: status $none"
[[ $usage == 2 ]] || fail "a game that is not a number: status $usage"

"$BIN" check -C "$WORK/league" >"$WORK/out" || fail "check calls a question a problem: $(cat "$WORK/out")"
grep -qx "1 of 96 games have questions of their figures (not a problem of the files): 'inningledger prove' lists them" "$WORK/out" ||
    fail "check's count: $(cat "$WORK/out")"
[[ $(cd "$WORK/league" && sha256sum -- * | sha256sum) == "$before" ]] || fail "prove or check wrote to the league"
echo "PASS"
