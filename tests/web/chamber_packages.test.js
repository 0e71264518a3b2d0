// The title comes from a small start-up package and each chamber's pictures from a package of
// their own behind it: what comes before the title, which package comes first, the wait
// screen of a chamber chosen before its pictures, a package that fails, with a retry, and
// when the service worker starts fetching the whole build.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {setUp, Player, TIMEOUT, WEB_DIR} = require('./game');

const PACKAGE = /\/chamber(\d+)\.data$/;
// What the title may need before it shows: the loader, the wasm, the start-up package, the
// fonts, and the page's icon and manifest.
const START_UP = /^\/(fourchambers\.(js|wasm|data)|icon-\d+\.png|manifest\.webmanifest|content\/fonts\/[^/]+\.woff2)$/;

// Holds every chamber package the page asks for until released.
async function holdPackages(page) {
  let release;
  const released = new Promise((r) => { release = r; });
  await page.route(PACKAGE, async (route) => {
    await released;
    await route.continue().catch(() => {});  // the page may be gone by then
  });
  return release;
}

function allArrived(page) {
  return page.waitForFunction(
      () => Object.values(fcTest.chambers()).every((c) => c.state === 'arrived'), null,
      {timeout: TIMEOUT});
}

test('before the title only the start-up files come; the chambers\' pictures come behind it',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const page = await env.browser.newPage({viewport: {width: 1280, height: 720}});
  const release = await holdPackages(page);
  const p = new Player(page, env.server.url);
  await p.open();
  await p.waitIdle();
  assert.ok((await p.canvasContent()).colours > 8, 'the title is drawn');

  const chambers = await page.evaluate(() => fcTest.chambers());
  assert.deepEqual(Object.keys(chambers), ['1', '2', '3', '4']);
  const packed = new Set(Object.values(chambers).flatMap((c) => c.files));
  const read = await page.evaluate(() => fcTest.picturesRead());
  assert.ok(read.length > 0);
  for (const picture of read)
    assert.ok(!packed.has(picture.replace(/^\/content\//, '')), `${picture} is drawn by the title`);
  // Not in the file system yet: the chambers' pictures, exactly.
  const missing = await page.evaluate(() => fcTest.artMismatches());
  assert.deepEqual(missing.filter((m) => m.file !== null), []);
  assert.deepEqual(new Set(missing.map((m) => `art/${m.id}.svg`)), packed);

  release();
  await allArrived(page);
  assert.deepEqual(await page.evaluate(() => fcTest.artMismatches()), [],
                   'every picture is in, with the size the index of sizes gives it');
  const fetched = await page.evaluate(() => {
    const first = performance.getEntriesByName('fc-first-frame')[0].startTime;
    return performance.getEntriesByType('resource').map(
        (e) => ({path: new URL(e.name).pathname, early: e.startTime < first}));
  });
  const early = fetched.filter((f) => f.early).map((f) => f.path);
  assert.ok(early.includes('/fourchambers.data'), early.join(' '));
  for (const f of early) assert.match(f, START_UP, 'fetched before the title');
  const packages = fetched.filter((f) => PACKAGE.test(f.path));
  assert.equal(packages.length, 4);
  for (const f of packages) assert.equal(f.early, false, `${f.path} comes behind the title`);
  assert.deepEqual(p.warnings, []);
  assert.deepEqual(p.errors, []);
});

test('the chamber the player most likely enters first, the highest open one, comes first',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  for (const c of [{levelOk: null, order: [1, 2, 3, 4]},
                   {levelOk: 2, order: [3, 4, 1, 2]},
                   {levelOk: 4, order: [4, 1, 2, 3]}]) {
    const context = await env.browser.newContext();
    if (c.levelOk) {
      await context.addInitScript(
          (n) => localStorage.setItem('mylocalsave', JSON.stringify({level_ok: n})), c.levelOk);
    }
    const page = await context.newPage();
    const asked = [];
    page.on('request', (r) => {
      const m = PACKAGE.exec(new URL(r.url()).pathname);
      if (m) asked.push(Number(m[1]));
    });
    const p = new Player(page, env.server.url);
    await p.open();
    await allArrived(page);
    assert.deepEqual(asked, c.order, `with level_ok ${c.levelOk}`);
    await context.close();
  }
});

test('a chamber chosen before its pictures came shows the wait screen, then the chamber',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const page = await env.browser.newPage({viewport: {width: 1280, height: 720}});
  const release = await holdPackages(page);
  const p = new Player(page, env.server.url);
  await p.open();
  await p.click('startbtn');
  await p.click('mc_levels/l1');
  await p.waitRootFrame(4);
  assert.equal((await p.query('chamberwait/coming')).visible, true);
  assert.equal((await p.query('chamberwait/failed')).visible, false);
  assert.equal((await p.query('mg')).found, false, 'no view of the chamber without its pictures');
  // Back to the level select and in again, the package still on its way.
  await p.click('chamberwait/backbtn');
  await p.waitRootFrame(3);
  await p.click('mc_levels/l1');
  await p.waitRootFrame(4);
  release();
  await p.waitView('r1');
  await p.waitIdle();
  assert.ok((await p.canvasContent()).colours > 8, 'the chamber is drawn');
  assert.deepEqual(p.warnings, []);
  assert.deepEqual(p.errors, []);
});

test('a chamber package that fails gives the retry screen, and a retry that works',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const whole = fs.readFileSync(path.join(WEB_DIR, 'chamber1.data'));
  const damaged = Buffer.from(whole);
  damaged[damaged.length >> 1] ^= 0xff;
  const cases = [
    {name: 'not found', reply: {status: 404, body: 'not found'}, says: 'HTTP 404'},
    {name: 'cut short', reply: {body: whole.subarray(0, whole.length >> 1)}, says: 'cut short'},
    {name: 'damaged', reply: {body: damaged}, says: 'checksum'},
    {name: 'another build\'s, longer', reply: {body: Buffer.concat([whole, whole.subarray(0, 9)])},
     says: 'larger than'},
  ];
  for (const c of cases) {
    const page = await env.browser.newPage({viewport: {width: 1280, height: 720}});
    let broken = true;
    await page.route(/\/chamber1\.data$/,
                     (route) => (broken ? route.fulfill(c.reply) : route.continue()));
    const p = new Player(page, env.server.url);
    await p.open();
    await p.click('startbtn');
    await p.click('mc_levels/l1');
    await p.waitClickable('chamberwait/failed/retrybtn');
    assert.equal((await p.query('')).frame, 4, `${c.name}: never in the chamber without pictures`);
    assert.equal((await p.query('chamberwait/coming')).visible, false, c.name);
    assert.ok(p.warnings.some((w) => w.includes('chamber 1') && w.includes(c.says)),
              `${c.name}: ${p.warnings.join(' | ')}`);
    broken = false;
    await p.click('chamberwait/failed/retrybtn');
    await p.waitView('r1');
    assert.deepEqual(await page.evaluate(() => fcTest.artMismatches()
                                             .filter((m) => m.id.startsWith('level1/'))), [],
                     c.name);
    assert.deepEqual(p.errors, [], c.name);
    await page.close();
  }
});

test('the service worker starts keeping the build only once the title and a chamber are in',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const context = await env.browser.newContext();
  const page = await context.newPage();
  const release = await holdPackages(page);
  await page.goto(env.server.url + '?test&sw');
  await page.waitForFunction(() => window.fcTest && fcTest.framesDrawn() > 0, null,
                             {timeout: TIMEOUT});
  const registered = () => page.evaluate(
      async () => (await navigator.serviceWorker.getRegistrations()).length);
  assert.equal(await registered(), 0, 'nothing shares the network with the first package');
  release();
  await page.evaluate(() => navigator.serviceWorker.ready);
  assert.equal(await registered(), 1);
  await context.close();
});
