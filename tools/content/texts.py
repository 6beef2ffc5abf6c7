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
            cmap = TTFont(os.path.join(folder, file), lazy=True).getBestCmap() or {}
            self.faces.setdefault(family, {})[kind] = set(cmap)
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

    def missing(self, font_name, text, italic=False, bold=False):
        """The characters of `text` that the font cannot draw, or None when the font is unknown."""
        kinds = self.faces.get(font_name)
        if kinds is None:
            return None
        wanted = "BoldItalic" if bold and italic else "Italic" if italic else "Bold" if bold else "Regular"
        cmap = kinds.get(wanted) or kinds.get("Regular") or next(iter(kinds.values()))
        return sorted({c for c in text if c not in UNDRAWN and ord(c) not in cmap})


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
    for code, (shown, found) in docs.items():
        comment_font = "CommentFontRU" if code == "ru" else "CommentFont"
        for key in english:
            if key not in found:
                text = f"lacks {show(key)} of the English document"
                (report.error if strict else report.warn)(shown, text)
        for key, (text, tag, line) in found.items():
            if key not in english:
                report.error(f"{shown}:{line}", f"{show(key)} is not in the English document")
            font = "BookFont" if tag in BOOK_TAGS else comment_font
            bad = fonts.missing(font, text.replace("\\n", "\n"))
            if bad:
                report.error(f"{shown}:{line}", f"{font} has no glyph for {' '.join(bad)}")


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
