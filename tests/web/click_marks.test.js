// What can be clicked, shown on request: Space held on a desktop, the side panel's button
// on a desktop and on a touch phone. The markers sit on what takes the click, follow the
// view, let clicks through to it, and go again.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {devices} = require('playwright-core');
const {setUp, Player, TIMEOUT} = require('./game');

const marks = (p) => p.page.evaluate(() => fcTest.marks());

async function waitMarks(p, shown) {
  await p.page.waitForFunction((s) => (fcTest.marks().length > 0) === s, shown,
                               {timeout: TIMEOUT});
}

// Every marker is on a clip of the chamber's scene that a click reaches now, and the wall's
// arrows and hotspots all have one.
async function expectMarksOnWall(p, hotspots) {
  const shown = await marks(p);
  const targets = shown.map((m) => m.target);
  for (const m of shown) {
    assert.ok(m.target.startsWith('mg/'), `${m.target} is in the view`);
    assert.ok((await p.query(m.target)).click, `${m.target} takes a click`);
  }
  for (const spot of ['mg/arrowleft', 'mg/arrowright', ...hotspots])
    assert.ok(targets.includes(spot), `${spot} is marked: ${targets}`);
  assert.equal((await p.query('clickmarks/marksbtn')).frame, 2, 'the button is lit');
}

// A click (or tap) on a marker reaches what it marks: the right arrow turns the wall.
async function clickTheMarkerOf(p, target) {
  const m = (await marks(p)).find((x) => x.target === target);
  assert.ok(m, `${target} has a marker`);
  if (p.touch)
    await p.page.touchscreen.tap(m.at[0], m.at[1]);
  else
    await p.page.mouse.click(m.at[0], m.at[1]);
}

async function enterChamber1(p) {
  await p.open();
  await p.click('startbtn');
  await p.waitRootFrame(3);
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  assert.deepEqual(await marks(p), [], 'nothing is marked unasked');
}

test('a desktop: Space held marks what can be clicked, the button shows it for a while',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const page = await env.browser.newPage({viewport: {width: 1280, height: 720}});
  const p = new Player(page, env.server.url);
  await enterChamber1(p);

  await page.keyboard.down(' ');
  await waitMarks(p, true);
  await expectMarksOnWall(p, ['mg/r1stone', 'mg/r1frame']);
  await clickTheMarkerOf(p, 'mg/arrowright');
  await p.waitView('r2');
  await expectMarksOnWall(p, ['mg/r2dun']);
  await page.keyboard.up(' ');
  await waitMarks(p, false);
  assert.equal((await p.query('clickmarks/marksbtn')).frame, 1);

  await p.click('clickmarks/marksbtn');
  await waitMarks(p, true);
  await expectMarksOnWall(p, ['mg/r2dun']);
  await waitMarks(p, false);  // by themselves, after two seconds
  assert.deepEqual(p.errors, []);
  assert.deepEqual(p.warnings, []);
});

test('a phone: a tap on the button shows what can be tapped, and taps go on working',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const context = await env.browser.newContext({...devices['Pixel 7 landscape']});
  const page = await context.newPage();
  const p = new Player(page, env.server.url, {touch: true});
  await enterChamber1(p);

  // The button takes the room left of the link buttons, below the bar.
  const button = (await p.query('clickmarks/marksbtn')).bounds;
  assert.ok(button[2] >= 30 && button[3] >= 30, `a target for a finger: ${button}`);

  await p.click('clickmarks/marksbtn');
  await waitMarks(p, true);
  await expectMarksOnWall(p, ['mg/r1stone', 'mg/r1frame']);
  await clickTheMarkerOf(p, 'mg/arrowright');
  await p.waitView('r2');
  await waitMarks(p, false);
  assert.deepEqual(p.errors, []);
});
