// Takes the screenshots of a published site that the documentation shows: the index, a team
// page (and its game log), a game page, a player page and the results page (where the site has
// one), each at a desktop's width (1280 x 1000) and a phone's (390 x 844), and a team page on a
// phone in the dark scheme, as PNG files.
//
// node [--experimental-websocket] site_screenshots.mjs SITE OUT_FOLDER DEVTOOLS_WS_URL
import fs from 'node:fs';
import path from 'node:path';
import { browser } from './devtools.mjs';

const [siteArgument, out, browserUrl] = process.argv.slice(2);
const site = path.resolve(siteArgument);
const firstOf = (folder) => path.join(folder, fs.readdirSync(path.join(site, folder)).sort()[0]);
const pages = [
  ['index', 'index.html'],
  ['team', firstOf('teams')],
  ['game', firstOf('games')],
  ['player', firstOf('players')],
  ['results', 'results.html'],
  ['players', 'players.html'],
];
const { newTab, open, evaluate, close } = await browser(browserUrl);
const tab = await newTab();
const taken = [];
for (const [width, height, suffix] of [[1280, 1000, ''], [390, 844, '-390']]) {
  await tab.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: width < 600 });
  for (const [name, page] of pages) {
    const file = path.join(site, page);
    if (!fs.existsSync(file)) {
      console.log(`no ${page} in this site: no picture of it`);
      continue;
    }
    await open(tab, file, site);
    const { data } = await tab.send('Page.captureScreenshot', { format: 'png' });
    const picture = path.join(out, `site-${name}${suffix}.png`);
    fs.writeFileSync(picture, Buffer.from(data, 'base64'));
    taken.push(`${path.basename(picture)} (${page})`);
  }
  // The team page again, scrolled to its game log, which lies below the first screen.
  await open(tab, path.join(site, firstOf('teams')), site);
  await evaluate(tab, `document.getElementById('games').parentElement.previousElementSibling.scrollIntoView()`);
  const { data } = await tab.send('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(path.join(out, `site-team-log${suffix}.png`), Buffer.from(data, 'base64'));
  taken.push(`site-team-log${suffix}.png (${firstOf('teams')}, its game log)`);
}
await tab.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: 'dark' }] });
await open(tab, path.join(site, firstOf('teams')), site);
const { data } = await tab.send('Page.captureScreenshot', { format: 'png' });
fs.writeFileSync(path.join(out, 'site-team-dark-390.png'), Buffer.from(data, 'base64'));
taken.push(`site-team-dark-390.png (${firstOf('teams')}, dark)`);
await close([tab]);
console.log(taken.join('\n'));
