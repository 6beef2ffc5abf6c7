"""The sound catalogue: every group and sound the game plays, where its files lie,
how it plays, and what makes it.

`GROUPS` is written out as the configuration's `sounds` element by the bake.
A sound entry: the name the game asks for, the recipe (an effect in effects.py,
or a piece in scores.py), the room it sounds in, the number of variants, the
catalogue attributes, and for a loop its length in seconds.
"""

from dataclasses import dataclass, field


@dataclass
class Sound:
    name: str
    recipe: str
    room: str = "cell"
    variants: int = 1
    attrs: dict = field(default_factory=dict)
    loop: float = 0.0          # seconds; a loop is cut to a seamless length near it
    file: str = ""             # file name when the catalogue names one, else the sound's name
    kbps: int = 64
    seed: int = 0

    def files(self):
        base = self.file[:-4] if self.file.endswith(".mp3") else (self.file or self.name)
        if self.variants == 1:
            return [base + ".mp3"]
        return ["%s_%d.mp3" % (base, k + 1) for k in range(self.variants)]


@dataclass
class Group:
    name: str
    url: str
    attrs: dict
    sounds: list


LOOP = {"repeat": "true", "tween": "true", "tweenTime": "1", "exactLoops": "true"}

GROUPS = [
    Group("default", "", {"multi": "true", "volume": "0.8"}, [
        Sound("zasobnik", "pouch_find", "small", attrs={"volume": "0.5"}),
        Sound("notatnik_pisanie", "quill_write", "small", attrs={"volume": "0.85"}),
        Sound("notatnik_pokaz", "book_open", "small"),
        Sound("notatnik_przycisk", "page_turn", "small", variants=3),
        Sound("notatnik_schowaj", "book_close", "small"),
        Sound("interfejs_otwieranie_torby", "bag_open", "small"),
        Sound("interfejs_zamykanie_torby", "bag_close", "small"),
        Sound("interfejs_rozmowa", "speech_bell", "small", attrs={"volume": "0.5"}),
        Sound("interface_sound_down", "knob_press", "small", attrs={"multi": "false", "volume": "0.5"}),
        Sound("interface_sound_up", "knob_release", "small"),
        Sound("interface_sound_move", "ratchet_tick", "small", variants=3, attrs={"multi": "false"}),
        Sound("00_start", "toll", "night", file="menu_start_button.mp3", kbps=80,
              attrs={"volume": "0.2", "multi": "false"}),
        Sound("przycisk", "wood_button", "small"),
        Sound("wybor_ekranu", "stone_choice", "small"),
        Sound("01_puzzle_odkrecanie", "screw_unscrew", "cell", variants=2),
        Sound("01_puzzle_leci", "screw_fly", "cell", variants=2),
        Sound("01_puzzle_upada", "screw_land", "cell", variants=3),
    ]),
    Group("1", "castle/", {"multi": "true", "volume": "0.8"}, [
        # the menu
        Sound("00_pojawia_sie_tytul", "title_rise", "night", kbps=80, attrs={"volume": "0.55"}),
        Sound("u_kometa_pojawia_sie", "comet", "night", variants=3, attrs={"volume": "0.05"}),
        # the cell
        Sound("01_lozko_sie_porusza", "bed_shift"),
        Sound("01_glowa_czaszki_urywa", "skull_break_off"),
        Sound("01_czaszka_sie_rozbija", "skull_shatter"),
        Sound("01_lamie_sie_kosc_kosciotrup", "bone_snap"),
        Sound("01_otwieranie_kraty", "grate_open"),
        Sound("kropla", "drip", variants=4),
        Sound("01_kruk_kracze", "crow_caw", variants=3),
        Sound("01_kruk_skrzydla", "crow_wings", variants=2),
        Sound("01_zbroja", "armour_clank", variants=2),
        Sound("wiatr", "wind_gust", variants=2),
        # the mechanism box and its gears
        Sound("01_mini_gra_odkrecam", "screw_grip", variants=2),
        Sound("01_puzzle_wieko_przechylenie", "lid_tilt"),
        Sound("01_kreca_sie_kola_na_zagadce_loop", "gears_turning", loop=4.0,
              attrs=dict(LOOP, volume="0.05")),
        Sound("01_mini_gra_nakladanie_gearsa", "gear_snap", variants=3),
        Sound("01_puzzle_kolo_upada", "gear_land", variants=2),
        Sound("01_mini_gra_po_rozwiazaniu", "mechanism_running", loop=5.0, attrs=dict(LOOP)),
        # the chapel
        Sound("02_puzzle_zamieniaja_sie_miejscami", "rack_swap", "chapel", variants=3),
        Sound("02_wkladam_brakujacy_puzzel", "rack_insert", "chapel"),
        Sound("02_mini_gra_rozwiazana", "racks_solved", "chapel"),
        Sound("02_podpadalenie_drewienka", "stick_burning", "chapel", loop=3.0, attrs=dict(LOOP)),
        Sound("02_drewienko_upada", "stick_drop", "chapel", variants=2),
        Sound("02_ruchy_skrzydla_przestawianie", "wing_turn", "chapel", variants=2),
        Sound("02_ruchy_skrzydla_drganie", "wing_judder", "chapel"),
        Sound("02_przestawianie_pozycji_lustra", "mirror_turn", "chapel", variants=3),
        Sound("02_serce_po_wstawieniu", "heart_set", "chapel"),
        Sound("02_wkladanie_kawalkow_lustra", "glass_fit", "chapel", variants=2),
        Sound("02_wkladanie_oczu_do_czaszek", "eyes_set", "chapel"),
        Sound("02_otwieranie_drzwi_aniol", "door_open", "chapel"),
        Sound("02_aniol_drga", "angel_tremble", "chapel"),
        Sound("02_aniol_zapada_sie", "angel_sink", "chapel", kbps=80),
        # the cage hall
        Sound("03_klikanie_na_klatki", "cage_lower", "hall", variants=3, attrs={"volume": "0.4"}),
        Sound("03_odrywanie_desek", "board_tear", "hall", variants=3, attrs={"volume": "0.5"}),
        Sound("03_otwieranie_drzwiczek_klatki", "cage_door", "hall", attrs={"volume": "0.4"}),
        Sound("03_lancuchy", "chains", "hall", variants=2),
    ]),
    Group("music", "music/", {"multi": "false", "repeat": "true", "tween": "true", "tweenTime": "2",
                              "exactLoops": "true", "volume": "1"}, [
        Sound("00_menu", "menu", "night", kbps=112),
        Sound("intro", "intro", "night", kbps=112),
        Sound("01_cela", "cell", "cell", kbps=112),
        Sound("02_kaplica", "chapel", "chapel", kbps=112),
        Sound("03_klatki", "cages", "hall", kbps=112),
    ]),
]

MUSIC_GROUP = "music"


def all_sounds():
    for g in GROUPS:
        for s in g.sounds:
            yield g, s


def catalogue_xml():
    """The `sounds` element of the configuration document."""
    def attrs(d):
        return "".join(' %s="%s"' % (k, v) for k, v in d.items())
    lines = ['<sounds url="assets/sound/">']
    for g in GROUPS:
        lines.append('  <group name="%s" url="%s"%s>' % (g.name, g.url, attrs(g.attrs)))
        for s in g.sounds:
            a = {}
            files = s.files()
            if files != [s.name + ".mp3"]:
                a["url"] = ",".join(files)
            a.update(s.attrs)
            lines.append('    <sound name="%s"%s/>' % (s.name, attrs(a)))
        lines.append("  </group>")
    lines.append("</sounds>")
    return "\n".join(lines) + "\n"
