"""Writes a save that continues in the chapel (screen 2) with the given screen states and items:
chapel_save.py FILE "name=value,..." "item=count,...". Used by the chapel's play scripts."""
import sys
import zlib

out = sys.argv[1]
states = sys.argv[2] if len(sys.argv) > 2 else ""
stock = sys.argv[3] if len(sys.argv) > 3 else ""
pairs = [kv.split("=") for kv in states.split(",") if kv]
items = [kv.split("=") for kv in stock.split(",") if kv]
body = "".join(f'<state name="{k}" value="{v}"/>' for k, v in pairs)
held = "".join(f'<element id="{k}" state="{v}"/>' for k, v in items)
save = ('<?xml version="1.0" encoding="utf-8"?>\n<states>'
        '<start screenID="2" zoomID="" doorID="A" wasIntro="true"/>'
        f'<screen id="2" name="kaplica" type="screen">{body}</screen><stock>{held}</stock></states>\n')
open(out, "wb").write(zlib.compress(save.encode("utf-8")))
