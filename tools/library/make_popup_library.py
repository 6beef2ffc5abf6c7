#!/usr/bin/python3
"""Writes assets/library/popup.movie: the pause popup and its five buttons as classed symbols.

The painted symbols of the interface controls carry the drawing, labels and frame scripts; here
each is copied under the name the game binds a class to, so that the buttons' own timelines
(their "over" and "out" runs) belong to the button objects.
"""
import copy
import pathlib
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = "art/ui/ui_controls.places.movie"
CLASSED = {
    "ESCPopupClip_art": ("ESCPopupClip", "ESCPopupClip"),
    "popup_btn_back_to_menu_art": ("popup_btn_back_to_menu", "popup_btn_back_to_menu"),
    "popup_btn_exit_art": ("popup_btn_exit", "popup_btn_exit"),
    "popup_btn_save_and_exit_art": ("popup_btn_save_and_exit", "popup_btn_save_and_exit"),
    "popup_btn_yes_art": ("popup_btn_yes", "popup_btn_yes"),
    "popup_btn_no_art": ("popup_btn_no", "popup_btn_no"),
}


def main():
    painted = ET.parse(ROOT / "assets" / SOURCE).getroot()
    out = ET.Element("movie")
    out.append(ET.Comment(" Made by tools/library/make_popup_library.py from the painted controls. "))
    # The help pages' holder is the empty symbol of the bag's sheet.
    ET.SubElement(out, "include", file="art/ui/ui_bag.places.movie")
    # The controls' sheet is copied whole rather than included, since it names the empty symbol
    # without including the sheet that holds it.
    for symbol in painted.iter("symbol"):
        made = copy.deepcopy(symbol)
        if symbol.get("name") in CLASSED:
            name, cls = CLASSED[symbol.get("name")]
            made.set("name", name)
            made.set("class", cls)
        for place in made.iter("place"):
            ref = place.get("symbol")
            if ref in CLASSED:
                place.set("symbol", CLASSED[ref][0])
        out.append(made)
    ET.indent(out, "  ")
    target = ROOT / "assets/library/popup.movie"
    target.write_text(ET.tostring(out, encoding="unicode") + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
