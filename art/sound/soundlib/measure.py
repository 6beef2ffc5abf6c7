"""Measurements on decoded sound: loudness, peaks, clicks, silence, seams, pictures."""

import numpy as np
from scipy import signal

RATE = 44100


def _k_filter(rate):
    """The two stages of K-weighting: a high shelf of about +4 dB above 1.5 kHz, then a
    high-pass near 38 Hz, by the bilinear transform of their analogue prototypes."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    hp_b = [1, -2, 1]
    hp_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (hp_b, hp_a)


def loudness(x, rate=RATE):
    """Integrated loudness in LUFS: K-weighted mean square over 400 ms blocks (75 % overlap),
    gated at -70 LUFS and then 10 LU below the ungated mean."""
    x = np.asarray(x, dtype=float)
    if x.ndim == 1:
        x = x[:, None]
    (b1, a1), (b2, a2) = _k_filter(rate)
    y = signal.lfilter(b2, a2, signal.lfilter(b1, a1, x, axis=0), axis=0)
    block, hop = int(0.4 * rate), int(0.1 * rate)
    if len(y) < block:
        return -np.inf
    ms = np.array([np.sum(np.mean(y[i:i + block] ** 2, axis=0)) for i in range(0, len(y) - block + 1, hop)])
    lk = -0.691 + 10 * np.log10(ms + 1e-20)
    gated = ms[lk > -70]
    if not len(gated):
        return -np.inf
    rel = -0.691 + 10 * np.log10(np.mean(gated)) - 10
    gated = ms[(lk > -70) & (lk > rel)]
    return -0.691 + 10 * np.log10(np.mean(gated))


def peak_db(x):
    return 20 * np.log10(np.max(np.abs(x)) + 1e-20)


def step_db(x, at):
    """How far one frame-to-frame step at `at` stands out of the local motion, in dB: the jump
    across the point against the largest step in the 64 frames before it. A click stands
    many dB above; a smooth joint near 0."""
    x = np.asarray(x, dtype=float)
    if x.ndim == 1:
        x = x[:, None]
    d = np.abs(np.diff(x, axis=0))
    jump = np.max(np.abs(x[at] - x[at - 1]))
    local = np.max(d[max(0, at - 65): at - 1]) + 1e-9
    return 20 * np.log10(jump / local + 1e-12)


def edge_level_db(x, frames=64, start=True):
    """The largest magnitude within the first (or last) frames, relative to full scale."""
    x = np.asarray(x)
    part = x[:frames] if start else x[-frames:]
    return 20 * np.log10(np.max(np.abs(part)) + 1e-20)


def seam_db(loop, width=32):
    """The seam of a loop played end to start: its high-passed energy in a window around the
    joint against the same measure over the loop's body. Above a few dB means a click."""
    x = np.asarray(loop, dtype=float)
    if x.ndim == 1:
        x = x[:, None]
    joined = np.concatenate([x[-4096:], x[:4096]])
    hp = np.diff(joined, n=2, axis=0)
    e = np.sum(hp ** 2, axis=1)
    centre = 4096
    at_seam = np.mean(e[centre - width: centre + width])
    body = np.sum(np.diff(x, n=2, axis=0) ** 2, axis=1)
    win = np.convolve(body, np.ones(2 * width) / (2 * width), mode="valid")
    typical = np.percentile(win, 99)
    return 10 * np.log10((at_seam + 1e-20) / (typical + 1e-20))


def spectrogram_png(x, path, title="", rate=RATE, height=256, px_per_s=200, max_width=2400):
    """A log-frequency spectrogram with the waveform's envelope above it."""
    from PIL import Image, ImageDraw
    x = np.asarray(x, dtype=float)
    if x.ndim == 2:
        x = x.mean(axis=1)
    dur = len(x) / rate
    width = int(min(max_width, max(200, dur * px_per_s)))
    nfft = 2048
    hop = max(64, len(x) // width)
    f, t, z = signal.stft(x, fs=rate, nperseg=nfft, noverlap=max(0, nfft - hop))
    mag = 20 * np.log10(np.abs(z) + 1e-9)
    top = mag.max()
    img = np.clip((mag - (top - 90)) / 90, 0, 1)
    freqs = np.geomspace(30, rate / 2, height)
    rows = np.interp(freqs, f, np.arange(len(f))).astype(int)
    img = img[rows][::-1]
    cols = np.linspace(0, img.shape[1] - 1, width).astype(int)
    img = img[:, cols]
    r = (np.clip(img * 3 - 1, 0, 1) * 255).astype(np.uint8)
    g = (np.clip(img * 3 - 2, 0, 1) * 255).astype(np.uint8)
    b = (np.clip(img * 3, 0, 1) * 200).astype(np.uint8)
    spec = Image.fromarray(np.stack([r, g, b], 2))
    env_h = 80
    canvas = Image.new("RGB", (width, height + env_h + 16), (20, 20, 20))
    canvas.paste(spec, (0, env_h + 16))
    d = ImageDraw.Draw(canvas)
    seg = np.array_split(np.abs(x), width)
    for i, s in enumerate(seg):
        v = np.max(s) if len(s) else 0
        db = 20 * np.log10(v + 1e-9)
        h = int(np.clip((db + 60) / 60, 0, 1) * env_h)
        d.line([(i, 16 + env_h), (i, 16 + env_h - h)], fill=(120, 200, 120))
    for fr in (100, 1000, 10000):
        y = env_h + 16 + int(height - 1 - np.searchsorted(freqs, fr))
        d.line([(0, y), (8, y)], fill=(255, 255, 255))
    for s in range(int(dur) + 1):
        xx = int(s / dur * width) if dur else 0
        d.line([(xx, env_h + 16), (xx, env_h + 22)], fill=(255, 255, 255))
    d.text((4, 2), "%s  %.2f s" % (title, dur), fill=(230, 230, 230))
    canvas.save(path)
