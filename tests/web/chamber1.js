// Chamber 1 from the level select to its exit door, by clicks where the clips are drawn, in
// the order of the walkthrough page.
'use strict';
const assert = require('node:assert/strict');

async function wall(p, label) {
  for (let i = 0; i < 4 && (await p.view()) !== label; i++) await p.click('mg/arrowright');
  await p.waitView(label);
}
async function open(p, hotspot, closeUp) {
  await p.click('mg/' + hotspot);
  await p.waitView(closeUp);
}
const down = (p) => p.click('mg/arrowdown');
// Picks an item up and waits until it has landed in the bar.
async function pick(p, clip) {
  await p.click(clip);
  await p.waitClickable('itemsbar/' + clip.split('/').pop());
}
async function select(p, item) {
  await p.click('itemsbar/' + item);
}
async function use(p, item, spot) {
  await select(p, item);
  await p.click(spot);
}
async function combine(p, viewed, other, picture) {
  await p.doubleClick('itemsbar/' + viewed);
  await p.waitClickable('viewmc/itemsmc/' + picture);  // the viewer is open
  await select(p, other);
  await p.click('viewmc/itemsmc/' + picture);
  await p.click('viewmc/closebtn');
}

const steps = [
  async function buttons(p) {
    await wall(p, 'r4');
    await open(p, 'r4gui', 'r4gui');
    for (const b of [1, 5, 7, 8, 9, 10, 12, 16]) await p.click('mg/g1r4gui/btn' + b);
    await pick(p, 'mg/g1r4gui/ct/g1_shizi');
    await down(p);
  },
  async function stone(p) {
    await wall(p, 'r1');
    await open(p, 'r1stone', 'r1stone');
    await use(p, 'g1_shizi', 'mg/g1r1stone/sz/area1');
    const turns = [5, 1, 2, 4];
    for (let d = 0; d < 4; d++) await p.clicks('mg/g1r1stone/scr/s' + (d + 1), turns[d]);
    await pick(p, 'mg/g1r1stone/ct/g1_huaniu');
    await down(p);
  },
  async function sliders(p) {
    await wall(p, 'r3');
    await open(p, 'r33j', 'r33jiao');
    await use(p, 'g1_huaniu', 'mg/g1r33jiao/area1');
    await p.clicks('mg/g1r33jiao/h1', 1);
    await p.clicks('mg/g1r33jiao/h2', 3);
    await p.clicks('mg/g1r33jiao/h3', 3);
    await pick(p, 'mg/g1r33jiao/ct/g1_wuqi');
    await down(p);
  },
  async function weaponWall(p) {
    await wall(p, 'r4');
    await open(p, 'r4wb', 'r4wb');
    await use(p, 'g1_wuqi', 'mg/g1r4wb/area1');
    await p.click('mg/g1r4wb/wq');
    await pick(p, 'mg/g1r4wb/g1_pick');
    await down(p);
  },
  async function vent(p) {
    await wall(p, 'r4');
    await open(p, 'r4tf', 'r4tf');
    await use(p, 'g1_pick', 'mg/mctongfenggaimv/area1');
    await pick(p, 'mg/mctongfenggaimv/g1_handle');
    await down(p);
  },
  async function gatherKeyWheelStick(p) {
    await wall(p, 'r2');
    await open(p, 'r2guitop', 'r2guitop');
    await open(p, 'to_guitop', 'r2guitop2');
    await pick(p, 'mg/R2guitop2/g1_key1');
    await down(p);
    await down(p);
    await open(p, 'r2tongs', 'r2tongs');
    await p.clicks('mg/mc_r2_tongs/area1', 5);
    await pick(p, 'mg/mc_r2_tongs/g1_salun');
    await down(p);
    await open(p, 'r2guib', 'r2guib');
    await p.click('mg/r2gui/guice');
    await p.waitView('r2guice');
    await pick(p, 'mg/r2guice/g1_stick');
    await down(p);
    await down(p);
  },
  async function polishKey(p) {
    await combine(p, 'g1_salun', 'g1_key1', 'g1_salun');
  },
  async function box(p) {
    await wall(p, 'r3');
    await open(p, 'r3box', 'r3box');
    await use(p, 'g1_key1', 'mg/g1_r3box/lock');
    await pick(p, 'mg/g1_r3box/g1_bangtou');
    await down(p);
  },
  async function warhammer(p) {
    await combine(p, 'g1_stick', 'g1_bangtou', 'stick');
  },
  async function shield(p) {
    await wall(p, 'r2');
    await open(p, 'r2dun', 'r2dun');
    await use(p, 'g1_stick', 'mg/g1r2dun/dun');
    await pick(p, 'mg/g1r2dun/g1_arrow');
    await down(p);
  },
  async function frame(p) {
    await wall(p, 'r1');
    await open(p, 'r1frame', 'r1frame');
    await use(p, 'g1_arrow', 'mg/g1r1frame/area1');
    for (const b of [4, 1, 3, 2]) await p.click('mg/g1r1frame/btn' + b);
    await pick(p, 'mg/g1r1frame/r1frameop/g1_metalpiece');
    await down(p);
  },
  async function press(p) {
    await wall(p, 'r2');
    await open(p, 'r2metal', 'r2metal');
    await use(p, 'g1_metalpiece', 'mg/g1r2metal/area1');
    await use(p, 'g1_handle', 'mg/g1r2metal/area2');
    await p.click('mg/g1r2metal/handle');
    await pick(p, 'mg/g1r2metal/g1_metalpiece2');
    await down(p);
  },
  async function window(p) {
    await wall(p, 'r2');
    await open(p, 'r2win', 'r2win');
    await use(p, 'g1_metalpiece2', 'mg/g1rtopwin/area1');
    await p.click('mg/g1rtopwin/area2');
    await p.click('mg/g1rtopwin/area3');
    await p.click('mg/g1rtopwin/area4');
    await p.waitView('r2top2');
    await pick(p, 'mg/g1r2top2/g1_bricks');
    await down(p);
    await down(p);
  },
  async function arrows(p) {
    await wall(p, 'r3');
    await open(p, 'r3gui', 'r3gui');
    await p.click('mg/g1r3gui/area1');
    await p.waitView('r3guitop');
    await p.clicks('mg/r3guitop/arr1', 1);
    await p.clicks('mg/r3guitop/arr2', 2);
    await p.clicks('mg/r3guitop/arr3', 1);
    await p.waitView('r3gui');
    await pick(p, 'mg/g1r3gui/g1_wood');
    await down(p);
  },
  async function door(p) {
    await wall(p, 'r1');
    await open(p, 'r1frontdoor', 'r1frontdoor');
    await use(p, 'g1_bricks', 'mg/g1r1doorfront/area1');
    await use(p, 'g1_wood', 'mg/g1r1doorfront/area2');
    await p.click('mg/g1r1doorfront/area3');
    await p.waitView('doorin');
    await p.click('mg/g1rdoorin/brick/area1');
    await pick(p, 'mg/g1rdoorin/brick/g1_doorkey');
    await use(p, 'g1_doorkey', 'mg/g1rdoorin/lockarea');
    await p.click('mg/g1rdoorin/doorop');
  },
];

// Plays chamber 1 from the level select screen to the frame of chamber 2.
async function playChamber1(p) {
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  for (const step of steps) {
    try {
      await step(p);
    } catch (e) {
      e.message = `${step.name}: ${e.message}`;
      throw e;
    }
  }
  await p.waitRootFrame(11);  // the level banner of chamber 2
  const saved = await p.saved();
  assert.equal(saved.level_ok, 1, 'chamber 1 is recorded as done');
}

// From the level select into chamber 1, and the key from the top of the cupboard into the bar.
async function enterAndPickTheKey(p) {
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  await wall(p, 'r2');
  await open(p, 'r2guitop', 'r2guitop');
  await open(p, 'to_guitop', 'r2guitop2');
  await pick(p, 'mg/R2guitop2/g1_key1');
}

module.exports = {playChamber1, enterAndPickTheKey, pick, wall, open, down};
