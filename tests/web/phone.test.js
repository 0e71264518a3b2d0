// A phone in landscape: touch only, a high pixel ratio. Taps go through the title to a
// pickup, and a double tap on an item in the bar opens the viewer as a double click does.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {devices} = require('playwright-core');
const {setUp, Player} = require('./game');
const {enterAndPickTheKey} = require('./chamber1');

test('taps on a phone: the title, a pickup, and a double tap that opens the viewer',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const phone = devices['Pixel 7 landscape'];
  const context = await env.browser.newContext({...phone});
  const page = await context.newPage();
  const p = new Player(page, env.server.url, {touch: true});
  await p.open();

  // The canvas has a pixel for every device pixel, and the stage fills the screen's height.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('stage');
    return [c.width, c.height];
  });
  assert.deepEqual(canvas, [Math.round(863 * 2.625), Math.round(360 * 2.625)]);
  const stage = (await p.query('')).bounds;
  assert.ok(Math.abs(stage[3] - 360) < 0.5 && Math.abs(stage[0] + stage[2] / 2 - 863 / 2) < 0.5,
            `stage letterboxed in the middle: ${stage}`);

  await p.click('startbtn');
  await p.waitRootFrame(3);
  await enterAndPickTheKey(p);
  assert.equal((await p.saved()).g1_key1_finds, 1);

  assert.equal((await p.query('viewmc')).visible, false);
  await p.doubleClick('itemsbar/g1_key1');
  await page.waitForFunction(() => fcTest.query('viewmc').visible);
  assert.equal((await p.query('viewmc/itemsmc')).label, 'g1_key1');
  assert.deepEqual(p.errors, []);
});
