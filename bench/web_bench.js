// The web page's benchmark in headless chromium: page load to the first drawn title frame,
// on this machine's loopback and on DevTools' "Fast 3G" profile (cache off), and an offline
// start from the service worker; the bytes downloaded before the title (raw and
// gzip-compressed) and behind it, the first chamber's pictures in on Fast 3G, CPU at rest
// over 10 s, and the JS heap and wasm memory after walking ten views. Figures only, never a
// pass/fail gate.
// Usage: node bench/web_bench.js WEB_DIR   (bench/run_web_bench.sh builds and runs it)
'use strict';
const path = require('path');
const fs = require('fs');
const zlib = require('zlib');
const modules = path.join(__dirname, '..', 'tests', 'web');
const {setUp, launch, Player, visitThenGoOffline} = require(path.join(modules, 'game'));
const {serve} = require(path.join(modules, 'server'));

const dir = path.resolve(process.argv[2] || path.join(__dirname, '..', 'build-web', 'web'));
process.env.FC_WEB_DIR = dir;
const RUNS = 5;
const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
const mb = (n) => (n / 1048576).toFixed(2) + ' MiB';

function kindOf(url) {
  const ext = path.extname(new URL(url).pathname);
  if (ext === '.wasm') return 'wasm';
  if (ext === '.js' || ext === '.html') return 'script and page';
  return 'content';  // the data package, fonts, sounds
}

function walkFiles(d) {
  return fs.readdirSync(d, {withFileTypes: true}).flatMap((e) => {
    const p = path.join(d, e.name);
    return e.isDirectory() ? walkFiles(p) : [p];
  });
}

// Waits until every chamber's package has come in (or failed).
function waitChambers(page) {
  return page.waitForFunction(() => Object.values(fcTest.chambers())
                                        .every((c) => c.state === 'arrived' || c.state === 'failed'),
                              null, {timeout: 120000});
}

// The addresses the page asked for before its first title frame.
function beforeTitle(page) {
  return page.evaluate(() => {
    const first = performance.getEntriesByName('fc-first-frame')[0].startTime;
    return [location.href].concat(performance.getEntriesByType('resource')
                                      .filter((e) => e.startTime < first).map((e) => e.name));
  });
}

async function main() {
  const env = await setUp();
  try {
    // --- load to the first title frame, and what that load downloads
    const firsts = [];
    let fetched = null;
    for (let i = 0; i < RUNS; i++) {
      const context = await env.browser.newContext({viewport: {width: 1280, height: 720}});
      const page = await context.newPage();
      const bodies = [];
      page.on('response', (r) => bodies.push(r.body().then((b) => [r.url(), b], () => null)));
      const p = new Player(page, env.server.url);
      await p.open();
      firsts.push(await page.evaluate(
          () => performance.getEntriesByName('fc-first-frame')[0].startTime));
      if (!fetched) {
        await p.waitIdle();
        await waitChambers(page);
        const before = new Set(await beforeTitle(page));
        fetched = (await Promise.all(bodies)).filter(Boolean)
                      .map(([url, body]) => [url, body, before.has(url)]);
      }
      await context.close();
    }
    console.log(`== load to the first drawn title frame (${RUNS} fresh loads, no cache)`);
    console.log(`median ${median(firsts).toFixed(0)} ms  (runs: ${firsts.map(Math.round).join(', ')} ms)`);

    console.log('== bytes downloaded to show the title (raw / gzip)');
    const byKind = {};
    let behind = [0, 0];
    for (const [url, body, early] of fetched) {
      if (!early) {
        behind = [behind[0] + body.length, behind[1] + zlib.gzipSync(body).length];
        continue;
      }
      const k = kindOf(url);
      byKind[k] = byKind[k] || [0, 0];
      byKind[k][0] += body.length;
      byKind[k][1] += zlib.gzipSync(body).length;
    }
    let raw = 0, gz = 0;
    for (const [k, [r, g]] of Object.entries(byKind)) {
      console.log(`${k.padEnd(16)} ${kb(r).padStart(9)} / ${kb(g).padStart(9)}`);
      raw += r;
      gz += g;
    }
    console.log(`${'total'.padEnd(16)} ${kb(raw).padStart(9)} / ${kb(gz).padStart(9)}`);
    console.log(`${'behind the title'.padEnd(16)} ${kb(behind[0]).padStart(9)} / ${kb(behind[1]).padStart(9)}  (the chambers' packages, fetched once it shows)`);
    let all = 0, allGz = 0;
    for (const f of walkFiles(dir)) {
      if (f.endsWith('.br') || f.endsWith('.gz')) continue;  // the precompressed twins
      const b = fs.readFileSync(f);
      all += b.length;
      allGz += zlib.gzipSync(b).length;
    }
    console.log(`the whole page, every file a full play can fetch: ${mb(all)} / ${mb(allGz)}`);

    // --- DevTools' Fast 3G profile, cache off: 562.5 ms round trip, 180,000 B/s down
    const slow = [];
    const chamberIn = [];
    let slowBytes = 0, slowEarly = [];
    for (let i = 0; i < 3; i++) {
      const context = await env.browser.newContext({viewport: {width: 844, height: 390}});
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375});
      let bytes = 0;
      cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
      await page.goto(env.server.url + '?test');
      await page.waitForFunction(() => window.fcTest && fcTest.framesDrawn() > 0, null,
                                 {timeout: 120000});
      slow.push(await page.evaluate(
          () => performance.getEntriesByName('fc-first-frame')[0].startTime));
      slowEarly = await page.evaluate(() => {
        const first = performance.getEntriesByName('fc-first-frame')[0].startTime;
        return [performance.getEntriesByType('navigation')[0]]
            .concat(performance.getEntriesByType('resource').filter((e) => e.startTime < first))
            .map((e) => [new URL(e.name).pathname, e.transferSize]);
      });
      const likely = await page.evaluate(() => Module._fc_likely_chamber());
      await page.waitForFunction((n) => fcTest.chambers()[n].state === 'arrived', likely,
                                 {timeout: 120000});
      chamberIn.push(await page.evaluate(() => performance.now()));
      slowBytes = bytes;
      await context.close();
    }
    console.log('== load to the first drawn title frame on Fast 3G, cache off (3 loads)');
    const early = slowEarly.reduce((n, [, b]) => n + b, 0);
    console.log(`median ${median(slow).toFixed(0)} ms  (runs: ${slow.map(Math.round).join(', ')} ms); ${kb(early)} over the wire before it, ${kb(slowBytes)} with the first chamber's package`);
    console.log(`fetched before it: ${slowEarly.map(([u, b]) => `${u} ${kb(b)}`).join(', ')}`);
    console.log(`the first chamber's pictures in after: median ${median(chamberIn).toFixed(0)} ms  (runs: ${chamberIn.map(Math.round).join(', ')} ms)`);

    // --- an offline start: a first visit installs the service worker, the server goes away
    {
      const server = await serve(dir);
      const browser = await launch();
      const context = await browser.newContext({viewport: {width: 1280, height: 720}});
      const page = await context.newPage();
      await visitThenGoOffline(page, server);
      const t = await page.evaluate(
          () => performance.getEntriesByName('fc-first-frame')[0].startTime);
      console.log('== an offline start (the server gone, the service worker serves the page)');
      console.log(`${t.toFixed(0)} ms to the first drawn title frame`);
      await browser.close();
    }

    // --- CPU at rest, then memory after ten views
    const context = await env.browser.newContext({viewport: {width: 1280, height: 720}});
    const page = await context.newPage();
    const p = new Player(page, env.server.url);
    await p.open();
    await waitChambers(page);  // at rest: the packages behind the title are in
    await p.waitIdle();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const busy = async () => {
      const m = (await cdp.send('Performance.getMetrics')).metrics;
      return m.find((x) => x.name === 'TaskDuration').value;
    };
    const frames0 = await page.evaluate(() => fcTest.framesDrawn());
    const t0 = Date.now(), b0 = await busy();
    await new Promise((r) => setTimeout(r, 10000));  // the measurement itself is 10 s of rest
    const b1 = await busy(), t1 = Date.now();
    const frames1 = await page.evaluate(() => fcTest.framesDrawn());
    console.log('== CPU at rest on the title over 10 s (renderer main thread busy time)');
    console.log(`${(100 * (b1 - b0) / ((t1 - t0) / 1000)).toFixed(2)} %  (${((b1 - b0) * 1000).toFixed(1)} ms busy, ${frames1 - frames0} frames drawn)`);

    await p.click('startbtn');
    await p.click('mc_levels/l1');
    await p.waitView('r1');
    const views = [];
    // Each step waits for the view it leads to (a level's clock ticks every second, so a
    // level view is never wholly idle).
    // Also timed: from the click to the first frame of the new view drawn with all its
    // pictures (first visits: each picture is read and rasterised then).
    const times = [];
    const go = async (clip) => {
      const before = await p.view();
      const [t, f] = await page.evaluate(() => [performance.now(), fcTest.framesDrawn()]);
      await p.click(clip);
      await page.waitForFunction(([b, f0]) => fcTest.query('mg').label !== b &&
                                     fcTest.framesDrawn() > f0, [before, f]);
      times.push(await page.evaluate((t0) => performance.now() - t0, t));
      views.push(await p.view());
    };
    for (let i = 0; i < 4; i++) await go('mg/arrowright');          // r2 r3 r4 r1
    await go('mg/r1stone');
    await go('mg/arrowdown');
    await go('mg/arrowleft');                                         // r4
    await go('mg/r4gui');
    await go('mg/arrowdown');
    await go('mg/arrowleft');                                         // r3
    await cdp.send('HeapProfiler.collectGarbage');
    const heap = await cdp.send('Runtime.getHeapUsage');
    const mem = await page.evaluate(() => fcTest.memory());
    console.log(`== memory after walking ten views (${views.join(' ')})`);
    console.log(`click to the new view drawn: median ${median(times).toFixed(0)} ms, slowest ${Math.max(...times).toFixed(0)} ms`);
    console.log(`JS heap used ${mb(heap.usedSize)} of ${mb(heap.totalSize)}; wasm memory ${mb(mem.wasm)}; pictures rasterised ${mb(mem.rasters)}`);
    await context.close();
    await phoneMemory(env);
  } finally {
    await env.close();
  }
}

// A phone at pixel ratio 3 (844 x 390 CSS px, touch) walks every wall of chamber 1 and every
// view one tap away from a wall: the most picture memory the page holds after any view.
async function phoneMemory(env) {
  const context = await env.browser.newContext(
      {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  const page = await context.newPage();
  const p = new Player(page, env.server.url, {touch: true});
  await p.open();
  await p.click('startbtn');
  await p.click('mc_levels/l1');
  await p.waitView('r1');
  let most = 0;
  const seen = new Set();
  const measure = async () => {
    // A level's clock ticks every second, so frames keep coming: two more once it is drawn.
    const f = await page.evaluate(() => fcTest.framesDrawn());
    await page.waitForFunction((f0) => fcTest.framesDrawn() > f0 + 1, f);
    most = Math.max(most, (await page.evaluate(() => fcTest.memory())).rasters);
    seen.add(await p.view());
  };
  for (let wall = 0; wall < 4; wall++) {
    const here = await p.view();
    await measure();
    const spots = await marksOf(p);
    for (const spot of spots) {
      if (/arrow/.test(spot)) continue;
      await p.click(spot).catch(() => {});
      if ((await p.view()) === here) continue;
      await measure();
      if ((await p.query('mg/arrowdown')).click) await p.click('mg/arrowdown');
      await p.waitView(here);
    }
    await p.click('mg/arrowright');
    await page.waitForFunction((b) => fcTest.query('mg').label !== b, here);
  }
  console.log(`== picture memory on a phone at pixel ratio 3 (844 x 390), ${seen.size} views of chamber 1`);
  console.log(`most pictures rasterised after any view: ${mb(most)} (${[...seen].join(' ')})`);
  await context.close();
}

// The view's hotspots, by path, as the marks of what can be clicked name them.
async function marksOf(p) {
  await p.page.keyboard.down(' ');
  await p.page.waitForFunction(() => fcTest.marks().length > 0);
  const targets = (await p.page.evaluate(() => fcTest.marks())).map((m) => m.target);
  await p.page.keyboard.up(' ');
  await p.page.waitForFunction(() => fcTest.marks().length === 0);
  return targets;
}

if (require.main === module) {
  main().catch((e) => {
    console.error(e);
    process.exit(1);
  });
}
module.exports = {phoneMemory};
