"""Building blocks for the effects: resonant bodies, shaped noise, grains, rooms.

Everything works on mono float64 arrays at RATE frames per second. Every
random choice comes from a generator that the caller seeds, so a sound is the
same at every bake.
"""

import numpy as np
from scipy import signal

RATE = 44100


def seconds(n):
    return int(round(n * RATE))


def silence(dur):
    return np.zeros(seconds(dur))


def place(out, snd, at, gain=1.0):
    """Add `snd` into `out` starting at time `at` (seconds), growing `out` if needed."""
    i = seconds(at)
    end = i + len(snd)
    if end > len(out):
        out = np.concatenate([out, np.zeros(end - len(out))])
    out[i:end] += gain * snd
    return out


def mix(parts, dur=None):
    """Mix (time, sound, gain) triples into one array."""
    out = np.zeros(seconds(dur) if dur else 1)
    for at, snd, gain in parts:
        out = place(out, snd, at, gain)
    return out


# ---------------------------------------------------------------- envelopes

def fade(x, fin=0.002, fout=0.01):
    """Raised-cosine fades at both ends, so no sound starts or stops on a step."""
    x = np.array(x, dtype=float)
    a, b = min(seconds(fin), len(x) // 2), min(seconds(fout), len(x) // 2)
    if a > 0:
        x[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    if b > 0:
        x[-b:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, b))
    return x


def decay_env(n, t60):
    return 10.0 ** (-3.0 * np.arange(n) / (t60 * RATE))


def ar_env(dur, attack, release, shape=2.0):
    n = seconds(dur)
    t = np.arange(n) / RATE
    up = np.clip(t / max(attack, 1e-4), 0, 1) ** shape
    down = np.clip((dur - t) / max(release, 1e-4), 0, 1) ** shape
    return up * down


def curve(points, n):
    """A breakpoint curve [(time, value), ...] sampled at n frames."""
    ts, vs = zip(*points)
    return np.interp(np.arange(n) / RATE, ts, vs)


def trim_tail(x, floor_db=-75.0, keep=0.02):
    """Cut the inaudible tail of a decaying sound and fade what is left."""
    peak = np.max(np.abs(x)) + 1e-12
    loud = np.nonzero(np.abs(x) > peak * 10 ** (floor_db / 20))[0]
    end = min(len(x), (loud[-1] if len(loud) else 0) + seconds(keep))
    return fade(x[:end], 0.0005, min(0.05, end / RATE / 4))


def normalise(x, peak=0.89):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


# ---------------------------------------------------------------- noise and filters

def noise(rng, dur):
    return rng.standard_normal(seconds(dur))


def band(x, lo, hi, order=2):
    lo = max(lo, 10.0)
    hi = min(hi, RATE * 0.49)
    sos = signal.butter(order, [lo, hi], btype="bandpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x)


def lowpass(x, f, order=2):
    sos = signal.butter(order, min(f, RATE * 0.49), btype="lowpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x)


def highpass(x, f, order=2):
    sos = signal.butter(order, f, btype="highpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x)


def pink(rng, dur):
    """Noise falling 3 dB an octave, made in the frequency domain."""
    n = seconds(dur)
    spec = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1 / RATE)
    spec[1:] /= np.sqrt(f[1:])
    spec[0] = 0
    x = np.fft.irfft(spec, n)
    return x / (np.std(x) + 1e-12)


def shaped(x, centre, width, gain=None, nfft=1024):
    """Filter `x` through a moving band: centre(t) and width(t) in Hz, one value per frame
    of `x` (or constants). The band is a Gaussian bump on a log-frequency axis, applied
    frame by frame on a short-time spectrum, so it may sweep freely."""
    hop = nfft // 4
    f, t, z = signal.stft(x, fs=RATE, nperseg=nfft, noverlap=nfft - hop, boundary="even")
    idx = np.clip((t * RATE).astype(int), 0, len(x) - 1)
    c = np.broadcast_to(np.asarray(centre, float), x.shape)[idx] if np.ndim(centre) else np.full(len(t), centre)
    w = np.broadcast_to(np.asarray(width, float), x.shape)[idx] if np.ndim(width) else np.full(len(t), width)
    lf = np.log(np.maximum(f, 1.0))[:, None]
    octw = np.log1p(w / np.maximum(c, 1.0))[None, :]
    mask = np.exp(-0.5 * ((lf - np.log(c)[None, :]) / octw) ** 2)
    if gain is not None:
        g = np.broadcast_to(np.asarray(gain, float), x.shape)[idx]
        mask = mask * g[None, :]
    _, y = signal.istft(z * mask, fs=RATE, nperseg=nfft, noverlap=nfft - hop, boundary=True)
    return y[:len(x)] if len(y) >= len(x) else np.pad(y, (0, len(x) - len(y)))


def resonator(x, freq, q):
    """A two-pole resonator with a fixed centre."""
    w = 2 * np.pi * freq / RATE
    r = np.exp(-w / (2 * q))
    b = [1 - r]
    a = [1, -2 * r * np.cos(w), r * r]
    return signal.lfilter(b, a, x)


# ---------------------------------------------------------------- resonant bodies

def modes(freqs, t60s, amps, dur, rng=None, jitter=0.0):
    """A struck body: a sum of exponentially decaying partials with random phases."""
    n = seconds(dur)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for f, d, a in zip(freqs, t60s, amps):
        if f >= RATE * 0.45:
            continue
        ph = rng.uniform(0, 2 * np.pi) if rng is not None else 0.0
        if jitter and rng is not None:
            f = f * (1 + rng.uniform(-jitter, jitter))
        out += a * np.sin(2 * np.pi * f * t + ph) * np.exp(-6.9078 * t / d)
    return out


def strike(body, hardness, rng):
    """Excite a modal body with a short contact pulse; a hard contact is brief and bright."""
    width = max(2, int(RATE * (0.0004 + 0.004 * (1 - hardness))))
    pulse = np.hanning(width * 2 + 1)[width:] * (1 + 0.3 * rng.standard_normal(width + 1))
    pulse = np.concatenate([np.hanning(width)[: width // 2], pulse])
    y = signal.fftconvolve(body, pulse)[: len(body)]
    return y / (np.max(np.abs(y)) + 1e-12)


def plate_modes(f0, count, rng, spread=(1.0, 2.32, 4.25, 6.63, 9.38, 12.6, 16.1, 19.9)):
    """Partials of a thick iron bar or plate: strongly inharmonic, clustered."""
    out = []
    for k in range(count):
        base = spread[k % len(spread)] * (1 + 0.9 * (k // len(spread)))
        out.append(f0 * base * (1 + rng.uniform(-0.03, 0.03)))
    return out


def metal(rng, f0, dur, t60=1.2, count=10, hardness=0.8, bright=0.6):
    """Iron or brass: long-ringing inharmonic partials, the higher ones dying sooner."""
    fs = plate_modes(f0, count, rng)
    t60s = [t60 * (f0 / f) ** 0.55 for f in fs]
    amps = [rng.uniform(0.5, 1.0) * (f0 / f) ** (1.2 - bright) for f in fs]
    body = modes(fs, t60s, amps, dur, rng)
    return strike(body, hardness, rng)


def glass(rng, f0, dur, t60=0.8):
    """Glass: few, clean, high partials with long but quickly thinning decay."""
    ratios = [1.0, 2.76, 5.40, 8.93, 13.3]
    fs = [f0 * r * (1 + rng.uniform(-0.01, 0.01)) for r in ratios]
    return strike(modes(fs, [t60 / (1 + 0.6 * i) for i in range(5)],
                        [1, 0.5, 0.3, 0.15, 0.08], dur, rng), 0.97, rng)


def bone(rng, f0, dur):
    """Dry bone: a hollow knock whose partials die within a few tens of milliseconds."""
    ratios = [1.0, 1.71, 2.63, 3.91, 5.2, 7.1]
    fs = [f0 * r * (1 + rng.uniform(-0.05, 0.05)) for r in ratios]
    t60s = [0.09 / (1 + 0.5 * i) for i in range(len(fs))]
    body = modes(fs, t60s, [1, 0.8, 0.6, 0.45, 0.3, 0.2], dur, rng)
    click = band(noise(rng, dur), 1500, 9000) * decay_env(seconds(dur), 0.012)
    return strike(body, 0.9, rng) + 0.35 * click / (np.max(np.abs(click)) + 1e-12)


def wood(rng, f0, dur, t60=0.18):
    """Wood: low, heavily damped partials and a noisy contact."""
    ratios = [1.0, 2.57, 4.1, 5.9, 8.2]
    fs = [f0 * r * (1 + rng.uniform(-0.06, 0.06)) for r in ratios]
    body = modes(fs, [t60 / (1 + 0.9 * i) for i in range(5)], [1, 0.55, 0.35, 0.2, 0.1], dur, rng)
    n = seconds(dur)
    contact = band(noise(rng, dur), 300, 4000) * decay_env(n, 0.02)
    return strike(body, 0.6, rng) + 0.5 * contact / (np.max(np.abs(contact)) + 1e-12)


def stone_hit(rng, dur, low=80, high=2500, t60=0.08):
    """Stone on stone: a dull thud of band noise with a fast decay and a little grit."""
    n = seconds(dur)
    thud = band(noise(rng, dur), low, high) * decay_env(n, t60)
    grit = band(noise(rng, dur), 2000, 8000) * decay_env(n, t60 * 0.4)
    thump = modes([low * 1.2, low * 2.1], [t60 * 1.5, t60], [1, 0.5], dur, rng)
    y = thud / (np.max(np.abs(thud)) + 1e-12) + 0.3 * grit / (np.max(np.abs(grit)) + 1e-12) \
        + 0.7 * thump / (np.max(np.abs(thump)) + 1e-12)
    return fade(y, 0.0005, 0.005)


# ---------------------------------------------------------------- friction and grains

def stick_slip(rng, dur, rate, body, jitter=0.15, amp=None):
    """Friction as a train of slips: `rate` (Hz, per frame or constant) slips a second, each
    exciting `body`, an impulse response. A slow rate creaks, a fast one squeals."""
    n = seconds(dur)
    rate = np.broadcast_to(np.asarray(rate, float), (n,)) if np.ndim(rate) else np.full(n, float(rate))
    amp = np.ones(n) if amp is None else np.broadcast_to(amp, (n,))
    pulses = np.zeros(n)
    pos = 0.0
    while True:
        i = int(pos)
        if i >= n:
            break
        if rate[i] > 0.5 and amp[i] > 1e-3:
            pulses[i] += amp[i] * (0.6 + 0.4 * rng.random())
            pos += RATE / rate[i] * (1 + jitter * rng.uniform(-1, 1))
        else:
            pos += RATE * 0.002
    return signal.fftconvolve(pulses, body)[:n]


def grains(rng, dur, density, grain, amp=None):
    """Scatter grains: `density` grains a second (constant or per frame), each a fresh call of
    `grain(rng)`, scaled by the envelope `amp` where it lands."""
    n = seconds(dur)
    dens = np.broadcast_to(np.asarray(density, float), (n,)) if np.ndim(density) else np.full(n, float(density))
    amp = np.ones(n) if amp is None else amp
    out = np.zeros(n + seconds(0.5))
    expected = np.cumsum(dens) / RATE
    count = int(expected[-1]) + 1
    marks = np.sort(rng.uniform(0, expected[-1], count))
    for m in marks:
        i = int(np.searchsorted(expected, m))
        if i >= n:
            continue
        g = grain(rng) * amp[i]
        end = min(len(out), i + len(g))
        out[i:end] += g[: end - i]
    return out[:n]


def click_grain(lo, hi, t60=0.004):
    def make(rng):
        d = 0.02
        x = noise(rng, d) * decay_env(seconds(d), t60 * rng.uniform(0.5, 1.5))
        return band(x, lo, hi) * rng.uniform(0.3, 1.0)
    return make


def ping_grain(lo, hi, t60=0.05):
    """A tiny metal link: one or two high partials."""
    def make(rng):
        f = rng.uniform(lo, hi)
        d = t60 * 3
        return modes([f, f * 2.7], [t60, t60 * 0.5], [1, 0.4], d, rng) * rng.uniform(0.2, 1.0)
    return make


def scrape(rng, dur, centre, width, amp, grit=0.5):
    """Rough surfaces sliding: noise in a moving band, broken up by small catches."""
    n = seconds(dur)
    base = noise(rng, dur)
    rough = lowpass(np.abs(noise(rng, dur)), 60) * 4
    body = shaped(base, centre, width) * (1 + grit * (rough - 1).clip(-1, 3))
    return body * amp / (np.max(np.abs(body)) + 1e-12)


# ---------------------------------------------------------------- rooms

ROOMS = {
    # name: (RT60 low, RT60 mid, RT60 high, pre-delay s, early reflections, wet)
    "cell": (1.5, 1.1, 0.45, 0.008, 6, 0.30),
    "chapel": (3.6, 2.8, 1.2, 0.020, 8, 0.34),
    "hall": (3.0, 2.2, 0.9, 0.016, 8, 0.34),
    "small": (0.45, 0.30, 0.12, 0.002, 4, 0.12),
    "night": (1.8, 1.3, 0.5, 0.030, 3, 0.22),
}


def impulse(room, rng, stereo=False):
    """A synthetic stone room: sparse early reflections, then dense noise decaying at its own
    rate in each of three bands (stone keeps the lows, loses the highs)."""
    lo, mid, hi, pre, early, _ = ROOMS[room]
    dur = lo * 1.1
    n = seconds(dur)
    chans = []
    for c in range(2 if stereo else 1):
        x = rng.standard_normal(n)
        parts = [(band(x, 20, 300), lo), (band(x, 300, 3000), mid), (band(x, 3000, 16000), hi)]
        tail = sum(p * decay_env(n, t) for p, t in parts)
        ramp = np.clip(np.arange(n) / seconds(0.03), 0, 1)
        tail *= ramp
        er = np.zeros(n)
        for k in range(early):
            i = seconds(pre + rng.uniform(0.004, 0.05 + pre))
            er[i] += rng.uniform(0.3, 0.8) * rng.choice([-1, 1])
        ir = np.concatenate([np.zeros(seconds(pre)), tail])[:n] * 0.12 + lowpass(er, 6000)
        chans.append(ir)
    ir = np.stack(chans, 1) if stereo else chans[0]
    return ir / np.sqrt(np.sum(ir ** 2, axis=0))


def reverb(x, room, rng, wet=None):
    """Place a dry mono sound in a room; the tail is kept whole."""
    ir = impulse(room, rng)
    w = ROOMS[room][5] if wet is None else wet
    y = signal.fftconvolve(x, ir)
    dry = np.concatenate([x, np.zeros(len(y) - len(x))])
    return dry * (1 - w) + y * w * 1.6


def reverb_stereo(x, room, rng, wet=None):
    ir = impulse(room, rng, stereo=True)
    w = ROOMS[room][5] if wet is None else wet
    if x.ndim == 1:
        x = np.stack([x, x], 1)
    y = np.stack([signal.fftconvolve(x[:, c], ir[:, c]) for c in range(2)], 1)
    dry = np.concatenate([x, np.zeros((len(y) - len(x), 2))])
    return dry * (1 - w) + y * w * 1.6
