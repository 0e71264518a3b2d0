#!/usr/bin/env python3
"""Synthesise the music and sound effects of Four Chambers.

Everything is built from plain additive synthesis (sine partials with
envelopes), a little filtered noise, a ping-pong echo and a small comb/allpass
room reverb.  Only the Python standard library is used for the synthesis; the
rendered WAV files are then encoded to Ogg Vorbis with `oggenc`.

The background tracks are rendered *circularly*: every note tail, echo and
reverb tail that runs past the end of the loop is folded back onto its start,
and all sustained drones use frequencies with a whole number of cycles per
loop.  The result is a waveform that is exactly periodic, so the game can loop
it sample-accurately without a click or a gap.

Usage (from the repository root):

    python3 tools/make_sounds.py            # writes content/sound/*.ogg
    python3 tools/make_sounds.py --jobs 1   # render serially
    python3 tools/make_sounds.py --only thud  # render only the named sounds

The output is deterministic: every random choice comes from a seeded
generator, so re-running the script only differs by encoder details.
"""

import argparse
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave
from array import array
from itertools import accumulate, repeat
from operator import add, mul

SR = 44100
TAU = 2.0 * math.pi
PEAK_DBFS = -3.0
OGG_QUALITY = 4

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(REPO_ROOT, "content", "sound")

NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


# ---------------------------------------------------------------------------
# Small list-based DSP helpers.  `map` over `operator` functions keeps the
# inner loops in C, which is what makes pure-Python synthesis bearable.
# ---------------------------------------------------------------------------

def note(name):
    """'A4' -> 69, 'C#5' -> 73, 'Bb3' -> 58."""
    letter = name[0]
    rest = name[1:]
    semis = NOTE_OFFSETS[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semis


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def scaled(sig, gain):
    return list(map(mul, sig, repeat(gain)))


def summed(a, b):
    return list(map(add, a, b))


def sine(freq, n, phase=0.0):
    w = TAU * freq / SR
    if phase:
        return list(map(math.sin, map(add, map(mul, range(n), repeat(w)), repeat(phase))))
    return list(map(math.sin, map(mul, range(n), repeat(w))))


def decay_env(n, tau_s, amp=1.0):
    """Exponential decay amp * exp(-t / tau)."""
    r = math.exp(-1.0 / (tau_s * SR))
    return list(accumulate(repeat(r, n - 1), mul, initial=amp))


def ramp_in(sig, n):
    """Raised-sine fade in over the first n samples (in place)."""
    n = min(n, len(sig))
    if n > 1:
        sig[:n] = map(mul, sig[:n], (math.sin(0.5 * math.pi * i / n) ** 2 for i in range(n)))
    return sig


def ramp_out(sig, n):
    """Raised-cosine fade out to exactly zero over the last n samples (in place)."""
    n = min(n, len(sig))
    if n > 1:
        start = len(sig) - n
        sig[start:] = map(mul, sig[start:], (math.cos(0.5 * math.pi * (i + 1) / n) ** 2 for i in range(n)))
    return sig


def hann(n):
    return [0.5 - 0.5 * math.cos(TAU * i / n) for i in range(n)]


def rotate(sig, d):
    """Circular delay by d samples: out[i] = sig[i - d]."""
    d %= len(sig)
    if d == 0:
        return list(sig)
    return sig[-d:] + sig[:-d]


def smooth(sig):
    """Gentle 3-tap low-pass (1/4, 1/2, 1/4), circular."""
    a = list(map(add, sig, rotate(sig, 1)))
    return list(map(mul, map(add, a, rotate(a, 1)), repeat(0.25)))


def one_pole(sig, cutoff, circular=True, state=0.0):
    """One-pole low-pass.  In circular mode the filter is warmed up on the
    end of the signal so its state at sample 0 matches a seamless loop."""
    a = 1.0 - math.exp(-TAU * cutoff / SR)
    y = state
    if circular:
        for x in sig[-min(len(sig), 8192):]:
            y += a * (x - y)
    out = [0.0] * len(sig)
    i = 0
    for x in sig:
        y += a * (x - y)
        out[i] = y
        i += 1
    return out


def remove_dc(sig):
    mean = sum(sig) / len(sig)
    return list(map(add, sig, repeat(-mean)))


def noise(n, rng):
    u = rng.uniform
    return [u(-1.0, 1.0) for _ in range(n)]


# ---------------------------------------------------------------------------
# A stereo loop buffer.  Anything placed past its end wraps to the start.
# ---------------------------------------------------------------------------

class Loop:
    def __init__(self, n):
        self.n = n
        self.left = [0.0] * n
        self.right = [0.0] * n

    @staticmethod
    def _add(buf, start, sig, gain):
        n = len(buf)
        start %= n
        pos = 0
        while pos < len(sig):
            seg = min(len(sig) - pos, n - start)
            buf[start:start + seg] = map(add, buf[start:start + seg],
                                         map(mul, sig[pos:pos + seg], repeat(gain)))
            pos += seg
            start = 0

    def place(self, start, sig, gain=1.0, pan=0.0):
        theta = (pan + 1.0) * math.pi / 4.0
        self._add(self.left, start, sig, gain * math.cos(theta))
        self._add(self.right, start, sig, gain * math.sin(theta))

    def place_stereo(self, start, left, right, gain=1.0):
        self._add(self.left, start, left, gain)
        self._add(self.right, start, right, gain)

    def mix_from(self, other, gain=1.0):
        self.left = list(map(add, self.left, map(mul, other.left, repeat(gain))))
        self.right = list(map(add, self.right, map(mul, other.right, repeat(gain))))


# ---------------------------------------------------------------------------
# Instruments.  Each returns a mono list starting and ending at silence.
# Results are cached since motifs repeat the same pitches many times.
# ---------------------------------------------------------------------------

_cache = {}


def cached(fn):
    def wrapper(*args):
        key = (fn.__name__,) + args
        if key not in _cache:
            _cache[key] = fn(*args)
        return _cache[key]
    wrapper.__name__ = fn.__name__
    return wrapper


def partial_sum(freq, partials, max_s):
    """Sum of exponentially decaying partials: (ratio, amp, tau_s)."""
    longest = max(t for _, _, t in partials)
    n = int(min(max_s, longest * 6.5) * SR)
    out = [0.0] * n
    for ratio, amp, tau in partials:
        f = freq * ratio
        if f >= SR * 0.45:
            continue
        m = min(n, int(tau * 7.0 * SR))
        part = list(map(mul, sine(f, m), decay_env(m, tau, amp)))
        out[:m] = map(add, out[:m], part)
    ramp_in(out, int(0.002 * SR))
    ramp_out(out, int(0.25 * n))
    return out


@cached
def kalimba(midi):
    f = hz(midi)
    # Tine-like: strong fundamental, a faint octave and the characteristic
    # high inharmonic "tick" that dies away quickly.
    return partial_sum(f, [(1.0, 1.0, 0.95), (2.0, 0.10, 0.35),
                           (3.0, 0.04, 0.18), (5.93, 0.16, 0.07),
                           (1.003, 0.25, 1.3)], 4.0)


@cached
def harp(midi, length_scale):
    f = hz(midi)
    base = 1.3 * length_scale
    parts = []
    for k in range(1, 7):
        parts.append((float(k), 1.0 / k ** 1.6, base / (1.0 + 0.7 * (k - 1))))
    return partial_sum(f, parts, 4.0 * length_scale)


@cached
def bass_pluck(midi, length_scale):
    f = hz(midi)
    base = 0.9 * length_scale
    return partial_sum(f, [(1.0, 1.0, base), (2.0, 0.35, base * 0.5),
                           (3.0, 0.12, base * 0.3), (4.0, 0.05, base * 0.2)],
                       3.0 * length_scale)


@cached
def bell(midi, length_scale):
    f = hz(midi)
    s = length_scale
    return partial_sum(f, [(0.5, 0.30, 4.5 * s), (1.0, 1.0, 3.2 * s),
                           (1.0018, 0.45, 3.0 * s), (1.19, 0.30, 2.2 * s),
                           (1.50, 0.18, 1.8 * s), (2.0, 0.28, 1.5 * s),
                           (2.52, 0.12, 1.0 * s), (3.0, 0.10, 0.7 * s),
                           (4.07, 0.06, 0.4 * s)], 9.0 * s)


@cached
def chime(midi):
    f = hz(midi)
    return partial_sum(f, [(1.0, 1.0, 0.16), (2.76, 0.28, 0.05),
                           (5.40, 0.10, 0.02), (2.0, 0.12, 0.08)], 0.6)


@cached
def pad_tone(midi, n):
    """Soft sustained tone under a Hann window (overlapping windows at 50%
    sum to a constant, so consecutive chords crossfade smoothly)."""
    f = hz(midi)
    a = sine(f * 0.9988, n)
    b = sine(f * 1.0012, n, 1.3)
    c = sine(f * 2.0, n, 0.4)
    tone = list(map(add, map(add, a, b), map(mul, c, repeat(0.18))))
    return list(map(mul, tone, hann(n)))


@cached
def breath_noise(seed):
    rng = random.Random(seed)
    raw = noise(6 * SR, rng)
    hi = one_pole(raw, 2600.0, circular=False)
    lo = one_pole(hi, 500.0, circular=False)
    return list(map(add, hi, map(mul, lo, repeat(-1.0))))


@cached
def flute(midi, n_sustain, seed):
    """Breathy flute-like voice with delayed vibrato."""
    f = hz(midi)
    rel = int(0.20 * SR)
    att = int(0.07 * SR)
    n = n_sustain + rel
    w = TAU * f / SR
    vib_rate = TAU * 4.8 / SR
    vib_depth = 0.0045 * f / 4.8            # phase deviation for +-0.45 %
    onset = int(0.35 * SR)
    vib_amt = [min(1.0, i / onset) * vib_depth for i in range(n)]
    vib = list(map(mul, map(math.sin, map(mul, range(n), repeat(vib_rate))), vib_amt))
    phase = list(map(add, map(mul, range(n), repeat(w)), vib))
    tone = [0.0] * n
    for k, amp in ((1, 1.0), (2, 0.30), (3, 0.10), (4, 0.035)):
        if f * k > SR * 0.45:
            continue
        tone = list(map(add, tone, map(mul, map(math.sin, map(mul, phase, repeat(float(k)))), repeat(amp))))
    env = [1.0] * n
    env[:att] = (math.sin(0.5 * math.pi * i / att) ** 2 for i in range(att))
    env[n - rel:] = (math.cos(0.5 * math.pi * (i + 1) / rel) ** 2 for i in range(rel))
    tone = list(map(mul, tone, env))
    # Breath: strongest at the onset, a faint hiss while sustained.
    br = breath_noise(seed)
    off = (midi * 7919) % (len(br) - n - 1)
    benv = [0.05 + 0.25 * math.exp(-i / (0.06 * SR)) for i in range(n)]
    benv = list(map(mul, benv, env))
    tone = list(map(add, tone, map(mul, br[off:off + n], benv)))
    return tone


@cached
def frame_drum(seed):
    """Soft low hand drum: a sine with a falling pitch plus a muted slap."""
    n = int(0.9 * SR)
    f_env = decay_env(n, 0.045, 70.0)
    freqs = list(map(add, f_env, repeat(52.0)))
    phase = list(accumulate(map(mul, freqs, repeat(TAU / SR))))
    body = list(map(mul, map(math.sin, phase), decay_env(n, 0.20)))
    rng = random.Random(seed)
    slap = one_pole(one_pole(noise(n, rng), 1200.0, circular=False), 1200.0, circular=False)
    slap = list(map(mul, slap, decay_env(n, 0.012, 0.9)))
    out = list(map(add, body, slap))
    ramp_in(out, int(0.0015 * SR))
    ramp_out(out, int(0.3 * SR))
    return out


# ---------------------------------------------------------------------------
# Effects (all circular so the loop stays seamless).
# ---------------------------------------------------------------------------

def echo(loop, delay, feedback, send, pingpong=True):
    """Feedback echo with darkening repeats.  Because the repeats are built
    by rotating the whole loop, late repeats land on the loop start."""
    el = scaled(loop.left, send)
    er = scaled(loop.right, send)
    wl = [0.0] * loop.n
    wr = [0.0] * loop.n
    gain = 1.0
    while gain > 0.003:
        el, er = smooth(rotate(el, delay)), smooth(rotate(er, delay))
        if pingpong:
            el, er = er, el
        wl = summed(wl, el)
        wr = summed(wr, er)
        el = scaled(el, feedback)
        er = scaled(er, feedback)
        gain *= feedback
    return wl, wr


COMBS = (1116, 1188, 1277, 1356, 1491, 1617)
ALLPASS_L = (556, 341)
ALLPASS_R = (579, 364)


def _comb_bank(x, feedback, damp):
    bufs = [[0.0] * d for d in COMBS]
    d0, d1, d2, d3, d4, d5 = COMBS
    b0, b1, b2, b3, b4, b5 = bufs
    i0 = i1 = i2 = i3 = i4 = i5 = 0
    f0 = f1 = f2 = f3 = f4 = f5 = 0.0
    g = feedback
    a = 1.0 - damp
    out = [0.0] * len(x)
    n = 0
    for s in x:
        o0 = b0[i0]; f0 = o0 * a + f0 * damp; b0[i0] = s + f0 * g
        o1 = b1[i1]; f1 = o1 * a + f1 * damp; b1[i1] = s + f1 * g
        o2 = b2[i2]; f2 = o2 * a + f2 * damp; b2[i2] = s + f2 * g
        o3 = b3[i3]; f3 = o3 * a + f3 * damp; b3[i3] = s + f3 * g
        o4 = b4[i4]; f4 = o4 * a + f4 * damp; b4[i4] = s + f4 * g
        o5 = b5[i5]; f5 = o5 * a + f5 * damp; b5[i5] = s + f5 * g
        out[n] = o0 + o1 + o2 + o3 + o4 + o5
        n += 1
        i0 += 1
        if i0 == d0: i0 = 0
        i1 += 1
        if i1 == d1: i1 = 0
        i2 += 1
        if i2 == d2: i2 = 0
        i3 += 1
        if i3 == d3: i3 = 0
        i4 += 1
        if i4 == d4: i4 = 0
        i5 += 1
        if i5 == d5: i5 = 0
    return out


def _allpass_pair(x, delays):
    da, db = delays
    ba = [0.0] * da
    bb = [0.0] * db
    ia = ib = 0
    out = [0.0] * len(x)
    n = 0
    for s in x:
        o = ba[ia]
        ba[ia] = s + o * 0.5
        s = o - s
        ia += 1
        if ia == da: ia = 0
        o = bb[ib]
        bb[ib] = s + o * 0.5
        out[n] = o - s
        ib += 1
        if ib == db: ib = 0
        n += 1
    return out


def reverb(loop, send, room=0.84, damp=0.3, warm_s=4.0):
    """Small stone-room reverb.  The input is pre-rolled with the end of the
    loop so the tail that would spill past the end already sounds at 0."""
    n = loop.n
    mono = list(map(mul, map(add, loop.left, loop.right), repeat(0.5 * send / len(COMBS))))
    warm = min(n, int(warm_s * SR))
    ext = mono[-warm:] + mono
    wet = _comb_bank(ext, room, damp)
    wl = _allpass_pair(wet, ALLPASS_L)[warm:]
    wr = _allpass_pair(wet, ALLPASS_R)[warm:]
    return wl, wr


def drone(n, voices):
    """Sustained voices that repeat exactly every n samples.  Each voice is
    (freq, amp, lfo_cycles, lfo_depth, pan); the frequency is snapped to a
    whole number of cycles per loop (a shift of at most a few cents)."""
    left = [0.0] * n
    right = [0.0] * n
    for i, (freq, amp, lfo_cycles, lfo_depth, pan) in enumerate(voices):
        cycles = max(1, round(freq * n / SR))
        w = TAU * cycles / n
        tone = list(map(math.sin, map(mul, range(n), repeat(w))))
        lw = TAU * lfo_cycles / n
        lfo = [amp * (1.0 - lfo_depth * (0.5 + 0.5 * math.sin(lw * k + i * 1.7))) for k in range(n)]
        tone = list(map(mul, tone, lfo))
        theta = (pan + 1.0) * math.pi / 4.0
        left = list(map(add, left, map(mul, tone, repeat(math.cos(theta)))))
        right = list(map(add, right, map(mul, tone, repeat(math.sin(theta)))))
    return left, right


def wind(n, seed, amp, lfo_cycles):
    """Very soft, slowly breathing filtered noise, periodic over the loop."""
    rng = random.Random(seed)
    raw = noise(n, rng)
    band = one_pole(one_pole(raw, 700.0), 700.0)
    low = one_pole(band, 120.0)
    band = list(map(add, band, map(mul, low, repeat(-1.0))))
    lw = TAU * lfo_cycles / n
    env = [amp * (0.55 + 0.45 * math.sin(lw * k)) for k in range(n)]
    return list(map(mul, band, env))


def finish(loop, cutoff):
    left = remove_dc(one_pole(loop.left, cutoff))
    right = remove_dc(one_pole(loop.right, cutoff))
    return left, right


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def write_wav(path, left, right, peak_dbfs=PEAK_DBFS):
    peak = max(max(map(abs, left)), max(map(abs, right)))
    gain = (10.0 ** (peak_dbfs / 20.0)) * 32767.0 / peak if peak > 0 else 0.0
    inter = [0.0] * (2 * len(left))
    inter[0::2] = left
    inter[1::2] = right
    pcm = array("h", map(round, map(mul, inter, repeat(gain))))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())
    return len(left)


class Grid:
    """Converts bar/beat positions to sample offsets."""

    def __init__(self, bpm, beats_per_bar, bars):
        self.beat = SR * 60.0 / bpm
        self.bpb = beats_per_bar
        self.bars = bars
        self.n = int(round(self.beat * beats_per_bar * bars))

    def at(self, bar, beat=0.0):
        return int(round((bar * self.bpb + beat) * self.beat))

    @property
    def bar(self):
        return self.beat * self.bpb


def chord_tones(root, quality):
    intervals = {"m": (0, 3, 7), "M": (0, 4, 7), "dim": (0, 3, 6), "sus4": (0, 5, 7)}[quality]
    r = note(root)
    return [r + i for i in intervals]


def place_pads(loop, grid, chords, octave_shift, gain, spread=0.5):
    """One Hann-windowed chord per bar, each spanning two bars centred on
    its own bar, so neighbouring chords crossfade."""
    length = int(round(2 * grid.bar))
    for bar, (root, quality) in enumerate(chords):
        start = grid.at(bar) - int(round(0.5 * grid.bar))
        tones = chord_tones(root, quality)
        for j, m in enumerate(tones):
            pan = (j - 1) * spread
            loop.place(start, pad_tone(m + octave_shift, length), gain, pan)


# ---------------------------------------------------------------------------
# Level 1 - "The Study": slow A minor kalimba motif over a soft drone.
# ---------------------------------------------------------------------------

def render_bgm1(path):
    rng = random.Random(1101)
    g = Grid(bpm=80, beats_per_bar=4, bars=12)
    chords = [("A3", "m"), ("A3", "m"), ("F3", "M"), ("F3", "M"),
              ("D3", "m"), ("A3", "m"), ("E3", "M"), ("E3", "M"),
              ("A3", "m"), ("A3", "m"), ("D3", "m"), ("E3", "M")]
    patterns = [
        [0, None, 2, 1, None, 3, 2, None],
        [0, 2, None, 3, None, 1, 2, None],
        [0, None, 2, 1, None, 3, 4, 3],
        [3, None, 2, None, 1, None, 0, None],
    ]
    plucks = Loop(g.n)
    for bar, (root, quality) in enumerate(chords):
        r, t, f = chord_tones(root, quality)
        tones = [r + 12, t + 12, f + 12, r + 24, t + 24]
        pattern = patterns[bar % 4]
        for step, idx in enumerate(pattern):
            if idx is None:
                continue
            jitter = rng.uniform(-0.012, 0.012) * SR
            vel = (0.85 if step == 0 else 0.6) * rng.uniform(0.85, 1.0)
            pan = -0.5 + 0.25 * idx
            plucks.place(g.at(bar, step * 0.5) + int(jitter), kalimba(tones[idx]), vel, pan)
    # A few high answering notes at the end of each four-bar phrase.
    for bar, beat, name in ((3, 2.5, "E6"), (3, 3.25, "C6"), (7, 2.5, "B5"),
                            (7, 3.0, "G#5"), (11, 2.5, "F5"), (11, 3.25, "E5")):
        plucks.place(g.at(bar, beat), kalimba(note(name)), 0.38, 0.55)

    pads = Loop(g.n)
    place_pads(pads, g, chords, 0, 0.045)

    bed = Loop(g.n)
    bed.left, bed.right = drone(g.n, [(55.0, 0.16, 3, 0.5, 0.0), (110.0, 0.10, 5, 0.6, -0.3),
                                      (164.81, 0.05, 7, 0.7, 0.3), (220.0, 0.025, 4, 0.8, 0.0)])

    wl, wr = echo(plucks, int(round(1.5 * g.beat)), 0.38, 0.32)
    mix = Loop(g.n)
    mix.mix_from(plucks)
    mix.mix_from(pads)
    mix.mix_from(bed)
    mix.place_stereo(0, wl, wr)
    rl, rr = reverb(mix, 0.9, room=0.86, damp=0.35)
    mix.place_stereo(0, rl, rr, 0.55)
    left, right = finish(mix, 5200.0)
    return write_wav(path, left, right)


# ---------------------------------------------------------------------------
# Level 2 - "The Workshop": D dorian flute over a hand-drum pulse.
# ---------------------------------------------------------------------------

def render_bgm2(path):
    rng = random.Random(2202)
    g = Grid(bpm=84, beats_per_bar=4, bars=12)
    # (note or None for a rest, length in beats); each bar sums to 4 beats.
    melody = [
        [(None, 2), ("A4", 1), ("C5", 1)],
        [("D5", 3), ("C5", 0.5), ("A4", 0.5)],
        [("G4", 2), ("A4", 1), ("F4", 1)],
        [("E4", 3), (None, 1)],
        [("D4", 1), ("F4", 1), ("A4", 1), ("B4", 1)],
        [("C5", 2), ("B4", 1), ("G4", 1)],
        [("A4", 4)],
        [(None, 2), ("E5", 1), ("D5", 1)],
        [("C5", 2), ("A4", 1), ("G4", 1)],
        [("F4", 1.5), ("G4", 0.5), ("A4", 2)],
        [("E4", 2), ("F4", 1), ("E4", 1)],
        [("D4", 3), (None, 1)],
    ]
    roots = ["D2", "D2", "C2", "C2", "D2", "G2", "D2", "C2", "F2", "D2", "C2", "D2"]

    lead = Loop(g.n)
    beat_pos = 0.0
    for bar, phrase in enumerate(melody):
        assert abs(sum(d for _, d in phrase) - 4) < 1e-9
        for name, dur in phrase:
            if name is not None:
                sustain = int(dur * g.beat * 0.92)
                vel = 0.55 * rng.uniform(0.9, 1.0)
                lead.place(g.at(0, beat_pos), flute(note(name), sustain, 77), vel, 0.1)
            beat_pos += dur

    rhythm = Loop(g.n)
    hits = [(0.0, 1.0), (1.5, 0.35), (2.0, 0.7), (3.0, 0.3), (3.5, 0.45)]
    for bar in range(g.bars):
        for beat, vel in hits:
            jitter = int(rng.uniform(-0.006, 0.006) * SR)
            rhythm.place(g.at(bar, beat) + jitter, frame_drum(5), 0.42 * vel * rng.uniform(0.9, 1.0), -0.15)
    for bar, root in enumerate(roots):
        r = note(root)
        for beat, interval, vel in ((0.0, 0, 0.8), (1.5, 0, 0.4), (2.0, 7, 0.6), (3.5, 12, 0.3)):
            rhythm.place(g.at(bar, beat), bass_pluck(r + interval, 1.0), 0.30 * vel, 0.2)

    bed = Loop(g.n)
    bed.left, bed.right = drone(g.n, [(73.42, 0.09, 4, 0.6, -0.2), (110.0, 0.06, 6, 0.7, 0.2),
                                      (146.83, 0.03, 3, 0.8, 0.0)])

    wl, wr = echo(lead, int(round(0.75 * g.beat)), 0.33, 0.28)
    mix = Loop(g.n)
    mix.mix_from(lead)
    mix.mix_from(rhythm)
    mix.mix_from(bed)
    mix.place_stereo(0, wl, wr)
    rl, rr = reverb(mix, 0.8, room=0.85, damp=0.3)
    mix.place_stereo(0, rl, rr, 0.5)
    left, right = finish(mix, 6000.0)
    return write_wav(path, left, right)


# ---------------------------------------------------------------------------
# Level 3 - "The Crypt": dark, sparse C phrygian bells over a low drone.
# ---------------------------------------------------------------------------

def render_bgm3(path):
    rng = random.Random(3303)
    g = Grid(bpm=60, beats_per_bar=4, bars=9)
    # (bar, beat, note, velocity)
    tune = [
        (0, 0.0, "G4", 0.9), (0, 2.5, "Eb4", 0.5),
        (1, 1.0, "Ab4", 0.7), (1, 3.0, "G4", 0.4),
        (2, 0.0, "C5", 0.8), (2, 1.5, "Bb4", 0.5), (2, 3.0, "G4", 0.5),
        (3, 2.0, "Db5", 0.6),
        (4, 0.0, "C4", 0.9), (4, 2.0, "Eb4", 0.5), (4, 3.0, "F4", 0.5),
        (5, 0.5, "G4", 0.7), (5, 3.0, "Ab4", 0.5),
        (6, 0.0, "F4", 0.7), (6, 2.0, "Db4", 0.6),
        (7, 0.0, "C4", 0.6), (7, 2.5, "G3", 0.5),
        (8, 1.0, "Eb4", 0.4), (8, 3.0, "Db4", 0.4),
    ]
    bells = Loop(g.n)
    for bar, beat, name, vel in tune:
        pan = rng.uniform(-0.5, 0.5)
        bells.place(g.at(bar, beat), bell(note(name), 1.0), 0.35 * vel, pan)
    # Deep gong strokes.
    for bar in (0, 5):
        bells.place(g.at(bar), bell(note("C3"), 1.6), 0.30, 0.0)

    chords = [("C3", "m"), ("C3", "m"), ("Ab2", "M"), ("Db3", "M"), ("C3", "m"),
              ("C3", "m"), ("F2", "m"), ("Db3", "M"), ("C3", "m")]
    pads = Loop(g.n)
    place_pads(pads, g, chords, 0, 0.035, spread=0.7)

    bed = Loop(g.n)
    bed.left, bed.right = drone(g.n, [(65.41, 0.14, 2, 0.5, -0.2), (65.71, 0.10, 3, 0.6, 0.2),
                                      (98.0, 0.06, 5, 0.7, 0.0), (32.70, 0.10, 1, 0.3, 0.0)])
    air_l = wind(g.n, 31, 0.10, 3)
    air_r = wind(g.n, 32, 0.10, 4)
    bed.place_stereo(0, air_l, air_r)

    wl, wr = echo(bells, int(round(1.5 * g.beat)), 0.45, 0.35)
    mix = Loop(g.n)
    mix.mix_from(bells)
    mix.mix_from(pads)
    mix.mix_from(bed)
    mix.place_stereo(0, wl, wr)
    rl, rr = reverb(mix, 1.0, room=0.88, damp=0.4)
    mix.place_stereo(0, rl, rr, 0.6)
    left, right = finish(mix, 3800.0)
    return write_wav(path, left, right)


# ---------------------------------------------------------------------------
# Level 4 - "The Last Door": driving E minor harp arpeggio for the finale.
# ---------------------------------------------------------------------------

def render_bgm4(path):
    rng = random.Random(4404)
    g = Grid(bpm=105, beats_per_bar=4, bars=16)
    half = [("E3", "m"), ("E3", "m"), ("C3", "M"), ("C3", "M"),
            ("A2", "m"), ("A2", "m"), ("B2", "M"), ("B2", "M")]
    chords = half + half
    arp = Loop(g.n)
    pattern_a = [0, 2, 4, 3, 1, 3, 5, 4, 0, 2, 4, 3, 2, 4, 5, 3]
    pattern_b = [3, 5, 4, 2, 3, 1, 2, 0, 3, 5, 4, 2, 4, 3, 2, 1]
    for bar, (root, quality) in enumerate(chords):
        r, t, f = chord_tones(root, quality)
        tones = [r + 12, t + 12, f + 12, r + 24, t + 24, f + 24]
        pattern = pattern_a if bar % 2 == 0 else pattern_b
        for step, idx in enumerate(pattern):
            accent = 1.0 if step % 4 == 0 else 0.7
            vel = 0.30 * accent * rng.uniform(0.85, 1.0)
            pan = -0.6 + 0.24 * idx
            arp.place(g.at(bar, step * 0.25), harp(tones[idx], 0.45), vel, pan)

    lows = Loop(g.n)
    for bar, (root, quality) in enumerate(chords):
        r = chord_tones(root, quality)[0] - 12
        for step in range(8):
            vel = 1.0 if step == 0 else (0.75 if step == 4 else 0.5)
            lows.place(g.at(bar, step * 0.5), bass_pluck(r, 0.45), 0.28 * vel, 0.0)
        for beat, vel in ((0.0, 1.0), (1.0, 0.45), (2.0, 0.75), (3.0, 0.45), (3.5, 0.3)):
            lows.place(g.at(bar, beat), frame_drum(9), 0.40 * vel, -0.1)

    bells = Loop(g.n)
    counter = [
        (0, 0.0, "E5", 0.5), (4, 0.0, "E5", 0.45), (6, 0.0, "F#5", 0.5),
        (8, 0.0, "B4", 0.8), (8, 2.0, "G4", 0.6),
        (9, 0.0, "E5", 0.8), (9, 2.5, "B4", 0.6),
        (10, 0.0, "G5", 0.8), (10, 2.0, "E5", 0.6),
        (11, 0.0, "C5", 0.7), (11, 1.5, "E5", 0.6), (11, 3.0, "G5", 0.6),
        (12, 0.0, "A5", 0.8), (12, 2.0, "E5", 0.6),
        (13, 0.0, "C5", 0.7), (13, 2.0, "A4", 0.6),
        (14, 0.0, "B4", 0.8), (14, 2.0, "D#5", 0.7),
        (15, 0.0, "F#5", 0.8), (15, 2.0, "D#5", 0.6),
    ]
    for bar, beat, name, vel in counter:
        bells.place(g.at(bar, beat), bell(note(name), 0.7), 0.22 * vel, 0.3)

    pads = Loop(g.n)
    place_pads(pads, g, chords, 0, 0.04)
    bed = Loop(g.n)
    bed.left, bed.right = drone(g.n, [(41.20, 0.10, 4, 0.4, 0.0), (82.41, 0.05, 8, 0.6, 0.0)])

    fx = Loop(g.n)
    fx.mix_from(arp)
    fx.mix_from(bells)
    wl, wr = echo(fx, int(round(0.75 * g.beat)), 0.30, 0.25)
    mix = Loop(g.n)
    mix.mix_from(fx)
    mix.mix_from(lows)
    mix.mix_from(pads)
    mix.mix_from(bed)
    mix.place_stereo(0, wl, wr)
    rl, rr = reverb(mix, 0.7, room=0.82, damp=0.35)
    mix.place_stereo(0, rl, rr, 0.45)
    left, right = finish(mix, 6500.0)
    return write_wav(path, left, right)


# ---------------------------------------------------------------------------
# Item pickup chime: two quick rising bell tones.
# ---------------------------------------------------------------------------

def render_getitem(path):
    n = int(0.5 * SR)
    left = [0.0] * n
    right = [0.0] * n

    def put(sig, start, gain, pan):
        theta = (pan + 1.0) * math.pi / 4.0
        m = min(len(sig), n - start)
        left[start:start + m] = map(add, left[start:start + m], map(mul, sig[:m], repeat(gain * math.cos(theta))))
        right[start:start + m] = map(add, right[start:start + m], map(mul, sig[:m], repeat(gain * math.sin(theta))))

    first = chime(note("E6"))
    second = chime(note("B6"))
    # A few milliseconds of silence up front keep the encoder from smearing
    # the first attack into the very first sample.
    lead = int(0.005 * SR)
    put(first, lead, 0.8, -0.2)
    put(second, lead + int(0.075 * SR), 1.0, 0.2)
    # A soft octave-below shimmer gives the chime some body.
    put(chime(note("B5")), lead + int(0.075 * SR), 0.25, 0.0)
    # Short slap echo, panned across.
    d = int(0.11 * SR)
    el = [0.0] * d + right[:n - d]
    er = [0.0] * d + left[:n - d]
    left = list(map(add, left, map(mul, el, repeat(0.22))))
    right = list(map(add, right, map(mul, er, repeat(0.22))))
    for ch in (left, right):
        ramp_in(ch, int(0.001 * SR))
        ramp_out(ch, int(0.15 * SR))
    return write_wav(path, left, right)


# ---------------------------------------------------------------------------
# The wordless "no": a short, soft, low thud, like knocking on a wooden door
# with the flat of the hand.  Kept well below the other sounds.
# ---------------------------------------------------------------------------

THUD_PEAK_DBFS = -14.0


def render_thud(path):
    n = int(0.22 * SR)
    lead = int(0.005 * SR)
    body_n = n - lead
    # A sine whose pitch falls quickly from 150 Hz to 68 Hz: the knock's body.
    f_env = decay_env(body_n, 0.025, 82.0)
    freqs = list(map(add, f_env, repeat(68.0)))
    phase = list(accumulate(map(mul, freqs, repeat(TAU / SR))))
    body = list(map(mul, map(math.sin, phase), decay_env(body_n, 0.045)))
    # A muffled touch of noise for the contact, gone in a few milliseconds.
    rng = random.Random(5505)
    touch = one_pole(one_pole(noise(body_n, rng), 500.0, circular=False), 500.0, circular=False)
    touch = list(map(mul, touch, decay_env(body_n, 0.006, 1.6)))
    mono = [0.0] * lead + list(map(add, body, touch))
    mono = one_pole(mono, 900.0, circular=False)
    ramp_in(mono, int(0.001 * SR))
    ramp_out(mono, int(0.08 * SR))
    return write_wav(path, mono, list(mono), THUD_PEAK_DBFS)


# ---------------------------------------------------------------------------

JOBS = [
    ("bgm1", render_bgm1, "The Study"),
    ("bgm2", render_bgm2, "The Workshop"),
    ("bgm3", render_bgm3, "The Crypt"),
    ("bgm4", render_bgm4, "The Last Door"),
    ("getitem", render_getitem, "Item pickup"),
    ("thud", render_thud, "No"),
]


def run_job(args):
    name, tmp_dir = args
    for job_name, fn, title in JOBS:
        if job_name == name:
            wav = os.path.join(tmp_dir, name + ".wav")
            frames = fn(wav)
            ogg = os.path.join(OUT_DIR, name + ".ogg")
            # A fixed stream serial keeps the files byte-identical between runs.
            serial = 4000 + [j[0] for j in JOBS].index(name)
            subprocess.run(["oggenc", "-Q", "-q", str(OGG_QUALITY), "-s", str(serial),
                            "-t", title, "-a", "Four Chambers",
                            "-o", ogg, wav], check=True)
            return name, frames, os.path.getsize(ogg)
    raise KeyError(name)


def main():
    parser = argparse.ArgumentParser(description="Render the Four Chambers sound assets.")
    parser.add_argument("--jobs", type=int, default=len(JOBS),
                        help="number of tracks rendered in parallel (default: all)")
    parser.add_argument("--only", nargs="+", metavar="NAME", choices=[j[0] for j in JOBS],
                        help="render only these sounds (default: all)")
    args = parser.parse_args()

    if shutil.which("oggenc") is None:
        sys.exit("make_sounds: 'oggenc' not found (install vorbis-tools)")
    os.makedirs(OUT_DIR, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="fc_sounds_") as tmp_dir:
        work = [(name, tmp_dir) for name, _, _ in JOBS if not args.only or name in args.only]
        if args.jobs > 1:
            import multiprocessing
            with multiprocessing.Pool(min(args.jobs, len(work))) as pool:
                results = pool.map(run_job, work)
        else:
            results = [run_job(w) for w in work]

    total = 0
    for name, frames, size in results:
        total += size
        print("  content/sound/%-12s %6.2f s  %7.1f KiB" % (name + ".ogg", frames / SR, size / 1024.0))
    print("wrote %d files, %.1f KiB total" % (len(results), total / 1024.0))


if __name__ == "__main__":
    main()
