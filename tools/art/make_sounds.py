#!/usr/bin/python3
"""Synthesises the table's sound effects of Velvet Limit into data/ (sound_*.wav).

Run from anywhere: python3 tools/art/make_sounds.py. Pure Python (the standard library only),
every random choice from a seeded generator, so running it again writes the same bytes.

Each sound is a 22050 Hz mono 16-bit PCM WAV, the rate the game mixes at: the mixer only adds
the samples to the music, nothing is decoded or resampled while a hand plays, which is what
the handheld (a 200 MHz ARM without a floating-point unit) can afford beside the music. All
of them together stay under 60 KB, so each is short: 70 to 340 ms, and dies away before
its end.

Sounds (the played moment in brackets):
  sound_deal.wav    a card flicked off the deck onto the felt     (the hole cards dealt)
  sound_board.wav  a card slid out and laid down on the board    (flop, turn, river)
  sound_chips.wav  a few clay chips clicking into the pot        (a bet, a call, a raise)
  sound_check.wav  two knuckle knocks on the table's wooden rim  (a check)
  sound_fold.wav    cards pushed away over the felt               (a fold)
  sound_won.wav      a vibraphone arpeggio up F major, A and F     (the human takes the pot)
  sound_lost.wav    two soft electric piano notes falling, C to A (the human loses the showdown)
The pitched two are the music's own instruments (tools/art/make_music.py) in its keys.
"""

import math
import os
import random
import struct
import sys
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
RATE = 22050
TWO_PI = 2.0 * math.pi


def freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(into, start, samples, gain=1.0):
    """Adds `samples` into `into` from second `start`; what runs past its end is cut."""
    i0 = int(start * RATE)
    for j, v in enumerate(samples):
        if i0 + j >= len(into):
            break
        into[i0 + j] += v * gain


def band_noise(n, low_hz, high_hz, rng):
    """White noise through a one-pole high-pass and a one-pole low-pass: a soft band."""
    a_high = math.exp(-TWO_PI * low_hz / RATE)
    a_low = math.exp(-TWO_PI * high_hz / RATE)
    out = [0.0] * n
    previous = high = low = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        high = a_high * (high + x - previous)
        previous = x
        low = a_low * low + (1.0 - a_low) * high
        out[i] = low
    return out


def decaying(samples, attack, decay):
    """A linear attack of `attack` seconds, then an exponential decay with time constant `decay`."""
    a = max(1, int(attack * RATE))
    out = []
    for i, v in enumerate(samples):
        env = i / a if i < a else math.exp(-(i - a) / (decay * RATE))
        out.append(v * env)
    return out


def thump(seconds, hz, decay):
    """A short low sine that falls a little in pitch: a card or a knuckle meeting the table."""
    n = int(seconds * RATE)
    phase = 0.0
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * hz * (1.0 + 0.5 * math.exp(-t / 0.006)) / RATE
        out[i] = math.sin(phase) * math.exp(-t / decay)
    return out


def resonance(seconds, partials, decay, rng):
    """A struck body: inharmonic sine partials (Hz, gain) with random phases, decaying together;
    the higher ones die faster."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for hz, gain in partials:
        phase = rng.uniform(0.0, TWO_PI)
        tau = decay * (1000.0 / hz) ** 0.5
        for i in range(n):
            t = i / RATE
            out[i] += gain * math.sin(TWO_PI * hz * t + phase) * math.exp(-t / tau)
    return out


def card_flick(rng, seconds=0.07):
    """A card leaving the deck: a quick bright brush, then its landing."""
    n = int(seconds * RATE)
    out = decaying(band_noise(n, 1800, 6000, rng), 0.002, 0.012)
    add(out, 0.018, thump(0.05, 190, 0.010), 0.35)
    add(out, 0.018, decaying(band_noise(int(0.04 * RATE), 400, 2500, rng), 0.001, 0.008), 0.5)
    return out


# ---------------------------------------------------------------------------------------------
# The sounds
# ---------------------------------------------------------------------------------------------
def deal():
    return card_flick(random.Random(401))


def board():
    rng = random.Random(402)
    out = silence(0.14)
    # the slide: a band of noise rising and falling over 70 ms
    slide = band_noise(int(0.07 * RATE), 900, 3500, rng)
    slide = [v * math.sin(math.pi * i / len(slide)) ** 2 for i, v in enumerate(slide)]
    add(out, 0.0, slide, 0.5)
    # the slap on the felt: lower and firmer than the deal's landing
    add(out, 0.062, decaying(band_noise(int(0.06 * RATE), 300, 2200, rng), 0.001, 0.012), 1.0)
    add(out, 0.062, thump(0.07, 150, 0.016), 0.6)
    return out


def chips():
    rng = random.Random(403)
    out = silence(0.16)
    at = 0.0
    for k in range(5):
        # clay chips: a handful of inharmonic partials around 2.5 to 7 kHz, each click its own
        base = rng.uniform(2400.0, 2900.0)
        partials = [(base, 1.0), (base * 1.73, 0.6), (base * 2.41, 0.35), (base * 2.93, 0.2)]
        click = resonance(0.05, partials, 0.006, rng)
        add(click, 0.0, decaying(band_noise(int(0.004 * RATE), 3000, 9000, rng), 0.0005, 0.001),
            1.5)
        add(out, at, click, 0.9 * 0.8 ** k)
        at += rng.uniform(0.025, 0.045)
    return out


def check():
    rng = random.Random(404)
    out = silence(0.16)
    for start, gain in ((0.0, 1.0), (0.085, 0.8)):
        # a knuckle on hard wood: the body's low modes, and a short click of the knuckle
        knock = resonance(0.07, [(210.0, 1.0), (470.0, 0.55), (880.0, 0.3), (1530.0, 0.15)],
                          0.011, rng)
        add(knock, 0.0, decaying(band_noise(int(0.006 * RATE), 800, 5000, rng), 0.0003, 0.0015),
            0.8)
        add(out, start, knock, gain)
    return out


def fold():
    rng = random.Random(405)
    n = int(0.14 * RATE)
    swish = band_noise(n, 500, 2200, rng)
    # up in 35 ms, away over the rest: two cards pushed across the cloth
    rise = int(0.035 * RATE)
    shaped = [v * (i / rise if i < rise else math.exp(-(i - rise) / (0.03 * RATE)))
              for i, v in enumerate(swish)]
    add(shaped, 0.03, card_flick(rng, 0.06), 0.25)
    return shaped


def note(midi, seconds, attack, decay, voice):
    """A struck note: `voice(w, i)` (w the angle per sample, i the sample) under a linear attack
    of `attack` seconds and an exponential decay with time constant `decay`."""
    n = int(seconds * RATE)
    w = TWO_PI * freq(midi) / RATE
    a = int(attack * RATE)
    return [(i / a if i < a else 1.0) * math.exp(-i / (decay * RATE)) * voice(w, i)
            for i in range(n)]


def vibraphone(midi, seconds):
    """As in the music: sine bars with the fourth partial (no tremolo in so short a note)."""
    return note(midi, seconds, 0.002, 0.11, lambda w, i: math.sin(w * i) + 0.25 * math.exp(
        -i / (0.05 * RATE)) * math.sin(4 * w * i))


def won():
    out = silence(0.34)
    for k, midi in enumerate((77, 81, 84, 89)):  # F5 A5 C6 F6
        add(out, k * 0.045, vibraphone(midi, 0.34 - k * 0.045), 0.55 - 0.06 * k)
    return out


def electric_piano(midi, seconds):
    """As in the music: two-operator FM, softer (a lower index) for a quiet, muted pair."""
    def voice(w, i):
        index = 0.9 * math.exp(-i / (0.08 * RATE)) + 0.2
        return math.sin(w * i + index * math.sin(w * i)) + 0.1 * math.sin(2 * w * i)
    return note(midi, seconds, 0.004, 0.1, voice)


def lost():
    out = silence(0.26)
    add(out, 0.0, electric_piano(72, 0.12), 0.55)   # C5
    add(out, 0.1, electric_piano(69, 0.16), 0.5)    # A4
    add(out, 0.1, electric_piano(57, 0.16), 0.25)   # A3 under it
    return out


SOUND_LIST = (("deal", deal, 0.5), ("board", board, 0.55), ("chips", chips, 0.55),
              ("check", check, 0.6), ("fold", fold, 0.45), ("won", won, 0.5),
              ("lost", lost, 0.45))


def finish(samples, peak):
    """Scaled to `peak` of full scale, with a 30 ms fade at the end so that nothing clicks."""
    top = max(abs(v) for v in samples) or 1.0
    fade = int(0.03 * RATE)
    n = len(samples)
    out = []
    for i, v in enumerate(samples):
        g = peak / top
        if i >= n - fade:
            g *= (n - 1 - i) / fade
        out.append(max(-32767, min(32767, int(round(v * g * 32767)))))
    return out


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    total = 0
    for name, make, peak in SOUND_LIST:
        path = os.path.join(DATA, "sound_" + name + ".wav")
        samples = finish(make(), peak)
        write_wav(path, samples)
        size = os.path.getsize(path)
        total += size
        print("%s %d bytes, %d ms" % (path, size, len(samples) * 1000 // RATE))
    print("all together %d bytes" % total)
    return 0


if __name__ == "__main__":
    sys.exit(main())
