"""Reading movies and XML documents with the line of every element, for the content check."""

import os
import re
import xml.parsers.expat


class Node:
    """An XML element with its attributes, children and the line it starts on."""

    def __init__(self, tag, attrs, line, file):
        self.tag = tag
        self.attrs = attrs
        self.line = line
        self.file = file
        self.children = []
        self.text = ""

    def get(self, name, default=None):
        return self.attrs.get(name, default)

    def all(self, tag):
        return [c for c in self.children if c.tag == tag]

    def first(self, tag):
        for c in self.children:
            if c.tag == tag:
                return c
        return None

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def where(self):
        return f"{self.file}:{self.line}"


def parse_xml(path, shown):
    """Parses a file into Nodes; `shown` is the name used in reports."""
    parser = xml.parsers.expat.ParserCreate()
    stack = []
    root = []

    def start(tag, attrs):
        node = Node(tag, attrs, parser.CurrentLineNumber, shown)
        if stack:
            stack[-1].children.append(node)
        else:
            root.append(node)
        stack.append(node)

    def end(_tag):
        stack.pop()

    def chars(data):
        if stack:
            stack[-1].text += data

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = chars
    with open(path, "rb") as f:
        parser.ParseFile(f)
    return root[0]


class Symbol:
    def __init__(self, node):
        self.node = node
        self.name = node.get("name")
        self.cls = node.get("class", "")
        self.hit = node.get("hit")
        self.labels = {l.get("name"): l for l in node.all("label")}
        self.places = node.all("place")
        self.ats = node.all("at")
        self.frames = int(node.get("frames", "0") or 0) or self._last_frame()

    def _last_frame(self):
        last = 1
        for n in self.node.walk():
            for key in ("frame", "from", "to"):
                v = n.get(key)
                if v and v.isdigit():
                    last = max(last, int(v))
        return last

    def has_frame(self, frame):
        if frame.isdigit():
            return 1 <= int(frame) <= self.frames
        return frame in self.labels


class Library:
    """Every movie read so far, by its path inside the assets folder, with its symbols."""

    def __init__(self, assets, report):
        self.assets = assets
        self.report = report
        self.movies = {}
        self.symbols = {}
        self.used_files = set()

    def load(self, rel):
        if rel in self.movies:
            return self.movies[rel]
        path = os.path.join(self.assets, rel)
        try:
            root = parse_xml(path, "assets/" + rel)
        except OSError as e:
            self.report.warn("assets/" + rel, 0, f"cannot read the movie: {e.strerror}")
            self.movies[rel] = None
            return None
        except xml.parsers.expat.ExpatError as e:
            self.report.error("assets/" + rel, 0, f"cannot read the movie: {e}")
            self.movies[rel] = None
            return None
        self.movies[rel] = root
        self.used_files.add(rel)
        for inc in root.all("include"):
            self.load(inc.get("file", ""))
        for node in root.all("symbol"):
            self.symbols.setdefault(Symbol(node).name, Symbol(node))
        return root

    def closure(self, rel):
        """The movie and every movie it includes, directly or not."""
        seen, todo = [], [rel]
        while todo:
            r = todo.pop()
            if r in seen or self.movies.get(r) is None:
                continue
            seen.append(r)
            todo.extend(i.get("file", "") for i in self.movies[r].all("include"))
        return seen

    def check_names(self, rel):
        """Two symbols of one name within what a movie reads are an error."""
        first = {}
        for r in self.closure(rel):
            for node in self.movies[r].all("symbol"):
                name = node.get("name")
                if name in first and first[name] is not node:
                    self.report.error(node.file, node.line,
                                      f"symbol {name} is also defined at {first[name].where()}")
                first.setdefault(name, node)
        return {n: Symbol(node) for n, node in first.items()}

    def check_pictures(self, rel, context=None):
        """Checks a movie's places and scripts; symbols resolve within what `context` reads."""
        root = self.movies.get(rel)
        if root is None:
            return
        self.strict = context is not None
        self.visible = {n for r in self.closure(context or rel) for n in
                        (s.get("name") for s in self.movies[r].all("symbol"))}
        for sym in root.all("symbol"):
            labels = {l.get("name") for l in sym.all("label")}
            for place in sym.all("place"):
                self._check_place(place, labels)
            for at in sym.all("at"):
                for verb in ("goto", "play"):
                    target = at.get(verb)
                    if target and not target.isdigit() and target not in labels:
                        self.report.error(at.file, at.line, f"{verb} to a label the clip lacks: {target}")

    def _check_place(self, place, labels):
        if place.get("image"):
            self._need_file(place, place.get("image"))
        if place.get("images"):
            pattern = place.get("images")
            for k in range(1, int(place.get("count", "1")) + 1):
                self._need_file(place, re.sub(r"%02d", f"{k:02d}", pattern))
        if place.get("symbol") and place.get("symbol") not in self.visible:
            # A movie the game never loads alone may leave symbols to the movie including it.
            say = self.report.error if self.strict else self.report.warn
            say(place.file, place.line, f"no symbol {place.get('symbol')}")
        for key in ("from", "to"):
            v = place.get(key)
            if v and not v.isdigit() and v not in labels:
                self.report.error(place.file, place.line, f"{key} a label the clip lacks: {v}")

    def _need_file(self, node, rel):
        self.used_files.add(rel)
        if not os.path.isfile(os.path.join(self.assets, rel)):
            self.report.error(node.file, node.line, f"missing picture {rel}")
