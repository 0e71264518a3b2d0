// The functions the wasm module imports (declared in WebGlue.h). Each hands over to the page
// object FC (page.js), which owns the canvas, the sound and the storage.
mergeInto(LibraryManager.library, {
  fc_js_picture_ready: function (path, w, h) {
    return FC.pictureReady(UTF8ToString(path), w, h) ? 1 : 0;
  },
  fc_js_font_ready: function (file) {
    return FC.fontReady(UTF8ToString(file)) ? 1 : 0;
  },
  fc_js_begin_frame: function (outW, outH, x, y, w, h) {
    FC.beginFrame(outW, outH, x, y, w, h);
  },
  fc_js_draw_picture: function (path, w, h, a, b, c, d, tx, ty, alpha) {
    FC.drawPicture(UTF8ToString(path), w, h, [a, b, c, d, tx, ty], alpha);
  },
  fc_js_draw_text: function (font, px, color, align, boxW, boxH, text, a, b, c, d, tx, ty, alpha) {
    FC.drawText(UTF8ToString(font), px, color >>> 0, align, boxW, boxH, UTF8ToString(text),
                [a, b, c, d, tx, ty], alpha);
  },
  fc_js_music_play: function (track, fromMs) {
    FC.playMusic(UTF8ToString(track), fromMs);
  },
  fc_js_music_stop: function () {
    FC.stopMusic();
  },
  fc_js_music_elapsed: function () {
    return FC.musicElapsed();
  },
  fc_js_effect_play: function (sound) {
    FC.playEffect(UTF8ToString(sound));
  },
  fc_js_storage_read: function (key, out) {
    var r = FC.storageRead(UTF8ToString(key));
    if (r.text !== null) HEAPU32[out >> 2] = FC.cString(r.text);
    return r.status;
  },
  fc_js_storage_write: function (key, value) {
    var why = FC.storageWrite(UTF8ToString(key), UTF8ToString(value));
    return why === null ? 0 : FC.cString(why);
  },
  fc_js_storage_remove: function (key) {
    FC.storageRemove(UTF8ToString(key));
  },
  fc_js_chamber_status: function (chamber, done) {
    var s = FC.chamberStatus(chamber);
    HEAPF64[done >> 3] = s.done;
    return s.state;
  },
  fc_js_chamber_want: function (chamber) {
    FC.wantChamber(chamber);
  },
  fc_js_open_link: function (url) {
    FC.openLink(UTF8ToString(url));
  },
});
