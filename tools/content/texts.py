"""The texts check: every language's dialogs document holds the entries of the English one and
nothing else, and every letter the game shows, in the documents and in the movies' captions, has a
glyph in the font that draws it. Entries that a language still lacks are warnings while the
English texts are being written; pass --strict to make them errors."""

import glob
import os
import re
import sys
import xml.parsers.expat

from fontTools.ttLib import TTFont

from movies import parse_xml

LANGUAGES = ("pl", "en", "fr", "it", "es", "de", "ru", "tr", "br", "pt", "cs", "hu")
# Cutscene texts are set in the book font, everything else in the comment font (Russian has its own).
BOOK_TAGS = {"cutscene"}
# Line breaks and blanks are laid out, not drawn.
UNDRAWN = {"\n", "\r", "\t", " "}


class Report:
    def __init__(self):
        self.errors = 0
        self.warnings = 0

    def error(self, where, text):
        self.errors += 1
        print(f"{where}: error: {text}")

    def warn(self, where, text):
        self.warnings += 1
        print(f"{where}: warning: {text}")


class Face:
    """One font file: the letters it has and the advances and line pitch it lays them out with."""

    def __init__(self, path):
        font = TTFont(path, lazy=True)
        self.cmap = font.getBestCmap() or {}
        self.upm = font["head"].unitsPerEm
        self.pitch = (font["hhea"].ascent - font["hhea"].descent) / self.upm
        self.metrics = dict(font["hmtx"].metrics)
        font.close()

    def advance(self, text, size):
        total = 0
        for c in text:
            glyph = self.cmap.get(ord(c))
            if glyph is not None:
                total += self.metrics[glyph][0]
        return total * size / self.upm

    def box(self, text, size, wrap_width=None, leading=0.0):
        """(width, height) of the text laid out as the game lays it: lines broken at newlines and,
        given a width, at the last blank that fits. Kerning is left out, so this is an estimate
        within a few per cent."""
        lines = []
        for paragraph in text.split("\n"):
            line = ""
            for word in paragraph.split(" "):
                trial = word if not line else line + " " + word
                if wrap_width is not None and line and self.advance(trial, size) > wrap_width:
                    lines.append(line)
                    line = word
                else:
                    line = trial
            lines.append(line)
        width = max(self.advance(line, size) for line in lines)
        height = len(lines) * self.pitch * size + (len(lines) - 1) * leading
        return width, height


class Fonts:
    """The font names that texts ask for, resolved through the aliases to the shipped faces. The
    faces are those the game's font registry lists, read from its source so the two cannot part."""

    REGISTRY = os.path.join("src", "runtime", "text", "FontRegistry.cpp")
    FACE = re.compile(r'\{"([^"]+)",\s*FaceKind::(\w+),\s*"([^"]+)"\}')

    def __init__(self, root):
        folder = os.path.join(root, "assets", "fonts")
        with open(os.path.join(root, self.REGISTRY), encoding="utf-8") as f:
            shipped = self.FACE.findall(f.read())
        self.faces = {}
        for family, kind, file in shipped:
            self.faces.setdefault(family, {})[kind] = Face(os.path.join(folder, file))
        self.unknown_aliases = []
        with open(os.path.join(folder, "aliases.txt"), encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if "=" not in line:
                    continue
                alias, family = (part.strip() for part in line.split("=", 1))
                if family in self.faces:
                    self.faces[alias] = self.faces[family]
                else:
                    self.unknown_aliases.append(alias)

    def face(self, font_name, italic=False, bold=False):
        kinds = self.faces.get(font_name)
        if kinds is None:
            return None
        wanted = "BoldItalic" if bold and italic else "Italic" if italic else "Bold" if bold else "Regular"
        return kinds.get(wanted) or kinds.get("Regular") or next(iter(kinds.values()))

    def missing(self, font_name, text, italic=False, bold=False):
        """The characters of `text` that the font cannot draw, or None when the font is unknown."""
        face = self.face(font_name, italic, bold)
        if face is None:
            return None
        return sorted({c for c in text if c not in UNDRAWN and ord(c) not in face.cmap})


def entries(root):
    """The document's entries as {key: (text, tag, line)}. A key names what the game looks up:
    the section, the screen, the element and its name or id, and its place among those of the same
    name, since several comments of one name are told apart by their order."""
    found = {}
    seen = {}

    def add(key, node, tag):
        n = seen.get(key, 0)
        seen[key] = n + 1
        found[key + (n,)] = (node.text, tag, node.line)

    for section in root.children:
        if section.tag == "stock":
            for element in section.all("element"):
                for child in element.children:
                    add(("stock", element.get("id"), child.tag), child, child.tag)
        elif section.tag == "comments":
            for c in section.all("comment"):
                add(("comments", c.get("name") or "#" + (c.get("id") or "")), c, "comment")
        elif section.tag == "dialogs":
            for screen in section.all("screen"):
                for item in screen.children:
                    name = item.get("name") or "#" + (item.get("id") or "")
                    add(("dialogs", screen.get("id"), item.tag, name), item, item.tag)
        elif section.tag == "extra":
            for lst in section.all("list"):
                for c in lst.all("comment"):
                    add(("extra", lst.get("name"), c.get("name")), c, "comment")
    return found


def show(key):
    return "/".join(str(part) for part in key[:-1]) + (f" [{key[-1]}]" if key[-1] else "")


def check_documents(assets, fonts, report, strict):
    folder = os.path.join(assets, "config", "dialogs")
    docs = {}
    for code in LANGUAGES:
        path = os.path.join(folder, code + ".xml")
        shown = f"assets/config/dialogs/{code}.xml"
        if not os.path.exists(path):
            report.error(shown, "the language has no dialogs document")
            continue
        try:
            docs[code] = (shown, entries(parse_xml(path, shown)))
        except xml.parsers.expat.ExpatError as e:
            report.error(shown, f"not XML: {e}")
    if "en" not in docs:
        return
    english = docs["en"][1]
    # The texts whose box does not grow with them: the dialog panel's and the bag's name plate.
    dialog_box = panel_place(assets, "art/ui/ui_panels.places.movie", "NPCDialogPanel_art", "txt")
    name_box = panel_place(assets, "art/ui/ui_bag.places.movie", "name_mc_7_art", "name_txt")
    boxes = {"dialogs": {"dialog": dialog_box}, "stock": {"name": name_box}}
    for code, (shown, found) in docs.items():
        comment_font = "CommentFontRU" if code == "ru" else "CommentFont"
        for key in english:
            if key not in found:
                text = f"lacks {show(key)} of the English document"
                (report.error if strict else report.warn)(shown, text)
        for key, (text, tag, line) in found.items():
            if key not in english:
                report.error(f"{shown}:{line}", f"{show(key)} is not in the English document")
            elif code != "en" and " " in text.strip() and text.strip() == english[key][0].strip():
                report.warn(f"{shown}:{line}", f"{show(key)} is still the English text")
            font = "BookFont" if tag in BOOK_TAGS else comment_font
            bad = fonts.missing(font, text.replace("\\n", "\n"))
            if bad:
                report.error(f"{shown}:{line}", f"{font} has no glyph for {' '.join(bad)}")
            elif key[0] in boxes and key[-2] in boxes[key[0]]:
                place = boxes[key[0]][key[-2]]
                if place is not None:
                    fit(report, f"{shown}:{line}", fonts, place, text.strip(), font)


def check_captions(assets, fonts, report):
    for path in sorted(glob.glob(os.path.join(assets, "**", "*.movie"), recursive=True)):
        shown = os.path.relpath(path, os.path.dirname(assets))
        try:
            root = parse_xml(path, shown)
        except xml.parsers.expat.ExpatError:
            continue  # the content check reports movies that do not parse
        stack = [root]
        while stack:
            node = stack.pop()
            stack.extend(node.children)
            text = node.get("text")
            if node.tag != "place" or not text:
                continue
            font = node.get("font") or "CommentFont"
            bad = fonts.missing(font, text, node.get("italic") == "true", node.get("bold") == "true")
            if bad is None:
                report.error(f"{shown}:{node.line}", f"unknown font {font}")
            elif bad:
                report.error(f"{shown}:{node.line}", f"{font} has no glyph for {' '.join(bad)}")
            elif node.get("size"):
                fit(report, f"{shown}:{node.line}", fonts, node, text)


def box_of(node):
    width, height = (float(v) for v in node.get("size").split())
    return width, height


def fit(report, where, fonts, node, text, font=None):
    """Warns when a text needs more room than its box gives: a line more than fits in its height,
    or a line wider than the box when it does not wrap."""
    width, height = box_of(node)
    face = fonts.face(font or node.get("font") or "CommentFont",
                      node.get("italic") == "true", node.get("bold") == "true")
    wrap = node.get("wrap") == "true"
    size = float(node.get("fontSize", "12"))
    used_w, used_h = face.box(text, size, width if wrap else None, float(node.get("leading", "0")))
    # Boxes are drawn for whole lines and a line may stand a little over the box's bottom, so a
    # text overflows when it needs half a line more than the box holds.
    if used_h > height + 0.5 * face.pitch * size or (not wrap and used_w > width + 1):
        lines = round(used_h / (face.pitch * size))
        report.warn(where, f"\"{text}\" takes {lines} line(s) {used_w:.0f} wide, {used_h:.0f} high; "
                    f"its box is {width:.0f} x {height:.0f}")


def panel_place(assets, movie, symbol, name):
    """A text box of the interface art, as the panels lay their texts in it."""
    root = parse_xml(os.path.join(assets, movie), movie)
    for sym in root.all("symbol"):
        if sym.get("name") == symbol:
            for place in sym.all("place"):
                if place.get("name") == name:
                    return place
    return None


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    strict = "--strict" in argv
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), "..", ".."))
    assets = os.path.join(root, "assets")
    report = Report()
    fonts = Fonts(root)
    for alias in fonts.unknown_aliases:
        report.error("assets/fonts/aliases.txt", f"{alias} names a family that is not shipped")
    check_documents(assets, fonts, report, strict)
    check_captions(assets, fonts, report)
    print(f"texts: {report.errors} errors, {report.warnings} warnings")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
