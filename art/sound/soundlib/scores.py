"""The five pieces of the game's music.

All five grow from one theme in D minor, the castle's theme: a rising fourth,
a sigh down from the minor third, and a fall to the tonic over
i - v - iv - V. Each place bends it its own way:

- the menu states it whole, slowly, over harp and strings, then turns it to the
  relative major as the airship's hope, and back;
- the intro tells it as a lullaby in 3/4 on a music box, the hermit's warning in
  the low choir, a darker second verse in B flat;
- the cell hears only fragments of it, a clarinet alone over a drone, drops of
  pizzicato like the water;
- the chapel makes a hymn of it in long notes, for organ and choir, with a
  Neapolitan E flat for the stone angel;
- the cage hall twists it chromatically over a creeping bass and a distant bell.

Instruments are General MIDI program numbers (0-based).
"""

from .music import Piece, Voice

# General MIDI programs
CELESTA, MUSIC_BOX, GLOCKEN, TUBULAR = 8, 10, 9, 14
ORGAN = 19
VIOLIN, CELLO, CONTRABASS, TREMOLO, PIZZ, HARP, TIMPANI = 40, 42, 43, 44, 45, 46, 47
STRINGS, SLOW_STRINGS, CHOIR, OOHS = 48, 49, 52, 53
HORN, OBOE, ENGLISH_HORN, BASSOON, CLARINET, FLUTE, ALTO = 60, 68, 69, 70, 71, 73, 75

# Chords as voicings (bass first). Names follow the degree in D minor.
CH = {
    "i": "D3+A3+D4+F4", "i6": "F3+A3+D4+F4", "v": "A2+E3+A3+C4", "iv": "G2+D3+G3+Bb3",
    "V": "A2+E3+A3+C#4", "V7": "A2+E3+G3+C#4", "VI": "Bb2+F3+Bb3+D4", "III": "F2+C3+F3+A3",
    "VII": "C3+G3+C4+E4", "N": "Eb3+G3+Bb3+Eb4", "iv6": "Bb2+D3+G3+Bb3", "ii0": "E3+G3+Bb3+D4",
    "I": "D3+A3+D4+F#4", "i/5": "A2+D3+F3+A3", "viio7": "C#3+E3+G3+Bb3",
    "bII7": "Eb3+G3+Db4", "III+": "F2+C#3+F3+A3",
}


def pad(chords, beats, vel=50):
    """Sustained chords, one per bar of `beats` beats ('-' holds the previous one)."""
    out = []
    for c in chords.split():
        out.append("%s:%g!%d" % (CH[c], beats, vel) if c != "." else "r:%g" % beats)
    return " ".join(out)


def bass(chords, beats, vel=55, octave_down=True):
    out = []
    for c in chords.split():
        if c == ".":
            out.append("r:%g" % beats)
            continue
        root = CH[c].split("+")[0]
        if octave_down:
            root = root[:-1] + str(int(root[-1]) - 1)
        out.append("%s:%g!%d" % (root, beats, vel))
    return " ".join(out)


def arpeggio(chords, beats, step=0.5, vel=45, pattern=(0, 1, 2, 3, 2, 1, 2, 3)):
    """Broken chords in even steps, for harp or music box."""
    out = []
    for c in chords.split():
        notes = CH[c].split("+")
        n = int(round(beats / step))
        for i in range(n):
            if c == ".":
                out.append("r:%g" % step)
            else:
                out.append("%s:%g!%d" % (notes[pattern[i % len(pattern)]], step, vel if i else vel + 8))
    return " ".join(out)


def rest(beats):
    return "r:%g" % beats


# The theme, in 4/4, four bars.
THEME = "A3:1 D4:1 F4:1.5 E4:0.5 | D4:1 C4:1 A3:2 | Bb3:1 A3:1 G3:1.5 F3:0.5 | E3:1 F3:0.5 E3:0.5 D3:2"
# Its answer, climbing where the theme falls.
ANSWER = "D4:1 F4:1 A4:1.5 G4:0.5 | F4:1 E4:1 D4:2 | G4:1 F4:1 E4:1 D4:1 | C#4:2 E4:1 A3:1"
# The theme in the relative major.
THEME_MAJOR = "C4:1 F4:1 A4:1.5 G4:0.5 | F4:1 E4:1 C4:2 | D4:1 C4:1 Bb3:1.5 A3:0.5 | G3:1 A3:0.5 G3:0.5 E3:2"
# The theme as a lullaby in 3/4: two bars of 3 for each bar of 4.
LULLABY = ("A4:1 D5:1 F5:1 | E5:2 D5:1 | C5:1 A4:2 | r:3 | Bb4:1 A4:1 G4:1 | F4:2 E4:1 | E4:1 F4:1 E4:1 | r:3")
LULLABY_FLAT = ("F4:1 Bb4:1 D5:1 | C5:2 Bb4:1 | A4:1 F4:2 | r:3 | G4:1 F4:1 Eb4:1 | D4:2 C#4:1 | D4:1 E4:1 A3:1 | r:3")


def _menu():
    # 16 bars of 4/4: theme, answer, the major turn, the theme's return over a pedal.
    harmony = ("i v iv V  i III iv V  III VII VI V  i VI N V7")
    return Piece("menu", 56, [
        Voice(SLOW_STRINGS, pad(harmony, 4, 38), volume=70, pan=64),
        Voice(HARP, arpeggio(harmony, 4, 0.5, 40), volume=78, pan=44),
        Voice(CELLO, bass(harmony, 4, 48, octave_down=False), volume=80, pan=84),
        Voice(HORN, " ".join([THEME, rest(16), THEME_MAJOR, rest(16)]),
              volume=92, pan=70, legato=1.0, velocity=56),
        Voice(OBOE, " ".join([rest(16), ANSWER, rest(16),
                              "A4:2!50 F4:2 | D4:3 E4:1 | Eb4:2 D4:2 | C#4:4"]), volume=86, pan=52, legato=1.0,
              velocity=46),
    ], room="night", ambience="night", gain=1.0)


def _intro():
    # 28 bars of 3/4: two verses of the lullaby, then the hermit's warning, then the theme.
    h1 = "i i v i VI iv V V"
    h2 = "VI VI III iv iv i6 V V"
    h3 = "iv i N V  i VI V7 i"
    h4 = "i iv"
    harmony = " ".join([h1, h2, h3, h4])
    warning = ("D3:3!58 | F3:2 E3:1 | Eb3:3 | A2:3 | Bb2:2 A2:1 | G2:2 F2:1 | E2:3 | A2:3")
    return Piece("intro", 76, [
        Voice(CHOIR, pad(harmony, 3, 36), volume=72, pan=64),
        Voice(MUSIC_BOX, " ".join([LULLABY, LULLABY_FLAT, rest(24),
                                   "A4:1 D5:1 F5:1 | E5:3"]), volume=86, pan=58, legato=1.0,
              velocity=60),
        Voice(PIZZ, " ".join(bass_line_3(harmony)), volume=80, pan=80),
        Voice(OOHS, " ".join([rest(48), warning, rest(6)]), volume=86, pan=46, legato=1.0),
        Voice(CELESTA, " ".join([rest(24), arpeggio(h2, 3, 1, 44, (3, 2, 1)), rest(30)]), volume=84, pan=30),
        Voice(TIMPANI, " ".join(["r:21 A1:3!50 r:21 A1:3 r:21 A1:3!56 r:6"]), volume=70, pan=64),
    ], room="night", ambience="night", gain=1.0)


def bass_line_3(harmony):
    out = []
    for c in harmony.split():
        root = CH[c].split("+")[0]
        fifth = CH[c].split("+")[1]
        out.append("%s:1!50 r:1 %s:1!40" % (root, fifth))
    return out


def _cell():
    # 14 bars of 4/4 at a crawl: the drone, dripping pizzicato, the theme in pieces.
    drone = "D2+A2:16!40 D2+A2:16 Bb1+F2:8 A1+E2:8 D2+A2:8"
    drops = ("r:2 A3:0.5!36 r:1.5 r:4 | r:1 D4:0.5 r:2.5 r:3 F3:0.5 r:0.5 | r:4 r:2.5 A3:0.5 r:1 | "
             "r:4 r:1 E4:0.5 r:2.5 | "
             "r:2 Bb3:0.5!34 r:1.5 r:4 | r:1 A3:0.5 r:2.5 r:4 | r:3 D4:0.5 r:4.5")
    clar = ("r:4 A3:1!54 D4:1 F4:1.5 E4:0.5 | D4:4 r:4 | r:4 Bb3:1 A3:1 G3:2 | F3:1 E3:1 D3:6 | "
            "r:8 | F4:1!48 E4:1 D4:2 C#4:4 | r:4 D4:2 A3:2")
    bsn = ("r:16 | D3:2!46 C3:2 A2:4 | r:8 | G2:4 A2:4 | r:8 | D2:8")
    chords = "i . iv . VI V i"
    return Piece("cell", 50, [
        Voice(CONTRABASS, drone, volume=70, pan=64, legato=1.0),
        Voice(PIZZ, drops, volume=92, pan=90),
        Voice(CLARINET, clar, volume=80, pan=48, legato=1.0),
        Voice(BASSOON, bsn, volume=70, pan=76, legato=1.0),
        Voice(SLOW_STRINGS, pad(chords, 8, 26), volume=60, pan=64),
    ], room="cell", ambience="cell", gain=1.0)


def _chapel():
    # 14 bars of 4/4: the theme as a hymn in long notes, the angel's Neapolitan chord.
    harmony = "i v iv V  VI III N V  i iv6 VII III  N i"
    hymn = ("A3:2!52 D4:2 | F4:3 E4:1 | D4:2 C4:2 | A3:4 | Bb3:2 A3:2 | G3:3 F3:1 | "
            "Eb4:2 D4:2 | C#4:4 | D4:2 F4:2 | G4:3 F4:1 | E4:2 D4:2 | C4:4 | Bb3:2 G3:2 | A3:4")
    violin = rest(32) + " | A4:2!46 D5:2 F5:3 E5:1 | D5:2 C5:2 A4:4 | Bb4:3 A4:1 G4:2 F4:2"
    return Piece("chapel", 46, [
        Voice(ORGAN, pad(harmony, 4, 40), volume=56, pan=64),
        Voice(CHOIR, hymn, volume=84, pan=54, legato=1.0),
        Voice(CONTRABASS, bass(harmony, 4, 46, octave_down=False), volume=64, pan=74),
        Voice(VIOLIN, violin, volume=76, pan=38, legato=1.0),
        Voice(HARP, " ".join([rest(48), arpeggio("N i", 4, 1, 40, (0, 1, 2, 3))]), volume=84, pan=88),
    ], room="chapel", ambience="chapel", gain=1.0)


def _cages():
    # 17 bars of 4/4: a bass creeping down by semitones, the theme bent over it, a far bell.
    creep = ("D2:4!50 | C#2:4 | C2:4 | B1:4 | Bb1:4 | A1:4 | Ab1:4 | G1:4 | "
             "D2:4 | C#2:4 | C2:4 | B1:4 | Bb1:4 | A1:4 | Bb1:4 | A1:4 | A1:4")
    trem = ("D3+F3+A3:4!34 C#3+F3+A3:4 C3+F3+A3:4 B2+F3+G#3:4 Bb2+F3+A3:4 A2+E3+A3:4 Ab2+D3+F3:4 G2+D3+G3:4 "
            "D3+F3+A3:4 C#3+G3+Bb3:4 C3+F3+A3:4 B2+F3+Ab3:4 Bb2+D3+G3:4 A2+E3+G3:4 Bb2+Eb3+G3:4 A2+E3+G3:4 A2+C#3+G3:4")
    horn = ("r:4 A3:1!56 D4:1 F4:1.5 E4:0.5 | Eb4:1 D4:1 A3:2 | Bb3:1 A3:1 Ab3:1.5 G3:0.5 | F#3:4 | "
            "r:4 | r:4 A3:1 D4:1 F4:1.5 G#4:0.5 | A4:2 F4:2 | E4:1 D4:1 C#4:2 | D4:3 r:1 | "
            "r:4 Bb3:1 A3:1 G3:1.5 F3:0.5 | E3:1 F3:0.5 E3:0.5 D3:2 | r:4 r:4 r:4")
    bell = "D4:8!40 r:24 A3:8!36 r:24 D4:4!34"
    heart = ("D2:0.5!44 r:0.5 D2:0.5!34 r:2.5 | " * 16) + " D2:0.5!44 r:3.5"
    return Piece("cages", 60, [
        Voice(CONTRABASS, creep, volume=76, pan=70, legato=1.0),
        Voice(TREMOLO, trem, volume=56, pan=60, legato=1.0),
        Voice(ENGLISH_HORN, horn, volume=82, pan=46, legato=1.0),
        Voice(TUBULAR, bell, volume=80, pan=30),
        Voice(TIMPANI, heart, volume=84, pan=64),
    ], room="hall", ambience="hall", gain=1.0)


PIECES = {p.name: p for p in (_menu(), _intro(), _cell(), _chapel(), _cages())}
