#!/usr/bin/env bash
# "inningledger publish" on the sample league, read back by tidy and by a real browser: every
# page valid HTML, the same bytes from a second run, and in headless Chromium (over the
# DevTools protocol, site_browser.mjs) every figure of the team, player and league pages equal
# to the export's (a player's line of the season and his career line among them), the history
# page's standings and leaders those of the index, every link resolving inside the site, nothing loaded from outside, no script
# error, each page's description and Open Graph tags, no sideways scroll of any page at 390
# pixels (nor of a page of each kind at 1280) outside a table's own box, the name column kept
# in place, the search box, the dark scheme, the sitemap and the feed; and the 1872 season's
# standings against its day-by-day team lines (site_season.mjs).
#
# Usage: bash site_browser.sh path/to/inningledger
BIN=${1:-}
source "$(dirname "$0")/terminal_tmux.bash"
HERE=$(cd "$(dirname "$0")" && pwd)
for tool in tidy node chromium; do
    command -v $tool >/dev/null || fail "$tool is needed for this test (scripts/setup.sh installs it)"
done
# Node 20 and later have a WebSocket of their own; site_browser.mjs brings one for older ones.
websocket=()
node --experimental-websocket -e '' 2>/dev/null && websocket=(--experimental-websocket)
started=$(date +%s.%N)

"$BIN" sample "$WORK/league" >/dev/null || fail "sample"
title="Fenwick County League"
"$BIN" publish --folder "$WORK/league" --title "$title" >"$WORK/out" || fail "publish: $(cat "$WORK/out")"
grep -q "written to $WORK/league/site" "$WORK/out" || fail "publish did not say where: $(cat "$WORK/out")"
"$BIN" publish --folder "$WORK/league" --output "$WORK/again" >/dev/null || fail "publish again"
diff -r --exclude=.inningledger-site-inputs "$WORK/league/site" "$WORK/again" >/dev/null || fail "a second run wrote other bytes"
"$BIN" export --folder "$WORK/league" --format json >"$WORK/export.json" || fail "export"

# tidy: errors only (its warnings are matters of taste); the pages must have none.
pages=0
while IFS= read -r page; do
    pages=$((pages + 1))
    tidy -errors -quiet "$page" >/dev/null 2>"$WORK/tidy" || [[ ! -s $WORK/tidy ]] ||
        fail "tidy finds errors in ${page#$WORK/}: $(head -n 5 "$WORK/tidy")"
done < <(find "$WORK/league/site" -name '*.html' | sort)
[[ $pages -gt 100 ]] || fail "only $pages pages"
# The sitemap and the feed are well-formed XML of their kinds.
python3 - "$WORK/league/site" <<'PY' || fail "the sitemap or the feed is not as it should be"
import sys, xml.etree.ElementTree as T
site = sys.argv[1]
urls = T.parse(site + "/sitemap.xml").getroot()
assert urls.tag == "{http://www.sitemaps.org/schemas/sitemap/0.9}urlset", urls.tag
feed = T.parse(site + "/results.xml").getroot()
atom = "{http://www.w3.org/2005/Atom}"
assert feed.tag == atom + "feed", feed.tag
for need in ("id", "title", "updated", "author"):
    assert feed.find(atom + need) is not None, need
for entry in feed.findall(atom + "entry"):
    for need in ("id", "title", "updated", "link"):
        assert entry.find(atom + need) is not None, need
PY

# A browser of its own: a new empty profile, nothing fetched in the background.
sandbox=()
[[ $(id -u) == 0 ]] && sandbox=(--no-sandbox)
chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$WORK/profile" \
    --remote-debugging-port=0 "${sandbox[@]}" about:blank >"$WORK/chromium.log" 2>&1 &
browser=$!
trap 'kill $browser 2>/dev/null; wait $browser 2>/dev/null; tmux -L "$SOCKET" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
    [[ -s $WORK/profile/DevToolsActivePort ]] && break
    sleep 0.1
done
[[ -s $WORK/profile/DevToolsActivePort ]] || fail "chromium did not start: $(tail -n 3 "$WORK/chromium.log")"
port=$(sed -n 1p "$WORK/profile/DevToolsActivePort")
endpoint=$(sed -n 2p "$WORK/profile/DevToolsActivePort")

node "${websocket[@]}" --no-warnings "$HERE/site_browser.mjs" "$WORK/league/site" \
    "$WORK/export.json" "ws://127.0.0.1:$port$endpoint" "$title" >"$WORK/browser" 2>&1 ||
    fail "in the browser: $(head -n 20 "$WORK/browser")"

# The 1872 season from the public records' day-by-day form (the excerpt; the whole season too
# when INNINGLEDGER_1872_DATA names its folder), published and read in the same browser.
seasons=("$HERE/../data/1872")
[[ -n ${INNINGLEDGER_1872_DATA:-} ]] && seasons+=("$INNINGLEDGER_1872_DATA")
for records in "${seasons[@]}"; do
    rm -rf "$WORK/l72"
    "$BIN" init "$WORK/l72" >/dev/null || fail "init"
    "$BIN" import-games -C "$WORK/l72" --format daybyday --people "$records/People-1872.csv" \
        --team-lines "$records/teams-1872.csv" --new-team --add-players "$records/playing-1872.csv" \
        >"$WORK/out" 2>&1 || fail "import of $records: $(tail -n 3 "$WORK/out")"
    "$BIN" publish --folder "$WORK/l72" >"$WORK/out" 2>&1 || fail "publish of $records: $(cat "$WORK/out")"
    node "${websocket[@]}" --no-warnings "$HERE/site_season.mjs" "$WORK/l72/site" "$records" 1872 \
        "ws://127.0.0.1:$port$endpoint" >>"$WORK/browser" 2>&1 ||
        fail "the 1872 season of $records in the browser: $(tail -n 20 "$WORK/browser")"
done
seconds=$(echo "$(date +%s.%N) $started" | awk '{ printf "%.1f", $1 - $2 }')
echo "PASS: $pages pages tidy, the same bytes twice, and in Chromium: $(cat "$WORK/browser") ($seconds s)"
