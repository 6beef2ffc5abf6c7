#!/usr/bin/python3
"""Writes assets/library/shell.movie (with --check: fails when it is out of date): the pause popup with its five buttons, the navigation
layer's arrow and options button, and the screen index's close button and marker, as the
symbols the game binds classes to.

The painted sheets carry the drawing, labels and frame scripts; here each is copied under the
name the game binds a class to, so that the buttons' own timelines (their "over" and "out" runs)
belong to the button objects.
"""
import copy
import pathlib
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Copied whole rather than included: the controls' sheet names the empty symbol without
# including the sheet that holds it.
SHEETS = ("art/ui/ui_controls.places.movie", "art/ui/ui_frame.places.movie")
INCLUDES = ("art/ui/ui_bag.places.movie",)
CLASSED = {
    "ESCPopupClip_art": "ESCPopupClip",
    "popup_btn_back_to_menu_art": "popup_btn_back_to_menu",
    "popup_btn_exit_art": "popup_btn_exit",
    "popup_btn_save_and_exit_art": "popup_btn_save_and_exit",
    "popup_btn_yes_art": "popup_btn_yes",
    "popup_btn_no_art": "popup_btn_no",
    "ArrowZoomOut_art": "ArrowZoomOut",
    "OptionsIOSButton_art": "OptionsIOSButton",
    "CloseIndexButton_art": "CloseIndexButton",
    "IndexButton_art": "IndexButton",
    "ScreenIndex_marker_art": "ScreenIndexMarker",
    "Slider_art": "Slider",
    "Slider_knob_art": ("SliderKnob", "PressButton"),
}


def renamed(art):
    """The symbol's new name and its class, or None when it keeps its painted name."""
    made = CLASSED.get(art)
    if made is None:
        return None
    return made if isinstance(made, tuple) else (made, made)


def main():
    out = ET.Element("movie")
    out.append(ET.Comment(" Made by tools/library/make_shell_library.py from the painted sheets. "))
    for inc in INCLUDES:
        ET.SubElement(out, "include", file=inc)
    for sheet in SHEETS:
        painted = ET.parse(ROOT / "assets" / sheet).getroot()
        for symbol in painted.iter("symbol"):
            made = copy.deepcopy(symbol)
            new = renamed(symbol.get("name"))
            if new:
                made.set("name", new[0])
                made.set("class", new[1])
            for place in made.iter("place"):
                ref = renamed(place.get("symbol"))
                if ref:
                    place.set("symbol", ref[0])
            out.append(made)
    ET.indent(out, "  ")
    target = ROOT / "assets/library/shell.movie"
    text = ET.tostring(out, encoding="unicode") + "\n"
    if "--check" in sys.argv:
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            print("assets/library/shell.movie is out of date: run tools/library/make_shell_library.py")
            return 1
        return 0
    target.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
