// The hint button at a chamber's start, on a desktop with a mouse and on a phone by touch:
// the first press shows where to look, the second what to do there.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {devices} = require('playwright-core');
const {setUp, Player} = require('./game');

const cases = [
  {name: 'a desktop with a mouse', context: {viewport: {width: 1280, height: 720}}, touch: false},
  {name: 'a phone by touch', context: devices['Pixel 7 landscape'], touch: true},
];

// The popup's text once it shows one that differs from `before`.
async function nextMessage(p, before) {
  const handle = await p.page.waitForFunction((b) => {
    const popup = fcTest.query('msgmc');
    const q = fcTest.query('msgmc/msg/msgtxt');
    return popup.visible && q.text && q.text !== b ? q.text : null;
  }, before, {timeout: 15000});
  return handle.jsonValue();
}

for (const c of cases) {
  test(`the hint button on ${c.name}: where to look, then what to do`, async (t) => {
    const env = await setUp();
    t.after(env.close);
    const context = await env.browser.newContext(c.context);
    const page = await context.newPage();
    const p = new Player(page, env.server.url, {touch: c.touch});
    await p.open();
    await p.click('startbtn');
    await p.waitRootFrame(3);
    await p.click('mc_levels/l1');
    await p.waitRootFrame(10);

    await p.click('hintbtn');
    const first = await nextMessage(p, '');
    assert.match(first, /^Look closely at /);
    await p.click('hintbtn');
    const second = await nextMessage(p, first);
    assert.doesNotMatch(second, /^Look closely at /);
    assert.deepEqual(p.errors, []);
  });
}
