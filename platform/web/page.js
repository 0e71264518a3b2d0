// The page side of the web build: the canvas (pictures rasterised by the browser, texts in
// the game's fonts), pointer input, the frame loop, the chambers' packages, Web Audio,
// localStorage and links. The build puts this file in front of the module's script; the
// module reaches it as FC.
var FC = (function () {
  'use strict';
  var fc = {};
  var MAX_SIDE = 8192;               // largest canvas side in pixels
  // Bytes of rasterised pictures kept, least recently used dropped first: seven walls of a
  // phone at pixel ratio 3 (9 MB each), well under what a phone's browser grants a page.
  var RASTER_BUDGET = 64 << 20;
  var LINE_HEIGHT = 1.164;           // the fonts' line spacing, in ems
  var ASCENT = 0.928;                // the fonts' ascent, in ems

  var canvas = null, ctx = null, statusLine = null;
  var dpr = 1, outW = 0, outH = 0;
  var booted = false, rafPending = false, timer = 0;
  var said = {};

  fc.framesDrawn = 0;

  // Says a thing the game could not do, once.
  function warnOnce(message) {
    if (said[message]) return;
    said[message] = true;
    console.warn(message);
  }
  fc.warnOnce = warnOnce;

  fc.cString = function (s) {
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  };

  // ------------------------------------------------------------------ the frame loop
  // A frame is asked for only when something changed or is due: at rest nothing runs.
  function wake() {
    if (!booted || rafPending) return;
    rafPending = true;
    requestAnimationFrame(onFrame);
  }
  fc.wake = wake;

  function onFrame() {
    rafPending = false;
    if (timer) {
      clearTimeout(timer);
      timer = 0;
    }
    plan(Module._fc_frame(performance.now()));
  }

  function plan(wait) {
    if (wait < 0) return;
    if (wait <= 12) {
      wake();
      return;
    }
    if (timer) clearTimeout(timer);
    timer = setTimeout(function () {
      timer = 0;
      wake();
    }, wait - 6);
  }

  function invalidate() {
    if (!booted) return;
    Module._fc_invalidate();
    wake();
  }

  // Whether the loop has nothing scheduled (for the page's test mode and benchmark).
  fc.idle = function () {
    return booted && !rafPending && !timer;
  };

  // ------------------------------------------------------------------ canvas size
  function sizeCanvas() {
    dpr = window.devicePixelRatio || 1;
    var cssW = Math.max(0, window.innerWidth), cssH = Math.max(0, window.innerHeight);
    var w = Math.round(cssW * dpr), h = Math.round(cssH * dpr);
    var k = Math.min(1, MAX_SIDE / Math.max(w, h, 1));
    w = Math.floor(w * k);
    h = Math.floor(h * k);
    if (w === outW && h === outH && canvas.width === w) return;
    outW = w;
    outH = h;
    canvas.width = w;
    canvas.height = h;
    if (booted) {
      Module._fc_resize(w, h);
      wake();
    }
  }

  // Canvas pixels per CSS pixel (the pixel ratio, less where the canvas was capped).
  function pixelsPerCss() {
    var r = canvas.getBoundingClientRect();
    return r.width > 0 ? canvas.width / r.width : dpr;
  }

  function toCanvas(e) {
    var r = canvas.getBoundingClientRect();
    var k = pixelsPerCss();
    return [(e.clientX - r.left) * k, (e.clientY - r.top) * k];
  }

  // ------------------------------------------------------------------ pictures
  var pictures = new Map();  // path -> {state: 'loading' | 'ready' | 'failed', img, wanted}
  var rasters = new Map();   // "path WxH" -> canvas, least recently used first
  var rasterBytes = 0;

  function picture(path) {
    var p = pictures.get(path);
    if (p) return p;
    p = {state: 'loading', img: null, wanted: false};
    pictures.set(path, p);
    var done = function (ok, why) {
      p.state = ok ? 'ready' : 'failed';
      if (!ok) warnOnce('picture ' + path + ' is not drawn: ' + why);
      if (p.wanted) invalidate();
    };
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      done(false, 'cannot be read');
      return p;
    }
    // Loaded, not decoded: the browser rasterises the picture when it is drawn at a size.
    var url = URL.createObjectURL(new Blob([bytes], {type: 'image/svg+xml'}));
    var img = new Image();
    img.onload = function () {
      URL.revokeObjectURL(url);
      p.img = img;
      done(true);
    };
    img.onerror = function () {
      URL.revokeObjectURL(url);
      done(false, 'the browser cannot read it as a picture');
    };
    img.src = url;
    return p;
  }

  function raster(path, w, h) {
    var key = path + ' ' + w + 'x' + h;
    var r = rasters.get(key);
    if (r) {
      rasters.delete(key);
      rasters.set(key, r);
      return r;
    }
    var p = picture(path);
    if (p.state !== 'ready') return null;
    r = document.createElement('canvas');
    r.width = w;
    r.height = h;
    var g = r.getContext('2d');
    g.imageSmoothingQuality = 'high';
    g.drawImage(p.img, 0, 0, w, h);
    rasters.set(key, r);
    rasterBytes += w * h * 4;
    // Least recently used first; what this frame draws was touched last and stays.
    var it = rasters.keys();
    while (rasterBytes > RASTER_BUDGET && rasters.size > 1) {
      var oldest = it.next().value;
      var o = rasters.get(oldest);
      rasterBytes -= o.width * o.height * 4;
      o.width = o.height = 0;
      rasters.delete(oldest);
    }
    return r;
  }

  fc.pictureReady = function (path, w, h) {
    var p = picture(path);
    if (p.state === 'loading') {
      p.wanted = true;
      return false;
    }
    if (p.state === 'ready') raster(path, w, h);
    return true;
  };

  fc.beginFrame = function (w, h, x, y, sw, sh) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, w, h);
    ctx.restore();
    ctx.save();
    ctx.beginPath();
    ctx.rect(Math.floor(x), Math.floor(y), Math.ceil(sw), Math.ceil(sh));
    ctx.clip();
    fc.framesDrawn++;
    if (fc.framesDrawn === 1) {
      performance.mark('fc-first-frame');
      // The title is up: the chambers' pictures come behind it.
      setTimeout(fetchChambersInBackground, 0);
      if (statusLine) statusLine.hidden = true;
      var bar = document.getElementById('progress');
      if (bar) bar.hidden = true;
    }
  };

  fc.drawPicture = function (path, w, h, m, alpha) {
    var r = raster(path, w, h);
    if (!r) return;
    ctx.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    ctx.globalAlpha = alpha;
    ctx.drawImage(r, 0, 0);
  };

  // ------------------------------------------------------------------ fonts and texts
  var fonts = new Map();  // file -> {state, family}

  function font(file) {
    var f = fonts.get(file);
    if (f) return f;
    f = {state: 'loading', family: 'fc-' + file.replace(/\W/g, '-')};
    fonts.set(file, f);
    // The page ships each font cut down to the game's characters, as WOFF2.
    var served = file.replace(/\.ttf$/i, '.woff2');
    var face = new FontFace(f.family, 'url(content/fonts/' + encodeURIComponent(served) + ')');
    face.load().then(function (loaded) {
      document.fonts.add(loaded);
      f.state = 'ready';
      invalidate();
    }, function (e) {
      warnOnce('text: cannot load font ' + file + ' (' + e + ') — its texts use the browser\'s own');
      f.state = 'failed';
      f.family = /sans/i.test(file) ? 'sans-serif' : 'serif';
      invalidate();
    });
    return f;
  }

  fc.fontReady = function (file) {
    return font(file).state !== 'loading';
  };

  function wrap(text, width) {
    var lines = [];
    text.split('\n').forEach(function (para) {
      var words = para.split(' ');
      var line = '';
      for (var i = 0; i < words.length; i++) {
        var next = line === '' ? words[i] : line + ' ' + words[i];
        if (line !== '' && ctx.measureText(next).width > width) {
          lines.push(line);
          line = words[i];
        } else {
          line = next;
        }
      }
      lines.push(line);
    });
    return lines;
  }

  fc.drawText = function (file, px, color, align, boxW, boxH, text, m, alpha) {
    var f = font(file);
    ctx.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    ctx.globalAlpha = alpha;
    ctx.font = px + 'px "' + f.family + '"';
    ctx.fillStyle = '#' + ('000000' + color.toString(16)).slice(-6);
    ctx.textBaseline = 'alphabetic';
    var lines = wrap(text, boxW);
    var lineH = Math.round(px * LINE_HEIGHT);
    var y = Math.round((boxH - lines.length * lineH) / 2 + px * ASCENT);
    lines.forEach(function (line) {
      var w = ctx.measureText(line).width;
      var x = align === 1 ? (boxW - w) / 2 : align === 2 ? boxW - w : 0;
      ctx.fillText(line, Math.round(x), y);
      y += lineH;
    });
  };

  // ------------------------------------------------------------------ the chambers' packages
  // Each chamber's pictures come in a package of their own, listed in the start-up package:
  // fetched one after another once the title shows, the chamber the player most likely enters
  // first leading, or at once when the game wants one. A package's files go into the file
  // system only once all of it has come and its size and CRC-32 are right.
  var PACKAGE_LIST = '/content/chamber_packages.json';
  var chambers = new Map();  // chamber -> {info, state: 'waiting' | 'coming' | 'arrived' | 'failed', got}
  var chamberQueue = [];

  function readPackageList() {
    var list = [];
    try {
      list = JSON.parse(new TextDecoder().decode(FS.readFile(PACKAGE_LIST))).chambers;
    } catch (e) {
      warnOnce('chambers: no list of their packages (' + e + ') — only the start-up pictures');
    }
    list.forEach(function (info) {
      chambers.set(info.chamber, {info: info, state: 'waiting', got: 0});
    });
  }

  var CRC_TABLE = (function () {
    var t = new Uint32Array(256);
    for (var i = 0; i < 256; i++) {
      var c = i;
      for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      t[i] = c >>> 0;
    }
    return t;
  })();

  function crc32(bytes) {
    var c = 0xFFFFFFFF;
    for (var i = 0; i < bytes.length; i++) c = CRC_TABLE[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  function chamberChanged() {
    if (!booted) return;
    Module._fc_chamber_art_changed(performance.now());
    wake();
  }

  // The body of a package as it comes, counted for the wait screen's bar; never more than
  // the package's size.
  function readPackage(response, c) {
    var size = c.info.size;
    if (!response.body || !response.body.getReader)
      return response.arrayBuffer().then(function (b) { return new Uint8Array(b); });
    var reader = response.body.getReader(), parts = [], got = 0;
    function pump() {
      return reader.read().then(function (step) {
        if (step.done) {
          var all = new Uint8Array(got), at = 0;
          parts.forEach(function (p) {
            all.set(p, at);
            at += p.length;
          });
          return all;
        }
        got += step.value.length;
        if (got > size) {
          reader.cancel().catch(function () {});
          throw new Error('larger than its ' + size + ' bytes');
        }
        parts.push(step.value);
        c.got = got;
        chamberChanged();
        return pump();
      });
    }
    return pump();
  }

  function installPackage(info, bytes) {
    info.files.forEach(function (f) {
      var path = '/content/' + f[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(f[1], f[2]));
    });
  }

  function fetchChamber(n) {
    var c = chambers.get(n);
    if (!c || c.state === 'coming' || c.state === 'arrived') return;
    c.state = 'coming';
    c.got = 0;
    chamberChanged();
    fetch(c.info.file).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return readPackage(r, c);
    }).then(function (bytes) {
      if (bytes.length !== c.info.size)
        throw new Error('cut short: ' + bytes.length + ' of ' + c.info.size + ' bytes');
      if (crc32(bytes) !== c.info.crc32) throw new Error('damaged: its checksum is wrong');
      installPackage(c.info, bytes);
      c.state = 'arrived';
    }).catch(function (e) {
      c.state = 'failed';
      console.warn('chambers: the pictures of chamber ' + n + ' did not come (' +
                   (e && e.message || e) + ')');
    }).then(function () {
      chamberChanged();
      keepForOfflineOnce();
      fetchNextChamber();
    });
  }

  var offlineAsked = false;
  function keepForOfflineOnce() {
    if (offlineAsked) return;
    offlineAsked = true;
    keepForOffline();
  }

  // In the background one package at a time, so that the first one comes soonest.
  function fetchNextChamber() {
    var busy = false;
    chambers.forEach(function (c) { busy = busy || c.state === 'coming'; });
    while (!busy && chamberQueue.length) {
      var n = chamberQueue.shift();
      if (chambers.get(n).state === 'waiting') {
        fetchChamber(n);
        return;
      }
    }
  }

  // The likely chamber first, then the ones after it (the way on), then those before it.
  function fetchChambersInBackground() {
    var first = Module._fc_likely_chamber();
    var all = Array.from(chambers.keys()).sort(function (a, b) { return a - b; });
    chamberQueue = all.filter(function (n) { return n >= first; })
                      .concat(all.filter(function (n) { return n < first; }));
    if (!all.length) keepForOfflineOnce();
    fetchNextChamber();
  }

  // For the game: 1 arrived, 0 coming, -1 failed, and the share received. A chamber without a
  // package has all its pictures in the start-up package.
  fc.chamberStatus = function (n) {
    var c = chambers.get(n);
    if (!c || c.state === 'arrived') return {state: 1, done: 1};
    return {state: c.state === 'failed' ? -1 : 0, done: c.info.size > 0 ? c.got / c.info.size : 0};
  };

  fc.wantChamber = function (n) {
    fetchChamber(n);
  };

  // ------------------------------------------------------------------ sound
  // Browsers let sound out only after a gesture: the context is resumed on the first tap.
  var audio = null, audioBroken = false, unlocked = false;
  var sounds = new Map();  // name -> Promise of an AudioBuffer, or of null when it failed
  var music = {token: 0, source: null, startedAt: 0};
  var musicToken = 0;
  var effect = null;

  function audioContext() {
    if (audio || audioBroken) return audio;
    try {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      audio = new Ctx();
    } catch (e) {
      audioBroken = true;
      warnOnce('sound: no Web Audio in this browser (' + e + ') — the game runs silent');
    }
    return audio;
  }

  function unlockAudio() {
    var a = audioContext();
    if (!a || unlocked) return;
    unlocked = true;
    if (document.hidden) return;
    a.resume().catch(function (e) {
      warnOnce('sound: the browser keeps sound off (' + e + ') — the game runs silent');
    });
  }

  function sound(name) {
    var s = sounds.get(name);
    if (s) return s;
    var a = audioContext();
    s = !a ? Promise.resolve(null) :
        fetch('content/sound/' + encodeURIComponent(name) + '.ogg').then(function (r) {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        }).then(function (bytes) {
          return a.decodeAudioData(bytes);
        }).catch(function (e) {
          warnOnce('sound: cannot read ' + name + '.ogg (' + (e && e.message || e) +
                   ') — it stays silent');
          return null;
        });
    sounds.set(name, s);
    return s;
  }

  fc.playMusic = function (track, fromMs) {
    fc.stopMusic();
    var token = ++musicToken;
    music = {token: token, source: null, startedAt: 0};
    sound(track).then(function (buffer) {
      if (!buffer || music.token !== token) return;
      var src = audio.createBufferSource();
      src.buffer = buffer;
      src.connect(audio.destination);
      src.onended = function () {
        if (music.token !== token) return;
        music = {token: 0, source: null, startedAt: 0};
        Module._fc_music_ended(performance.now());
        wake();
      };
      src.start(0, Math.min(fromMs / 1000, buffer.duration));
      music.source = src;
      music.startedAt = audio.currentTime;
    });
  };

  fc.stopMusic = function () {
    var src = music.source;
    music = {token: 0, source: null, startedAt: 0};
    if (!src) return;
    src.onended = null;
    try {
      src.stop();
    } catch (e) { /* never started */ }
  };

  fc.musicElapsed = function () {
    if (!music.source) return 0;
    return Math.max(0, Math.round((audio.currentTime - music.startedAt) * 1000));
  };

  fc.playEffect = function (name) {
    // An effect asked for before sound is let out would sound late: it is skipped.
    if (!audioContext() || audio.state !== 'running') return;
    sound(name).then(function (buffer) {
      if (!buffer) return;
      if (effect) {
        try {
          effect.stop();
        } catch (e) { /* ended */ }
      }
      effect = audio.createBufferSource();
      effect.buffer = buffer;
      effect.connect(audio.destination);
      effect.start();
    });
  };

  // ------------------------------------------------------------------ storage and links
  fc.storageRead = function (key) {
    try {
      var v = window.localStorage.getItem(key);
      return v === null ? {status: 0, text: null} : {status: 1, text: v};
    } catch (e) {
      return {status: -1, text: String(e && e.name || e)};
    }
  };

  fc.storageWrite = function (key, value) {
    try {
      window.localStorage.setItem(key, value);
      return null;
    } catch (e) {
      return String(e && e.name || e);
    }
  };

  fc.storageRemove = function (key) {
    try {
      window.localStorage.removeItem(key);
    } catch (e) { /* no storage: nothing to remove */ }
  };

  fc.openLink = function (address) {
    var url;
    try {
      url = new URL(address, document.baseURI);
    } catch (e) {
      warnOnce('links: ' + address + ' is not an address');
      return;
    }
    if (url.protocol !== 'http:' && url.protocol !== 'https:') {
      warnOnce('links: ' + url.href + ' is not opened in the browser');
      return;
    }
    window.open(url.href, '_blank', 'noopener');
  };

  // ------------------------------------------------------------------ input and page events
  var pointerId = null;

  function pointer(e, down) {
    var at = toCanvas(e);
    Module._fc_pointer(performance.now(), down ? 1 : 0, at[0], at[1]);
    wake();
  }

  var spaceHeld = false;
  function space(down) {
    if (!booted || down === spaceHeld) return;
    spaceHeld = down;
    Module._fc_space(performance.now(), down ? 1 : 0);
    wake();
  }

  // A finger is known by a coarse pointer, or by the first touch: from then on the
  // controls take taps over areas a finger can hit (never over what else takes a tap) and
  // the bar lays its slots out for a finger. The first touch plays on the screen as it was
  // seen; the touch layout comes after it.
  var touchScreen = false;
  function knowTouch(on) {
    if (!on || touchScreen) return;
    touchScreen = true;
    Module._fc_touch_screen(1);
  }

  function listen() {
    canvas.addEventListener('pointerdown', function (e) {
      if (!booted || pointerId !== null || !e.isPrimary || e.button > 0) return;
      e.preventDefault();
      unlockAudio();
      pointerId = e.pointerId;
      if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
      pointer(e, true);
    });
    canvas.addEventListener('pointerup', function (e) {
      if (e.pointerId !== pointerId) return;
      e.preventDefault();
      pointerId = null;
      pointer(e, false);
      knowTouch(e.pointerType === 'touch');
    });
    canvas.addEventListener('pointercancel', function (e) {
      if (e.pointerId !== pointerId) return;
      pointerId = null;
      // Ends the press off the stage: it clicks nothing.
      Module._fc_pointer(performance.now(), 0, -1e6, -1e6);
    });
    canvas.addEventListener('pointermove', function (e) {
      if (!booted || e.pointerType !== 'mouse') return;
      var at = toCanvas(e);
      canvas.style.cursor = Module._fc_clickable_at(at[0], at[1]) ? 'pointer' : 'default';
    });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('resize', sizeCanvas);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', sizeCanvas);
    watchPixelRatio();
    document.addEventListener('visibilitychange', function () {
      // The music pauses while the tab is hidden; the game clock runs on and catches up.
      if (audio && unlocked) {
        (document.hidden ? audio.suspend() : audio.resume()).catch(function () {});
      }
      if (!document.hidden) wake();
      // A hidden tab may be dropped and reloaded: the run is kept with its time up to now.
      if (document.hidden && booted) Module._fc_hidden(performance.now());
    });
    window.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' && e.altKey) {
        e.preventDefault();
        toggleFullscreen();
      }
      // Escape opens the in-game menu, or closes it (a browser in fullscreen also leaves it).
      if (e.key === 'Escape' && !e.repeat) Module._fc_escape(performance.now());
      // Space held shows what can be clicked (and scrolls nothing).
      if (e.key === ' ') {
        e.preventDefault();
        if (!e.repeat) space(true);
      }
    });
    window.addEventListener('keyup', function (e) {
      if (e.key === ' ') space(false);
    });
    // A key released while the page has no focus is never seen.
    window.addEventListener('blur', function () { space(false); });
    var button = document.getElementById('fullscreen');
    if (button) {
      if (!document.fullscreenEnabled) button.hidden = true;
      button.addEventListener('click', function () {
        unlockAudio();
        toggleFullscreen();
      });
      document.addEventListener('fullscreenchange', function () {
        button.classList.toggle('on', !!document.fullscreenElement);
      });
    }
  }

  function watchPixelRatio() {
    if (!window.matchMedia) return;
    var q = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var changed = function () {
      q.removeEventListener('change', changed);
      sizeCanvas();
      watchPixelRatio();
    };
    q.addEventListener('change', changed);
  }

  function toggleFullscreen() {
    if (!document.fullscreenEnabled) {
      warnOnce('fullscreen: not offered by this browser');
      return;
    }
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
      return;
    }
    document.documentElement.requestFullscreen().then(function () {
      // Phones turn to landscape where the browser allows it.
      if (screen.orientation && screen.orientation.lock)
        screen.orientation.lock('landscape').catch(function () {});
    }, function (e) {
      warnOnce('fullscreen: refused by the browser (' + e + ')');
    });
  }

  // ------------------------------------------------------------------ start-up
  fc.start = function () {
    canvas = document.getElementById('stage');
    statusLine = document.getElementById('status');
    ctx = canvas.getContext('2d', {alpha: false});
    ctx.save();
    sizeCanvas();
    listen();
    audioContext();
    readPackageList();
    if (!Module._fc_boot(performance.now(), outW, outH)) {
      if (statusLine) statusLine.textContent = 'The game cannot start: the browser console says why.';
      return;
    }
    booted = true;
    knowTouch(!!window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
    if (new URLSearchParams(location.search).has('test')) installTestMode();
    wake();
  };

  // ------------------------------------------------------------------ test mode
  // With "?test" in the address the page offers window.fcTest, which reports named clips in
  // CSS pixels of the page so a test can click where a person would. Players never see it.
  function installTestMode() {
    window.fcTest = {
      query: function (path) {
        var q = JSON.parse(ccall('fc_test_query', 'string', ['string'], [path]));
        if (!q.found) return q;
        var r = canvas.getBoundingClientRect();
        var k = pixelsPerCss();
        q.bounds = [r.left + q.bounds[0] / k, r.top + q.bounds[1] / k, q.bounds[2] / k,
                    q.bounds[3] / k];
        if (q.click) q.click = [r.left + q.click[0] / k, r.top + q.click[1] / k];
        if (q.textPx) q.textPx /= k;
        return q;
      },
      // The markers of what can be clicked: [{target, at: [x, y]}] in page pixels.
      marks: function () {
        var r = canvas.getBoundingClientRect();
        var k = pixelsPerCss();
        return JSON.parse(ccall('fc_test_marks', 'string', [], [])).map(function (m) {
          return {target: m.target, at: [r.left + m.at[0] / k, r.top + m.at[1] / k]};
        });
      },
      // The path of the clip a click at a page point reaches, or "".
      targetAt: function (x, y) {
        var r = canvas.getBoundingClientRect();
        var k = pixelsPerCss();
        return ccall('fc_test_target_at', 'string', ['number', 'number'],
                     [(x - r.left) * k, (y - r.top) * k]);
      },
      idle: fc.idle,
      framesDrawn: function () { return fc.framesDrawn; },
      audioState: function () { return audio ? audio.state : 'none'; },
      // Each chamber's package: {chamber: {state, got, size, file, files: [path, ...]}}.
      chambers: function () {
        var out = {};
        chambers.forEach(function (c, n) {
          out[n] = {state: c.state, got: c.got, size: c.info.size, file: c.info.file,
                    files: c.info.files.map(function (f) { return f[0]; })};
        });
        return out;
      },
      // The pictures the game knows that are not in the file system, or whose file gives
      // another size than the index of sizes: [{id, file, index}].
      artMismatches: function () {
        return JSON.parse(ccall('fc_test_art_mismatches', 'string', [], []));
      },
      // The pictures the page has read so far.
      picturesRead: function () { return Array.from(pictures.keys()); },
      // For the benchmark: bytes of the wasm memory and of the pictures rasterised.
      memory: function () {
        return {wasm: HEAPU8.length, rasters: rasterBytes, pictures: pictures.size};
      },
    };
  }

  return fc;
})();

Module['onRuntimeInitialized'] = function () {
  FC.start();
};

// While the start-up package comes in: how much of it, on the loading screen.
Module['setStatus'] = function (text) {
  var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
  var bar = document.getElementById('progress');
  if (!m || !bar) return;
  var done = Number(m[1]), all = Number(m[2]);
  bar.hidden = false;
  bar.querySelector('span').style.width = (all > 0 ? Math.min(100, 100 * done / all) : 0) + '%';
  document.getElementById('status').textContent =
      'Loading… ' + (done / 1048576).toFixed(1) + ' of ' + (all / 1048576).toFixed(1) + ' MB';
};

// Offline play: a service worker keeps this build of the page after a first visit (not in the
// tests' mode, whose pages must come from the server, unless a test asks for it). Its fetching
// of the whole build shares the network with the page: it starts only once the title shows
// and the first chamber's package is in (or failed), so it holds up neither.
function keepForOffline() {
  var q = new URLSearchParams(location.search);
  if (!('serviceWorker' in navigator) || (q.has('test') && !q.has('sw'))) return;
  navigator.serviceWorker.register('sw.js').then(function (reg) {
    var worker = reg.installing;
    if (!worker) return;
    worker.addEventListener('statechange', function () {
      if (worker.state === 'redundant')
        console.warn('offline: this page could not be kept for offline play (is the storage ' +
                     'full?); it plays on online');
    });
  }, function (e) {
    console.warn('offline: no offline play (' + e + '); the page plays on online');
  });
}
