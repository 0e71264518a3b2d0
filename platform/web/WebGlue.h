// The functions the page's JavaScript glue (glue_library.js) gives the wasm module: canvas
// drawing, Web Audio, localStorage, the chambers' packages and opening links. Strings are
// UTF-8; strings handed back are allocated with malloc and freed by the caller.
#pragma once

extern "C" {

// --- canvas ---
// 1 when the picture (an SVG file in the module's file system) is rasterised at w x h pixels
// and can be drawn; 0 while the browser still decodes it. A picture that cannot be decoded
// counts as ready (it is reported once and not drawn).
int fc_js_picture_ready(const char* path, int w, int h);
// 1 when the font file (in the content's fonts folder) is loaded or has failed for good.
int fc_js_font_ready(const char* file);
// Clears the canvas to black and limits drawing to the stage rectangle (output pixels).
void fc_js_begin_frame(int outW, int outH, double x, double y, double w, double h);
// Draws the w x h raster of a picture through the matrix (raster pixels to output pixels).
void fc_js_draw_picture(const char* path, int w, int h, double a, double b, double c, double d,
                        double tx, double ty, double alpha);
// Draws a text wrapped at `wrapW` pixels in a box of boxW x boxH pixels (aligned 0 left,
// 1 centre, 2 right; centred vertically) through the matrix (box pixels to output pixels).
void fc_js_draw_text(const char* fontFile, int pixelSize, unsigned color, int align, double boxW,
                     double boxH, const char* text, double a, double b, double c, double d,
                     double tx, double ty, double alpha);

// --- sound ---
void fc_js_music_play(const char* track, int fromMs);
void fc_js_music_stop();
// Milliseconds the current track has played since it started (0 before it sounds).
int fc_js_music_elapsed();
void fc_js_effect_play(const char* sound);

// --- local storage ---
// 1 and *out set when the key holds a value; 0 when it holds none; -1 (and *out set to the
// reason) when there is no local storage.
int fc_js_storage_read(const char* key, char** out);
// nullptr when written, else the reason (quota full, storage disabled).
char* fc_js_storage_write(const char* key, const char* value);
void fc_js_storage_remove(const char* key);

// --- the chambers' packages of pictures ---
// 1 when the chamber's pictures are in the file system, 0 while they are coming (or not asked
// for yet), -1 when fetching them failed; *done is the share of the package received.
int fc_js_chamber_status(int chamber, double* done);
// Fetches the chamber's package at once, ahead of the others (again after a failure).
void fc_js_chamber_want(int chamber);

// --- links ---
// Opens an address relative to the page, or an http(s) address, in a new tab.
void fc_js_open_link(const char* url);
}
