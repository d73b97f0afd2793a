#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Composes and renders the two background tracks of Velvet Limit into data/.

Run from anywhere: python3 tools/art/make_music.py. Pure Python synthesis (no packages beyond the
standard library) mixes each track in stereo and writes it down to a 22050 Hz mono WAV, which
`oggenc` (Debian: vorbis-tools) turns into OGG Vorbis at a modest quality. The game mixes at
22050 Hz, so nothing is resampled. Mono because of the handheld: its processor has no
floating-point unit, and decoding one channel instead of two halves what the music costs it
(tools/measure/music_cost.sh).
Every random choice comes from a seeded generator: running it again gives the same music.

Tracks:
  velvet_one.ogg  "Velvet Hour"   slow swing in F: electric piano, walking bass, brushes, vibes
  velvet_two.ogg  "Late Raise"    bossa nova in A minor: nylon-ish guitar, bass, rim, flute
"""

import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
RATE = 22050
TWO_PI = 2.0 * math.pi

NOTE_NAMES = {"C": 0, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7,
              "Ab": 8, "A": 9, "Bb": 10, "B": 11}
QUALITIES = {
    "maj7": [0, 4, 7, 11, 14],
    "m7": [0, 3, 7, 10, 14],
    "7": [0, 4, 7, 10, 14],
    "7b9": [0, 4, 7, 10, 13],
    "m7b5": [0, 3, 6, 10],
    "6": [0, 4, 7, 9, 14],
    "m6": [0, 3, 7, 9],
}


def chord(symbol):
    """'Gm7' -> (root pitch class, intervals)."""
    root = symbol[:2] if len(symbol) > 1 and symbol[1] in "b#" else symbol[:1]
    return NOTE_NAMES[root], QUALITIES[symbol[len(root):]]


def freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ---------------------------------------------------------------------------------------------
# The mix: two float buffers; instruments add notes into them with a pan.
# ---------------------------------------------------------------------------------------------
class Mix:
    def __init__(self, seconds):
        self.n = int(seconds * RATE)
        self.left = array.array("d", bytes(8 * self.n))
        self.right = array.array("d", bytes(8 * self.n))

    def add(self, start, samples, gain, pan):
        """Adds `samples` from second `start`; pan -1 is left, +1 right (constant power)."""
        i0 = int(start * RATE)
        angle = (pan + 1.0) * math.pi / 4.0
        gl, gr = gain * math.cos(angle), gain * math.sin(angle)
        left, right, n = self.left, self.right, self.n
        for j, v in enumerate(samples):
            i = i0 + j
            if i >= n:
                break
            left[i] += v * gl
            right[i] += v * gr


def envelope(n, attack, decay_time, sustain=0.0, release=0.02):
    """Attack ramp, exponential decay towards `sustain`, short release at the end (seconds)."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    k = 1.0 / max(1e-4, decay_time * RATE)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            v = i / a
        else:
            v = sustain + (1.0 - sustain) * math.exp(-(i - a) * k)
        if i > n - r:
            v *= (n - i) / r
        out[i] = v
    return out


# ---------------------------------------------------------------------------------------------
# Instruments: each returns a list of samples for one note.
# ---------------------------------------------------------------------------------------------
def electric_piano(midi, seconds, velocity=1.0):
    """Two-operator FM with a bell-like attack that softens as it rings."""
    f = freq(midi)
    n = int(seconds * RATE)
    env = envelope(n, 0.004, 1.2, 0.0, 0.08)
    out = [0.0] * n
    w = TWO_PI * f / RATE
    for i in range(n):
        index = 1.6 * math.exp(-i / (0.25 * RATE)) + 0.3
        mod = math.sin(w * i) * index
        out[i] = env[i] * velocity * (math.sin(w * i + mod) + 0.15 * math.sin(2 * w * i))
    return out


def nylon_guitar(midi, seconds, velocity=1.0):
    """A plucked string: Karplus-Strong with a soft pick."""
    f = freq(midi)
    n = int(seconds * RATE)
    period = max(2, int(RATE / f))
    rng = random.Random(midi * 7919)
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    # soften the pick
    for _ in range(2):
        line = [(line[i - 1] + line[i]) * 0.5 for i in range(period)]
    out = [0.0] * n
    damp = 0.4985
    for i in range(n):
        j = i % period
        v = line[j]
        out[i] = v * velocity
        line[j] = damp * (v + line[(j + 1) % period])
    release = min(n, int(0.05 * RATE))
    for i in range(release):
        out[n - 1 - i] *= i / release
    return out


def bass(midi, seconds, velocity=1.0):
    """Upright-ish bass: a sine with a touch of second and third harmonic and a thumpy start."""
    f = freq(midi)
    n = int(seconds * RATE)
    env = envelope(n, 0.006, 0.7, 0.25, 0.05)
    out = [0.0] * n
    w = TWO_PI * f / RATE
    for i in range(n):
        bright = math.exp(-i / (0.06 * RATE))
        out[i] = env[i] * velocity * (math.sin(w * i) + (0.35 + 0.4 * bright) * math.sin(2 * w * i)
                                      + 0.12 * bright * math.sin(3 * w * i))
    return out


def vibraphone(midi, seconds, velocity=1.0):
    """Sine bars with the fourth partial and a slow motor tremolo."""
    f = freq(midi)
    n = int(seconds * RATE)
    env = envelope(n, 0.003, 1.4, 0.0, 0.1)
    out = [0.0] * n
    w = TWO_PI * f / RATE
    trem = TWO_PI * 5.0 / RATE
    for i in range(n):
        partial = 0.25 * math.exp(-i / (0.12 * RATE)) * math.sin(4 * w * i)
        out[i] = env[i] * velocity * (math.sin(w * i) + partial) * (0.85 + 0.15 * math.sin(trem * i))
    return out


def flute(midi, seconds, velocity=1.0):
    """A breathy flute: soft attack, delayed vibrato, a little noise."""
    f = freq(midi)
    n = int(seconds * RATE)
    env = envelope(n, 0.06, 3.0, 0.8, 0.09)
    rng = random.Random(midi)
    out = [0.0] * n
    phase = 0.0
    noise = 0.0
    for i in range(n):
        t = i / RATE
        vib = 1.0 + 0.006 * min(1.0, t / 0.35) * math.sin(TWO_PI * 5.2 * t)
        phase += TWO_PI * f * vib / RATE
        noise = 0.8 * noise + 0.2 * rng.uniform(-1.0, 1.0)
        out[i] = env[i] * velocity * (math.sin(phase) + 0.18 * math.sin(2 * phase) + 0.12 * noise)
    return out


def noise_hit(seconds, decay, brightness, seed, velocity=1.0, attack=0.001):
    """Filtered noise: brushes, rides, shakers, rims. `brightness` 0..1 sets a one-pole filter."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, decay, 0.0, 0.01)
    out = [0.0] * n
    low = 0.0
    a = 1.0 - brightness
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        low = a * low + (1.0 - a) * x
        out[i] = env[i] * velocity * (x - low if brightness > 0.5 else low)
    return out


def kick(seconds, velocity=1.0):
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * (45.0 + 70.0 * math.exp(-t / 0.03)) / RATE
        out[i] = velocity * math.sin(phase) * math.exp(-t / 0.12) * min(1.0, (n - i) / 300.0)
    return out


def rim(seconds, velocity=1.0):
    n = int(seconds * RATE)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        out[i] = velocity * math.exp(-t / 0.012) * (math.sin(TWO_PI * 1650 * t) +
                                                     0.6 * math.sin(TWO_PI * 2470 * t))
    return out


# ---------------------------------------------------------------------------------------------
# Composition helpers
# ---------------------------------------------------------------------------------------------
def voicing(root_pc, intervals, low=52, high=66):
    """A close, rootless voicing: the chord's tones above the root, folded into [low, high]."""
    notes = []
    for iv in intervals[1:]:
        pc = (root_pc + iv) % 12
        m = low + (pc - low) % 12
        notes.append(m if m <= high else m - 12)
    return sorted(set(notes))


def scale_of(root_pc, intervals):
    """Chord tones plus the scale steps between them, as pitch classes."""
    tones = {(root_pc + iv) % 12 for iv in intervals}
    steps = {(root_pc + s) % 12 for s in (0, 2, 4, 5, 7, 9, 11)}
    if 3 in intervals:
        steps = {(root_pc + s) % 12 for s in (0, 2, 3, 5, 7, 9, 10)}
    if 6 in intervals:
        steps = {(root_pc + s) % 12 for s in (0, 1, 3, 5, 6, 8, 10)}
    return tones, tones | steps


def nearest(candidates, target):
    return min(candidates, key=lambda m: (abs(m - target), m))


def melody_line(rng, bars, rhythms, low, high, start):
    """A phrase over `bars` ([(root_pc, intervals), ...], one chord per bar) in 4/4.

    Notes on strong beats land on chord tones, the others move by step through the scale;
    the line leans back towards the middle of its range. Returns [(beat, length, midi)].
    """
    line = []
    current = start
    middle = (low + high) // 2
    for b, (root_pc, intervals) in enumerate(bars):
        tones, scale = scale_of(root_pc, intervals)
        rhythm = rng.choice(rhythms)
        for onset, length in rhythm:
            strong = abs(onset - round(onset)) < 1e-6 and int(round(onset)) % 2 == 0
            pool = tones if strong else scale
            options = [m for m in range(low, high + 1) if m % 12 in pool]
            drift = 1 if current < middle - 4 else -1 if current > middle + 4 else rng.choice((-1, 1))
            step = rng.choice((1, 2, 2, 3, 4, 5)) * drift
            current = nearest(options, current + step)
            line.append((b * 4 + onset, length, current))
    return line


def reverb(mix, room=0.5, wet=0.22):
    """A small Schroeder room: four feedback combs per side, mixed back in."""
    for side, delays in ((mix.left, (1116, 1188, 1277, 1356)), (mix.right, (1139, 1211, 1300, 1379))):
        dry = side[:]
        acc = array.array("d", bytes(8 * len(dry)))
        for d in delays:
            d = int(d * RATE / 44100)
            buf = [0.0] * d
            low = 0.0
            pos = 0
            for i in range(len(dry)):
                y = buf[pos]
                low = 0.6 * y + 0.4 * low
                buf[pos] = dry[i] + low * room * 1.6
                acc[i] += y
                pos += 1
                if pos == d:
                    pos = 0
        for i in range(len(dry)):
            side[i] = dry[i] + acc[i] * wet * 0.25


def write_ogg(mix, name, serial, fade_seconds=4.0, quality="0"):
    """Folds the two sides into one channel, normalises, fades the end, soft-clips, writes a
    16-bit mono WAV and encodes it with oggenc.

    A fixed stream serial number keeps the file the same from one run to the next."""
    mono = [0.5 * (l + r) for l, r in zip(mix.left, mix.right)]
    peak = max(max(abs(v) for v in mono), 1e-9)
    scale = 0.85 / peak
    fade = int(fade_seconds * RATE)
    frames = array.array("h", bytes(2 * mix.n))
    for i in range(mix.n):
        g = scale * (min(1.0, (mix.n - i) / fade) if i > mix.n - fade else 1.0)
        g *= min(1.0, i / 200.0)
        frames[i] = int(32767 * math.tanh(mono[i] * g * 1.1) / math.tanh(1.1))
    if sys.byteorder != "little":
        frames.byteswap()
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, name + ".wav")
        with wave.open(wav_path, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(frames.tobytes())
        target = os.path.join(DATA, name + ".ogg")
        subprocess.run(["oggenc", "-Q", "-q", quality, "-s", str(serial), "-o", target, wav_path], check=True)
    return target


# ---------------------------------------------------------------------------------------------
# Track one: "Velvet Hour", slow swing in F, AABA with an intro bar and an ending
# ---------------------------------------------------------------------------------------------
def velvet_hour():
    bpm = 84.0
    beat = 60.0 / bpm
    swing = 0.64  # the off-beat eighth lands at 64 % of the beat
    a_section = ["Gm7", "C7", "Fmaj7", "Dm7", "Gm7", "C7", "Am7", "D7b9"]
    a_close = ["Gm7", "C7", "Fmaj7", "Dm7", "Gm7", "C7", "Fmaj7", "Fmaj7"]
    bridge = ["Cm7", "F7", "Bbmaj7", "Bbmaj7", "Em7b5", "A7b9", "Dm7", "G7"]
    form = a_section + a_close + bridge + a_close
    bars = [chord(s) for s in form] + [chord("Fmaj7")]  # 33 bars, about 94 s
    rng = random.Random(1984)
    mix = Mix(len(bars) * 4 * beat + 3.0)

    def at(bar, b):
        whole = int(b)
        frac = b - whole
        return (bar * 4 + whole + (swing if abs(frac - 0.5) < 1e-6 else frac)) * beat

    # electric piano comping: Charleston-like hits, voice-led rootless voicings
    comp_patterns = [[(0, 1.3), (1.5, 1.0)], [(0, 0.9), (2.5, 1.2)], [(1.5, 0.9), (3.5, 0.8)],
                     [(0, 1.9), (2, 1.6)]]
    for i, (root_pc, ivs) in enumerate(bars):
        last = i == len(bars) - 1
        pattern = [(0, 4.0)] if last else rng.choice(comp_patterns)
        for onset, length in pattern:
            vel = rng.uniform(0.55, 0.75)
            for m in voicing(root_pc, ivs):
                mix.add(at(i, onset), electric_piano(m, length * beat + 0.3, vel), 0.13, -0.35)

    # walking bass: root, chord tone, chord tone, approach to the next root
    for i, (root_pc, ivs) in enumerate(bars):
        root = 36 + (root_pc - 36) % 12
        if root > 43:
            root -= 12
        if i == len(bars) - 1:
            mix.add(at(i, 0), bass(root, 3.5 * beat, 0.9), 0.45, 0.05)
            break
        nxt = bars[i + 1][0]
        target = 36 + (nxt - 36) % 12
        if target > 43:
            target -= 12
        third = root + ivs[1]
        fifth = root + ivs[2]
        walk = [root, rng.choice((third, fifth, root + 12)), rng.choice((fifth, third, root + 7 if
                                                                        7 in ivs else fifth)),
                target + rng.choice((-1, 1))]
        for b, m in enumerate(walk):
            mix.add(at(i, b), bass(m, beat * 0.95, 0.85 if b == 0 else 0.7), 0.45, 0.05)

    # brushes: swish on 2 and 4, ride-like taps on the swung eighths, a soft kick on 1
    for i in range(len(bars) - 1):
        for b in range(4):
            if b in (1, 3):
                mix.add(at(i, b), noise_hit(beat * 0.7, 0.12, 0.2, i * 4 + b, 0.9, attack=0.02),
                        0.12, 0.3)
            mix.add(at(i, b), noise_hit(0.18, 0.05, 0.92, 1000 + i * 8 + b, 0.8), 0.045, 0.45)
            if b in (1, 3):
                mix.add(at(i, b + 0.5), noise_hit(0.12, 0.035, 0.92, 2000 + i * 8 + b, 0.6),
                        0.04, 0.45)
        mix.add(at(i, 0), kick(0.3, 0.8), 0.18, 0.0)

    # vibraphone melody: phrases of two bars; the A sections share their first phrase
    rhythms = [[(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)], [(0, 0.5), (0.5, 1.5), (2.5, 1.5)],
               [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)], [(0.5, 0.5), (1, 1), (2, 1.5), (3.5, 0.5)],
               [(0, 3)], [(0, 1), (1, 1), (2, 1), (3, 0.5), (3.5, 0.5)]]
    motif = melody_line(random.Random(7), bars[0:2], rhythms, 65, 81, 72)
    lines = []
    for start in range(0, len(bars) - 1, 2):
        phrase_bars = bars[start:start + 2]
        if start % 8 == 0 and form[start] == "Gm7":
            phrase = motif
        else:
            phrase = melody_line(rng, phrase_bars, rhythms, 65, 81,
                                 lines[-1][2] if lines else 72)
            if start % 8 == 6:  # breathe at the end of each section
                phrase = [n for n in phrase if n[0] < 6]
        lines += [(start * 4 + b, length, m) for b, length, m in phrase]
    lines.append(((len(bars) - 1) * 4, 4.0, 77))
    for b, length, m in lines:
        bar, inbar = divmod(b, 4)
        mix.add(at(int(bar), inbar), vibraphone(m, length * beat + 0.5, rng.uniform(0.7, 0.9)), 0.2,
                0.3)

    reverb(mix, room=0.5, wet=0.25)
    return mix


# ---------------------------------------------------------------------------------------------
# Track two: "Late Raise", bossa nova in A minor
# ---------------------------------------------------------------------------------------------
def late_raise():
    bpm = 124.0
    beat = 60.0 / bpm
    verse = ["Am7", "Am7", "Dm7", "G7", "Cmaj7", "Fmaj7", "Bm7b5", "E7b9"]
    turn = ["Am7", "Am7", "Dm7", "G7", "Cmaj7", "Fmaj7", "Bm7b5", "E7b9", "Am7", "Am7"]
    middle = ["Dm7", "G7", "Cmaj7", "Cmaj7", "Bm7b5", "E7b9", "Am7", "A7b9",
              "Dm7", "G7", "Cmaj7", "Fmaj7", "Bm7b5", "E7b9", "Am7", "E7b9"]
    form = verse + verse + middle + turn
    bars = [chord(s) for s in form] + [chord("Am7")]  # 43 bars, about 83 s
    rng = random.Random(2004)
    mix = Mix(len(bars) * 4 * beat + 3.0)

    def at(bar, b):
        return (bar * 4 + b) * beat

    # guitar: the bossa comp rhythm over two bars, chords pushed onto the "and" of 4
    comp = [0, 1.5, 3, 4.5, 6, 7.5]
    for i in range(0, len(bars) - 1, 2):
        for onset in comp:
            bar = i + int(onset // 4)
            if bar >= len(bars) - 1:
                continue
            root_pc, ivs = bars[bar]
            if onset % 4 == 3.5 and bar + 1 < len(bars) - 1:
                root_pc, ivs = bars[bar + 1]  # anticipation
            vel = rng.uniform(0.5, 0.7)
            for k, m in enumerate(voicing(root_pc, ivs, 55, 69)):
                mix.add(at(i, onset) + k * 0.008, nylon_guitar(m, 1.2 * beat, vel), 0.22, -0.3)
    last_root, last_ivs = bars[-1]
    for k, m in enumerate(voicing(last_root, last_ivs, 55, 69)):
        mix.add(at(len(bars) - 1, 0) + k * 0.03, nylon_guitar(m, 3.5, 0.7), 0.25, -0.3)

    # bass: root on 1 (dotted), fifth on 3 and its pick-up
    for i, (root_pc, ivs) in enumerate(bars):
        root = 40 + (root_pc - 40) % 12
        fifth = root + 7 if 7 in ivs else root + 6
        if i == len(bars) - 1:
            mix.add(at(i, 0), bass(root, 3.0, 0.9), 0.5, 0.05)
            break
        mix.add(at(i, 0), bass(root, 1.4 * beat, 0.85), 0.4, 0.05)
        mix.add(at(i, 1.5), bass(fifth - 12 if fifth > 47 else fifth, 0.5 * beat, 0.6), 0.36, 0.05)
        mix.add(at(i, 2), bass(fifth - 12 if fifth > 47 else fifth, 1.4 * beat, 0.8), 0.4, 0.05)
        mix.add(at(i, 3.5), bass(root, 0.5 * beat, 0.6), 0.36, 0.05)

    # percussion: rim clave, shaker sixteenths, soft kick
    clave = [0, 1.5, 3, 5, 6.5]
    for i in range(0, len(bars) - 1, 2):
        for onset in clave:
            if i + int(onset // 4) < len(bars) - 1:
                mix.add(at(i, onset), rim(0.08, 0.8), 0.06, 0.4)
        for s in range(32):
            if i + s // 16 < len(bars) - 1:
                accent = 0.9 if s % 4 == 2 else 0.5
                mix.add(at(i, s * 0.25), noise_hit(0.07, 0.02, 0.9, 5000 + i * 40 + s,
                                                            accent), 0.035, 0.55)
    for i in range(len(bars) - 1):
        mix.add(at(i, 0), kick(0.25, 0.7), 0.16, 0.0)
        mix.add(at(i, 2), kick(0.25, 0.5), 0.12, 0.0)

    # flute: enters in the second verse, rests in the first
    rhythms = [[(0, 1.5), (1.5, 2.5)], [(0, 1), (1, 1), (2, 2)], [(0.5, 1), (1.5, 1), (2.5, 1.5)],
               [(0, 3), (3, 1)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)]]
    notes = []
    motif = melody_line(random.Random(11), bars[8:12], rhythms, 69, 86, 76)
    for start in range(8, len(bars) - 1, 4):
        if form[start:start + 4] == form[8:12]:
            phrase = motif
        else:
            phrase = melody_line(rng, bars[start:start + 4], rhythms, 69, 86,
                                 notes[-1][2] if notes else 76)
        phrase = [n for n in phrase if n[0] < 14.5]  # a breath before the next phrase
        notes += [(start * 4 + b, length, m) for b, length, m in phrase]
    notes.append(((len(bars) - 1) * 4, 3.0, 81))
    for b, length, m in notes:
        mix.add(b * beat, flute(m, length * beat * 0.95, rng.uniform(0.75, 0.9)), 0.16, 0.25)

    reverb(mix, room=0.45, wet=0.2)
    return mix


def main():
    os.makedirs(DATA, exist_ok=True)
    for serial, (name, compose) in enumerate((("velvet_one", velvet_hour),
                                              ("velvet_two", late_raise)), start=1):
        path = write_ogg(compose(), name, serial)
        print(path, os.path.getsize(path), "bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
