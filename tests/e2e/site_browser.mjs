// Opens every page of a published site in headless Chromium over the DevTools protocol and
// reads the DOM: every figure of the team and player pages against the export's JSON, every
// link and every loaded file inside the site, no script error, and no sideways scroll of the
// index at a desktop's and a phone's width.
//
// node [--experimental-websocket] site_browser.mjs SITE EXPORT.json DEVTOOLS_WS_URL
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL, fileURLToPath } from 'node:url';
import { checkSitePages } from './site_pages.mjs';

const [siteArgument, exportFile, browserUrl] = process.argv.slice(2);
const site = path.resolve(siteArgument);
const exported = JSON.parse(fs.readFileSync(exportFile, 'utf8'));
const failures = [];
const fail = (message) => failures.push(message);

// Node 20's WebSocket (behind --experimental-websocket) when there is one; else a small client
// of the protocol's text frames over a plain socket, which is all the DevTools need.
async function connect(url) {
  if (typeof WebSocket === 'function') {
    const ws = new WebSocket(url);
    await new Promise((resolve, reject) => {
      ws.onopen = resolve;
      ws.onerror = () => reject(new Error('cannot reach the browser at ' + url));
    });
    return ws;
  }
  const { default: net } = await import('node:net');
  const { randomBytes } = await import('node:crypto');
  const u = new URL(url);
  const sock = net.connect(Number(u.port), u.hostname);
  const ws = { onmessage: null };
  let buffer = Buffer.alloc(0);
  let open = false;
  let parts = [];
  await new Promise((resolve, reject) => {
    sock.on('error', () => reject(new Error('cannot reach the browser at ' + url)));
    sock.on('connect', () => sock.write(`GET ${u.pathname} HTTP/1.1\r\nHost: ${u.host}\r\n` +
      'Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n' +
      `Sec-WebSocket-Key: ${randomBytes(16).toString('base64')}\r\n\r\n`));
    sock.on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      if (!open) {
        const end = buffer.indexOf('\r\n\r\n');
        if (end < 0) return;
        if (!buffer.subarray(0, end).toString().startsWith('HTTP/1.1 101')) return reject(new Error('no WebSocket'));
        buffer = buffer.subarray(end + 4);
        open = true;
        resolve();
      }
      for (;;) { // the server's frames are not masked
        if (buffer.length < 2) return;
        let length = buffer[1] & 0x7f, at = 2;
        if (length === 126) { if (buffer.length < 4) return; length = buffer.readUInt16BE(2); at = 4; }
        else if (length === 127) { if (buffer.length < 10) return; length = Number(buffer.readBigUInt64BE(2)); at = 10; }
        if (buffer.length < at + length) return;
        const fin = buffer[0] & 0x80, opcode = buffer[0] & 0x0f;
        if (opcode <= 2) parts.push(buffer.subarray(at, at + length));
        buffer = buffer.subarray(at + length);
        if (fin && opcode <= 2 && ws.onmessage) {
          ws.onmessage({ data: Buffer.concat(parts).toString('utf8') });
          parts = [];
        }
      }
    });
  });
  ws.send = (text) => { // a client's frames are masked
    const data = Buffer.from(text, 'utf8');
    const head = data.length < 126 ? Buffer.from([0x81, 0x80 | data.length])
      : data.length < 65536 ? Buffer.from([0x81, 0xfe, data.length >> 8, data.length & 0xff])
      : Buffer.concat([Buffer.from([0x81, 0xff]), (() => { const b = Buffer.alloc(8); b.writeBigUInt64BE(BigInt(data.length)); return b; })()]);
    const mask = randomBytes(4);
    for (let i = 0; i < data.length; i++) data[i] ^= mask[i % 4];
    sock.write(Buffer.concat([head, mask, data]));
  };
  ws.close = () => sock.destroy();
  return ws;
}
const socket = await connect(browserUrl);
let nextId = 1;
const waiting = new Map();
const listeners = [];
socket.onmessage = (event) => {
  const message = JSON.parse(event.data);
  if (message.id && waiting.has(message.id)) {
    const { resolve, reject } = waiting.get(message.id);
    waiting.delete(message.id);
    message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
  } else if (message.method) {
    for (const listen of listeners) listen(message);
  }
};
const send = (method, params = {}, sessionId) =>
  new Promise((resolve, reject) => {
    const id = nextId++;
    waiting.set(id, { resolve, reject });
    socket.send(JSON.stringify({ id, method, params, sessionId }));
  });

// A tab of its own for each of a few pages read at once; a problem is laid to the page the
// tab shows.
async function newTab() {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  const tab = { targetId, sessionId, current: '' };
  tab.send = (method, params) => send(method, params, sessionId);
  listeners.push((m) => {
    if (m.sessionId !== sessionId) return;
    const where = tab.current;
    if (m.method === 'Runtime.exceptionThrown') fail(`${where}: script error ${m.params.exceptionDetails.text}`);
    if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error') fail(`${where}: console error`);
    if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') fail(`${where}: ${m.params.entry.text}`);
    if (m.method === 'Network.requestWillBeSent') {
      const url = m.params.request.url;
      if (!url.startsWith('file://') && !url.startsWith('data:')) fail(`${where}: loads ${url} from outside`);
    }
  });
  for (const domain of ['Page', 'Runtime', 'Log', 'Network']) await tab.send(`${domain}.enable`);
  return tab;
}

async function open(tab, file) {
  tab.current = path.relative(site, file);
  const loaded = new Promise((resolve) => {
    const listen = (m) => {
      if (m.sessionId === tab.sessionId && m.method === 'Page.loadEventFired') {
        listeners.splice(listeners.indexOf(listen), 1);
        resolve();
      }
    };
    listeners.push(listen);
  });
  await tab.send('Page.navigate', { url: pathToFileURL(file).href });
  await loaded;
}

async function evaluate(tab, expression) {
  const { result, exceptionDetails } = await tab.send('Runtime.evaluate', { expression, returnByValue: true });
  if (exceptionDetails) throw new Error(`${tab.current}: ${exceptionDetails.text}`);
  return result.value;
}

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
      caption: t.caption ? t.caption.textContent : '',
      scopes: [...t.querySelectorAll('th')].every((th) => th.getAttribute('scope')),
    };
  }
  const addresses = [...document.querySelectorAll('[href],[src]')].map((e) => e.href || e.src);
  const withoutLinks = [...document.querySelectorAll('p.without a')].map((a) => ({ text: a.textContent, href: a.href }));
  return { title: document.querySelector('h1').textContent, tables, addresses, withoutLinks };
})()`;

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

const tab = await newTab();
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
  });
  // The pitching table holds every player with any pitching figure, in roster order.
  // A figure counts when it is not zero: IP comes as a string in the innings notation ("0.0").
  const nonZero = (v) => (typeof v === 'string' ? v !== '' && Number(v) !== 0 : Boolean(v));
  const pitched = pitching.filter((r) => Object.entries(r).some(([k, v]) => !identity.has(k) && nonZero(v)));
  const tp = p.tables.pitching || { rows: [], headings: [] };
  for (const record of roster.filter((r) => !batting.includes(r))) {
    const link = p.withoutLinks.find((l) => l.text === nameOf(record));
    if (!link) fail(`${current}: ${nameOf(record)}, without a plate appearance, is not named`);
    else checkedPlayers.set(fileURLToPath(link.href), [record, pitching.find((r) => r.number === record.number)]);
  }
  if (tp.rows.length !== pitched.length) fail(`${current}: ${tp.rows.length} pitching rows, ${pitched.length} pitched`);
  pitched.forEach((record, i) => {
    const row = tp.rows[i];
    if (!row || row.cells[0] !== nameOf(record)) return fail(`${current}: pitching row ${i + 1} is not ${nameOf(record)}`);
    compareRow(`${current} ${nameOf(record)} pitching`, tp, row.cells, record);
    figures += tp.headings.filter((h) => h in record && !identity.has(h)).length;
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
async function checkPage(tab, file) {
  await open(tab, file);
  const current = tab.current;
  const p = await evaluate(tab, readPage);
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
    checkedPlayers.delete(file);
  }
}
const queue = allPages.sort().slice();
const tabs = [tab, ...(await Promise.all([1, 2, 3, 4, 5].map(() => newTab())))];
await Promise.all(tabs.map(async (t) => {
  while (queue.length) await checkPage(t, queue.shift());
}));
for (const missing of checkedPlayers.keys()) fail(`${path.relative(site, missing)}: a player page the team page names is missing`);

for (const width of [1280, 390]) {
  await tab.send('Emulation.setDeviceMetricsOverride', { width, height: 900, deviceScaleFactor: 1, mobile: width < 600 });
  await open(tab, path.join(site, 'index.html'));
  const w = await evaluate(tab, '({ scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth })');
  if (w.scroll > w.client) fail(`index.html at ${width} px scrolls sideways: ${w.scroll} > ${w.client}`);
}

const pages = await checkSitePages({ site, league: path.dirname(site), exported, open, evaluate, newTab, send, fail });

for (const t of tabs) await send('Target.closeTarget', { targetId: t.targetId });
socket.close();
console.log(`${allPages.length} pages, ${links} links, ${figures} figures compared with the export; ` +
  `${pages.figures} figures of the standings, results, game, team and player pages against the journals ` +
  `and the export, the score in sight at 390 px on ${pages.games} game pages`);
for (const f of failures.slice(0, 40)) console.log('FAIL ' + f);
process.exit(failures.length ? 1 : 0);
