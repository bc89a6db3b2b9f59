// The checks of the result pages, standings, history, game logs, player pages, number style
// and sorting of a published site, for site_browser.mjs: every figure worked out again here
// from the journals (read as JSON lines, not through the site's code) and from the export, and
// the game's score in sight on a phone, on the game's page and in the team's game log.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The columns of a journal line's arrays, in the order the game state holds them.
const BATTING = ['G', 'AB', 'R', 'H', '2B', '3B', 'HR', 'RBI', 'BB', 'HBP', 'SO', 'SB', 'CS', 'SH', 'SF', 'GWB', 'A', 'PO', 'E'];
const PITCHING = ['G', 'GS', 'CG', 'SHO', 'W', 'L', 'S', 'IP', 'H', 'R', 'ER', 'BB', 'HB', 'SO', 'WP', 'BK'];
const MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'];

const trim = (s) => (s || '').trim();
const record = (w, l, t = 0) => `${w}-${l}` + (t > 0 ? `-${t}` : '');
// Thousandths as the site shows them: ".244", "1.000".
const point = (thousandths) => (thousandths >= 1000 ? `${Math.floor(thousandths / 1000)}.${String(thousandths % 1000).padStart(3, '0')}` : `.${String(thousandths).padStart(3, '0')}`);
const near = (shown, value) => Math.abs(parseFloat(shown) - value) <= 0.0005 + 1e-9;
const ratio = (a, b) => (b > 0 && a > 0 ? a / b : 0);
// An ERA as the team data base cuts it to four characters (3.857 is 3.85, 12.57 is 12.5, 0.5
// is .500), against the true figure.
const cutNear = (shown, era) => {
  const digits = era >= 1 ? String(Math.floor(era)).length : 0;
  const step = 10 ** -Math.max(0, 3 - digits);
  const d = era - parseFloat(shown);
  return d > -1e-4 && d < step + 1e-6;
};
const outsText = (outs) => `${Math.floor(outs / 3)}.${outs % 3}`;

// Every team's games as its journal holds them, in the order they were added, the removed
// ones taken out; the team named as the export names it.
function readJournals(league, teamNames) {
  const teams = new Map();
  for (const file of fs.readdirSync(league).filter((f) => f.endsWith('.GAMES.jsonl'))) {
    const base = file.slice(0, -'.GAMES.jsonl'.length);
    const name = teamNames.find((t) => t.replace(/[^A-Za-z0-9]/g, '').slice(0, 8).toUpperCase() === base.toUpperCase());
    if (!name) continue;
    const games = [];
    for (const line of fs.readFileSync(path.join(league, file), 'utf8').split('\n')) {
      if (!line.trim()) continue;
      let r;
      try { r = JSON.parse(line); } catch { continue; }
      if (r.removedGame) games[r.removedGame - 1].removed = true;
      else if (Array.isArray(r.players)) games.push(r);
    }
    const played = games.filter((g) => !g.removed).map((g, added) => ({
      added,
      date: g.date,
      home: g.homeOrVisitor === 1,
      opponent: trim(g.opponent),
      result: g.gameResult,
      runs: g.lineTotals[0],
      hits: g.lineTotals[1],
      errors: g.lineTotals[2],
      against: g.lineTotals[4],
      innings: g.gameInnings,
      standard: g.standardInnings,
      dayNight: g.dayNight,
      players: g.players.map((p) => ({
        name: [trim(p.first), trim(p.last)].filter((s) => s).join(' '),
        number: trim(p.number),
        bat: Object.fromEntries(BATTING.map((c, i) => [c, p.batting[i]])),
        pitch: Object.fromEntries(PITCHING.map((c, i) => [c, p.pitching[i]])),
        outs: p.inningsOuts,
      })),
    }));
    // By date, then as they were added: the order they were played in.
    played.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.added - b.added));
    teams.set(name, played);
  }
  return teams;
}

const pitchedIn = (p) => p.outs > 0 || Object.values(p.pitch).some((v) => v !== 0);
const plateAppearances = (b) => b.AB + b.BB + b.HBP + b.SH + b.SF;

// The pitchers' decisions of one team's game with their records after it (by date).
function decisionsOf(games, game) {
  const found = [];
  for (const kind of ['W', 'L', 'S']) {
    for (const p of game.players.filter((q) => q.pitch[kind] > 0)) {
      let w = 0, l = 0, s = 0;
      for (const g of games.slice(0, games.indexOf(game) + 1)) {
        const same = g.players.find((q) => q.name === p.name && q.number === p.number);
        if (same) { w += same.pitch.W > 0; l += same.pitch.L > 0; s += same.pitch.S > 0; }
      }
      found.push({ kind, name: p.name, record: kind === 'S' ? String(s) : record(w, l) });
    }
  }
  return found;
}

// The page's tables by id: headings, body and footer rows as texts, each cell's link; and the
// texts of its paragraphs by class.
const readTables = `(() => {
  const cells = (r) => [...r.cells].map((c) => c.textContent.trim());
  const tables = {};
  for (const t of document.querySelectorAll('table')) {
    tables[t.id] = {
      headings: [...t.tHead.rows[0].cells].map((c) => c.textContent.trim()),
      rows: [...t.tBodies[0].rows].map(cells),
      links: [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => (c.querySelector('a') ? c.querySelector('a').href : ''))),
      footer: t.tFoot ? [...t.tFoot.rows].map(cells) : [],
    };
  }
  const paragraphs = {};
  for (const p of document.querySelectorAll('main p[class]')) paragraphs[p.className] = p.textContent.trim();
  const links = {};
  for (const p of document.querySelectorAll('main p[class]')) links[p.className] = [...p.querySelectorAll('a')].map((a) => a.href);
  return { title: document.querySelector('h1').textContent, tables, paragraphs, links, text: document.body.textContent };
})()`;

// A table's rows as objects by heading (the first of two alike headings wins).
const byHeading = (table, row) => {
  const o = {};
  table.headings.forEach((h, i) => { if (!(h in o)) o[h] = row[i]; });
  return o;
};

export async function checkSitePages({ site, league, exported, open, evaluate, newTab, send, fail }) {
  const teamNames = [...new Set(exported.batting.map((r) => r.team))];
  const journals = readJournals(league, teamNames);
  let figures = 0;
  const expect = (where, what, got, want) => {
    figures++;
    if (String(got) !== String(want)) fail(`${where}: ${what} is ${got}, the journals give ${want}`);
  };
  const tab = await newTab();
  const read = async (file) => { await open(tab, file); return evaluate(tab, readTables); };

  // The games as pairs of sides: each game once, by date.
  const games = [];
  for (const [team, list] of journals) {
    for (const g of list) {
      const other = journals.get(g.opponent);
      const pair = games.find((x) => x.date === g.date && !x[g.home ? 'homeSide' : 'visitorSide'] &&
        x[g.home ? 'home' : 'visitor'] === team && x[g.home ? 'visitor' : 'home'] === g.opponent);
      if (pair && other) { pair[g.home ? 'homeSide' : 'visitorSide'] = g; pair.sideTeam[g.home ? 'home' : 'visitor'] = team; continue; }
      games.push({
        date: g.date,
        visitor: g.home ? g.opponent : team,
        home: g.home ? team : g.opponent,
        visitorRuns: g.home ? g.against : g.runs,
        homeRuns: g.home ? g.runs : g.against,
        visitorSide: g.home ? null : g,
        homeSide: g.home ? g : null,
        sideTeam: { [g.home ? 'home' : 'visitor']: team },
      });
    }
  }
  games.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  const decisionsOfGame = (x) => {
    const all = [];
    for (const side of ['visitor', 'home']) {
      const g = x[side + 'Side'];
      if (g) for (const d of decisionsOf(journals.get(x.sideTeam[side]), g)) all.push({ ...d, team: x.sideTeam[side] });
    }
    return ['W', 'L', 'S'].flatMap((k) => all.filter((d) => d.kind === k));
  };

  // --- The standings, every column from the journals ---------------------------------------
  const index = await read(path.join(site, 'index.html'));
  const st = index.tables.standings;
  if (!st) fail('index.html: no standings');
  else {
    const want = [];
    for (const [team, list] of journals) {
      const count = (gs) => ({ w: gs.filter((g) => g.result === 1).length, l: gs.filter((g) => g.result === 2).length, t: gs.filter((g) => g.result === 3).length });
      const all = count(list);
      const rs = list.reduce((s, g) => s + g.runs, 0);
      const ra = list.reduce((s, g) => s + g.against, 0);
      let streak = 0;
      while (streak < list.length && list[list.length - 1 - streak].result === list[list.length - 1].result) streak++;
      const x = rs ** 1.83 / (rs ** 1.83 + ra ** 1.83);
      const xw = Math.round((all.w + all.l) * x);
      const h = count(list.filter((g) => g.home)), a = count(list.filter((g) => !g.home)), ten = count(list.slice(-10));
      want.push({
        Team: team, W: all.w, L: all.l, T: all.t,
        PCT: point(all.w + all.l ? Math.floor((all.w * 2000 + all.w + all.l) / (2 * (all.w + all.l))) : 0),
        Home: record(h.w, h.l, h.t), Away: record(a.w, a.l, a.t), L10: record(ten.w, ten.l, ten.t),
        Strk: list.length ? 'WLT'[list[list.length - 1].result - 1] + streak : '-',
        RS: rs, RA: ra, Diff: (rs > ra ? '+' : '') + (rs - ra), 'X-W-L': rs + ra ? record(xw, all.w + all.l - xw) : '-',
        won: all.w, lost: all.l,
      });
    }
    const first = st.rows.length ? want.find((w) => w.Team === st.rows[0][0]) : null;
    if (st.rows.length !== want.length) fail(`index.html: ${st.rows.length} standings rows, ${want.length} teams with journals`);
    st.rows.forEach((row) => {
      const got = byHeading(st, row);
      const w = want.find((x) => x.Team === got.Team);
      if (!w) return fail(`index.html: standings row ${got.Team} has no journal`);
      for (const column of ['W', 'L', 'T', 'PCT', 'Home', 'Away', 'L10', 'Strk', 'RS', 'RA', 'Diff', 'X-W-L']) {
        expect(`index.html ${w.Team}`, column, got[column], w[column]);
      }
      const halves = first.won - w.won + (w.lost - first.lost);
      expect(`index.html ${w.Team}`, 'GB', got.GB, halves <= 0 ? '-' : `${Math.floor(halves / 2)}${halves % 2 ? '.5' : ''}`);
    });
    // Games behind sorts the leader ("-", none behind) first, then by the games.
    const gb = await evaluate(tab, `(() => {
      const t = document.getElementById('standings');
      const i = [...t.tHead.rows[0].cells].findIndex((c) => c.textContent.trim() === 'GB');
      t.tHead.rows[0].cells[i].querySelector('button').click();
      return [...t.tBodies[0].rows].map((r) => r.cells[i].textContent.trim());
    })()`);
    figures++;
    const behind = gb.map((x) => (x === '-' ? 0 : parseFloat(x)));
    if (gb[0] !== '-' || behind.some((x, i) => i > 0 && behind[i - 1] > x)) fail(`index.html: GB sorts as ${gb.join(' ')}`);
    const latest = games.reduce((d, g) => (g.date > d ? g.date : d), '');
    if (index.paragraphs.through !== `The season through ${latest}.`) fail(`index.html: "${index.paragraphs.through}", the last game is of ${latest}`);

    // The history page: the open season, marked in progress, with the same standings from the
    // journals and the first of each of the index's leader boards.
    const history = await read(path.join(site, 'history.html'));
    const hs = history.tables['standings-current'];
    if (!history.text.includes('Current (in progress)')) fail('history.html: the open season is not marked in progress');
    if (!hs || hs.rows.length !== want.length) fail(`history.html: ${hs ? hs.rows.length : 0} standings rows, ${want.length} teams with journals`);
    else {
      hs.rows.forEach((row, i) => {
        const got = byHeading(hs, row);
        const w = want.find((x) => x.Team === got.Team);
        if (!w) return fail(`history.html: standings row ${got.Team} has no journal`);
        for (const column of ['W', 'L', 'T', 'PCT']) expect(`history.html ${w.Team}`, column, got[column], w[column]);
        expect(`history.html ${w.Team}`, 'place and GB', `${got.Team} ${got.GB}`, `${st.rows[i][0]} ${byHeading(st, st.rows[i]).GB}`);
      });
    }
    const firsts = [];
    for (const [id, t] of Object.entries(index.tables)) {
      if (!id.startsWith('leaders-')) continue;
      for (const r of t.rows) if (r[0] === '1' || r[0] === 'T-1') firsts.push([t.headings[3], r[1], r[2], r[3]].join(' | '));
    }
    if (firsts.length < 11) fail(`index.html: ${firsts.length} leaders first in their boards`);
    const listed = (history.tables['leaders-current'] || { rows: [] }).rows.map((r) => r.join(' | '));
    expect('history.html', 'the leaders', listed.join('; '), firsts.join('; '));
  }

  // --- The results page: every game once, by date ---------------------------------------------
  const results = await read(path.join(site, 'results.html'));
  const rt = results.tables.results;
  if (!rt) fail('results.html: no results table');
  else {
    if (rt.rows.length !== games.length) fail(`results.html: ${rt.rows.length} games, the journals ${games.length}`);
    const dates = rt.rows.map((r) => r[0]);
    if (dates.some((d, i) => i > 0 && dates[i - 1] > d)) fail('results.html: not by date');
    const unclaimed = games.slice();
    rt.rows.forEach((row, i) => {
      const got = byHeading(rt, row);
      const k = unclaimed.findIndex((g) => g.date === row[0] && g.visitor === row[1] && g.home === row[3]);
      if (k < 0) return fail(`results.html: ${row.join(' ')} is no game of the journals`);
      const g = unclaimed.splice(k, 1)[0];
      g.page = fileURLToPath(rt.links[i][0]);
      expect(`results.html ${g.date} ${g.visitor} at ${g.home}`, 'visitors\' R', row[2], g.visitorRuns);
      expect(`results.html ${g.date} ${g.visitor} at ${g.home}`, 'home R', row[4], g.homeRuns);
      const d = decisionsOfGame(g);
      for (const kind of ['W', 'L', 'S']) {
        const want = d.filter((x) => x.kind === kind).map((x) => `${x.name} (${x.record})`).join(', ');
        expect(`results.html ${g.date} ${g.visitor} at ${g.home}`, kind, got[kind], want);
      }
      const standard = (g.homeSide || g.visitorSide);
      expect(`results.html ${g.date}`, 'Inn', got.Inn, standard.innings !== standard.standard ? `${standard.innings} inn.` : '');
      expect(`results.html ${g.date}`, 'Proof', got.Proof, 'proven');
    });
  }

  // --- Each game page: the score in the heading and in sight at 390 px, the decisions ------
  const phone = await newTab();
  await phone.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 1, mobile: true });
  for (const g of games.filter((x) => x.page)) {
    const where = path.relative(site, g.page);
    const p = await read(g.page);
    const innings = (g.homeSide || g.visitorSide);
    const v = `${g.visitor} ${g.visitorRuns}`, h = `${g.home} ${g.homeRuns}`;
    expect(where, 'heading', p.title, (g.homeRuns > g.visitorRuns ? `${h}, ${v}` : `${v}, ${h}`) +
      (innings.innings !== innings.standard ? ` (${innings.innings} inn.)` : ''));
    const score = p.tables.score;
    if (!score) { fail(`${where}: no score box`); continue; }
    for (const [i, side, runs] of [[0, 'visitor', g.visitorRuns], [1, 'home', g.homeRuns]]) {
      const s = g[side + 'Side'];
      expect(where, `${side} R`, score.rows[i][1], runs);
      expect(where, `${side} H`, score.rows[i][2], s ? s.hits : '-');
      expect(where, `${side} E`, score.rows[i][3], s ? s.errors : '-');
    }
    const told = decisionsOfGame(g).map((d) => `${d.kind}: ${d.name} (${d.record})`).join('; ');
    expect(where, 'decisions', p.paragraphs.decisions || '', told);
    // The starting pitcher heads each side's pitching.
    for (const side of ['visitor', 'home']) {
      const t = p.tables['pitching-' + side];
      if (t && t.rows.length) expect(where, `${side}'s first pitcher's GS`, byHeading(t, t.rows[0]).GS, '1');
    }
    // On a phone: the score box and its R, H and E inside the window, with no scroll.
    await open(phone, g.page);
    const seen = await evaluate(phone, `(() => {
      const t = document.getElementById('score');
      const cells = [...t.querySelectorAll('th, td')].map((c) => c.getBoundingClientRect());
      const box = t.parentElement;
      return { right: Math.max(...cells.map((r) => r.right)), bottom: Math.max(...cells.map((r) => r.bottom)),
               clipped: box.scrollWidth > box.clientWidth, width: window.innerWidth, height: window.innerHeight };
    })()`);
    figures++;
    if (seen.right > seen.width || seen.bottom > seen.height || seen.clipped) {
      fail(`${where}: at 390 px the score reaches ${seen.right} x ${seen.bottom} of ${seen.width} x ${seen.height}${seen.clipped ? ', cut in its box' : ''}`);
    }
  }

  // --- Team pages: the game log, the batting table without noughts, sorting, alignment -------
  for (const [team, list] of journals) {
    const file = path.join(site, 'teams', fs.readdirSync(path.join(site, 'teams')).find((f) => {
      const text = fs.readFileSync(path.join(site, 'teams', f), 'utf8');
      return text.includes(`<h1>${team.replace(/&/g, '&amp;').replace(/'/g, '&#39;')}</h1>`);
    }) || '');
    const where = path.relative(site, file);
    if (!fs.existsSync(file) || !file.endsWith('.html')) { fail(`no team page of ${team}`); continue; }
    const p = await read(file);
    const log = p.tables.games;
    if (!log || log.rows.length !== list.length) { fail(`${where}: ${log ? log.rows.length : 0} games in the log, the journal ${list.length}`); continue; }
    let w = 0, l = 0, t = 0;
    log.rows.forEach((row, i) => {
      const g = list[i];
      const got = byHeading(log, row);
      w += g.result === 1; l += g.result === 2; t += g.result === 3;
      expect(`${where} ${g.date}`, 'date', got.Date, g.date);
      expect(`${where} ${g.date}`, 'score', got.Score, `${g.runs}-${g.against}`);
      expect(`${where} ${g.date}`, 'record', got.Record, record(w, l, t));
      expect(`${where} ${g.date}`, 'decisions', got.Decisions,
        decisionsOf(list, g).map((d) => `${d.kind}: ${d.name} (${d.record})`).join('; '));
    });
    // No one without a plate appearance in the batting table; each of them named below it.
    const rows = exported.batting.filter((r) => r.team === team);
    const batted = rows.filter((r) => r.AB + r.BB + r.SH + r.SF > 0);
    const bt = p.tables.batting;
    expect(where, 'batting rows', bt ? bt.rows.length : 0, batted.length);
    const named = (p.paragraphs.without || '').replace(/^[^:]*: /, '').replace(/\.$/, '');
    expect(where, 'players without a plate appearance', named,
      rows.filter((r) => !batted.includes(r)).map((r) => [r.first, r.last].filter((s) => s).join(' ')).join(', '));
    // Sorting: a number by its value, a score by its runs, an ERA best first, "-" last.
    const sorts = await evaluate(tab, `(() => {
      const click = (id, heading) => {
        const t = document.getElementById(id);
        if (!t) return null;
        const i = [...t.tHead.rows[0].cells].findIndex((c) => c.textContent.trim() === heading);
        t.tHead.rows[0].cells[i].querySelector('button').click();
        return [...t.tBodies[0].rows].map((r) => r.cells[i].textContent.trim());
      };
      const align = [...document.querySelectorAll('th.t')].map((c) => getComputedStyle(c).textAlign);
      return { numbers: click('batting', 'No.'), scores: click('games', 'Score'), era: click('pitching', 'ERA'), align };
    })()`);
    const ordered = (list, key) => list.every((x, i) => i === 0 || key(list[i - 1]) <= key(x));
    const n = (s) => parseFloat(s);
    if (sorts.numbers && !ordered(sorts.numbers, n)) fail(`${where}: No. sorts as text: ${sorts.numbers.join(' ')}`);
    if (sorts.scores && !ordered(sorts.scores, (s) => n(s.split('-')[0]) * 1000 + n(s.split('-')[1]))) fail(`${where}: scores sort as text: ${sorts.scores.join(' ')}`);
    if (sorts.era) {
      const figuresFirst = sorts.era.filter((e) => e !== '-');
      if (!ordered(figuresFirst, n) || sorts.era.slice(0, figuresFirst.length).includes('-')) fail(`${where}: ERA's first sort is not the best first, "-" last: ${sorts.era.join(' ')}`);
    }
    if (sorts.align.some((a) => a !== 'left')) fail(`${where}: a text column's heading is set ${sorts.align.find((a) => a !== 'left')}`);
    figures += 4;
    // On a phone: every game's score in the log in sight without a sideways scroll, with the
    // names as they are and with the longest the league list holds (14 characters, of the
    // widest letter) in every opponent's cell.
    await open(phone, file);
    const scores = await evaluate(phone, `(() => {
      const t = document.getElementById('games');
      const heads = [...t.tHead.rows[0].cells].map((c) => c.textContent.trim());
      const score = heads.indexOf('Score'), opponent = heads.indexOf('Opponent');
      const box = t.parentElement;
      const reach = () => Math.max(...[...t.rows].map((r) => r.cells[score].getBoundingClientRect().right));
      const edge = Math.min(box.getBoundingClientRect().right, window.innerWidth);
      const asTheyAre = reach();
      for (const r of t.tBodies[0].rows) r.cells[opponent].textContent = 'at ' + 'W'.repeat(14);
      return { asTheyAre, longest: reach(), edge, width: window.innerWidth, found: score >= 0 && opponent >= 0 };
    })()`);
    figures++;
    if (!scores.found) fail(`${where}: the game log has no Score or Opponent column`);
    else if (scores.asTheyAre > scores.edge || scores.longest > scores.edge) {
      fail(`${where}: at ${scores.width} px the game log's score reaches ${scores.asTheyAre} (${scores.longest} with the longest names), beyond ${scores.edge}`);
    }
  }

  // --- Player pages: each game, the totals, the running AVG and ERA, the splits -------------
  for (const file of fs.readdirSync(path.join(site, 'players')).map((f) => path.join(site, 'players', f))) {
    const where = path.relative(site, file);
    const p = await read(file);
    const [name, team] = [p.title.slice(0, p.title.lastIndexOf(', ')), p.title.slice(p.title.lastIndexOf(', ') + 2)];
    const number = (p.text.match(/; number ([^,]*),/) || [])[1] || '';
    const list = journals.get(team) || [];
    const mine = list.map((g) => ({ g, p: g.players.find((q) => q.name === name && q.number === trim(number)) })).filter((x) => x.p);
    const season = exported.batting.find((r) => r.team === team && [r.first, r.last].filter((s) => s).join(' ') === name && r.number === trim(number));
    const pitching = exported.pitching.find((r) => r.team === team && [r.first, r.last].filter((s) => s).join(' ') === name && r.number === trim(number));
    if (!season) { fail(`${where}: no export row`); continue; }
    const pa = season.AB + season.BB + season.SH + season.SF;
    const gb = p.tables['game-batting'];
    const result = (g) => `${'WLT'[g.result - 1] || ''} ${g.runs}-${g.against}`.trim();
    if (pa > 0) {
      if (!gb || gb.rows.length !== mine.length) { fail(`${where}: ${gb ? gb.rows.length : 0} batting games, the journal ${mine.length}`); continue; }
      const sum = Object.fromEntries(BATTING.map((c) => [c, 0]));
      gb.rows.forEach((row, i) => {
        const { g, p: line } = mine[i];
        const got = byHeading(gb, row);
        expect(`${where} ${g.date}`, 'result', got.Result, result(g));
        for (const c of BATTING) {
          sum[c] += line.bat[c];
          if (c in got && c !== 'G') expect(`${where} ${g.date}`, c, got[c], line.bat[c]);
        }
        figures++;
        if (!near(got.AVG, ratio(sum.H, sum.AB))) fail(`${where} ${g.date}: AVG after the game ${got.AVG}, ${sum.H} for ${sum.AB}`);
      });
      // The totals row: the journal's sums, the export's season (the journals start from zero).
      const totals = byHeading(gb, gb.footer[0]);
      for (const c of BATTING.filter((x) => x in totals && x !== 'G')) {
        expect(`${where} totals`, c, totals[c], sum[c]);
        if (c in season && c !== 'BB') expect(`${where} totals against the export`, c, totals[c], season[c]);
      }
      expect(`${where} totals against the export`, 'BB + HBP', sum.BB + sum.HBP, season.BB);
      expect(`${where} last AVG against the export`, 'AVG', totals.AVG, point(Math.round(season.AVG * 1000)));
      // The splits: each group adds up to the totals, each split to its games.
      const sp = p.tables['splits-batting'];
      const kinds = {
        Home: (g) => g.home, Away: (g) => !g.home, Day: (g) => g.dayNight === 1, Night: (g) => g.dayNight === 2,
      };
      for (const row of sp ? sp.rows : []) {
        const got = byHeading(sp, row);
        const split = got.Split;
        const month = MONTHS.indexOf(split);
        const test = kinds[split] || (month >= 0 ? (g) => Number(g.date.slice(5, 7)) === month + 1
          : split.startsWith('vs ') ? (g) => g.opponent === split.slice(3) : null);
        if (!test) { fail(`${where}: split ${split}`); continue; }
        const games = mine.filter((x) => test(x.g));
        const s = (c) => games.reduce((t, x) => t + x.p.bat[c], 0);
        expect(`${where} split ${split}`, 'G', got.G, games.length);
        for (const c of ['AB', 'R', 'H', '2B', '3B', 'HR', 'RBI', 'BB', 'HBP', 'SO', 'SB', 'SF']) expect(`${where} split ${split}`, c, got[c], s(c));
        figures += 3;
        if (!near(got.AVG, ratio(s('H'), s('AB')))) fail(`${where} split ${split}: AVG ${got.AVG}`);
        if (!near(got.OBP, ratio(s('H') + s('BB') + s('HBP'), s('AB') + s('BB') + s('HBP') + s('SF')))) fail(`${where} split ${split}: OBP ${got.OBP}`);
        if (!near(got.SLG, ratio(s('H') + s('2B') + 2 * s('3B') + 3 * s('HR'), s('AB')))) fail(`${where} split ${split}: SLG ${got.SLG}`);
      }
      const groups = { Place: ['Home', 'Away'], Time: ['Day', 'Night'] };
      for (const [group, names] of Object.entries(groups)) {
        const g = (sp ? sp.rows : []).filter((r) => names.includes(r[0])).reduce((t, r) => t + Number(byHeading(sp, r).G), 0);
        if (group === 'Place') expect(`${where} splits`, 'home and away games', g, mine.length);
      }
    } else if (gb) fail(`${where}: a batting table without a plate appearance`);

    const gp = p.tables['game-pitching'];
    const pitched = mine.filter((x) => pitchedIn(x.p));
    if (pitched.length) {
      if (!gp || gp.rows.length !== pitched.length) { fail(`${where}: ${gp ? gp.rows.length : 0} pitching games, the journal ${pitched.length}`); continue; }
      let outs = 0, er = 0;
      gp.rows.forEach((row, i) => {
        const { g, p: line } = pitched[i];
        const got = byHeading(gp, row);
        outs += line.outs; er += line.pitch.ER;
        expect(`${where} ${g.date}`, 'IP', got.IP, outsText(line.outs));
        expect(`${where} ${g.date}`, 'Dec', got.Dec, line.pitch.W ? 'W' : line.pitch.L ? 'L' : line.pitch.S ? 'S' : '');
        for (const c of ['GS', 'H', 'R', 'ER', 'BB', 'SO', 'HB', 'WP', 'BK']) expect(`${where} ${g.date}`, c, got[c], line.pitch[c]);
        figures++;
        const era = outs ? (er * g.standard * 3) / outs : null;
        if (era === null ? got.ERA !== '-' : !cutNear(got.ERA, era)) fail(`${where} ${g.date}: ERA after the game ${got.ERA}, ${er} ER in ${outsText(outs)}`);
      });
      const totals = byHeading(gp, gp.footer[0]);
      expect(`${where} pitching totals against the export`, 'IP', totals.IP, pitching.IP);
      expect(`${where} pitching totals against the export`, 'ER', totals.ER, pitching.ER);
      figures++;
      if (pitching.IP === '0.0' ? totals.ERA !== '-' : parseFloat(totals.ERA) !== pitching.ERA) fail(`${where}: the ERA of the totals is ${totals.ERA}, the export's ${pitching.ERA}`);
      const sp = p.tables['splits-pitching'];
      const homeAway = (sp ? sp.rows : []).filter((r) => r[0] === 'Home' || r[0] === 'Away');
      expect(`${where} pitching splits`, 'home and away games', homeAway.reduce((t, r) => t + Number(byHeading(sp, r).G), 0), pitched.length);
      for (const r of homeAway) {
        const got = byHeading(sp, r);
        const games = pitched.filter((x) => x.g.home === (r[0] === 'Home'));
        expect(`${where} pitching split ${r[0]}`, 'IP', got.IP, outsText(games.reduce((t, x) => t + x.p.outs, 0)));
        for (const c of ['GS', 'W', 'L', 'S', 'H', 'R', 'ER', 'BB', 'SO']) expect(`${where} pitching split ${r[0]}`, c, got[c], games.reduce((t, x) => t + x.p.pitch[c], 0));
      }
    }
  }

  // --- One number style on every page -------------------------------------------------------
  const style = { AVG: /^(\.\d{3}|\d\.\d{3}|-)?$/, OBP: /^(\.\d{3}|\d\.\d{3}|-)?$/, SLG: /^(\.\d{3}|\d\.\d{3}|-)?$/, PCT: /^(\.\d{3}|1\.000|-)?$/, ERA: /^(\d+(\.\d+)?|-)?$/ };
  const pages = [];
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const f = path.join(dir, e.name);
      if (e.isDirectory()) walk(f); else if (f.endsWith('.html')) pages.push(f);
    }
  };
  walk(site);
  for (const file of pages.sort()) {
    const text = fs.readFileSync(file, 'utf8');
    // The figures are read from the page's own text: the tables' cells by heading.
    for (const table of text.split('<table ').slice(1)) {
      const headings = [...table.slice(0, table.indexOf('</thead>')).matchAll(/<th scope="col"[^>]*>([^<]*)<\/th>/g)].map((m) => m[1]);
      for (const row of table.matchAll(/<tr>(.*?)<\/tr>/g)) {
        const cells = [...row[1].matchAll(/<t[hd][^>]*>(?:<a [^>]*>)?([^<]*)(?:<\/a>)?<\/t[hd]>/g)].map((m) => m[1]);
        if (cells.length !== headings.length || row[1].includes('scope="col"')) continue;
        headings.forEach((h, i) => {
          if (style[h] && !style[h].test(cells[i])) {
            fail(`${path.relative(site, file)}: ${h} shown as "${cells[i]}"`);
          }
        });
      }
    }
    figures++;
  }
  await send('Target.closeTarget', { targetId: tab.targetId });
  await send('Target.closeTarget', { targetId: phone.targetId });
  return { figures, games: games.length, teams: journals.size };
}
