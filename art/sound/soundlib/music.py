"""Scores, their MIDI files, their rendering with General MIDI instruments, and the
rooms' ambience under them.

A score is a `Piece`: a tempo, a metre, and voices. A voice is an instrument
and a line of notes written as text, one token per note:

    D4:2        D in the fourth octave for two beats
    D4+F4+A4:4  a chord for four beats
    r:1         a rest of one beat
    A3:1.5!90   velocity 90 for this and the following notes
    |           a bar line, for the eye only

The piece is made to loop: it is stretched a hair so that its length is a
seamless loop length, rendered three times over, and the middle pass is kept,
so the notes ringing past the end sound over the start as they will in the game.
"""

import os
import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass, field

import numpy as np

from . import dsp
from .codec import loop_frames
from .render import fold_loop

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PPQ = 480
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(text):
    """'C#4' or 'Bb2' to a MIDI key number (C4 = 60)."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", text)
    if not m:
        raise ValueError("not a note: %r" % text)
    k = NAMES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + k


def parse(line, velocity=64):
    """A voice's text to [(start beat, length in beats, [keys], velocity)]."""
    notes, t = [], 0.0
    for tok in line.split():
        if tok == "|":
            continue
        m = re.fullmatch(r"([^:]+):([\d.]+)(?:!(\d+))?", tok)
        if not m:
            raise ValueError("bad token %r" % tok)
        if m.group(3):
            velocity = int(m.group(3))
        beats = float(m.group(2))
        if m.group(1) != "r":
            notes.append((t, beats, [pitch(p) for p in m.group(1).split("+")], velocity))
        t += beats
    return notes, t


@dataclass
class Voice:
    program: int            # General MIDI program, 0-based
    line: str
    volume: int = 100       # channel volume
    pan: int = 64
    legato: float = 0.95    # share of its length a note sounds
    octave: int = 0
    velocity: int = 56      # until the line sets its own


@dataclass
class Piece:
    name: str
    bpm: float
    voices: list
    room: str
    ambience: str
    beats: float = 0.0
    gain: float = 1.0
    extra: dict = field(default_factory=dict)

    def length_beats(self):
        return max(parse(v.line)[1] for v in self.voices)


# ---------------------------------------------------------------- MIDI

def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _track(events):
    events.sort(key=lambda e: (e[0], e[1]))
    data, last = b"", 0
    for tick, _, msg in events:
        data += _vlq(tick - last) + msg
        last = tick
    data += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def midi(piece, passes, seconds_per_pass):
    """The piece as a standard MIDI file, `passes` times over, each pass lasting exactly
    `seconds_per_pass` (the tempo is set to make it so)."""
    beats = piece.length_beats()
    tempo = int(round(seconds_per_pass / beats * 1e6))
    tracks = [_track([(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big"))])]
    for ch, v in enumerate(piece.voices):
        chan = ch if ch < 9 else ch + 1          # channel 10 is the drum kit
        ev = [(0, 0, bytes([0xC0 | chan, v.program])),
              (0, 0, bytes([0xB0 | chan, 7, v.volume])),
              (0, 0, bytes([0xB0 | chan, 10, v.pan])),
              (0, 0, bytes([0xB0 | chan, 91, 0])),
              (0, 0, bytes([0xB0 | chan, 93, 0]))]
        notes, _ = parse(v.line, v.velocity)
        for p in range(passes):
            for start, length, keys, vel in notes:
                on = int(round((p * beats + start) * PPQ))
                off = int(round((p * beats + start + length * v.legato) * PPQ))
                for k in keys:
                    k += 12 * v.octave
                    ev.append((on, 2, bytes([0x90 | chan, k, vel])))
                    ev.append((off, 1, bytes([0x80 | chan, k, 0])))
        tracks.append(_track(ev))
    head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    return head + b"".join(tracks)


def synthesise(midi_bytes, frames):
    """Render MIDI with the General MIDI sound font, dry, at 44.1 kHz stereo."""
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "score.mid")
        raw = os.path.join(tmp, "out.raw")
        with open(mid, "wb") as f:
            f.write(midi_bytes)
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-R", "0", "-C", "0", "-g", "0.6",
                        "-r", "44100", "-O", "float", "-T", "raw", "-F", raw, SOUNDFONT, mid],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        y = np.fromfile(raw, dtype=np.float32).reshape(-1, 2).astype(np.float64)
    if len(y) < frames:
        y = np.concatenate([y, np.zeros((frames - len(y), 2))])
    return y[:frames]


# ---------------------------------------------------------------- ambience

def _place_circular(bed, snd, at, gain, pan):
    """Add a mono event into a stereo loop, wrapping its tail around to the start."""
    frames = len(bed)
    i = int(at * dsp.RATE) % frames
    l, r = np.cos(pan * np.pi / 2), np.sin(pan * np.pi / 2)
    idx = (i + np.arange(len(snd))) % frames
    np.add.at(bed[:, 0], idx, snd * gain * l)
    np.add.at(bed[:, 1], idx, snd * gain * r)


def _stereo_noise_bed(rng, frames, centre, width, level, wobble=0.1, rate=0.05):
    """A slowly breathing band of noise, different in each ear, folded into a loop."""
    extra = int(0.25 * dsp.RATE) + 1
    n = frames + extra
    out = np.zeros((n, 2))
    t = np.arange(n) / dsp.RATE
    for c in range(2):
        mod = 1 + wobble * np.sin(2 * np.pi * rate * t + rng.uniform(0, 6)) \
            + wobble * 0.6 * np.sin(2 * np.pi * rate * 2.7 * t + rng.uniform(0, 6))
        x = dsp.shaped(dsp.pink(rng, n / dsp.RATE)[:n], centre * mod, width)
        out[:, c] = x / (np.std(x) + 1e-12) * level * mod
    return fold_loop(out, frames)


def ambience(kind, frames, rng):
    """The sound of the place under its music, as a seamless stereo loop."""
    from .effects import RECIPES
    bed = np.zeros((frames, 2))
    dur = frames / dsp.RATE

    def events(recipe, count, gain, room, spread=(0.15, 0.85)):
        for k in range(count):
            at = (k + rng.uniform(0.1, 0.9)) * dur / count
            snd = dsp.trim_tail(dsp.reverb(RECIPES[recipe](rng), room, rng, wet=0.5), -60)
            _place_circular(bed, snd / (np.max(np.abs(snd)) + 1e-12), at,
                            gain * rng.uniform(0.6, 1.0), rng.uniform(*spread))

    if kind == "night":
        bed += _stereo_noise_bed(rng, frames, 450, 380, 0.05, wobble=0.35, rate=0.07)
        bed += _stereo_noise_bed(rng, frames, 1800, 900, 0.008, wobble=0.5, rate=0.05)
        events("wind_gust", 3, 0.10, "night")
    elif kind == "cell":
        bed += _stereo_noise_bed(rng, frames, 120, 90, 0.03, wobble=0.1)
        bed += _stereo_noise_bed(rng, frames, 700, 500, 0.006, wobble=0.6, rate=0.04)
        events("drip", int(dur / 3.2), 0.05, "cell")
        events("wind_gust", 2, 0.035, "cell", spread=(0.1, 0.4))
    elif kind == "chapel":
        bed += _stereo_noise_bed(rng, frames, 90, 70, 0.03, wobble=0.1)
        bed += _stereo_noise_bed(rng, frames, 600, 500, 0.004, wobble=0.4)
        events("stick_drop", 0, 0.0, "chapel")
        crackle = dsp.grains(rng, dur + 0.3, 3, lambda r: dsp.band(dsp.noise(r, 0.02), 1500, 6000)
                             * dsp.decay_env(dsp.seconds(0.02), r.uniform(0.002, 0.005)) * r.uniform(0.2, 1))
        crackle = dsp.reverb(crackle, "chapel", rng, wet=0.4)
        c2 = fold_loop(np.stack([crackle, np.roll(crackle, 20000)], 1), frames)
        bed += c2 / (np.max(np.abs(c2)) + 1e-12) * 0.025
        events("wind_gust", 2, 0.02, "chapel")
    elif kind == "hall":
        bed += _stereo_noise_bed(rng, frames, 100, 80, 0.03, wobble=0.15)
        bed += _stereo_noise_bed(rng, frames, 900, 700, 0.006, wobble=0.6, rate=0.06)
        events("chains", 3, 0.035, "hall")
        events("drip", int(dur / 4), 0.04, "hall")
    return bed


# ---------------------------------------------------------------- the whole piece

def render_piece(piece, seconds, rng):
    """The finished loop of a piece: music in its room over the room's ambience."""
    frames = loop_frames(seconds)
    secs = frames / dsp.RATE
    y = synthesise(midi(piece, 3, secs), 3 * frames)
    music = fold_loop(y[frames:], frames, correlated=True)
    music = circular_room_stereo(music, piece.room, rng)
    music *= piece.gain
    amb = ambience(piece.ambience, frames, rng)
    return music, amb


def circular_room_stereo(loop, room, rng):
    from .render import circular_room
    return circular_room(loop, room, rng, stereo=True)
