"""A scene: the pictures one scene file paints and the places movie that records where they go.

A scene file under art/scenes/ defines FOLDER (the folder under assets/art/) and
paint(scene).  paint() lays out layers and hands finished 2x pictures to
scene.picture(), naming the symbol (a layer group) and the instance name of the
cut-out.  The bake writes each picture as WebP and one movie per scene,
assets/art/<folder>/<scene>.places.movie, so that no position is typed twice.
"""
import os
from xml.sax.saxutils import quoteattr


from .export import EXPORT_SCALE, encode_webp, prepare, bleed, to_bytes, downsample, trim_box, write_if_changed


def _num(v):
    v = round(float(v), 2)
    return ("%d" % v) if v == int(v) else ("%.2f" % v).rstrip("0")


class Place:
    def __init__(self, name, image, size, x, y, pivot=None, attrs=None, images=None, count=None, symbol=None):
        self.name, self.image, self.size, self.x, self.y = name, image, size, x, y
        self.pivot, self.attrs, self.images, self.count = pivot, dict(attrs or {}), images, count
        self.symbol = symbol

    def xml(self):
        a = []
        if self.name:
            a.append(("name", self.name))
        if self.symbol:
            a.append(("symbol", self.symbol))
        elif self.images:
            a += [("images", self.images), ("count", str(self.count))]
        else:
            a.append(("image", self.image))
        if not self.symbol:
            a.append(("size", "%s %s" % (_num(self.size[0]), _num(self.size[1]))))
        if self.pivot is not None:
            a.append(("origin", "%s %s" % (_num(self.pivot[0]), _num(self.pivot[1]))))
            a += [("x", _num(self.x + self.pivot[0])), ("y", _num(self.y + self.pivot[1]))]
        else:
            a += [("x", _num(self.x)), ("y", _num(self.y))]
        a += sorted(self.attrs.items())
        return "<place %s/>" % " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in a)


class Scene:
    """Collects a scene's pictures; write() encodes them and the places movie."""

    def __init__(self, name, folder):
        self.name, self.folder = name, folder
        self.files = {}  # asset path -> bytes
        self.symbols = {}  # symbol name -> [Place]
        self.includes = []  # other movies whose symbols this one places

    def _path(self, file):
        return "art/%s/%s.webp" % (self.folder, file)

    def picture(self, file, picture2x, origin, symbol, name=None, pivot=None, trim=True, **attrs):
        """Add a 2x straight-RGBA picture whose top-left is at design point origin.

        pivot (design pixels from the layer's origin) makes the place turn about that point.
        Returns the Place, or None when the picture is empty.
        """
        prepared = prepare(picture2x, origin, trim)
        if prepared is None:
            return None
        rgba8, x, y, w, h = prepared
        path = self._path(file)
        self.files[path] = encode_webp(rgba8)
        piv = None
        if pivot is not None:
            piv = (origin[0] + pivot[0] - x, origin[1] + pivot[1] - y)
        place = Place(name, path, (w, h), x, y, piv, attrs)
        self.symbols.setdefault(symbol, []).append(place)
        return place

    def sequence(self, file, frames2x, origin, symbol, name=None, **attrs):
        """A picture sequence file_01.webp ... sharing one trimmed box."""
        small = [to_bytes(downsample(f)) for f in frames2x]
        boxes = [b for b in (trim_box(s) for s in small) if b]
        if not boxes:
            return None
        x0 = min(b[0] for b in boxes)
        y0 = min(b[1] for b in boxes)
        x1 = max(b[2] for b in boxes)
        y1 = max(b[3] for b in boxes)
        for i, s in enumerate(small):
            self.files["art/%s/%s_%02d.webp" % (self.folder, file, i + 1)] = encode_webp(bleed(s[y0:y1, x0:x1]))
        k = EXPORT_SCALE
        place = Place(
            name, None, ((x1 - x0) / k, (y1 - y0) / k), origin[0] + x0 / k, origin[1] + y0 / k, None, attrs,
            images="art/%s/%s_%%02d.webp" % (self.folder, file), count=len(frames2x),
        )
        self.symbols.setdefault(symbol, []).append(place)
        return place

    def instance(self, group, name, symbol, x, y, include=None, **attrs):
        """Place an instance of a symbol painted elsewhere (a figure of the cast) at its origin (x, y)."""
        if include and include not in self.includes:
            self.includes.append(include)
        place = Place(name, None, None, x, y, None, attrs, symbol=symbol)
        self.symbols.setdefault(group, []).append(place)
        return place

    def movie(self):
        lines = ["<movie>"] + ['  <include file=%s/>' % quoteattr(f) for f in self.includes]
        for sym, places in self.symbols.items():
            lines.append('  <symbol name=%s>' % quoteattr(sym))
            lines += ["    " + p.xml() for p in places]
            lines.append("  </symbol>")
        lines.append("</movie>")
        return ("\n".join(lines) + "\n").encode("utf-8")

    def write(self, assets_root):
        """Write every file; returns the list of asset paths this scene owns."""
        self.files["art/%s/%s.places.movie" % (self.folder, self.name)] = self.movie()
        for path, data in self.files.items():
            write_if_changed(os.path.join(assets_root, path), data)
        return sorted(self.files)
