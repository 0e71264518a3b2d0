// What the browser may refuse or break: local storage damaged, missing or full, sound files
// that do not load, an audio context that is blocked, a tab hidden during a timed check.
// Each time the game goes on, says what it could not do once on the console, and loses
// nothing already saved.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {setUp, Player} = require('./game');
const {enterAndPickTheKey, pick, wall, open, down} = require('./chamber1');

let env;
test.before(async () => {
  env = await setUp();
});
test.after(() => env.close());

async function player(t, initScript, arg) {
  const context = await env.browser.newContext({viewport: {width: 1280, height: 720}});
  t.after(() => context.close());
  if (initScript) await context.addInitScript(initScript, arg);
  const p = new Player(await context.newPage(), env.server.url);
  return p;
}

// Into chamber 1 and a pickup: several writes to the store, music, the pickup sound.
async function playALittle(p) {
  await p.click('startbtn');
  await enterAndPickTheKey(p);
  await down(p);
}

const said = (p, pattern) => p.warnings.filter((w) => pattern.test(w));

test('local storage that is damaged, missing or full', async (t) => {
  const cases = [
    {
      name: 'a damaged save is kept aside and play starts from a fresh store',
      init: () => {
        if (!sessionStorage.getItem('seeded')) {
          sessionStorage.setItem('seeded', '1');
          localStorage.setItem('mylocalsave', '{"level_ok": 1, broken');
        }
      },
      warning: /damaged; kept as mylocalsave\.bad-/,
      check: async (p) => {
        const aside = await p.page.evaluate(() => Object.keys(localStorage)
                                              .filter((k) => k.startsWith('mylocalsave.bad-'))
                                              .map((k) => localStorage.getItem(k)));
        assert.deepEqual(aside, ['{"level_ok": 1, broken']);
        assert.equal((await p.saved()).g1_key1_finds, 1, 'the fresh store is written');
      },
    },
    {
      name: 'a save over 1 MiB, the desktop file\'s limit too, is kept aside unread',
      init: () => {
        if (!sessionStorage.getItem('seeded')) {
          sessionStorage.setItem('seeded', '1');
          localStorage.setItem('mylocalsave',
                               JSON.stringify({level_ok: 3, pad: 'x'.repeat(1100 * 1024)}));
        }
      },
      warning: /larger than 1 MiB; kept as mylocalsave\.bad-/,
      check: async (p) => {
        const saved = await p.saved();
        assert.equal(saved.level_ok, undefined, 'nothing of it was read');
        assert.equal(saved.g1_key1_finds, 1, 'the fresh store is written');
      },
    },
    {
      name: 'no local storage at all (private mode, disabled by the user)',
      init: () => {
        Object.defineProperty(window, 'localStorage', {
          get() {
            throw new DOMException('storage is disabled', 'SecurityError');
          },
        });
      },
      warning: /no local storage \(SecurityError\)/,
      check: async () => {},
    },
    {
      name: 'a full quota: what was saved before stays as it was',
      init: () => {
        localStorage.setItem('mylocalsave', '{"level_ok": 1, "g1room": "r3"}');
        Storage.prototype.setItem = () => {
          throw new DOMException('the quota is full', 'QuotaExceededError');
        };
      },
      warning: /cannot write to local storage \(QuotaExceededError\)/,
      check: async (p) => {
        assert.deepEqual(await p.saved(), {level_ok: 1, g1room: 'r3'});
      },
    },
  ];
  for (const c of cases) {
    await t.test(c.name, async (t) => {
      const p = await player(t, c.init);
      await p.open();
      await playALittle(p);
      assert.equal(said(p, c.warning).length, 1, `said once: ${p.warnings.join(' | ')}`);
      assert.equal(said(p, /save:/).length, 1, 'nothing else about the store');
      assert.deepEqual(p.errors, []);
      await c.check(p);
    });
  }
});

test('sound that cannot be had: files that fail, no Web Audio, a blocked context',
     async (t) => {
  const cases = [
    {
      name: 'every sound file fails to load',
      route: true,
      warning: /sound: cannot read bgm1\.ogg .* it stays silent/,
    },
    {
      name: 'the browser has no Web Audio',
      init: () => {
        window.AudioContext = window.webkitAudioContext = function () {
          throw new Error('not here');
        };
      },
      warning: /sound: no Web Audio/,
    },
    {
      name: 'the browser refuses to let sound out',
      init: () => {
        AudioContext.prototype.resume = () => Promise.reject(new Error('blocked'));
      },
      warning: /sound: the browser keeps sound off/,
    },
  ];
  for (const c of cases) {
    await t.test(c.name, async (t) => {
      const p = await player(t, c.init);
      if (c.route) await p.page.route('**/content/sound/**', (r) => r.fulfill({status: 404}));
      await p.open();
      await playALittle(p);
      await p.page.waitForFunction(() => fcTest.idle());
      assert.equal(said(p, c.warning).length, 1, `said once: ${p.warnings.join(' | ')}`);
      assert.deepEqual(p.errors, []);
      assert.equal((await p.saved()).g1_key1_finds, 1);
    });
  }
});

test('a tab hidden during a timed check: the music pauses, the check goes on', async (t) => {
  const p = await player(t, () => {
    // Lets the test hide and show the page as switching tabs does.
    let hidden = false;
    Object.defineProperty(document, 'hidden', {get: () => hidden});
    Object.defineProperty(document, 'visibilityState', {get: () => hidden ? 'hidden' : 'visible'});
    window.setHidden = (h) => {
      hidden = h;
      document.dispatchEvent(new Event('visibilitychange'));
    };
  });
  await p.open();
  await p.click('startbtn');
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  await p.page.waitForFunction(() => fcTest.audioState() === 'running');
  await wall(p, 'r4');
  await open(p, 'r4gui', 'r4gui');
  for (const b of [1, 5, 7, 8, 9, 10, 12, 16]) await p.click('mg/g1r4gui/btn' + b);
  await p.page.evaluate(() => setHidden(true));
  await p.page.waitForFunction(() => fcTest.audioState() === 'suspended');
  // The check that follows the pattern runs on while the tab is away.
  await p.waitClickable('mg/g1r4gui/ct/g1_shizi');
  await p.page.evaluate(() => setHidden(false));
  await p.page.waitForFunction(() => fcTest.audioState() === 'running');
  await pick(p, 'mg/g1r4gui/ct/g1_shizi');
  assert.deepEqual(p.errors, []);
});
