#!/usr/bin/python3
"""Writes assets/library/interface.movie: the interface kit's library symbols.

The painter bakes every interface piece as a symbol named <Piece>_art with its pictures,
places, labels and frame scripts (art/ui/*.places.movie, art/cast/*.places.movie). The game
binds behaviour to symbols by class, so each library symbol here is a copy of its painted
symbol under the name the code asks for, with its class, and with the nested pieces that have
behaviour of their own renamed the same way. Run it after a bake that changed those movies:

    /usr/bin/python3 tools/library/make_interface_library.py
"""
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
OUT = "library/interface.movie"
# The cast's movies are whole; of the interface's, the pieces the library needs are copied in,
# since one painted piece may place a symbol that another file defines.
INCLUDES = ("art/cast/cast.places.movie",)
PAINTED = INCLUDES + ("art/ui/ui.places.movie",)

# library symbol: (painted symbol, class or None)
LIBRARY = {
    "Zasobnik": ("Zasobnik_art", "Zasobnik"),
    "Elementy": ("Elementy_art", "StockElements"),
    "zasobnik_over_out_5": ("zasobnik_over_out_5_art", None),
    "name_mc_7": ("name_mc_7_art", None),
    "Zasobnik_x_btn": ("Zasobnik_x_btn_art", "CoreTapButton"),
    "VorgathNotepadButton": ("VorgathNotepadButton_art", "VorgathNotepadButton"),
    "NotatnikStrzalkaLewo": ("NotatnikStrzalkaLewo_art", "OverOutButton"),
    "NotatnikStrzalkaPrawo": ("NotatnikStrzalkaPrawo_art", "OverOutButton"),
    "VorgathDoorSymbol": ("VorgathDoorSymbol_art", "VorgathDoorSymbol"),
    "Character": ("Character_art", "CoreTapButton"),
    "TopCommentPanel": ("TopCommentPanel_art", "CommentPanel"),
    "NPCDialogPanel": ("NPCDialogPanel_art", "DialogPanel"),
    "GameTextClip": ("GameTextClip_art", "GameText"),
    "Slider": ("Slider_art", "Slider"),
    "Slider_knob": ("Slider_knob_art", "PressButton"),
}


def painted_symbols(paths):
    symbols = {}

    def read(path):
        for e in ET.parse(os.path.join(ASSETS, path)).getroot():
            if e.tag == "include":
                read(e.get("file"))
            elif e.tag == "symbol":
                symbols[e.get("name")] = e

    for path in paths:
        read(path)
    return symbols


def needed(painted, included, names):
    """The painted symbols the library places, directly or nested, that no include brings."""
    out, todo = [], list(names)
    while todo:
        name = todo.pop(0)
        if name in out or name in included:
            continue
        out.append(name)
        todo += [p.get("symbol") for p in painted[name].iter("place") if p.get("symbol")]
    return out


def drop_keys_outside(place, symbol):
    """A key before its place's span never shows; the movie loader refuses it, so it goes."""
    labels = {l.get("name"): int(l.get("frame")) for l in symbol.findall("label")}

    def frame(text, default):
        if text is None:
            return default
        return int(text) if text.isdigit() else labels[text]

    first = frame(place.get("from"), 1)
    last = frame(place.get("to"), 10 ** 9)
    for key in list(place.findall("key")):
        if not first <= frame(key.get("frame"), first) <= last:
            place.remove(key)


def library_text():
    painted = painted_symbols(PAINTED)
    included = painted_symbols(INCLUDES)
    renamed = {art: name for name, (art, _) in LIBRARY.items()}
    copies = [n for n in needed(painted, included, [a for a, _ in LIBRARY.values()])
              if n not in renamed]
    lines = ["<movie>",
             "  <!-- Made by tools/library/make_interface_library.py from the painted symbols. -->"]
    lines += ['  <include file="%s"/>' % path for path in INCLUDES]
    entries = list(LIBRARY.items()) + [(n, (n, None)) for n in sorted(copies)]
    for name, (art, cls) in entries:
        if art not in painted:
            sys.exit("no painted symbol %s for %s" % (art, name))
        symbol = painted[art]
        copy = ET.Element("symbol", {"name": name, **({"class": cls} if cls else {})})
        for key, value in symbol.attrib.items():
            if key not in ("name", "class"):
                copy.set(key, value)
        for child in symbol:
            element = ET.fromstring(ET.tostring(child))
            if element.tag == "place" and element.get("symbol") in renamed:
                element.set("symbol", renamed[element.get("symbol")])
            if element.tag == "place":
                drop_keys_outside(element, symbol)
            copy.append(element)
        ET.indent(copy, space="  ", level=1)
        lines.append("  " + ET.tostring(copy, encoding="unicode").rstrip())
    lines.append("</movie>")
    return "\n".join(lines) + "\n"


# Pictures the game loads by file name, copied from the painted ones: (source, target).
COPIES = (("art/ui/notepad_page.webp", "notes/fnc8x35w7e"),)


def copy_pictures(check):
    for source, target in COPIES:
        with open(os.path.join(ASSETS, source), "rb") as f:
            data = f.read()
        path = os.path.join(ASSETS, target)
        if check:
            if not os.path.exists(path) or open(path, "rb").read() != data:
                sys.exit("%s is out of date: run %s" % (target, os.path.relpath(__file__, ROOT)))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def main():
    copy_pictures("--check" in sys.argv)
    text = library_text()
    path = os.path.join(ASSETS, OUT)
    if "--check" in sys.argv:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("%s is out of date: run %s" % (OUT, os.path.relpath(__file__, ROOT)))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
