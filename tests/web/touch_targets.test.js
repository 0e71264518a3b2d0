// A phone of 844 x 390 CSS px in landscape, touch only, at pixel ratio 3: every control takes
// taps 20 CSS px off its middle, taps between two controls reach neither, and the popup's
// text reads at 14 CSS px or more.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {setUp, Player} = require('./game');

const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, hasTouch: true,
               isMobile: true};

test('a phone: controls take taps a finger width off their middle, and the popup reads',
     async (t) => {
  const env = await setUp();
  t.after(env.close);
  const context = await env.browser.newContext(PHONE);
  const page = await context.newPage();
  const p = new Player(page, env.server.url, {touch: true});
  await p.open();
  await p.click('startbtn');
  await p.waitRootFrame(3);
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  const targetAt = (x, y) => page.evaluate(([a, b]) => fcTest.targetAt(a, b), [x, y]);
  const middle = async (clip) => {
    const b = (await p.query(clip)).bounds;
    return [b[0] + b[2] / 2, b[1] + b[3] / 2];
  };

  const offCentre = async (clip) => {
    const [x, y] = await middle(clip);
    for (const [dx, dy] of [[20, 0], [-20, 0], [0, 20], [0, -20]])
      assert.equal(await targetAt(x + dx, y + dy), clip, `${clip} at ${dx},${dy}`);
  };
  for (const clip of ['mg/arrowleft', 'mg/arrowright', 'menubtn', 'hintbtn'])
    await offCentre(clip);
  await p.click('mg/r1stone');  // a close-up: the down arrow shows
  await p.waitView('r1stone');
  await offCentre('mg/arrowdown');
  await p.click('mg/arrowdown');
  await p.waitView('r1');

  // Between two controls, where the view has nothing: neither takes the tap.
  const [gx, gy] = await middle('menubtn');
  const [lx, ly] = await middle('mg/arrowleft');
  assert.equal(await targetAt((gx + lx) / 2, (gy + ly) / 2), '');

  // A real tap 20 px off the right arrow's middle turns to the next wall.
  const [rx, ry] = await middle('mg/arrowright');
  await page.touchscreen.tap(rx - 20, ry + 20);
  await p.waitView('r2');

  // A tap on the hint button says where to look, in text of at least 14 CSS px.
  await p.click('hintbtn');
  await page.waitForFunction(() => fcTest.query('msgmc').visible &&
                                   fcTest.query('msgmc/msg/msgtxt').text !== '');
  const text = await p.query('msgmc/msg/msgtxt');
  assert.ok(text.textPx >= 14, `the popup's text is ${text.textPx} CSS px`);
  assert.deepEqual(p.errors, []);
});
