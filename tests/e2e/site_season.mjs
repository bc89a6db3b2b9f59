// The standings of a season imported from the public records' day-by-day form, read in
// headless Chromium, against the won-lost-tied and the home and away records that the
// day-by-day team lines give (R_W, R_L, R_T of each game; team.alignment 1 at home, 0 away),
// and every page of its site without a sideways scroll at 390 pixels outside a table's box.
// Prints each team's record beside the official season row when the folder holds it.
//
// node [--experimental-websocket] site_season.mjs SITE RECORDS_FOLDER YEAR DEVTOOLS_WS_URL
import fs from 'node:fs';
import path from 'node:path';
import { browser } from './devtools.mjs';

const [siteArgument, records, year, browserUrl] = process.argv.slice(2);
const site = path.resolve(siteArgument);
let failed = false;
const fail = (message) => {
  console.error(message);
  failed = true;
};
const readCsv = (file) => {
  const [head, ...lines] = fs.readFileSync(file, 'utf8').split(/\r?\n/).filter((l) => l.trim());
  const names = head.split(',');
  return lines.map((l) => Object.fromEntries(l.split(',').map((v, i) => [names[i], v])));
};
const record = (w, l, t) => `${w}-${l}` + (t > 0 ? `-${t}` : '');

// What the team lines say, team by team.
const want = new Map();
for (const line of readCsv(path.join(records, `teams-${year}.csv`))) {
  const team = want.get(line['team.key']) || { W: 0, L: 0, T: 0, home: [0, 0, 0], away: [0, 0, 0] };
  const result = [+line.R_W, +line.R_L, +line.R_T];
  const place = line['team.alignment'] === '1' ? team.home : team.away;
  ['W', 'L', 'T'].forEach((k, i) => {
    team[k] += result[i];
    place[i] += result[i];
  });
  want.set(line['team.key'], team);
}

const { newTab, open, evaluate, close } = await browser(browserUrl);
const tab = await newTab();
await tab.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 1, mobile: true });
await open(tab, path.join(site, 'index.html'), site);
const standings = await evaluate(tab, `(() => {
  const t = document.getElementById('standings');
  if (!t) return null;
  const headings = [...t.tHead.rows[0].cells].map((c) => c.textContent.trim());
  return [...t.tBodies[0].rows].map((r) => Object.fromEntries([...r.cells].map((c, i) => [headings[i], c.textContent.trim()])));
})()`);
if (!standings) fail('index.html: no standings');
const shown = new Map((standings || []).map((row) => [row.Team, row]));
for (const [team, w] of want) {
  const row = shown.get(team);
  if (!row) {
    fail(`index.html: ${team} is not in the standings`);
    continue;
  }
  const expected = { W: String(w.W), L: String(w.L), T: String(w.T), Home: record(...w.home), Away: record(...w.away) };
  for (const [k, v] of Object.entries(expected)) {
    if (row[k] !== v) fail(`index.html ${team}: ${k} ${row[k]}, the team lines ${v}`);
  }
}
if (shown.size !== want.size) fail(`index.html: ${shown.size} teams in the standings, ${want.size} in the team lines`);

// No page of the season's site scrolls sideways on a phone.
const pages = [];
const walk = (dir) => {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const f = path.join(dir, e.name);
    if (e.isDirectory()) walk(f);
    else if (f.endsWith('.html')) pages.push(f);
  }
};
walk(site);
for (const file of pages.sort()) {
  await open(tab, file, site);
  const h = await evaluate(tab, '({ scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth })');
  if (h.scroll > h.client) fail(`${path.relative(site, file)} at 390 px scrolls sideways: ${h.scroll} > ${h.client}`);
}
await close([tab]);

// The official season rows, as information beside what the team lines give.
const official = path.join(records, `Teams-${year}.csv`);
const beside = fs.existsSync(official)
  ? ` (the official season rows: ${readCsv(official).map((t) => `${t.teamID} ${t.W}-${t.L}`).join(', ')})`
  : '';
console.log(`${want.size} teams' W-L-T, home and away as the team lines give them: ` +
  [...want].map(([team, w]) => `${team} ${record(w.W, w.L, w.T)}`).join(', ') + beside +
  `; ${pages.length} pages without a sideways scroll at 390 px`);
process.exit(failed ? 1 : 0);
