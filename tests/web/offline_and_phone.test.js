// The page as a phone on a slow network gets it: served compressed with validators, kept for
// offline play by its service worker, a hint to turn a phone held upright, no Exit button.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('http');
const {setUp, Player, launch, WEB_DIR, visitThenGoOffline} = require('./game');
const {serve} = require('./server');

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers}, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({status: res.statusCode, headers: res.headers,
                                   body: Buffer.concat(chunks)}));
    }).on('error', reject);
  });
}

test('served as a static host would: the encoding the browser takes, and validators',
     async () => {
  const server = await serve(WEB_DIR);
  try {
    const cases = [
      {accept: 'gzip, deflate, br', encoding: 'br'},
      {accept: 'gzip', encoding: 'gzip'},
      {accept: '', encoding: undefined},
    ];
    for (const c of cases) {
      const r = await get(server.url + 'fourchambers.data', {'accept-encoding': c.accept});
      assert.equal(r.status, 200);
      assert.equal(r.headers['content-encoding'], c.encoding, `for "${c.accept}"`);
      assert.equal(r.headers.vary, 'Accept-Encoding');
    }
    const first = await get(server.url, {'accept-encoding': 'br'});
    const again = await get(server.url, {'accept-encoding': 'br', 'if-none-match': first.headers.etag});
    assert.equal(again.status, 304, 'asked again, only what changed comes');
    const font = await get(server.url + 'content/fonts/DejaVuSerif.woff2');
    assert.equal(font.headers['content-type'], 'font/woff2');
    assert.ok(font.body.length < 60000, `the font is cut to the game's characters: ${font.body.length}`);
  } finally {
    await server.close();
  }
});

test('after a first visit the page plays with the server gone', async (t) => {
  const server = await serve(WEB_DIR);
  const browser = await launch();
  t.after(() => browser.close());
  const context = await browser.newContext();
  const page = await context.newPage();
  const p = new Player(page, server.url);
  await visitThenGoOffline(page, server);
  assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true);
  await p.click('startbtn');
  await p.waitRootFrame(3);
  // The chambers' packages are kept too.
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  assert.deepEqual(p.errors, []);
});

test('a phone held upright: the stage stays drawn, dimmed under a hint to turn it',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const context = await env.browser.newContext({viewport: {width: 390, height: 844},
                                                deviceScaleFactor: 3, isMobile: true,
                                                hasTouch: true});
  const page = await context.newPage();
  const p = new Player(page, env.server.url, {touch: true});
  await p.open();
  assert.equal(await page.isVisible('#turn'), true);
  assert.equal(await page.isVisible('#fullscreen'), true, 'fullscreen is offered upright too');
  const box = await page.locator('#fullscreen').boundingBox();
  assert.ok(box.width >= 44 && box.height >= 44, `a finger's target: ${box.width}x${box.height}`);
  // How much of the screen is drawn (not black): the stage and the hint.
  const shot = await page.screenshot({type: 'png'});
  const drawn = await page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let lit = 0;
    for (let i = 0; i < px.length; i += 4) if (px[i] + px[i + 1] + px[i + 2] > 24) ++lit;
    return lit / (px.length / 4);
  }, shot.toString('base64'));
  assert.ok(drawn >= 0.4, `drawn: ${(drawn * 100).toFixed(1)} % of the screen`);
  assert.deepEqual(p.errors, []);
});

test('the web page offers no Exit on its title', async (t) => {
  const env = await setUp();
  t.after(env.close);
  const p = new Player(await env.browser.newPage(), env.server.url);
  await p.open();
  assert.equal((await p.query('btnexit')).visible, false);
  assert.equal((await p.query('startbtn')).visible, true);
});
