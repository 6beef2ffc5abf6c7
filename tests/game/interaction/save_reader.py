"""Reads a save file the way any outside tool could, then writes one of its own.

Usage: save_reader.py SAVE OUT. Prints the root's name, the locale, the first item as id:count
and the start record as screen/zoom; writes OUT as a save holding one condition.
"""
import sys
import xml.etree.ElementTree as ET
import zlib

with open(sys.argv[1], "rb") as f:
    text = zlib.decompress(f.read()).decode("utf-8")
assert text.startswith('<?xml version="1.0" encoding="utf-8"?>\n'), text[:60]
root = ET.fromstring(text.encode("utf-8"))
item = root.find("stock/element")
start = root.find("start")
print(root.tag, root.find("config").get("locale"), item.get("id") + ":" + item.get("state"),
      start.get("screenID") + "/" + start.get("zoomID"))

conditions = ET.SubElement(root, "conditions")
ET.SubElement(conditions, "condition", name="written_by_reader", value="yes")
with open(sys.argv[2], "wb") as f:
    f.write(zlib.compress(ET.tostring(root, encoding="utf-8", xml_declaration=True)))
