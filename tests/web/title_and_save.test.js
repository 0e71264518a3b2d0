// The page in a desktop-sized window: the title is drawn, a click on Start like a person's
// reaches the level select, an item picked up shows in the bar, progress survives a reload,
// and at rest the page schedules nothing.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {setUp, openPage, Player} = require('./game');
const {enterAndPickTheKey} = require('./chamber1');

test('title, start, a pickup into the bar, and the save after a reload', async (t) => {
  const env = await setUp();
  t.after(env.close);
  const page = await env.browser.newPage({viewport: {width: 1280, height: 720}});
  const p = new Player(page, env.server.url);
  await p.open();

  const title = await p.canvasContent();
  assert.ok(title.lit > 0.5 && title.colours > 100, `title drawn: ${JSON.stringify(title)}`);
  // At rest the page has no animation frame and no timer pending: no CPU is spent.
  await p.waitIdle();

  await p.click('startbtn');
  await p.waitRootFrame(3);
  assert.equal((await p.query('mc_levels/l2')).frame, 1, 'chamber 2 is locked');
  await enterAndPickTheKey(p);
  const inBar = await p.query('itemsbar/g1_key1');
  assert.ok(inBar.visible && inBar.bounds[0] > 1180, `the key is in the bar: ${inBar.bounds}`);
  const saved = await p.saved();
  assert.equal(saved.g1_key1_finds, 1);

  await p.reload();
  // The page going away keeps the run with the time spent in the chamber up to then: only
  // that time may have moved on.
  const timeless = (s) => {
    const run = JSON.parse(s.run_state);
    const ms = run.chambers['1'].ms;
    delete run.chambers['1'].ms;
    return [{...s, run_state: run}, ms];
  };
  const [now, msNow] = timeless(await p.saved());
  const [then, msThen] = timeless(saved);
  assert.deepEqual(now, then, 'everything saved is still there');
  assert.ok(msNow >= msThen, `the chamber's time goes on: ${msThen} then ${msNow}`);
  await p.click('startbtn');
  await p.waitRootFrame(3);
  assert.equal((await p.query('mc_levels/l2')).frame, 1, 'chamber 2 is still locked');
  assert.deepEqual(p.errors, []);
  assert.deepEqual(p.warnings, []);
});

test('the canvas is sharp at the pixel ratio and the stage letterboxed in any window',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const page = await env.browser.newPage({viewport: {width: 1000, height: 800},
                                          deviceScaleFactor: 2});
  const p = new Player(page, env.server.url);
  await p.open();
  const size = () => page.evaluate(() => {
    const c = document.getElementById('stage');
    return [c.width, c.height];
  });
  assert.deepEqual(await size(), [2000, 1600]);
  // The 1280x720 stage fills the width, centred between bars.
  const root = await p.query('');
  assert.deepEqual(root.bounds.map(Math.round), [0, 119, 1000, 563]);

  // Resized mid-flight to a very tall and then a tiny window, the game goes on.
  await page.setViewportSize({width: 360, height: 1400});
  await page.waitForFunction(() => document.getElementById('stage').width === 720);
  await p.click('startbtn');
  await p.waitRootFrame(3);
  await page.setViewportSize({width: 40, height: 20});
  await page.waitForFunction(() => document.getElementById('stage').width === 80);
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  assert.deepEqual(p.errors, []);
});

test('the shipped pages open in a new tab; the fullscreen button fills the screen', async (t) => {
  const {context, page, p} = await openPage(t);

  const opened = async (clip) => {
    const [tab] = await Promise.all([context.waitForEvent('page'), p.click(clip)]);
    await tab.waitForLoadState();
    const shown = [new URL(tab.url()).pathname, await tab.title()];
    await tab.close();
    return shown;
  };
  const [about, aboutTitle] = await opened('btnmore1');
  assert.equal(about, '/content/pages/about.html');
  assert.ok(aboutTitle.length > 0, 'the page is there');
  await p.click('startbtn');
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  const [walkthrough] = await opened('itemsbar/wklink');
  assert.equal(walkthrough, '/content/pages/walkthrough.html');

  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await p.click('mg/arrowright');  // the game goes on in fullscreen
  await p.waitView('r2');
  assert.deepEqual(p.errors, []);
});
