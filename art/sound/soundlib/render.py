"""From a recipe to the samples of one file: seeding, room, loop folding, level."""

import zlib

import numpy as np

from . import dsp
from .codec import loop_frames
from .effects import RECIPES

EFFECT_PEAK = 0.75          # -2.5 dBFS: with the music under it a loud effect still does not clip
FOLD = 0.25                 # seconds of cross-fade where a loop's end runs into its start


def seed_for(name, variant, extra=0):
    return zlib.crc32(("%s/%d/%d" % (name, variant, extra)).encode())


def fold_loop(y, frames, fold=FOLD, correlated=False):
    """Cut `y` to `frames` so that it repeats without a seam: the material that runs past the
    end is cross-faded over the start. Unrelated material (noise) fades at equal power; a
    pass of the same music (`correlated`) fades at equal amplitude. Mono or stereo."""
    x = int(fold * dsp.RATE)
    if len(y) < frames + x:
        raise ValueError("a loop needs %d frames of overhang" % x)
    out = np.array(y[:frames], dtype=float)
    w = np.sin(0.5 * np.pi * (np.arange(x) + 0.5) / x)
    if out.ndim == 2:
        w = w[:, None]
    if correlated:
        r = (np.arange(x) + 0.5) / x
        w = (r * r * (3 - 2 * r)).reshape(w.shape)
        out[:x] = y[:x] * w + y[frames:frames + x] * (1 - w)
    else:
        out[:x] = y[:x] * w + y[frames:frames + x] * np.sqrt(1 - w ** 2)
    return out


def quiet_cut(loop, span=0.1):
    """Turn a loop so that it starts where it is quietest and smoothest within the last
    `span` seconds before its start. The codec rebuilds a file's first and last frames
    from silence on one side; at a quiet, slow point its error there stays inaudible,
    where at a loud one the seam would tick."""
    n = int(span * dsp.RATE)
    x = loop if loop.ndim == 2 else loop[:, None]
    seg = x[-n:]
    nxt = np.concatenate([seg[1:], x[:1]])
    cost = np.sum(np.abs(seg), axis=1) + 8 * np.sum(np.abs(nxt - seg), axis=1)
    shift = n - int(np.argmin(cost))
    return np.roll(loop, shift, axis=0)


def circular_room(loop, room, rng, stereo=False):
    """Reverberate a loop as if it had always been playing: the room's tail of the end of one
    pass lies over the start of the next."""
    frames = len(loop)
    ir = dsp.impulse(room, rng, stereo=stereo)
    reps = int(np.ceil(len(ir) / frames)) + 2
    tiled = np.concatenate([loop] * reps)
    wet = dsp.ROOMS[room][5]
    if stereo:
        if tiled.ndim == 1:
            tiled = np.stack([tiled, tiled], 1)
        from scipy.signal import fftconvolve
        y = np.stack([fftconvolve(tiled[:, c], ir[:, c])[: len(tiled)] for c in range(2)], 1)
    else:
        from scipy.signal import fftconvolve
        y = fftconvolve(tiled, ir)[: len(tiled)]
    y = tiled * (1 - wet) + y * wet * 1.6
    return y[(reps - 1) * frames: reps * frames]


def render_effect(sound, variant):
    rng = np.random.default_rng(seed_for(sound.name, variant, sound.seed))
    fn = RECIPES[sound.recipe]
    if sound.loop:
        frames = loop_frames(sound.loop)
        y = fn(rng, dur=frames / dsp.RATE)
        y = fold_loop(dsp.highpass(y, 30), frames)
        y = quiet_cut(circular_room(y, sound.room, rng))
        return dsp.normalise(y, EFFECT_PEAK)
    y = fn(rng)
    y = dsp.highpass(y, 30)
    y = dsp.fade(y, 0.001, 0.005)
    y = dsp.reverb(y, sound.room, rng)
    y = dsp.trim_tail(y, -60.0)
    return dsp.normalise(y, EFFECT_PEAK)
