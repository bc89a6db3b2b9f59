// Opens every page of a published site in headless Chromium over the DevTools protocol and
// reads the DOM: every figure of the team, player and league pages (and of the team's short
// lines, OPS among them) against the export's JSON, every link and every loaded file inside
// the site, no script error, each page's description and Open Graph tags, no sideways scroll
// of any page at a phone's width (nor of one of each kind at a desktop's) but inside a table's
// own box, the name column kept in place when a table scrolls, the search box, the dark
// scheme, and the sitemap and the feed against the site's pages.
//
// node [--experimental-websocket] site_browser.mjs SITE EXPORT.json DEVTOOLS_WS_URL TITLE
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browser } from './devtools.mjs';
import { checkSitePages } from './site_pages.mjs';

const [siteArgument, exportFile, browserUrl, leagueTitle] = process.argv.slice(2);
const site = path.resolve(siteArgument);
const exported = JSON.parse(fs.readFileSync(exportFile, 'utf8'));
const failures = [];
const fail = (message) => failures.push(message);

const { send, newTab, open: openIn, evaluate, close } = await browser(browserUrl);
// Script errors, console errors and every load from outside the site are faults of the page.
const watch = (tab, m) => {
  const where = tab.current;
  if (m.method === 'Runtime.exceptionThrown') fail(`${where}: script error ${m.params.exceptionDetails.text}`);
  if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error') fail(`${where}: console error`);
  if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') fail(`${where}: ${m.params.entry.text}`);
  if (m.method === 'Network.requestWillBeSent') {
    const url = m.params.request.url;
    if (!url.startsWith('file://') && !url.startsWith('data:')) fail(`${where}: loads ${url} from outside`);
  }
};
const open = (tab, file) => openIn(tab, file, site);

// The page's tables by id (headings and body rows as texts, the first cell's link) and every
// address the page names.
const readPage = `(() => {
  const tables = {};
  for (const t of document.querySelectorAll('table')) {
    tables[t.id] = {
      headings: [...t.tHead.rows[0].cells].map((c) => c.textContent.trim()),
      rows: [...t.tBodies[0].rows].map((r) => ({
        cells: [...r.cells].map((c) => c.textContent.trim()),
        link: r.cells[0].querySelector('a') ? r.cells[0].querySelector('a').href : '',
      })),
      footer: t.tFoot ? [...t.tFoot.rows].map((r) => [...r.cells].map((c) => c.textContent.trim())) : [],
      caption: t.caption ? t.caption.textContent : '',
      scopes: [...t.querySelectorAll('th')].every((th) => th.getAttribute('scope')),
    };
  }
  const addresses = [...document.querySelectorAll('[href],[src]')].map((e) => e.href || e.src);
  const withoutLinks = [...document.querySelectorAll('p.without a')].map((a) => ({ text: a.textContent, href: a.href }));
  const noCareer = !!document.getElementById('career-none');
  return { title: document.querySelector('h1').textContent, tables, addresses, withoutLinks, noCareer };
})()`;

// OBP + SLG from the export's counts, unrounded.
const opsOf = (r) => (r.AB + r.BB + r.SF > 0 ? (r.H + r.BB) / (r.AB + r.BB + r.SF) : 0) +
  (r.AB > 0 ? (r.H + r['2B'] + 2 * r['3B'] + 3 * r.HR) / r.AB : 0);
const closeTo = (text, value, within) => Math.abs(parseFloat(text) - value) <= within;
const recordsByPage = new Map(); // player page -> { batting, pitching, team }

const identity = new Set(['team', 'last', 'first', 'number', 'position', 'bats', 'throws']);
const nameOf = (row) => [row.first, row.last].filter((s) => s).join(' ');

// Every figure column of `table` the export has, cell by cell, for the row's export record.
// The site shows a PCT as W / (W + L) in thousandths (the export: per cent, to a tenth), and an
// ERA without an out pitched as "-" (the export: 0).
function compareRow(where, table, cells, record) {
  table.headings.forEach((heading, i) => {
    if (!(heading in record) || identity.has(heading)) return;
    const want = record[heading];
    const got = cells[i];
    let same = want === null ? got === '' : Math.abs(parseFloat(got) - want) < 1e-9;
    if (heading === 'PCT') same = Math.abs(parseFloat(got) * 100 - want) <= 0.05 + 1e-9;
    if (heading === 'ERA' && record.IP === '0.0') same = got === '-';
    if (!same) fail(`${where}: ${heading} is ${got}, the export has ${want}`);
  });
}

const tab = await newTab(watch);
let figures = 0;
const checkedPlayers = new Map(); // player page -> [batting record, pitching record]
const teamPages = fs.readdirSync(path.join(site, 'teams')).map((f) => path.join(site, 'teams', f));
for (const file of teamPages) {
  await open(tab, file);
  const current = tab.current;
  const p = await evaluate(tab, readPage);
  // A player without a plate appearance is left out of the batting table (named below it).
  const roster = exported.batting.filter((r) => r.team === p.title);
  const batting = roster.filter((r) => r.AB + r.BB + r.SH + r.SF > 0);
  const pitching = exported.pitching.filter((r) => r.team === p.title);
  if (roster.length === 0) fail(`${current}: no export rows for team ${p.title}`);
  const tb = p.tables.batting;
  if (!tb || tb.rows.length !== batting.length) fail(`${current}: ${tb ? tb.rows.length : 0} batting rows, the export ${batting.length}`);
  batting.forEach((record, i) => {
    const row = tb.rows[i];
    if (!row || row.cells[0] !== nameOf(record) || row.cells[1] !== record.number) {
      fail(`${current}: batting row ${i + 1} is not ${nameOf(record)}`);
      return;
    }
    compareRow(`${current} ${nameOf(record)}`, tb, row.cells, record);
    figures += tb.headings.filter((h) => h in record && !identity.has(h)).length;
    // The export's pitching table lists only those who have pitched.
    const pitched = pitching.find((r) => r.number === record.number);
    checkedPlayers.set(fileURLToPath(row.link), [record, pitched]);
    recordsByPage.set(path.relative(site, fileURLToPath(row.link)), { batting: record, pitching: pitched, team: p.title });
  });
  // The short lines before the wide tables: AVG, HR, RBI, OPS; W-L, ERA, SO.
  const short = p.tables['batting-short'];
  const batted = batting.filter((r) => r.AB + r.BB + r.SH + r.SF > 0);
  if (!short || short.rows.length !== batted.length) fail(`${current}: the short batting line has ${short ? short.rows.length : 0} rows, ${batted.length} batted`);
  else batted.forEach((r, i) => {
    const c = short.rows[i].cells;
    if (c[0] !== nameOf(r) || !closeTo(c[1], r.AVG, 1e-9) || Number(c[2]) !== r.HR || Number(c[3]) !== r.RBI || !closeTo(c[4], opsOf(r), 0.0006)) {
      fail(`${current}: short batting line of ${nameOf(r)} is ${c.join(' ')}`);
    }
    figures += 4;
  });
  // The pitching table holds every player with any pitching figure, in roster order.
  // A figure counts when it is not zero: IP comes as a string in the innings notation ("0.0").
  const nonZero = (v) => (typeof v === 'string' ? v !== '' && Number(v) !== 0 : Boolean(v));
  const pitched = pitching.filter((r) => Object.entries(r).some(([k, v]) => !identity.has(k) && nonZero(v)));
  const tp = p.tables.pitching || { rows: [], headings: [] };
  for (const record of roster.filter((r) => !batting.includes(r))) {
    const link = p.withoutLinks.find((l) => l.text === nameOf(record));
    if (!link) fail(`${current}: ${nameOf(record)}, without a plate appearance, is not named`);
    else {
      const pitchedToo = pitching.find((r) => r.number === record.number);
      checkedPlayers.set(fileURLToPath(link.href), [record, pitchedToo]);
      recordsByPage.set(path.relative(site, fileURLToPath(link.href)), { batting: record, pitching: pitchedToo, team: p.title });
    }
  }
  if (tp.rows.length !== pitched.length) fail(`${current}: ${tp.rows.length} pitching rows, ${pitched.length} pitched`);
  pitched.forEach((record, i) => {
    const row = tp.rows[i];
    if (!row || row.cells[0] !== nameOf(record)) return fail(`${current}: pitching row ${i + 1} is not ${nameOf(record)}`);
    compareRow(`${current} ${nameOf(record)} pitching`, tp, row.cells, record);
    figures += tp.headings.filter((h) => h in record && !identity.has(h)).length;
    const s = (p.tables['pitching-short'] || { rows: [] }).rows[i];
    if (!s || s.cells[0] !== nameOf(record) || s.cells[1] !== `${record.W}-${record.L}` || !closeTo(s.cells[2], record.ERA, 1e-9) || Number(s.cells[3]) !== record.SO) {
      fail(`${current}: short pitching line of ${nameOf(record)} is ${s ? s.cells.join(' ') : 'missing'}`);
    }
    figures += 3;
  });
  // Sorting by a heading keeps every row and puts the column in order.
  const sorted = await evaluate(tab, `(() => {
    const t = document.getElementById('batting');
    const i = [...t.tHead.rows[0].cells].findIndex((c) => c.textContent.trim() === 'AB');
    t.tHead.rows[0].cells[i].querySelector('button').click();
    const v = [...t.tBodies[0].rows].map((r) => parseFloat(r.cells[i].textContent));
    return { n: v.length, ordered: v.every((x, k) => k === 0 || v[k - 1] >= x) };
  })()`);
  if (sorted.n !== batting.length || !sorted.ordered) fail(`${current}: sorting by AB lost rows or order`);
}

const allPages = [];
const walk = (dir) => {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const f = path.join(dir, e.name);
    if (e.isDirectory()) walk(f);
    else if (f.endsWith('.html')) allPages.push(f);
  }
};
walk(site);
let links = 0;
const readHead = `(() => {
  const meta = (key) => { const m = document.querySelector('meta[name="' + key + '"],meta[property="' + key + '"]'); return m ? m.content : ''; };
  return { description: meta('description'), ogTitle: meta('og:title'), ogDescription: meta('og:description'),
    site: meta('og:site_name'), title: document.title, home: document.querySelector('header a.home').textContent,
    scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth };
})()`;
const widthCheck = (where, h, width) => {
  if (h.scroll > h.client) fail(`${where} at ${width} px scrolls sideways: ${h.scroll} > ${h.client}`);
};
async function checkPage(tab, file) {
  await open(tab, file);
  const current = tab.current;
  const p = await evaluate(tab, readPage);
  const h = await evaluate(tab, readHead);
  if (!h.description || h.ogDescription !== h.description || h.ogTitle !== p.title || h.site !== leagueTitle ||
      h.home !== leagueTitle || !h.title.includes(leagueTitle)) {
    fail(`${current}: description or Open Graph tags wrong: ${JSON.stringify(h)}`);
  }
  widthCheck(current, h, 390);
  for (const [id, t] of Object.entries(p.tables)) {
    if (!t.caption || !t.scopes) fail(`${current}: table ${id} without a caption or a heading's scope`);
  }
  for (const address of p.addresses) {
    links++;
    if (!address.startsWith('file://')) { fail(`${current}: links outside the site: ${address}`); continue; }
    const target = fileURLToPath(address.split('#')[0]);
    if (!target.startsWith(site) || !fs.existsSync(target)) fail(`${current}: ${address} does not resolve`);
  }
  const expected = checkedPlayers.get(file);
  if (expected) {
    const [batting, pitching] = expected;
    const sb = p.tables['season-batting'];
    if (!sb) {
      if (batting.AB + batting.BB + batting.SH + batting.SF > 0) fail(`${current}: no season batting table`);
    } else {
      compareRow(`${current}`, sb, sb.rows[0].cells, batting);
      figures += sb.headings.filter((h) => h in batting && !identity.has(h)).length;
    }
    const sp = p.tables['season-pitching'];
    if (sp) {
      compareRow(`${current} pitching`, sp, sp.rows[0].cells, pitching);
      figures += sp.headings.filter((h) => h in pitching && !identity.has(h)).length;
    }
    // His short lines, which a phone shows whole before the wide season line.
    const short = p.tables['batting-short'];
    const batted = batting.AB + batting.BB + batting.SH + batting.SF > 0;
    if (batted !== Boolean(short)) fail(`${current}: a short batting line ${short ? 'without a plate appearance' : 'missing'}`);
    else if (short) {
      const c = short.rows[0].cells;
      if (short.rows.length !== 1 || !closeTo(c[1], batting.AVG, 1e-9) || Number(c[2]) !== batting.HR ||
          Number(c[3]) !== batting.RBI || !closeTo(c[4], opsOf(batting), 0.0006)) {
        fail(`${current}: his short batting line is ${c.join(' ')}`);
      }
      figures += 4;
    }
    const shortPitching = p.tables['pitching-short'];
    if (Boolean(sp) !== Boolean(shortPitching)) fail(`${current}: the short pitching line goes without the season pitching`);
    else if (shortPitching) {
      const c = shortPitching.rows[0].cells;
      if (c[1] !== `${pitching.W}-${pitching.L}` || Number(c[3]) !== pitching.SO) fail(`${current}: his short pitching line is ${c.join(' ')}`);
      figures += 2;
    }
    // The league's one season: its line by season and the career line are the export's; a
    // player without a game has neither, and a sentence that says so.
    const lines = [['batting', p.tables['career-batting'], batting], ['pitching', p.tables['career-pitching'], pitching]];
    if (batting.G > 0 || (pitching && pitching.G > 0)) {
      if (p.noCareer || lines.every(([, t]) => !t)) fail(`${current}: no line of his season among the seasons`);
      for (const [what, t, record] of lines) {
        if (!t) continue;
        if (!record) { fail(`${current}: ${what} by season, the export has none of his`); continue; }
        if (t.rows.length !== 1 || t.rows[0].cells[0] !== 'Current' || t.footer.length !== 1 || t.footer[0][0] !== 'Career') {
          fail(`${current}: ${what} by season has ${t.rows.length} lines and ${t.footer.length} career lines`);
          continue;
        }
        compareRow(`${current} ${what} of the season`, t, t.rows[0].cells, record);
        compareRow(`${current} ${what} career`, t, t.footer[0], record);
        figures += 2 * t.headings.filter((h) => h in record && !identity.has(h)).length;
      }
    } else if (!p.noCareer || lines.some(([, t]) => t)) {
      fail(`${current}: lines by season without a game`);
    }
    checkedPlayers.delete(file);
  }
}
const queue = allPages.sort().slice();
const tabs = [tab, ...(await Promise.all([1, 2, 3, 4, 5].map(() => newTab(watch))))];
const phone = { width: 390, height: 844, deviceScaleFactor: 1, mobile: true };
for (const t of tabs) await t.send('Emulation.setDeviceMetricsOverride', phone);
await Promise.all(tabs.map(async (t) => {
  while (queue.length) await checkPage(t, queue.shift());
}));
for (const missing of checkedPlayers.keys()) fail(`${path.relative(site, missing)}: a player page the team page names is missing`);

// A page of each kind at a desktop's width too.
const firstOf = (folder) => path.join(site, folder, fs.readdirSync(path.join(site, folder)).sort()[0]);
const kinds = ['index.html', 'players.html', 'qualified.html', 'results.html', 'history.html'].map((f) => path.join(site, f))
  .concat([firstOf('teams'), firstOf('games'), firstOf('players')]);
await tab.send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 900, deviceScaleFactor: 1, mobile: false });
for (const file of kinds) {
  await open(tab, file);
  widthCheck(tab.current, await evaluate(tab, readHead), 1280);
}

// On a phone a wide table scrolls in its own box and keeps the names in view.
await tab.send('Emulation.setDeviceMetricsOverride', phone);
await open(tab, firstOf('teams'));
const sticky = await evaluate(tab, `(() => {
  const box = document.getElementById('batting').closest('.scroll');
  const name = document.querySelector('#batting tbody th');
  const before = name.getBoundingClientRect().left;
  box.scrollLeft = 600;
  return { scrolled: box.scrollLeft, before, after: name.getBoundingClientRect().left, visible: name.getBoundingClientRect().right > 0 };
})()`);
if (!(sticky.scrolled > 0) || Math.abs(sticky.after - sticky.before) > 1 || !sticky.visible) {
  fail(`${tab.current}: the name column does not stay in place when the table scrolls: ${JSON.stringify(sticky)}`);
}

// The dark scheme follows the system's.
const background = () => evaluate(tab, 'getComputedStyle(document.body).backgroundColor');
const light = await background();
await tab.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: 'dark' }] });
const dark = await background();
await tab.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: 'light' }] });
const dim = (c) => c.match(/\d+/g).slice(0, 3).reduce((a, b) => a + Number(b), 0);
if (!(dim(dark) < 150 && dim(light) > 600)) fail(`the dark scheme: light ${light}, dark ${dark}`);

// The whole league's tables: every player (and every one who pitched) with the export's
// figures and OPS; the qualified a part of them; the two pages linked both ways.
const leagueRows = {};
for (const page of ['players.html', 'qualified.html']) {
  await open(tab, path.join(site, page));
  const p = await evaluate(tab, readPage);
  leagueRows[page] = p;
  const other = page === 'players.html' ? 'qualified.html' : 'players.html';
  if (!p.addresses.some((a) => a.endsWith('/' + other))) fail(`${page}: no link to ${other}`);
  for (const [id, kind] of [['league-batting', 'batting'], ['league-pitching', 'pitching']]) {
    const t = p.tables[id];
    if (!t) { if (page === 'players.html') fail(`${page}: no table ${id}`); continue; }
    for (const row of t.rows) {
      const r = recordsByPage.get(path.relative(site, fileURLToPath(row.link)));
      if (!r || !r[kind] || row.cells[1] !== r.team) { fail(`${page}: ${row.cells[0]} is no player of the export`); continue; }
      compareRow(`${page} ${row.cells[0]}`, t, row.cells, r[kind]);
      figures += t.headings.filter((h) => h in r[kind] && !identity.has(h)).length;
      if (kind === 'batting') {
        const i = t.headings.indexOf('OPS');
        if (!closeTo(row.cells[i], opsOf(r.batting), 0.0006)) fail(`${page} ${row.cells[0]}: OPS ${row.cells[i]}`);
        figures++;
      }
    }
  }
}
const everyBatting = leagueRows['players.html'].tables['league-batting'].rows;
const battedInExport = exported.batting.filter((r) => r.AB + r.BB + r.SH + r.SF > 0).length;
if (everyBatting.length !== battedInExport) fail(`players.html: ${everyBatting.length} batters, the export ${battedInExport} with a plate appearance`);
const qualified = leagueRows['qualified.html'].tables['league-batting'];
if (!qualified || qualified.rows.length === 0 || qualified.rows.length >= everyBatting.length) {
  fail(`qualified.html: ${qualified ? qualified.rows.length : 0} of ${everyBatting.length} batters`);
}
// Every leader in AVG and OPS is among the qualified, and the OPS leaders' figures are right.
await open(tab, path.join(site, 'index.html'));
const index = await evaluate(tab, readPage);
const qualifiedNames = new Set(qualified.rows.map((r) => r.cells[0] + '|' + r.cells[1]));
const opsColumn = qualified.headings.indexOf('OPS');
const qualifiedOps = new Map(qualified.rows.map((r) => [r.cells[0] + '|' + r.cells[1], r.cells[opsColumn]]));
for (const id of ['leaders-avg', 'leaders-ops']) {
  const board = index.tables[id];
  if (!board || board.rows.length === 0) { fail(`index.html: no board ${id}`); continue; }
  for (const row of board.rows) {
    if (!qualifiedNames.has(row.cells[1] + '|' + row.cells[2])) fail(`index.html ${id}: ${row.cells[1]} is not among the qualified`);
    if (id === 'leaders-ops' && qualifiedOps.get(row.cells[1] + '|' + row.cells[2]) !== row.cells[3]) {
      fail(`index.html: the OPS leader ${row.cells[1]} has ${row.cells[3]}, the league's table ${qualifiedOps.get(row.cells[1] + '|' + row.cells[2])}`);
    }
  }
}

// The search box: the script's own, filtering by a player's or team's name; the list whole
// without it.
const raw = fs.readFileSync(path.join(site, 'players.html'), 'utf8');
if (/<input/.test(raw)) fail('players.html holds a search box without script');
await open(tab, path.join(site, 'players.html'));
const searched = await evaluate(tab, `(() => {
  const box = document.getElementById('search');
  if (!box) return null;
  const rows = [...document.querySelectorAll('#league-batting tbody tr')];
  const shown = () => rows.filter((r) => !r.hidden);
  const wanted = rows[rows.length - 1].cells[0].textContent.trim();
  box.value = wanted.toUpperCase();
  box.dispatchEvent(new Event('input'));
  const found = shown().map((r) => r.cells[0].textContent.trim() + ' ' + r.cells[1].textContent.trim());
  box.value = '';
  box.dispatchEvent(new Event('input'));
  return { wanted, found, all: shown().length, rows: rows.length };
})()`);
if (!searched) fail('players.html: no search box where script runs');
else if (searched.found.length === 0 || !searched.found.every((f) => f.toLowerCase().includes(searched.wanted.toLowerCase())) ||
         searched.found.length === searched.rows || searched.all !== searched.rows) {
  fail(`players.html: searching for ${searched.wanted} showed ${searched.found.length} rows (${searched.all} of ${searched.rows} after)`);
}

// The sitemap names every page once; the feed's entries are games of the site, newest first.
const htmlPages = allPages.map((f) => path.relative(site, f)).filter((f) => !f.startsWith('.')).sort();
const locs = [...fs.readFileSync(path.join(site, 'sitemap.xml'), 'utf8').matchAll(/<loc>([^<]*)<\/loc>/g)].map((m) => m[1]).sort();
if (JSON.stringify(locs) !== JSON.stringify(htmlPages)) fail(`sitemap.xml: ${locs.length} addresses for ${htmlPages.length} pages`);
const feed = fs.readFileSync(path.join(site, 'results.xml'), 'utf8');
const entries = [...feed.matchAll(/<entry>[\s\S]*?<title>([^<]*)<\/title>[\s\S]*?<updated>([^<]*)<\/updated>[\s\S]*?<link href="([^"]*)"\/>/g)];
const games = fs.readdirSync(path.join(site, 'games')).length;
if (entries.length !== Math.min(50, games)) fail(`results.xml: ${entries.length} entries for ${games} games`);
entries.forEach((e, i) => {
  if (!fs.existsSync(path.join(site, e[3]))) fail(`results.xml: ${e[3]} is no page`);
  if (i > 0 && entries[i - 1][2] < e[2]) fail('results.xml: the entries are not newest first');
  if (!/^.+ \d+, .+ \d+$/.test(e[1])) fail(`results.xml: the title ${e[1]} is not a score`);
});

// The standings, results, game, team and player pages against the journals and the export.
const pages = await checkSitePages({ site, league: path.dirname(site), exported, open, evaluate, newTab, send, fail });

await close(tabs);
console.log(`${allPages.length} pages, ${links} links, ${figures} figures compared with the export; ` +
  `${pages.figures} figures of the standings, results, game, team and player pages against the journals ` +
  `and the export, the score in sight at 390 px on ${pages.games} game pages and in ${pages.teams} teams' game logs`);
for (const f of failures.slice(0, 40)) console.log('FAIL ' + f);
process.exit(failures.length ? 1 : 0);
