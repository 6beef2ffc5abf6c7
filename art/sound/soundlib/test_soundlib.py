"""Tests of the parts of the sound bake whose faults would not show in a spectrogram:
the codec's frame offsets that gapless loops rely on, loop cutting, and the edit of
the configuration document."""

import os
import tempfile
import unittest

import numpy as np

from . import bake, check, codec, measure, table
from .render import fold_loop, quiet_cut


class CodecOffsets(unittest.TestCase):
    def test_loop_source_lands_where_the_game_reads_it(self):
        # a source of 1152 k - 2257 frames must decode with its first frame at 2257, and the
        # game's loop length, computed from the decoded length, must be the source's length
        n = codec.loop_frames(0.5)
        t = np.arange(n)
        src = 0.5 * np.sin(2 * np.pi * 441 * t / 44100) * np.minimum(1, t / 200)
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "t.mp3")
            codec.encode(src, path, 128)
            x, rate = codec.decode(path)
        self.assertEqual(rate, 44100)
        self.assertEqual(check.game_loop_frames(len(x), rate), n)
        body = x[codec.LOOP_DELAY: codec.LOOP_DELAY + n, 0]
        lag = max(range(-3, 4), key=lambda o: np.dot(x[codec.LOOP_DELAY + o: codec.LOOP_DELAY + o + 4000, 0],
                                                     src[:4000]))
        self.assertEqual(lag, 0)
        self.assertGreater(np.corrcoef(body[2000:-2000], src[2000:-2000])[0, 1], 0.998)

    def test_loop_lengths_survive_milliseconds(self):
        for secs in (0.5, 3.0, 4.0, 5.0, 61.6, 67.2, 68.6, 68.1, 73.1):
            n = codec.loop_frames(secs)
            with self.subTest(secs=secs):
                self.assertEqual((n + codec.LOOP_DELAY) % codec.MP3_FRAME, 0)
                self.assertLess(abs(n / 44100 - secs), 0.05)
                self.assertEqual(check.game_loop_frames(n + codec.LOOP_DELAY + codec.MP3_FRAME, 44100), n)
        # a decoded length whose milliseconds come back one frame short is refused
        self.assertFalse(codec._survives_milliseconds(3029760))


class Loops(unittest.TestCase):
    def test_folded_loops_have_no_seam_and_a_raw_cut_has(self):
        rng = np.random.default_rng(3)
        frames = 30000
        tone = np.sin(2 * np.pi * 97.3 * np.arange(frames + 20000) / 44100)
        noise = np.convolve(rng.standard_normal(frames + 20000), np.ones(40) / 40, "same")
        self.assertGreater(measure.seam_db(tone[:frames]), 6)          # the measure sees a click
        for name, y, corr in (("tone", tone, True), ("noise", noise, False)):
            with self.subTest(name):
                self.assertLess(measure.seam_db(fold_loop(y, frames, correlated=corr)), 3)

    def test_quiet_cut_turns_the_loop_to_its_quietest_point(self):
        rng = np.random.default_rng(4)
        y = np.stack([rng.standard_normal(20000), rng.standard_normal(20000)], 1)
        y[15000:15002] = 0.0                                            # silent and still there
        self.assertTrue(np.array_equal(quiet_cut(y, span=0.2), np.roll(y, 5000, axis=0)))

    def test_the_mixer_repeats_the_loop_exactly(self):
        decoded = np.arange(20000, dtype=float).reshape(-1, 1)
        n = 5000
        stream = check.mixer_stream(decoded, n, passes=3)
        body = decoded[codec.LOOP_DELAY: codec.LOOP_DELAY + n]
        for p in range(3):
            self.assertTrue(np.array_equal(stream[p * n:(p + 1) * n], body))


class Loudness(unittest.TestCase):
    def test_k_weighted_loudness_of_known_signals(self):
        t = np.arange(44100 * 5) / 44100
        tone = 0.1 * np.sin(2 * np.pi * 997 * t)
        cases = (("a 997 Hz tone at -20 dBFS", tone, -23.0),
                 ("the same in both channels", np.stack([tone, tone], 1), -20.0),
                 ("with a near-silent half, which the gate leaves out", np.concatenate([tone, 1e-3 * tone]), -23.0))
        for what, x, lufs in cases:
            with self.subTest(what):
                self.assertAlmostEqual(measure.loudness(x), lufs, delta=0.15)


CONFIG = """<?xml version="1.0" encoding="utf-8"?>
<data xmlns:en="urn:x">
  <config>
    <startScreen>0</startScreen>
  </config>
  <sounds url="assets/sound/">
    <group name="default" url=""><sound name="old"/></group>
  </sounds>
  <notes url="assets/notes/">
    <note name="n" url="n.webp"/>
  </notes>
</data>
"""


class ConfigEdit(unittest.TestCase):
    def test_only_the_sounds_element_changes(self):
        text = table.catalogue_xml()
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "config.xml")
            without = CONFIG.replace(CONFIG[CONFIG.index("  <sounds"):CONFIG.index("  <notes")], "")
            # (document, what comes before the catalogue, what comes after it)
            cases = ((CONFIG, CONFIG.split("  <sounds")[0], CONFIG[CONFIG.index("  <notes"):]),
                     (without, without.split("</data>")[0], "</data>\n"))
            for doc, before, after in cases:
                with open(path, "w") as f:
                    f.write(doc)
                self.assertTrue(bake.put_into_config(text, path))
                with open(path) as f:
                    new = f.read()
                self.assertTrue(new.startswith(before))
                self.assertTrue(new.endswith(after))
                self.assertIn("\n  <sounds", new)
                self.assertNotIn('name="old"', new)
                entries = check.read_catalogue(path)
                self.assertEqual(len(entries), sum(len(g.sounds) for g in table.GROUPS))
                self.assertFalse(bake.put_into_config(text, path))      # a second run changes nothing


class Catalogue(unittest.TestCase):
    def test_every_asked_name_is_there_with_its_values(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "c.xml")
            with open(path, "w") as f:
                f.write(table.catalogue_xml())
            entries = {(g, s): (files, a) for g, s, files, a in check.read_catalogue(path)}
        for need in check.REQUIRED:
            self.assertIn(need, entries)
        files = [f for fs, _ in entries.values() for f in fs]
        self.assertEqual(len(files), len(set(files)))
        gears = entries[("1", "01_kreca_sie_kola_na_zagadce_loop")][1]
        self.assertEqual((gears["repeat"], gears["exactLoops"], gears["volume"]), ("true", "true", "0.05"))
        start_files, start = entries[("default", "00_start")]
        self.assertTrue(start_files[0].endswith("/sound/menu_start_button.mp3"))
        self.assertEqual((start["volume"], start["multi"]), ("0.2", "false"))
        music = entries[("music", "01_cela")][1]
        self.assertEqual((music["repeat"], music["exactLoops"], music["tween"], music["multi"]),
                         ("true", "true", "true", "false"))


if __name__ == "__main__":
    unittest.main()
