#!/usr/bin/env bash
# "inningledger publish" and the files of the site's folder: a second run rewrites only the
# pages whose bytes changed, each through a new file renamed over it (a changed page is a new
# file, an unchanged one keeps its file and time); it removes a page of the earlier run that
# the league no longer has, never a page of the user's own nor a file outside the site, even
# when a page folder is a link; and it names the journal lines that do not read. A run over an
# unchanged league and site makes nothing again (and still names those lines), but puts back a
# page removed or changed by hand, and makes the site again for a changed journal or title; the
# league's title is kept for the next run.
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

# Nothing changed since: the site is up to date, nothing is written, the damaged line still named.
before=$(find "$S" -type f -printf '%i %T@ %s %p\n' | sort)
"$BIN" publish --folder "$L" >"$WORK/out" 2>"$WORK/err" || fail "publish unchanged: $(cat "$WORK/err")"
grep -q "is up to date" "$WORK/out" || fail "an unchanged league was made again: $(cat "$WORK/out")"
grep -q "BAYPORT: line [0-9]* of the journal does not read" "$WORK/err" ||
    fail "an up-to-date run did not name the damaged line: $(cat "$WORK/err")"
[[ $(find "$S" -type f -printf '%i %T@ %s %p\n' | sort) == "$before" ]] ||
    fail "an up-to-date run wrote files"
# A page removed by hand and one changed by hand (its size kept): both put back.
"$BIN" publish --folder "$L" --output "$WORK/fresh" >/dev/null 2>&1 || fail "publish fresh"
rm "$S/players/bayport-bellamy-calvin.html"
edited=$(find "$S/games" -name '*.html' | sort | head -n 1)
ino=$(stat -c '%i %s' "$edited")
printf 'X' | dd of="$edited" bs=1 seek=20 conv=notrunc status=none # in place, the same size
[[ $(stat -c '%i %s' "$edited") == "$ino" ]] || fail "the edit by hand was not in place"
"$BIN" publish --folder "$L" >"$WORK/out" 2>"$WORK/err" || fail "publish after hand edits: $(cat "$WORK/err")"
! grep -q "is up to date" "$WORK/out" || fail "a site changed by hand was taken as up to date"
diff -r --exclude=.inningledger-site-inputs --exclude=mine.html --exclude=notes.html \
    "$WORK/fresh" "$S" >/dev/null || fail "the pages removed or changed by hand were not put back"
# A title is kept for the next run, and changes every page; an empty one forgets it.
"$BIN" publish --folder "$L" --title "Fenwick County League" >/dev/null 2>&1 || fail "publish --title"
grep -qx "title=Fenwick County League" "$L/tlxsite.txt" || fail "the title was not kept"
"$BIN" publish --folder "$L" >"$WORK/out" 2>/dev/null || fail "publish after --title"
grep -q "is up to date" "$WORK/out" || fail "the kept title was not taken as the same: $(cat "$WORK/out")"
grep -q "<h1>Fenwick County League</h1>" "$S/index.html" || fail "the kept title is not on the index"
"$BIN" publish --folder "$L" --title "" >/dev/null 2>&1 || fail "publish --title ''"
grep -q "<h1>League</h1>" "$S/index.html" || fail "an empty title did not forget the kept one"
set +e
"$BIN" publish --folder "$L" --title $'two\nlines' >/dev/null 2>"$WORK/err"
[[ $? == 2 ]] || fail "a title of two lines was taken"
"$BIN" publish --folder "$L" --base-url "ftp://example.org" >/dev/null 2>"$WORK/err"
[[ $? == 2 ]] || fail "a base address not of the web was taken"
set -e
"$BIN" publish --folder "$L" --base-url "https://example.org/league" >/dev/null 2>&1 || fail "publish --base-url"
grep -q "<loc>https://example.org/league/teams/bayport.html</loc>" "$S/sitemap.xml" ||
    fail "the sitemap's addresses are not whole with --base-url"
grep -q '<meta property="og:url" content="https://example.org/league/index.html">' "$S/index.html" ||
    fail "the index does not name its whole address"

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
