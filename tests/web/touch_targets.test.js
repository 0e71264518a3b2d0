// A phone of 844 x 390 CSS px in landscape, touch only, at pixel ratio 3: every control takes
// taps 20 CSS px off its middle, taps between two controls reach neither, and the popup's
// text reads at 14 CSS px or more. The bar lays its slots out in pages for a finger there,
// with the page and zoom buttons under them and the links in the menu; a mouse on a desktop
// keeps the bar as it was.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {openPage} = require('./game');
const {enterAndPickTheKey, pick, wall, open} = require('./chamber1');

const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, hasTouch: true,
               isMobile: true};

test('a phone: controls take taps a finger width off their middle, and the popup reads',
     async (t) => {
  const {page, p} = await openPage(t, PHONE, {touch: true});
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

// The middle of a clip's bounds, in page pixels.
async function middleOf(p, clip) {
  const b = (await p.query(clip)).bounds;
  return [b[0] + b[2] / 2, b[1] + b[3] / 2];
}

// The clip paths that taps `r` CSS px off the clip's middle reach, right, left, down, up.
async function tapsAround(p, clip, r) {
  const [x, y] = await middleOf(p, clip);
  const out = [];
  for (const [dx, dy] of [[r, 0], [-r, 0], [0, r], [0, -r]])
    out.push(await p.page.evaluate(([a, b]) => fcTest.targetAt(a, b), [x + dx, y + dy]));
  return out;
}

test('a phone: the bar in pages of slots, its page and zoom buttons, the marks button and ' +
     'the menu\'s links take taps a finger width off their middle', async (t) => {
  const {context, page, p} = await openPage(t, PHONE, {touch: true});
  await p.click('startbtn');
  await p.waitRootFrame(3);
  await enterAndPickTheKey(p);
  const key = 'itemsbar/g1_key1';
  const size = async (clip) => (await p.query(clip)).bounds.slice(2);
  for (const clip of [key, 'itemsbar/pagebtn', 'clickmarks/marksbtn']) {
    const [w, h] = await size(clip);
    assert.ok(w >= 44 && h >= 44, `${clip} takes taps over ${w} x ${h} CSS px`);
    assert.deepEqual(await tapsAround(p, clip, 20), [clip, clip, clip, clip], clip);
  }

  // A tap 20 px under the key's middle selects it; the zoom button in its own cell opens
  // the viewer on it from a tap 20 px off its middle.
  const [kx, ky] = await middleOf(p, key);
  await page.touchscreen.tap(kx, ky + 20);
  await page.waitForFunction(() => fcTest.query('itemsbar/zoomin').visible);
  const [zw, zh] = await size('itemsbar/zoomin');
  assert.ok(zw >= 44 && zh >= 44, `the zoom button takes taps over ${zw} x ${zh} CSS px`);
  assert.deepEqual(await tapsAround(p, 'itemsbar/zoomin', 20), Array(4).fill('itemsbar/zoomin'));
  const [zx, zy] = await middleOf(p, 'itemsbar/zoomin');
  await page.touchscreen.tap(zx + 20, zy);
  await page.waitForFunction(() => fcTest.query('viewmc').visible);
  assert.equal((await p.query('viewmc/itemsmc')).label, 'g1_key1');
  await p.click('viewmc/closebtn');
  await page.waitForFunction(() => !fcTest.query('viewmc').visible);

  // The page button shows the second page (no key there) and, after the third, the first.
  for (const shown of [false, false, true]) {
    await p.click('itemsbar/pagebtn');
    await page.waitForFunction((s) => fcTest.query('itemsbar/g1_key1').visible === s, shown);
  }

  // The links are in the menu, apart: between them a tap reaches nothing.
  assert.equal((await p.query('itemsbar/wklink')).visible, false);
  await p.click('menubtn');
  await page.waitForFunction(() => fcTest.query('menumc').visible);
  for (const clip of ['menumc/logourl', 'menumc/wklink']) {
    const [w, h] = await size(clip);
    assert.ok(w >= 44 && h >= 44, `${clip} takes taps over ${w} x ${h} CSS px`);
    assert.deepEqual(await tapsAround(p, clip, 20), [clip, clip, clip, clip], clip);
  }
  const [hx, hy] = await middleOf(p, 'menumc/logourl');
  const [wx, wy] = await middleOf(p, 'menumc/wklink');
  assert.equal(await page.evaluate(([a, b]) => fcTest.targetAt(a, b), [(hx + wx) / 2, (hy + wy) / 2]),
               '');
  const [tab] = await Promise.all([context.waitForEvent('page'), p.click('menumc/wklink')]);
  await tab.waitForLoadState();
  assert.equal(new URL(tab.url()).pathname, '/content/pages/walkthrough.html');
  await tab.close();
  assert.deepEqual(p.errors, []);
});

test('a desktop mouse: the bar, its zoom button and its links stay as they were', async (t) => {
  const {page, p} = await openPage(t);
  await p.click('startbtn');
  await p.waitRootFrame(3);
  await enterAndPickTheKey(p);
  // The key takes clicks over its picture of 52.8 px in the first of twelve slots; what a
  // finger reaches on a phone, 37 stage units (here px) under its middle, is the second
  // slot, empty.
  const key = (await p.query('itemsbar/g1_key1')).bounds;
  assert.deepEqual(key.map((v) => Math.round(v * 10) / 10), [1204, 8, 52.8, 52.8]);
  const [kx, ky] = await middleOf(p, 'itemsbar/g1_key1');
  assert.equal(await page.evaluate(([a, b]) => fcTest.targetAt(a, b), [kx, ky + 37]), '');
  await p.click('itemsbar/g1_key1');
  const zoom = (await p.query('itemsbar/zoomin')).bounds;
  assert.ok(zoom[2] < 20 && zoom[0] < key[0] + 10 && zoom[1] > key[1] + 30,
            `the zoom button is on the selected item: ${zoom}`);
  assert.equal((await p.query('itemsbar/pagebtn')).visible, false);
  for (const clip of ['itemsbar/logourl', 'itemsbar/wklink', 'clickmarks/marksbtn'])
    assert.ok((await p.query(clip)).click, `${clip} takes clicks`);
  assert.deepEqual(p.errors, []);
});
