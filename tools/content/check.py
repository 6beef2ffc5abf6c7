"""The content check: loads every movie and document of the demo and reports, by file and line,
what would break or look wrong in play. Errors fail the check; warnings (sound not yet recorded,
screens not yet built, art folders nothing uses yet) are only shown."""

import os
import re
import sys

from geometry import Affine, place_matrix, local_bounds, symbol_bounds
from movies import Library, parse_xml

DESIGN_W, DESIGN_H = 1024, 768
MIN_TARGET = 64
# The movies the game loads by name; everything it shows is reached from these.
ROOTS = ["all_demo.movie", "preloader.movie"] + sorted(
    "library/" + f for f in os.listdir(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "library"))
    if f.endswith(".movie"))
# Classes whose instances take taps or drags.
TAP_CLASSES = {
    "CoreTapButton", "DoorButton", "ClickAndHold", "PressButton", "MultiFrameButton",
    "TwoFrameButton", "SimpleTouchButton", "OverOutButton", "PlayStopButton",
    "SkeletonHandButton", "DemoShopBTN", "SkeletonButton", "PuzzleButton", "Cover", "Gear",
    "Candles", "Stick", "Wing", "Mirror", "Cage", "Well", "SmallCage",
}


class Report:
    def __init__(self):
        self.errors = 0
        self.warnings = 0

    def error(self, file, line, text):
        self.errors += 1
        print(f"{file}:{line}: error: {text}")

    def warn(self, file, line, text):
        self.warnings += 1
        print(f"{file}:{line}: warning: {text}")


def screen_symbols(screen):
    """The package symbols of a screen and its zooms, as the shell names them."""
    sid = screen.get("id")
    zooms = screen.all("zoom")
    if sid == "0":
        return "GameScreen_menu", {"1": "OptionsScreen", "2": "CreditsScreen"}
    if sid == "4":
        return "GameScreen_04_Demo", {}
    base = f"GameScreen_{int(sid):02d}"
    return base, {z.get("id"): f"{base}_z{int(z.get('id')):02d}" for z in zooms}


class Content:
    def __init__(self, root):
        self.root = root
        self.assets = os.path.join(root, "assets")
        self.report = Report()
        self.lib = Library(self.assets, self.report)
        self.sounds = {}
        self.notes = {}
        self.texts = None
        # While a screen of the package is missing, its pictures count as not used yet.
        self.incomplete = False
        self.demo_screens = set()

    # ---- documents -----------------------------------------------------------------------------

    def read_config(self):
        config = parse_xml(os.path.join(self.assets, "config/config.xml"), "assets/config/config.xml")
        sounds = config.first("sounds")
        base = sounds.get("url", "assets/sound/").removeprefix("assets/")
        for group in sounds.all("group"):
            for sound in group.all("sound"):
                urls = sound.get("url") or sound.get("name") + ".mp3"
                files = [base + group.get("url", "") + u for u in urls.split(",")]
                self.sounds[sound.get("name")] = (sound, files)
                for f in files:
                    if not os.path.isfile(os.path.join(self.assets, f)):
                        self.report.warn(sound.file, sound.line, f"sound file not there yet: {f}")
                    self.lib.used_files.add(f)
        notes = config.first("notes")
        if notes is not None:
            folder = notes.get("url", "").removeprefix("assets/")
            for note in notes.all("note"):
                rel = folder + note.get("url", "")
                self.notes[note.get("name")] = (note, rel)

    def read_texts(self):
        self.texts = parse_xml(os.path.join(self.assets, "config/dialogs/en.xml"),
                               "assets/config/dialogs/en.xml")
        self.global_comments = {c.get("name") for c in self.texts.first("comments").all("comment")}
        self.stock = {e.get("id") for e in self.texts.first("stock").all("element")}
        self.screen_texts = {}
        for screen in self.texts.first("dialogs").all("screen"):
            names = self.screen_texts.setdefault(screen.get("id"), {})
            for item in screen.children:
                names.setdefault(item.tag, set()).add(item.get("name"))

    def has_text(self, screen_id, kind, name):
        if kind == "comment" and name in self.global_comments:
            return True
        return name in self.screen_texts.get(screen_id, {}).get(kind, set())

    def need_sound(self, node, name):
        if name not in self.sounds:
            self.report.error(node.file, node.line, f"sound {name} is not in the sound list")

    # ---- screens -------------------------------------------------------------------------------

    def instances(self, symbol_name):
        """Every named instance under a screen symbol: name -> (place, symbol, matrix, layer)."""
        found = {}
        sym = self.lib.symbols.get(symbol_name)

        def visit(s, matrix, layer, depth):
            if depth > 64:
                return
            for place in s.places:
                m = matrix.then(place_matrix(place))
                name = place.get("name")
                child = self.lib.symbols.get(place.get("symbol", ""))
                here = layer if layer is not None else name
                if name and place.get("visible") != "false":
                    found.setdefault(name, (place, child, m, here))
                if child:
                    visit(child, m, here, depth + 1)

        if sym:
            visit(sym, Affine(), None, 0)
        return found

    def check_screens(self):
        rel = "config/screens.xml"
        doc = parse_xml(os.path.join(self.assets, rel), "assets/" + rel)
        screens = {s.get("id"): s for s in doc.all("screen")}
        self.demo_screens = set(screens)
        config = parse_xml(os.path.join(self.assets, "config/config.xml"), "")
        shift = config.first("config").first("accelerometer").first("shiftmax")
        self.max_shift = float(shift.get("x", "0")) if shift is not None else 0.0
        for sid, screen in screens.items():
            self.check_doors(screen, screens)
            base, zooms = screen_symbols(screen)
            self.check_screen(screen, sid, base, parallax=screen.get("accelerometer") == "true")
            for zoom in screen.all("zoom"):
                self.check_screen(zoom, sid, zooms.get(zoom.get("id")), parallax=False)

    def check_doors(self, screen, screens):
        doors = screen.first("doors")
        for door in doors.all("door") if doors is not None else []:
            out = door.get("out")
            if not out:
                continue
            target, _, door_id = out.partition(".")
            other = screens.get(target)
            if other is None:
                self.report.error(door.file, door.line, f"door {door.get('id')} leads to no screen ({out})")
                continue
            if door_id:
                their = other.first("doors")
                ids = {d.get("id") for d in their.all("door")} if their is not None else set()
                if door_id not in ids:
                    self.report.error(door.file, door.line,
                                      f"door {door.get('id')} leads to a door screen {target} lacks ({out})")

    def check_screen(self, node, sid, symbol, parallax):
        if not symbol or symbol not in self.lib.symbols:
            self.incomplete = True
            self.report.warn(node.file, node.line, f"screen {symbol} is not in the screens package yet")
            return
        found = self.instances(symbol)
        entries = {}
        for clips in node.all("clips"):
            for clip in clips.all("clip"):
                entries[clip.get("name")] = clip
                self.check_entry(clip, sid, node, found)
        if node.tag == "screen":
            self.check_door_clips(node, found)
        layers = {}
        block = node.first("layers")
        for i, layer in enumerate(block.all("layer") if block is not None else []):
            factor = layer.get("factor", "default")
            count = len(block.all("layer"))
            layers[layer.get("name")] = (i + 1) / count if factor == "default" else float(factor)
        for name, (place, child, matrix, layer) in found.items():
            entry = entries.get(name)
            taps = (child is not None and child.cls in TAP_CLASSES) or (
                entry is not None and (entry.first("click") is not None or entry.first("press") is not None))
            if not taps:
                continue
            shift = self.max_shift * layers.get(layer, 0.0) if parallax else 0.0
            self.check_target(place, child, matrix, shift, name)

    def check_door_clips(self, screen, found):
        doors = screen.first("doors")
        ids = {d.get("id").lower() for d in doors.all("door")} if doors is not None else set()
        for name, (place, _child, _m, _layer) in found.items():
            if name.startswith("door_") and name[5:] not in ids:
                self.report.error(place.file, place.line, f"{name} leads nowhere: the screen has no door {name[5:].upper()}")
        for door in doors.all("door") if doors is not None else []:
            if door.get("out") and f"door_{door.get('id').lower()}" not in found:
                self.report.error(door.file, door.line, f"door {door.get('id')} has no clip door_{door.get('id').lower()}")

    def check_target(self, place, child, matrix, shift, name):
        if child is not None:
            box = symbol_bounds(child, self.lib, hit_only=True)
        else:
            box = local_bounds(place, self.lib)
        box = matrix.box(box) if box else None
        if box is None:
            return
        w, h = box[2] - box[0], box[3] - box[1]
        if w < MIN_TARGET or h < MIN_TARGET:
            self.report.error(place.file, place.line, f"tap target {name} is {w:.0f} x {h:.0f}, under {MIN_TARGET} x {MIN_TARGET}")
        cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
        if not (-shift <= cx <= DESIGN_W + shift and 0 <= cy <= DESIGN_H):
            self.report.error(place.file, place.line, f"tap target {name} lies out of reach on a 4:3 display (centre {cx:.0f}, {cy:.0f})")

    def check_entry(self, clip, sid, screen, found):
        name = clip.get("name")
        if name not in found:
            self.report.error(clip.file, clip.line, f"entry {name} has no clip of that name on the screen")
        sym = found.get(name, (None, None))[1]
        for attr in ("brak", "inny"):
            if clip.get(attr) and not self.has_text(sid, "comment", clip.get(attr)):
                self.report.error(clip.file, clip.line, f"no comment {clip.get(attr)}")
        self.check_actions(clip, sid, screen, found, sym, name)

    def check_actions(self, node, sid, screen, found, sym, name):
        zooms = {z.get("id") for z in screen.all("zoom")}
        for action in node.walk():
            tag = action.tag
            if tag == "frame" or (tag in ("play", "stop") and action.get("value")):
                for key in ("value", "playFrom"):
                    frame = action.get(key)
                    if frame and sym is not None and not sym.has_frame(frame):
                        self.report.error(action.file, action.line, f"clip {name} has no frame {frame}")
            elif tag == "comment":
                if not self.has_text(sid, "comment", action.get("name")):
                    self.report.error(action.file, action.line, f"no comment {action.get('name')}")
            elif tag == "dialog":
                if not self.has_text(sid, "dialog", action.get("name")):
                    self.report.error(action.file, action.line, f"no dialog {action.get('name')}")
            elif tag == "note":
                self.need_note(action, action.get("name"))
                if action.get("comment") and not self.has_text(sid, "comment", action.get("comment")):
                    self.report.error(action.file, action.line, f"no comment {action.get('comment')}")
            elif tag == "sound":
                self.need_sound(action, action.get("name"))
            elif tag == "stock" and action.get("get") and action.get("get") not in self.stock:
                self.report.error(action.file, action.line, f"item {action.get('get')} has no name or finding sentence")
            elif tag == "zoom" and screen.tag == "screen" and action.get("id") not in zooms:
                self.report.error(action.file, action.line, f"the screen has no zoom {action.get('id')}")
            elif tag == "element" and action is not node and action.get("name") not in found:
                self.report.error(action.file, action.line, f"no clip {action.get('name')} on the screen")

    def need_note(self, node, name):
        if name not in self.notes:
            self.report.error(node.file, node.line, f"note {name} is not in the notes list")
            return
        note, rel = self.notes[name]
        self.lib.used_files.add(rel)
        if not os.path.isfile(os.path.join(self.assets, rel)):
            self.report.error(note.file, note.line, f"missing note picture {rel}")

    # ---- code and leftovers ---------------------------------------------------------------------

    def check_code(self):
        """Names that screen code passes as literals: comments, dialogs, sounds, pictures."""
        src = os.path.join(self.root, "src")
        for folder, _dirs, files in os.walk(src):
            for f in files:
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, f)
                shown = os.path.relpath(path, self.root)
                text = open(path, encoding="utf-8").read()
                for m in re.finditer(r'"(?:assets/)?((?:art|notes|screens|library)/[^"]+\.(?:webp|png|movie))"', text):
                    self.lib.used_files.add(m.group(1))
                screen = re.search(r"screens/screen_(\d\d)/", path)
                if not screen:
                    continue
                sid = str(int(screen.group(1)))
                if sid not in self.demo_screens:
                    continue  # a screen of the full game, not of the demo
                for m in re.finditer(r'(showComment|showDialog|S::play)\(\s*"([^"]+)"', text):
                    line = text.count("\n", 0, m.start()) + 1
                    kind, value = m.group(1), m.group(2)
                    where = type("At", (), {"file": shown, "line": line})
                    if kind == "S::play":
                        self.need_sound(where, value)
                    elif not self.has_text(sid, "comment" if kind == "showComment" else "dialog", value):
                        self.report.error(shown, line, f"no {kind[4:].lower()} {value} in the English texts")

    def check_unused(self):
        folders = {}
        for folder, _dirs, files in os.walk(os.path.join(self.assets, "art")):
            for f in files:
                if f.endswith(".webp"):
                    rel = os.path.relpath(os.path.join(folder, f), self.assets)
                    folders.setdefault(os.path.dirname(rel), []).append(rel)
        for folder, files in sorted(folders.items()):
            unused = sorted(f for f in files if f not in self.lib.used_files)
            if len(unused) == len(files):
                self.report.warn("assets/" + folder, 0, "nothing uses this folder yet")
                continue
            for f in unused:
                # Reported, not failed: a picture left over costs room, not play.
                self.report.warn("assets/" + f, 0, "nothing uses this picture")

    def run(self):
        self.read_config()
        self.read_texts()
        for rel in ROOTS:
            self.lib.load(rel)
        reachable = {r for root in ROOTS for r in self.lib.closure(root)}
        for folder, _dirs, files in os.walk(self.assets):
            for f in files:
                if f.endswith(".movie"):
                    self.lib.load(os.path.relpath(os.path.join(folder, f), self.assets))
        checked = set()
        for root in ROOTS:
            self.lib.symbols = self.lib.check_names(root) | self.lib.symbols
            for rel in self.lib.closure(root):
                if rel not in checked:
                    checked.add(rel)
                    self.lib.check_pictures(rel, root)
        for rel in list(self.lib.movies):
            if rel not in checked:
                self.lib.check_pictures(rel)
            root = self.lib.movies[rel]
            for at in (n for n in root.walk() if n.tag == "at" and n.get("sound")) if root else []:
                self.need_sound(at, at.get("sound"))
        # Only movies the game reaches make their pictures used.
        self.lib.used_files = {f for f in self.lib.used_files if not f.endswith(".movie")} | reachable
        self.recount_used(reachable)
        self.check_screens()
        for name, (note, rel) in self.notes.items():
            self.lib.used_files.add(rel)
        self.check_code()
        self.check_unused()
        r = self.report
        print(f"content check: {r.errors} errors, {r.warnings} warnings")
        return 1 if r.errors else 0

    def recount_used(self, reachable):
        used = set()
        for rel in reachable:
            root = self.lib.movies.get(rel)
            for place in (n for n in root.walk() if n.tag == "place") if root else []:
                if place.get("image"):
                    used.add(place.get("image"))
                if place.get("images"):
                    for k in range(1, int(place.get("count", "1")) + 1):
                        used.add(re.sub(r"%02d", f"{k:02d}", place.get("images")))
        sounds = {f for _n, (_s, files) in self.sounds.items() for f in files}
        self.lib.used_files = used | sounds | reachable


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    return Content(root).run()


if __name__ == "__main__":
    sys.exit(main())
