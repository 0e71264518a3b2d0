// Shared pieces of the browser tests: Debian's chromium driven by Playwright, the page served
// from the web build folder, and a player that clicks (or taps) where a named clip is drawn,
// waiting for conditions, never for a time.
'use strict';
const path = require('path');
const {chromium} = require('playwright-core');
const {serve} = require('./server');

const WEB_DIR = process.env.FC_WEB_DIR || path.join(__dirname, '..', '..', 'build-web', 'web');
const CHROMIUM = process.env.FC_CHROMIUM || '/usr/bin/chromium';
const TIMEOUT = 15000;

async function launch() {
  return chromium.launch({
    executablePath: CHROMIUM,
    // Root (CI) needs no sandbox; the software renderer keeps runs alike on every machine.
    args: ['--no-sandbox', '--use-gl=swiftshader', '--mute-audio'],
  });
}

// One browser and one server for a test file.
async function setUp() {
  const [server, browser] = await Promise.all([serve(WEB_DIR), launch()]);
  return {server, browser, close: () => Promise.all([browser.close(), server.close()])};
}

// One browser and server for a test, a context made with `contextOptions`, and a player that
// has opened the page and sees its first frame.
async function openPage(t, contextOptions = {viewport: {width: 1280, height: 720}},
                        playerOptions = {}) {
  const env = await setUp();
  t.after(env.close);
  const context = await env.browser.newContext(contextOptions);
  const page = await context.newPage();
  const p = new Player(page, env.server.url, playerOptions);
  await p.open();
  return {env, context, page, p};
}

class Player {
  constructor(page, url, {touch = false} = {}) {
    this.page = page;
    this.url = url;
    this.touch = touch;
    this.warnings = [];
    this.errors = [];
    page.on('console', (m) => {
      if (m.type() === 'warning' || m.type() === 'error') this.warnings.push(m.text());
    });
    page.on('pageerror', (e) => this.errors.push(e.message));
  }

  // Loads the page in test mode and waits for the first drawn frame.
  async open() {
    await this.page.goto(this.url + '?test');
    await this.page.waitForFunction(() => window.fcTest && fcTest.framesDrawn() > 0, null,
                                    {timeout: TIMEOUT});
  }

  async reload() {
    await this.page.reload();
    await this.page.waitForFunction(() => window.fcTest && fcTest.framesDrawn() > 0, null,
                                    {timeout: TIMEOUT});
  }

  query(clip) {
    return this.page.evaluate((p) => fcTest.query(p), clip);
  }

  // Waits until a click would reach the clip; resolves to the page point to click.
  async waitClickable(clip) {
    const handle = await this.page.waitForFunction((p) => {
      const q = fcTest.query(p);
      return q.found && q.click && !q.inputBlocked ? q.click : null;
    }, clip, {timeout: TIMEOUT}).catch(async () => {
      throw new Error(`${clip} is not clickable (view ${await this.view()})`);
    });
    return handle.jsonValue();
  }

  // Clicks (or taps) where the clip is drawn, like a person, once a click would reach it.
  async click(clip) {
    const [x, y] = await this.waitClickable(clip);
    if (this.touch)
      await this.page.touchscreen.tap(x, y);
    else
      await this.page.mouse.click(x, y);
  }

  async clicks(clip, n) {
    for (let i = 0; i < n; i++) await this.click(clip);
  }

  // Two clicks (taps) in a row at one point, with nothing waited for between them.
  async doubleClick(clip) {
    const [x, y] = await this.waitClickable(clip);
    for (let i = 0; i < 2; i++) {
      if (this.touch)
        await this.page.touchscreen.tap(x, y);
      else
        await this.page.mouse.click(x, y);
    }
  }

  // The frame label of the level scene ("mg" for chamber 1), or "".
  async view(scene = 'mg') {
    const q = await this.query(scene);
    return q.found ? q.label : '';
  }

  async waitView(label, scene = 'mg') {
    await this.page.waitForFunction(([s, l]) => {
      const q = fcTest.query(s);
      return q.found && q.label === l;
    }, [scene, label], {timeout: TIMEOUT}).catch(async () => {
      throw new Error(`view ${label} expected, ${await this.view(scene)} shown`);
    });
  }

  async waitRootFrame(frame) {
    await this.page.waitForFunction((f) => fcTest.query('').frame === f, frame,
                                    {timeout: TIMEOUT});
  }

  // What the save store holds in local storage, as the game wrote it.
  async saved() {
    const text = await this.page.evaluate(() => localStorage.getItem('mylocalsave'));
    return text === null ? null : JSON.parse(text);
  }

  // Waits until the page has nothing scheduled: no animation frame, no timer.
  async waitIdle() {
    await this.page.waitForFunction(() => fcTest.idle(), null, {timeout: TIMEOUT});
  }

  // Share of sampled canvas pixels that are not black, and the number of distinct colours:
  // a drawn screen has plenty of both.
  canvasContent() {
    return this.page.evaluate(() => {
      const c = document.getElementById('stage');
      const copy = document.createElement('canvas');
      copy.width = 160;
      copy.height = 90;
      const g = copy.getContext('2d');
      g.drawImage(c, 0, 0, 160, 90);
      const d = g.getImageData(0, 0, 160, 90).data;
      const colours = new Set();
      let lit = 0;
      for (let i = 0; i < d.length; i += 4) {
        colours.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
        if (d[i] + d[i + 1] + d[i + 2] > 30) lit++;
      }
      return {lit: lit / (d.length / 4), colours: colours.size};
    });
  }
}

// A first visit that installs the service worker (once every file of the build is in its
// cache), then a reload with the server gone: the page comes from that cache alone.
async function visitThenGoOffline(page, server) {
  const drawn = () => window.fcTest && fcTest.framesDrawn() > 0;
  await page.goto(server.url + '?test&sw');
  await page.waitForFunction(drawn, null, {timeout: TIMEOUT});
  await page.evaluate(() => navigator.serviceWorker.ready);
  await server.close();
  await page.reload();
  await page.waitForFunction(drawn, null, {timeout: TIMEOUT});
}

module.exports = {setUp, openPage, launch, Player, TIMEOUT, WEB_DIR, visitThenGoOffline};
