// Chamber 1 played to its exit in a real browser by clicks where the clips are drawn; the
// chamber done is still there after a reload.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {setUp, Player} = require('./game');
const {playChamber1} = require('./chamber1');

test('chamber 1 is played to its exit by clicks, and stays done after a reload', async (t) => {
  const env = await setUp();
  t.after(env.close);
  const page = await env.browser.newPage({viewport: {width: 1280, height: 720}});
  const p = new Player(page, env.server.url);
  await p.open();
  await p.click('startbtn');
  await playChamber1(p);

  await p.reload();
  assert.equal((await p.saved()).level_ok, 1);
  await p.click('startbtn');
  await p.waitRootFrame(3);
  assert.equal((await p.query('mc_levels/l2')).frame, 2, 'chamber 2 is open');
  await p.click('mc_levels/l2');
  await p.waitRootFrame(11);
  assert.deepEqual(p.errors, []);
});
