#!/usr/bin/python3
"""Writes a save that continues a new game at a screen: seed_save.py FILE SCREEN [DOOR]."""
import sys
import zlib

path, screen = sys.argv[1], sys.argv[2]
door = sys.argv[3] if len(sys.argv) > 3 else ""
save = ('<?xml version="1.0" encoding="utf-8"?>\n'
        f'<states><start screenID="{screen}" zoomID="" doorID="{door}" wasIntro="true"/></states>\n')
with open(path, "wb") as f:
    f.write(zlib.compress(save.encode("utf-8")))
