// A small client of headless Chromium's DevTools protocol, shared by the site's browser test
// and the script that takes the site's screenshots: tabs of their own, a page opened and its
// load waited for, an expression evaluated in it.
import path from 'node:path';
import { pathToFileURL } from 'node:url';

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
// The browser at `browserUrl` (its DevTools WebSocket): `send` a command, `newTab` (each
// with a `send` of its own), `open` a file in a tab and wait for its load, `evaluate` an
// expression there, and `close` the tabs and the connection.
export async function browser(browserUrl) {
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

  // A tab of its own for each of a few pages read at once; `watch(tab, message)` hears every
  // event of the tab, and `tab.current` names the page it shows.
  async function newTab(watch = () => {}) {
    const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const tab = { targetId, sessionId, current: '' };
    tab.send = (method, params) => send(method, params, sessionId);
    listeners.push((m) => {
      if (m.sessionId === sessionId) watch(tab, m);
    });
    for (const domain of ['Page', 'Runtime', 'Log', 'Network']) await tab.send(`${domain}.enable`);
    return tab;
  }

  async function open(tab, file, site = path.dirname(file)) {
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
  const close = async (tabs) => {
    for (const t of tabs) await send('Target.closeTarget', { targetId: t.targetId });
    socket.close();
  };
  return { send, newTab, open, evaluate, close };
}
