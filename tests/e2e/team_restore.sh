#!/usr/bin/env bash
# "inningledger restore": a team file put back from its .BAK copy after the question, the
# replaced file kept so that a second restore undoes the first, and the refusals.
#
# Usage: bash team_restore.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

"$BIN" sample "$WORK/league" >/dev/null
cd "$WORK/league"
team=$(ls | grep '\.TEM$' | head -n 1)
name=${team%.TEM}
backup="$name.BAK"
rm -f "$backup" # the sample's last season update left one

set +e
"$BIN" restore --yes "$name" 2>"$WORK/err"; status=$?
set -e
[[ $status == 1 ]] && grep -q "no backup" "$WORK/err" || fail "restore without a backup: $status"

cp "$team" "$backup"
cp "$team" "$WORK/before"
printf 'CHANGED' | dd of="$team" bs=1 seek=$((82 * 60 + 4)) conv=notrunc status=none
cp "$team" "$WORK/after"

set +e
echo n | "$BIN" restore "$name" 2>"$WORK/err"; status=$?
set -e
[[ $status == 1 ]] && cmp -s "$team" "$WORK/after" || fail "answering no still restored"

echo y | "$BIN" restore "$(echo "$name" | tr 'A-Z' 'a-z')" 2>"$WORK/err" || fail "restore: $(cat "$WORK/err")"
cmp -s "$team" "$WORK/before" || fail "the team file was not put back"
cmp -s "$backup" "$WORK/after" || fail "the replaced file was not kept"
"$BIN" check >/dev/null || fail "check after the restore"

"$BIN" restore --yes "$name" || fail "the undo"
cmp -s "$team" "$WORK/after" && cmp -s "$backup" "$WORK/before" || fail "the undo did not swap back"

set +e
"$BIN" restore --yes NOSUCHTEAM 2>"$WORK/err"; status=$?
"$BIN" restore 2>/dev/null; usage=$?
set -e
[[ $status == 1 ]] && grep -q "no team" "$WORK/err" || fail "an unknown team: $status"
[[ $usage == 2 ]] || fail "no team named: $usage"
echo "PASS"
