// Progress inside a chamber survives a reload: the key and the cross taken in chamber 1 are
// back in the bar in their slots, the cabinet's buttons are still solved, and the chamber
// opens on the close-up it was left on.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {setUp, Player} = require('./game');
const {enterAndPickTheKey, pick, wall, open, down} = require('./chamber1');

test('the key and the cross taken in chamber 1 are back after a reload', async (t) => {
  const env = await setUp();
  t.after(env.close);
  const page = await env.browser.newPage({viewport: {width: 1280, height: 720}});
  const p = new Player(page, env.server.url);
  await p.open();
  await p.click('startbtn');
  await p.waitRootFrame(3);
  await enterAndPickTheKey(p);
  await down(p);
  await down(p);
  await wall(p, 'r4');
  await open(p, 'r4gui', 'r4gui');
  for (const b of [1, 5, 7, 8, 9, 10, 12, 16]) await p.click('mg/g1r4gui/btn' + b);
  await pick(p, 'mg/g1r4gui/ct/g1_shizi');
  const bar = async () => [await p.query('itemsbar/g1_key1'), await p.query('itemsbar/g1_shizi')];
  const before = await bar();
  const run = JSON.parse((await p.saved()).run_state);
  assert.equal(run.chambers['1'].fields.g1r4gui_op, 1, 'the buttons are kept solved');

  await p.reload();
  await p.click('startbtn');
  await p.waitRootFrame(3);
  await p.click('mc_levels/l1');
  await p.waitView('r4gui');
  const after = await bar();
  for (const [i, item] of ['g1_key1', 'g1_shizi'].entries()) {
    assert.ok(after[i].visible, `${item} is in the bar`);
    assert.deepEqual(after[i].bounds, before[i].bounds, `${item} is in its slot`);
  }
  assert.ok((await p.query('mg/g1r4gui/ct')).visible, 'the cabinet stays open');
  const key = await p.query('mg/R2guitop2/g1_key1');
  assert.ok(!key.found || !key.visible, 'the key is not back in the cupboard');
  assert.deepEqual(p.errors, []);
  assert.deepEqual(p.warnings, []);
});
