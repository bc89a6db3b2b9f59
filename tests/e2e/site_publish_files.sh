#!/usr/bin/env bash
# "inningledger publish" and the files of the site's folder: a second run rewrites only the
# pages whose bytes changed, each through a new file renamed over it (a changed page is a new
# file, an unchanged one keeps its file and time); it removes a page of the earlier run that
# the league no longer has, never a page of the user's own nor a file outside the site, even
# when a page folder is a link; and it names the journal lines that do not read.
#
# Usage: bash site_publish_files.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"

L=$WORK/league
S=$L/site
"$BIN" sample "$L" >/dev/null || fail "sample"
"$BIN" publish --folder "$L" >"$WORK/out" 2>"$WORK/err" || fail "publish: $(cat "$WORK/err")"
[[ ! -s $WORK/err ]] || fail "a clean league gave warnings: $(cat "$WORK/err")"

# The user's own pages beside the site's; a page the earlier run wrote that the league no
# longer has (as after a team is deleted); a manifest line that points out of the site.
echo "<p>mine</p>" >"$S/teams/mine.html"
echo "<p>mine</p>" >"$S/notes.html"
echo "<p>gone</p>" >"$S/teams/gone-team.html"
echo "<p>outside</p>" >"$WORK/outside.html"
printf 'teams/gone-team.html\n../outside.html\nteams/../../outside.html\n' >>"$S/.inningledger-site"
# An unchanged page and one whose bytes the next run changes.
kept=$(stat -c '%i %Y' "$S/teams/riverton.html")
changed=$(stat -c '%i' "$S/index.html")
cp "$S/index.html" "$WORK/index.html"
printf 'x' >>"$S/index.html"
changed_ino=$(stat -c '%i' "$S/index.html")
[[ $changed == "$changed_ino" ]] || fail "an append changed the file"
# A journal line that does not read.
echo '{"not":"a journal line"' >>"$L/BAYPORT.GAMES.jsonl"
sleep 1.1 # so that a rewrite of the unchanged page would show in its time

"$BIN" publish --folder "$L" >"$WORK/out" 2>"$WORK/err" || fail "publish again: $(cat "$WORK/err")"
grep -q "BAYPORT: line [0-9]* of the journal does not read" "$WORK/err" ||
    fail "the damaged journal line was not named: $(cat "$WORK/err")"
[[ -f $S/teams/mine.html && -f $S/notes.html ]] || fail "a page of the user's own was removed"
[[ ! -e $S/teams/gone-team.html ]] || fail "the earlier run's page the league no longer has stayed"
[[ -f $WORK/outside.html ]] || fail "a manifest line removed a file outside the site"
[[ $(stat -c '%i %Y' "$S/teams/riverton.html") == "$kept" ]] || fail "an unchanged page was rewritten"
[[ $(stat -c '%i' "$S/index.html") != "$changed" ]] || fail "a changed page was rewritten in place"
cmp -s "$S/index.html" "$WORK/index.html" || fail "the changed page was not written again"
leftovers=$(find "$S" -name '*.part' | wc -l)
[[ $leftovers == 0 ]] || fail "$leftovers files written aside were left"
grep -qx "teams/bayport.html" "$S/.inningledger-site" || fail "the manifest lacks a page"
! grep -q "gone-team" "$S/.inningledger-site" || fail "the manifest still lists the removed page"

# A page folder that is a link to a folder outside the site: refused, nothing written or
# removed through it.
mkdir "$WORK/elsewhere"
echo "<p>theirs</p>" >"$WORK/elsewhere/theirs.html"
echo "<p>theirs</p>" >"$WORK/elsewhere/bayport.html"
mv "$S/teams" "$WORK/teams-before"
ln -s "$WORK/elsewhere" "$S/teams"
set +e
"$BIN" publish --folder "$L" >"$WORK/out" 2>"$WORK/err"
linked=$?
set -e
[[ $linked == 1 ]] || fail "publish through a linked page folder: status $linked"
grep -q "site/teams is not a folder of the site's own" "$WORK/err" || fail "said: $(cat "$WORK/err")"
[[ $(cat "$WORK/elsewhere/theirs.html") == "<p>theirs</p>" &&
    $(cat "$WORK/elsewhere/bayport.html") == "<p>theirs</p>" ]] ||
    fail "a file behind the link was changed"
[[ $(ls "$WORK/elsewhere" | wc -l) == 2 ]] || fail "a file was written behind the link"
echo "PASS"
