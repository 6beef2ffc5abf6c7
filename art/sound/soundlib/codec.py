"""MP3 in and out.

Encoding goes through the `lame` command. Decoding goes through libmpg123 the
way the game decodes: nothing trimmed, the info frame decoded as audio. With
that decoder a LAME file's first source frame lands on frame LOOP_DELAY, and a
looping sound is seamless when its source holds 1152 k - LOOP_DELAY frames.
"""

import ctypes
import os
import subprocess

import numpy as np

RATE = 44100
LOOP_DELAY = 2257
MP3_FRAME = 1152

_MPG123_FLAGS_REMOVE = 12   # MPG123_REMOVE_FLAGS
_MPG123_FLAGS_ADD = 2       # MPG123_ADD_FLAGS
_GAPLESS = 0x40
_IGNORE_INFOFRAME = 0x4000
_QUIET = 0x20
_ENC_FLOAT_32 = 0x200
_DONE = -12
_NEW_FORMAT = -11
_OK = 0

_lib = None


def _mpg123():
    global _lib
    if _lib is None:
        lib = ctypes.CDLL("libmpg123.so.0")
        lib.mpg123_new.restype = ctypes.c_void_p
        lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_param.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_long, ctypes.c_double]
        lib.mpg123_format_none.argtypes = [ctypes.c_void_p]
        lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
        lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t,
                                    ctypes.POINTER(ctypes.c_size_t)]
        lib.mpg123_getformat.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_long),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_close.argtypes = [ctypes.c_void_p]
        lib.mpg123_delete.argtypes = [ctypes.c_void_p]
        lib.mpg123_init()
        _lib = lib
    return _lib


def decode(path):
    """Decode an MP3 file as the game does. Returns (frames x channels float32, rate)."""
    lib = _mpg123()
    err = ctypes.c_int(0)
    mh = lib.mpg123_new(None, ctypes.byref(err))
    if not mh:
        raise RuntimeError("cannot create an MP3 decoder")
    try:
        lib.mpg123_param(mh, _MPG123_FLAGS_REMOVE, _GAPLESS, 0.0)
        lib.mpg123_param(mh, _MPG123_FLAGS_ADD, _IGNORE_INFOFRAME | _QUIET, 0.0)
        lib.mpg123_format_none(mh)
        for rate in (44100, 48000, 22050, 32000, 24000, 16000, 11025, 8000, 12000):
            lib.mpg123_format(mh, rate, 3, _ENC_FLOAT_32)
        if lib.mpg123_open(mh, os.fsencode(path)) != _OK:
            raise RuntimeError("cannot open %s" % path)
        rate, channels, enc = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
        lib.mpg123_getformat(mh, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(enc))
        chunks = []
        buf = ctypes.create_string_buffer(1 << 16)
        done = ctypes.c_size_t(0)
        while True:
            rc = lib.mpg123_read(mh, buf, len(buf), ctypes.byref(done))
            if done.value:
                chunks.append(np.frombuffer(buf.raw[:done.value], dtype=np.float32).copy())
            if rc == _NEW_FORMAT:
                lib.mpg123_getformat(mh, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(enc))
                continue
            if rc != _OK:
                break
        lib.mpg123_close(mh)
        data = np.concatenate(chunks) if chunks else np.zeros(0, np.float32)
        return data.reshape(-1, channels.value), rate.value
    finally:
        lib.mpg123_delete(mh)


def _survives_milliseconds(decoded):
    """True when a decoded length, turned into milliseconds and back the ways a player may
    do it, comes back whole, so the loop length computed from it loses no frame."""
    ms = decoded * 1000.0 / RATE
    ways = (ms * 44100 / 1000, ms * 44.1, ms / 1000 * 44100, decoded / 44.1 * 44.1)
    return all(int(w - MP3_FRAME) == decoded - MP3_FRAME for w in ways)


def loop_frames(seconds):
    """A seamless loop length near `seconds`: 1152 k - LOOP_DELAY frames, for the nearest k
    whose decoded length survives a round trip through milliseconds."""
    k0 = max(3, int(round((seconds * RATE + LOOP_DELAY) / MP3_FRAME)))
    for dk in sorted(range(-20, 21), key=abs):
        k = k0 + dk
        if k >= 3 and _survives_milliseconds((k + 1) * MP3_FRAME):
            return k * MP3_FRAME - LOOP_DELAY
    return k0 * MP3_FRAME - LOOP_DELAY


def encode(samples, path, kbps, rate=RATE, seed=0):
    """Encode float samples (frames, or frames x 2) into a constant-bitrate MP3.

    The samples are dithered to 16 bits with a fixed seed, so a bake repeats
    byte for byte."""
    samples = np.asarray(samples, dtype=np.float64)
    stereo = samples.ndim == 2 and samples.shape[1] == 2
    if samples.ndim == 2 and not stereo:
        samples = samples[:, 0]
    rng = np.random.default_rng(seed)
    dither = (rng.random(samples.shape) - rng.random(samples.shape))
    pcm = np.clip(np.round(samples * 32767.0 + dither), -32768, 32767).astype("<i2")
    cmd = ["lame", "--quiet", "--noreplaygain", "-q", "2", "--cbr", "-b", str(kbps),
           "-r", "-s", "%g" % (rate / 1000.0), "--bitwidth", "16", "--signed", "--little-endian",
           "-m", "j" if stereo else "m", "-", path]
    subprocess.run(cmd, input=pcm.tobytes(), check=True)
