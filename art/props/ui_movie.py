"""Pieces with timelines: the interface and the cast as movie symbols.

The painter's scene records plain placed pictures.  Interface pieces need more:
frame labels, keys, nested symbols, text fields, hit areas and frame scripts.
A Sheet wraps a scene: pictures still go through the painter's export (1.5x,
trimmed, bled), and the scene's places movie is replaced by the symbols built
here, one per piece, named <Piece>_art.  Each folder also gets one movie that
includes all of its scenes' movies (ui.places.movie, cast.places.movie).
"""
import os
from xml.sax.saxutils import quoteattr

import numpy as np

from painter import SCALE, Light, shade
from painter.export import bleed, downsample, encode_webp, prepare, to_bytes

UI_AMBIENT = (0.05, 0.058, 0.085)
SCENES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "scenes")


def _num(v):
    v = float(v)
    if abs(v - round(v)) < 1e-6:
        return "%d" % round(v)
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Picture:
    """A shaded cut-out: straight RGBA at the painter's 2x density, and the design point of its top-left."""

    def __init__(self, rgba, x, y):
        self.rgba, self.x, self.y = rgba, float(x), float(y)


def ui_lights(L, warm=3.0, cool=1.3):
    """Raking light for a piece: warm from the upper left, a cold rim from the right."""
    w, h = L.W / SCALE, L.H / SCALE
    s = max(w, h)
    return [
        Light(L.x - s * 0.6, L.y - s * 0.7, s * 0.75, "ffc890", warm, s * 2.2),
        Light(L.x + w + s * 0.9, L.y + h * 0.3, s * 0.35, "9ccaf4", cool, s * 2.0),
    ]


def lit(L, lights=None, ambient=UI_AMBIENT, **options):
    """Shade a layer (under ui_lights unless given) into a Picture at the layer's place."""
    return Picture(shade(L, lights if lights is not None else ui_lights(L), ambient, **options), L.x, L.y)


def pivot(place, fx, fy):
    """The same place turning about a fraction of the picture (0.5, 1: its bottom centre)."""
    w, h = place["size"]
    out = dict(place)
    out["origin"] = (w * fx, h * fy)
    out["x"] = place["x"] + w * fx
    out["y"] = place["y"] + h * fy
    return out


def span(a, b):
    """The from/to attributes of a place standing on frames a..b."""
    return {"from": a, "to": b}


class Symbol:
    """A timeline under construction; str() gives its movie XML."""

    def __init__(self, name, frames=None, hit=None, cls=None):
        self.name, self.frames, self.hit, self.cls = name, frames, hit, cls
        self.items = []

    def label(self, name, frame):
        self.items.append(("label", {"name": name, "frame": frame}, None))
        return self

    def place(self, name=None, keys=(), **attrs):
        """attrs as in the movie format; keys: dicts with 'frame' and eased properties."""
        a = {"name": name} if name else {}
        a.update(attrs)
        self.items.append(("place", a, list(keys)))
        return self

    def at(self, frame, **verbs):
        a = {"frame": frame}
        a.update(verbs)
        self.items.append(("at", a, None))
        return self

    def stops(self, *frames):
        for f in frames:
            self.at(f, stop=True)
        return self

    @staticmethod
    def _attrs(d):
        out = []
        for k, v in d.items():
            if v is None or k.startswith("_"):
                continue
            if isinstance(v, bool):
                v = "true" if v else "false"
            elif isinstance(v, (int, float, np.floating, np.integer)):
                v = _num(v)
            elif isinstance(v, (tuple, list)):
                v = " ".join(_num(t) for t in v)
            out.append(" %s=%s" % (k, quoteattr(str(v))))
        return "".join(out)

    def __str__(self):
        head = {"name": self.name, "class": self.cls, "frames": self.frames, "hit": self.hit}
        lines = ["  <symbol%s>" % self._attrs(head)]
        for kind, a, keys in self.items:
            if kind == "place" and keys:
                lines.append("    <place%s>" % self._attrs(a))
                lines += ["      <key%s/>" % self._attrs(k) for k in keys]
                lines.append("    </place>")
            else:
                lines.append("    <%s%s/>" % (kind, self._attrs(a)))
        lines.append("  </symbol>")
        return "\n".join(lines)


class Sheet:
    """The pictures and symbols one scene file adds to an asset folder."""

    def __init__(self, scene):
        self.scene = scene
        self.folder = "art/" + scene.folder
        self.symbols = {}

    def picture(self, pic, file, design_size=False):
        """Encode a Picture as <file>.webp and return the place attributes that put it where it was painted."""
        if design_size:
            rgba8 = bleed(to_bytes(downsample(pic.rgba, 1.0 / SCALE)))
            x, y, h, w = pic.x, pic.y, rgba8.shape[0], rgba8.shape[1]
        else:
            prepared = prepare(pic.rgba, (pic.x, pic.y))
            if prepared is None:
                raise ValueError("empty picture: " + file)
            rgba8, x, y, w, h = prepared
        path = "%s/%s.webp" % (self.folder, file)
        if path in self.scene.files:
            raise ValueError("picture twice: " + file)
        self.scene.files[path] = encode_webp(rgba8)
        return {"image": path, "size": (w, h), "x": x, "y": y}

    def add(self, symbol):
        if symbol.name in self.symbols:
            raise ValueError("symbol twice: " + symbol.name)
        self.symbols[symbol.name] = symbol
        return symbol

    def movie(self):
        body = "\n".join(str(self.symbols[k]) for k in sorted(self.symbols))
        return ("<movie>\n" + body + "\n</movie>\n").encode("utf-8")

    def finish(self):
        """Make the scene's places movie this sheet's symbols, and write the folder-wide movie.

        The folder-wide movie (ui.places.movie for the ui_ scenes, cast.places.movie
        for the cast_ scenes) includes every scene of the family; each of them writes
        the same bytes, so whichever was baked last leaves it up to date.
        """
        self.scene.movie = self.movie
        index = self.scene.name.split("_")[0]
        if index in ("ui", "cast"):
            names = sorted(f[:-3] for f in os.listdir(SCENES) if f.startswith(index + "_") and f.endswith(".py"))
            inc = "".join('  <include file="%s/%s.places.movie"/>\n' % (self.folder, n) for n in names)
            self.scene.files["%s/%s.places.movie" % (self.folder, index)] = ("<movie>\n" + inc + "</movie>\n").encode("utf-8")


def with_shadow(pic, dx=3.0, dy=5.0, soften=4.0, strength=0.55, pad=14):
    """The picture over its own soft drop shadow, so a control stands clear of a busy scene behind it."""
    from painter import drop_shadow, over

    m = int(pad * SCALE)
    rgba = np.pad(pic.rgba, ((m, m), (m, m), (0, 0)))
    shadow = drop_shadow(rgba[..., 3], dx, dy, soften, strength)
    return Picture(over(shadow, rgba), pic.x - pad, pic.y - pad)
