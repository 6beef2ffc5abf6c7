"""The game's sound effects, one recipe each.

A recipe takes a seeded random generator and returns a dry mono sound; the
catalogue says which room it sounds in and how many variants it has (each
variant is the same recipe with another seed). Times in comments are frames of
the animation the sound goes with, at 30 frames a second.
"""

import numpy as np

from .dsp import (RATE, seconds, noise, band, lowpass, highpass, pink, shaped, modes, strike,
                  metal, glass, bone, wood, stone_hit, stick_slip, grains, click_grain,
                  ping_grain, scrape, mix, fade, decay_env, curve, ar_env, resonator, place)

RECIPES = {}


def recipe(fn):
    RECIPES[fn.__name__] = fn
    return fn


def _n(x):
    return x / (np.max(np.abs(x)) + 1e-12)


def add(*parts):
    """Sum sounds of different lengths, all starting together."""
    return mix([(0, p, 1.0) for p in parts])


# ---------------------------------------------------------------- shared pieces

def creak(rng, dur, rate_pts, amp_pts, pitch=420.0, q=9.0):
    """Old wood under load: slow stick-slip through a few wooden body resonances."""
    n = seconds(dur)
    body = sum(modes([pitch * r], [0.05 / r], [1.0 / r], 0.12, rng) for r in (1.0, 1.9, 3.1, 4.6))
    body = body + 0.3 * band(noise(rng, 0.12), 900, 3500) * decay_env(seconds(0.12), 0.01)
    y = stick_slip(rng, dur, curve(rate_pts, n), body, jitter=0.25, amp=curve(amp_pts, n))
    return resonator(y, pitch * 0.5, q) * 0.3 + y


def squeal(rng, dur, rate_pts, amp_pts, f0=900.0):
    """Iron rubbing iron: fast stick-slip ringing a metal body, a hinge's complaint."""
    n = seconds(dur)
    body = metal(rng, f0, 0.15, t60=0.08, count=6, hardness=0.9)
    y = stick_slip(rng, dur, curve(rate_pts, n), body, jitter=0.04, amp=curve(amp_pts, n))
    return y


def chain_rattle(rng, dur, density_pts, amp_pts, lo=2200, hi=6500):
    """A chain: links knocking each other, many small pings over a low clank."""
    n = seconds(dur)
    links = grains(rng, dur, curve(density_pts, n), ping_grain(lo, hi, 0.04), curve(amp_pts, n))
    clanks = grains(rng, dur, curve(density_pts, n) * 0.15,
                    lambda r: metal(r, r.uniform(500, 900), 0.25, t60=0.15, count=6), curve(amp_pts, n))
    return _n(links) + 0.5 * _n(clanks)


def thud(rng, dur, f=70, t60=0.12):
    return _n(stone_hit(rng, dur, low=f, high=1200, t60=t60))


def dust(rng, dur, amp_pts):
    """Grit and dust trickling after a stone moves."""
    n = seconds(dur)
    return _n(grains(rng, dur, 300, click_grain(2500, 9000), curve(amp_pts, n)))


def whoosh(rng, dur, f_pts, amp_pts, width=0.7):
    n = seconds(dur)
    c = curve(f_pts, n)
    return _n(shaped(noise(rng, dur), c, c * width) * curve(amp_pts, n))


def paper(rng, dur, amp_pts):
    """Parchment: crackling grains over a soft swish."""
    n = seconds(dur)
    a = curve(amp_pts, n)
    crackle = grains(rng, dur, 600 * a + 5, click_grain(1800, 9000, 0.002), a)
    swish = shaped(noise(rng, dur), 3500, 3000) * a
    return _n(crackle) * 0.7 + _n(swish) * 0.5


def leather(rng, dur, amp_pts):
    """Leather flexing: a low, muffled creak with a soft rub."""
    n = seconds(dur)
    a = curve(amp_pts, n)
    c = creak(rng, dur, [(0, 60), (dur, 110)], amp_pts, pitch=260, q=4)
    rub = shaped(noise(rng, dur), 900, 700) * a
    return _n(lowpass(c, 2500)) * 0.6 + _n(rub) * 0.5


# ---------------------------------------------------------------- interface

@recipe
def pouch_find(rng):
    """An item goes into the bag: a rustle of cloth, then a small brass ring as it settles."""
    cloth = leather(rng, 0.45, [(0, 0), (0.05, 1), (0.3, 0.5), (0.45, 0)])
    ring = metal(rng, rng.uniform(1650, 1750), 1.4, t60=1.1, count=7, hardness=0.9, bright=0.7)
    ring2 = metal(rng, 2480, 1.0, t60=0.7, count=5, hardness=0.95)
    return mix([(0, cloth, 0.5), (0.18, ring, 0.55), (0.26, ring2, 0.25)])


@recipe
def quill_write(rng):
    """Writing a note: a quill's strokes on parchment, in short bursts."""
    dur = 1.6
    n = seconds(dur)
    strokes = np.zeros(n)
    t = 0.05
    while t < dur - 0.15:
        ln = rng.uniform(0.06, 0.22)
        strokes = place(strokes, ar_env(ln, 0.015, 0.03) * rng.uniform(0.5, 1.0), t)
        t += ln + rng.uniform(0.03, 0.12)
    strokes = strokes[:n]
    wobble = 1 + 0.4 * np.sin(2 * np.pi * rng.uniform(9, 14) * np.arange(n) / RATE)
    scratch = shaped(noise(rng, dur), 4200 * wobble, 2500) * strokes
    catch = grains(rng, dur, 400 * strokes + 1, click_grain(3000, 10000, 0.0015), strokes)
    return _n(scratch) * 0.7 + _n(catch) * 0.5


@recipe
def book_open(rng):
    """The notebook opens: the leather cover lifts, pages fan."""
    cover = leather(rng, 0.35, [(0, 0), (0.04, 1), (0.35, 0)])
    pages = paper(rng, 0.45, [(0, 0), (0.1, 1), (0.3, 0.4), (0.45, 0)])
    flap = lowpass(thud(rng, 0.2, f=110, t60=0.05), 900)
    return mix([(0, cover, 0.6), (0.12, pages, 0.7), (0.34, flap, 0.5)])


@recipe
def page_turn(rng):
    """One page turned over."""
    dur = 0.5
    sweep = whoosh(rng, dur, [(0, 1500), (0.25, 4500), (0.5, 2500)], [(0, 0), (0.12, 1), (0.4, 0.3), (0.5, 0)])
    pages = paper(rng, dur, [(0, 0), (0.05, 0.6), (0.2, 1), (0.35, 0.2), (0.5, 0)])
    return sweep * 0.45 + pages * 0.7


@recipe
def book_close(rng):
    """The notebook shuts: pages settle and the cover claps down."""
    pages = paper(rng, 0.3, [(0, 0.2), (0.1, 1), (0.3, 0)])
    clap = wood(rng, 180, 0.3, t60=0.08)
    air = whoosh(rng, 0.2, [(0, 600), (0.2, 1800)], [(0, 0), (0.15, 1), (0.2, 0)])
    return mix([(0, pages, 0.5), (0.1, air, 0.3), (0.24, clap, 0.8)])


@recipe
def bag_open(rng):
    """The satchel opens: a buckle's clink, the flap's leather creak, cloth inside."""
    buckle = metal(rng, 2900, 0.4, t60=0.25, count=6, hardness=0.95)
    flap = leather(rng, 0.45, [(0, 0), (0.1, 1), (0.35, 0.6), (0.45, 0)])
    cloth = shaped(noise(rng, 0.3), 1500, 1400) * ar_env(0.3, 0.08, 0.15)
    return mix([(0, buckle, 0.4), (0.05, flap, 0.7), (0.25, cloth, 0.35)])


@recipe
def bag_close(rng):
    """The satchel closes: the flap drops with a soft pat, the buckle clinks."""
    air = whoosh(rng, 0.25, [(0, 700), (0.25, 1500)], [(0, 0), (0.18, 1), (0.25, 0)])
    pat = lowpass(thud(rng, 0.2, f=140, t60=0.04), 1500)
    buckle = metal(rng, 3100, 0.35, t60=0.2, count=6, hardness=0.95)
    return mix([(0, air, 0.35), (0.18, pat, 0.8), (0.22, buckle, 0.3)])


@recipe
def speech_bell(rng):
    """A conversation begins: a small bronze bowl touched with a felt mallet, its partials
    beating slowly as it hums under the words."""
    f = 392.0
    ratios = [1.0, 1.006, 2.71, 2.725, 5.13, 8.3, 12.1]
    t60s = [2.4, 2.4, 2.0, 2.0, 1.4, 0.9, 0.5]
    amps = [0.7, 0.5, 0.8, 0.6, 0.5, 0.3, 0.15]
    body = modes([f * r for r in ratios], t60s, amps, 2.6, rng)
    felt = lowpass(noise(rng, 0.03), 1800) * decay_env(seconds(0.03), 0.01)
    return add(strike(body, 0.85, rng) * ar_env(2.6, 0.003, 0.8, 1.0), 0.15 * _n(felt))


@recipe
def knob_press(rng):
    """A bone knob gripped on its rail."""
    return mix([(0, bone(rng, 1300, 0.12), 0.8), (0.012, wood(rng, 600, 0.15, 0.05), 0.4)])


@recipe
def knob_release(rng):
    """The bone knob let go: a lighter tap."""
    return bone(rng, 1700, 0.1) * 0.7


@recipe
def ratchet_tick(rng):
    """One step of the slider: an iron pawl dropping over a tooth."""
    return mix([(0, metal(rng, rng.uniform(3300, 3800), 0.09, t60=0.03, count=5, hardness=1.0), 0.8),
                (0.002, band(noise(rng, 0.01), 3000, 9000) * decay_env(seconds(0.01), 0.002), 0.3)])


@recipe
def toll(rng):
    """The game starts: a great bronze bell in D, the music's key, far off across the castle's
    courtyard."""
    f = 146.8
    ratios = [0.5, 1.0, 1.19, 1.5, 2.0, 2.5, 2.66, 3.01, 4.1, 5.3]   # hum, prime, minor third, fifth...
    t60s = [7.0, 5.0, 4.2, 3.5, 3.0, 2.2, 2.0, 1.6, 1.0, 0.7]
    amps = [0.5, 1.0, 0.7, 0.35, 0.6, 0.3, 0.25, 0.2, 0.15, 0.1]
    body = modes([f * r for r in ratios], t60s, amps, 6.0, rng, jitter=0.002)
    beat = 1 + 0.08 * np.sin(2 * np.pi * 1.3 * np.arange(len(body)) / RATE)
    clang = band(noise(rng, 0.05), 800, 5000) * decay_env(seconds(0.05), 0.02)
    return strike(body * beat, 0.7, rng) + 0.2 * np.pad(clang, (0, len(body) - len(clang))) / np.max(np.abs(clang))


@recipe
def wood_button(rng):
    """A wooden button pressed."""
    return mix([(0, wood(rng, 520, 0.2, 0.06), 0.8), (0.03, wood(rng, 760, 0.15, 0.04), 0.4)])


@recipe
def stone_choice(rng):
    """A place chosen on the map: a small stone set down on a stone table."""
    return mix([(0, stone_hit(rng, 0.25, 200, 4000, 0.04), 0.8), (0.07, stone_hit(rng, 0.15, 300, 5000, 0.02), 0.3)])


# ---------------------------------------------------------------- the mechanism box's screws

@recipe
def screw_unscrew(rng):
    """Frames 2-45: a rusted screw turned out of its thread, squealing in short jerks."""
    dur = 1.45
    turns = [(0, 0)]
    t = 0.02
    while t < dur - 0.1:
        turns += [(t, 0), (t + 0.04, 1), (t + 0.2, 0.8), (t + 0.26, 0)]
        t += rng.uniform(0.3, 0.38)
    sq = squeal(rng, dur, [(0, 260), (dur, 420)], turns, f0=rng.uniform(1900, 2300))
    grind = scrape(rng, dur, 3000, 2500, curve(turns, seconds(dur)), grit=1.0)
    return _n(sq) * 0.7 + grind * 0.35


@recipe
def screw_fly(rng):
    """Frame 50: the screw springs free and spins in the air."""
    dur = 0.45
    spin = metal(rng, 4200, dur, t60=0.3, count=5, hardness=1.0)
    am = 0.6 + 0.4 * np.sin(2 * np.pi * 23 * np.arange(seconds(dur)) / RATE)
    air = whoosh(rng, dur, [(0, 2500), (dur, 1200)], [(0, 0), (0.05, 1), (dur, 0)])
    return _n(spin * am) * 0.4 + air * 0.3


@recipe
def screw_land(rng):
    """Frame 90: the screw hits the stone floor and bounces twice."""
    parts = []
    t, g = 0.0, 1.0
    for k in range(4):
        parts.append((t, metal(rng, rng.uniform(3800, 4600), 0.4, t60=0.25 * g + 0.05, count=6, hardness=1.0), g))
        parts.append((t, stone_hit(rng, 0.05, 800, 7000, 0.01), 0.3 * g))
        t += 0.16 * g + 0.04
        g *= 0.5
    roll = grains(rng, 0.3, 80, click_grain(3000, 8000), curve([(0, 0.3), (0.3, 0)], seconds(0.3)))
    parts.append((t, roll, 0.2))
    return mix(parts)


@recipe
def screw_grip(rng):
    """The start of an unscrewing: the tool bites into the screw's head."""
    return mix([(0, metal(rng, 2600, 0.3, t60=0.12, count=6, hardness=0.95), 0.7),
                (0.01, band(noise(rng, 0.06), 2000, 8000) * decay_env(seconds(0.06), 0.015), 0.4)])


@recipe
def lid_tilt(rng):
    """The box lid, held by one screw, swings down and knocks against the box."""
    dur = 0.9
    sq = squeal(rng, 0.5, [(0, 80), (0.5, 160)], [(0, 0), (0.1, 1), (0.45, 0.5), (0.5, 0)], f0=700)
    clunk = metal(rng, 240, 0.6, t60=0.35, count=9, hardness=0.7)
    return mix([(0, sq, 0.3), (0.45, clunk, 0.9), (0.45, thud(rng, 0.2, 120, 0.05), 0.4)], dur)


# ---------------------------------------------------------------- the gears

def _tooth(rng):
    return metal(rng, rng.uniform(1800, 2600), 0.12, t60=0.05, count=5, hardness=1.0) * rng.uniform(0.6, 1.0)


# A looping recipe gets the loop's length and renders half a second more of the same
# pattern; the bake folds that overhang over the loop's start.

@recipe
def gears_turning(rng, dur=4.0):
    """Loop: the gear train turning. Teeth of the three gear sizes mesh in 10, 6 and 5 steps
    a turn, so the big wheel's clicks come slowest; every period divides the loop."""
    total = dur + 0.5
    out = np.zeros(seconds(total + 0.2))
    for steps, lo, hi, gain in ((10, 1500, 2200, 1.0), (16, 2200, 3000, 0.7), (20, 2800, 3600, 0.6)):
        period = dur / steps
        t = rng.uniform(0, period)
        while t < total:
            g = metal(rng, rng.uniform(lo, hi), 0.15, t60=0.06, count=5, hardness=1.0)
            out = place(out, g, t + rng.normal(0, 0.003), gain * rng.uniform(0.7, 1.0))
            t += period
    n = len(out)
    axle = shaped(noise(rng, n / RATE), 400, 300)
    hum = modes([110, 220.5], [30, 30], [1, 0.4], n / RATE, rng)
    return _n(out) + _n(axle) * 0.25 + hum * 0.02


@recipe
def mechanism_running(rng, dur=5.0):
    """Loop: the solved mechanism hauling the grate's chain round a drum, a pawl clanking
    eight times a loop."""
    total = dur + 0.5
    out = np.zeros(seconds(total + 0.5))
    t = 0.0
    while t < total:
        out = place(out, metal(rng, rng.uniform(300, 360), 0.4, t60=0.25, count=8, hardness=0.8), t, 0.8)
        t += dur / 8
    n = len(out)
    ch = chain_rattle(rng, n / RATE, [(0, 45), (n / RATE, 45)], [(0, 1), (n / RATE, 1)], 1800, 5000)
    drum = shaped(noise(rng, n / RATE), 180, 140)
    return out + _n(ch[:n]) * 0.35 + _n(drum[:n]) * 0.5


@recipe
def gear_snap(rng):
    """A gear pushed onto its pin: iron on iron, a seated clank."""
    slide = squeal(rng, 0.12, [(0, 500), (0.12, 900)], [(0, 0), (0.05, 1), (0.12, 0)], f0=1600)
    clank = metal(rng, rng.uniform(650, 760), 0.8, t60=0.5, count=10, hardness=0.85)
    return mix([(0, slide, 0.25), (0.1, clank, 0.9)])


@recipe
def gear_land(rng):
    """A dropped gear lands on the stone sill and wobbles flat."""
    f = rng.uniform(420, 520)
    hit = metal(rng, f, 1.2, t60=0.7, count=10, hardness=0.8)
    dur = 1.0
    n = seconds(dur)
    t = np.arange(n) / RATE
    rate = 8 + 30 * t
    wob = grains(rng, dur, rate, lambda r: metal(r, f * r.uniform(0.98, 1.02), 0.1, t60=0.05, count=5),
                 np.exp(-t * 3.5))
    return mix([(0, hit, 0.8), (0, thud(rng, 0.2, 100, 0.05), 0.5), (0.15, wob, 0.35)])


# ---------------------------------------------------------------- the cell

@recipe
def bed_shift(rng):
    """Frames 2-99: the plank bed jolts, creaks and scrapes a hand's breadth over the floor."""
    dur = 3.2
    cr = creak(rng, dur, [(0, 20), (0.5, 45), (1.5, 14), (2.5, 30), (dur, 10)],
               [(0, 0), (0.1, 1), (0.9, 0.7), (1.3, 0.2), (1.7, 0.8), (2.6, 0.3), (dur, 0)], pitch=330)
    sc = scrape(rng, dur, curve([(0, 700), (dur, 500)], seconds(dur)), 500,
                curve([(0, 0), (0.2, 0.8), (0.8, 1), (1.2, 0.1), (1.6, 0.6), (2.2, 0), (dur, 0)], seconds(dur)))
    knock = wood(rng, 140, 0.5, t60=0.2)
    return mix([(0, cr, 0.6), (0, sc, 0.45), (0.05, knock, 0.8), (2.2, wood(rng, 170, 0.4, 0.15), 0.5)])


@recipe
def skull_break_off(rng):
    """Frame 14: the skull cracks off the spine, vertebrae rattling."""
    crack = bone(rng, rng.uniform(700, 900), 0.25)
    splinter = grains(rng, 0.12, 300, click_grain(2000, 9000, 0.002))
    rattle = mix([(rng.uniform(0, 0.25), bone(rng, rng.uniform(1200, 2200), 0.1), rng.uniform(0.2, 0.5)) for _ in range(6)])
    return mix([(0, crack, 1.0), (0.005, splinter, 0.5), (0.08, rattle, 0.6)])


@recipe
def skull_shatter(rng):
    """Frame 41: the skull hits the floor and bursts; shards skitter away."""
    hit = bone(rng, 420, 0.3) + 0.6 * stone_hit(rng, 0.3, 90, 3000, 0.08)
    shards = []
    for _ in range(16):
        t = abs(rng.normal(0.1, 0.15))
        shards.append((t, bone(rng, rng.uniform(1500, 4200), 0.1), rng.uniform(0.1, 0.5) * np.exp(-t * 2)))
    crunch = grains(rng, 0.2, 900, click_grain(1500, 8000, 0.002), curve([(0, 1), (0.2, 0)], seconds(0.2)))
    return mix([(0, hit, 1.0), (0, crunch, 0.5)] + shards)


@recipe
def bone_snap(rng):
    """Frames 5-24: the dead man's hand snaps at the wrist and drops to the floor."""
    snap = add(bone(rng, 950, 0.2), 0.5 * grains(rng, 0.05, 2000, click_grain(2500, 10000, 0.001)))
    fall = mix([(0, bone(rng, 600, 0.2), 0.6), (0.07, bone(rng, 1400, 0.1), 0.3), (0.15, bone(rng, 1900, 0.1), 0.15)])
    return mix([(0, snap, 1.0), (0.58, fall, 0.7), (0.58, stone_hit(rng, 0.1, 200, 3000, 0.02), 0.2)])


@recipe
def grate_open(rng):
    """Frames 2-92: the iron grate unlatches, grinds up on its hinges, and lands in its stop."""
    dur = 3.3
    latch = metal(rng, 520, 0.7, t60=0.4, count=10, hardness=0.8)
    hinge = squeal(rng, 2.3, [(0, 90), (0.8, 210), (1.6, 150), (2.3, 60)],
                   [(0, 0), (0.2, 0.6), (1.0, 1.0), (1.8, 0.7), (2.3, 0)], f0=620)
    ch = chain_rattle(rng, 2.2, [(0, 20), (2.2, 60)], [(0, 0), (0.3, 1), (2.0, 1), (2.2, 0)], 1500, 4500)
    bang = add(metal(rng, 180, 1.6, t60=1.1, count=12, hardness=0.7), 0.5 * thud(rng, 0.4, 60, 0.15))
    return mix([(0, latch, 0.7), (0.3, hinge, 0.55), (0.4, ch, 0.35), (2.75, bang, 1.0)], dur)


# ---------------------------------------------------------------- the chapel

@recipe
def rack_swap(rng):
    """Two wooden racks slide past each other in their grooves."""
    dur = 0.75
    sl = scrape(rng, dur, curve([(0, 900), (dur, 1300)], seconds(dur)), 800,
                curve([(0, 0), (0.1, 1), (0.55, 0.8), (0.7, 0)], seconds(dur)), grit=0.8)
    cr = creak(rng, dur, [(0, 40), (dur, 70)], [(0, 0), (0.2, 0.5), (0.6, 0.3), (dur, 0)], pitch=520)
    stop = wood(rng, 300, 0.2, 0.06)
    return mix([(0, sl, 0.6), (0, cr, 0.3), (0.66, stop, 0.7)])


@recipe
def rack_insert(rng):
    """The missing rack slotted home: wood sliding in, then a firm knock."""
    sl = scrape(rng, 0.3, 1200, 900, curve([(0, 0), (0.1, 1), (0.3, 0.3)], seconds(0.3)))
    knock = wood(rng, 230, 0.4, 0.1)
    return mix([(0, sl, 0.5), (0.28, knock, 1.0), (0.3, thud(rng, 0.2, 90, 0.05), 0.4)])


@recipe
def racks_solved(rng):
    """The racks' picture is whole: a latch drops inside the wall and stone shifts."""
    latch = wood(rng, 160, 0.5, 0.15)
    bolt = metal(rng, 330, 1.2, t60=0.8, count=10, hardness=0.75)
    grind = scrape(rng, 1.8, 220, 200, curve([(0, 0), (0.3, 1), (1.5, 0.7), (1.8, 0)], seconds(1.8)), grit=1.5)
    grit = dust(rng, 1.5, [(0, 0), (0.2, 1), (1.5, 0)])
    return mix([(0, latch, 0.7), (0.15, bolt, 0.7), (0.4, grind, 0.8), (0.6, grit, 0.2),
                (2.15, thud(rng, 0.5, 55, 0.2), 0.9)])


@recipe
def stick_burning(rng, dur=3.0):
    """Loop: the lit stick burning, small flame roar and pops of resin."""
    dur += 0.5
    n = seconds(dur)
    roar = shaped(pink(rng, dur + 0.2), 700, 650)[: n + seconds(0.2)]
    roar *= 1 + 0.35 * lowpass(rng.standard_normal(len(roar)), 6) * 20
    pops = grains(rng, dur + 0.2, 9, lambda r: band(noise(r, 0.02), 1200, 7000) * decay_env(seconds(0.02), r.uniform(0.002, 0.006)) * r.uniform(0.2, 1))
    hiss = shaped(noise(rng, dur + 0.2), 5000, 3000) * 0.15
    y = _n(roar) * 0.5 + _n(pops) * 0.9 + _n(hiss) * 0.1
    return y


@recipe
def stick_drop(rng):
    """The burnt stick drops onto the stone and bounces once."""
    return mix([(0, wood(rng, 650, 0.3, 0.07), 0.8), (0.13, wood(rng, 800, 0.2, 0.05), 0.35),
                (0.2, wood(rng, 900, 0.15, 0.04), 0.15), (0, stone_hit(rng, 0.08, 600, 6000, 0.01), 0.3)])


@recipe
def wing_turn(rng):
    """A stone wing turns on its pivot: a heavy grind that catches and stops."""
    dur = 1.1
    g = scrape(rng, dur, curve([(0, 300), (dur, 420)], seconds(dur)), 300,
               curve([(0, 0), (0.1, 1), (0.85, 0.8), (1.0, 0)], seconds(dur)), grit=1.5)
    return mix([(0, g, 0.8), (0.05, dust(rng, 1.0, [(0, 0), (0.3, 1), (1.0, 0)]), 0.15),
                (0.95, stone_hit(rng, 0.3, 120, 2500, 0.06), 0.7)])


@recipe
def wing_judder(rng):
    """An unlit wing will not move: it shudders in its socket."""
    dur = 0.6
    knocks = [(0.07 * k + rng.uniform(0, 0.01), stone_hit(rng, 0.1, 150, 3000, 0.02), 0.9 * 0.75 ** k) for k in range(7)]
    return mix(knocks + [(0, dust(rng, 0.6, [(0, 0.5), (0.6, 0)]), 0.12)], dur)


@recipe
def mirror_turn(rng):
    """A mirror turns in its iron frame: a squeak of the pivot, the glass ringing faintly."""
    dur = 0.7
    sq = squeal(rng, 0.45, [(0, 200), (0.45, 320)], [(0, 0), (0.08, 1), (0.4, 0.6), (0.45, 0)], f0=rng.uniform(1300, 1600))
    ring = glass(rng, rng.uniform(2500, 2900), 0.7, t60=0.5)
    return mix([(0, sq, 0.5), (0.42, metal(rng, 900, 0.3, t60=0.12, count=6), 0.5), (0.42, ring, 0.3)], dur)


@recipe
def heart_set(rng):
    """The stone heart sits in the angel's breast and the statue hums with it."""
    clunk = stone_hit(rng, 0.4, 100, 2500, 0.08)
    f = 146.8
    hum = modes([f, f * 2.005, f * 3.01, f * 1.498, f * 0.5], [3, 2.5, 1.8, 2.2, 3], [1, 0.6, 0.3, 0.35, 0.4], 2.4, rng)
    hum *= ar_env(2.4, 0.5, 1.2, 1.5)
    return mix([(0, clunk, 1.0), (0.05, hum, 0.45)])


@recipe
def glass_fit(rng):
    """Shards of mirror pressed into the frame: glass clicks and rings."""
    parts = [(0.0, glass(rng, 3100, 0.8, t60=0.6), 0.7), (0.09, glass(rng, 4300, 0.6, 0.4), 0.35)]
    parts.append((0, metal(rng, 1200, 0.2, t60=0.08, count=6), 0.3))
    return mix(parts)


@recipe
def eyes_set(rng):
    """Glass eyes pushed into the skulls' sockets: a hollow knock and a click of glass."""
    return mix([(0, bone(rng, 520, 0.25), 0.8), (0.02, glass(rng, 3600, 0.5, 0.3), 0.4),
                (0.2, bone(rng, 600, 0.2), 0.5), (0.22, glass(rng, 3900, 0.4, 0.25), 0.25)])


@recipe
def door_open(rng):
    """The chapel door: the bar lifts, the oak swings with a long groan, and thuds open."""
    dur = 3.4
    bar = wood(rng, 190, 0.4, 0.12)
    bolt = metal(rng, 450, 0.6, t60=0.35, count=8, hardness=0.8)
    groan = creak(rng, 2.3, [(0, 18), (0.6, 40), (1.3, 25), (2.3, 12)],
                  [(0, 0), (0.2, 0.7), (1.2, 1), (2.0, 0.5), (2.3, 0)], pitch=240, q=5)
    hinge = squeal(rng, 2.0, [(0, 70), (1.0, 140), (2.0, 60)], [(0, 0), (0.4, 0.5), (1.5, 0.3), (2.0, 0)], f0=520)
    sweep = scrape(rng, 2.0, 350, 250, curve([(0, 0), (0.5, 0.6), (1.8, 0.4), (2.0, 0)], seconds(2.0)))
    stop = thud(rng, 0.6, 60, 0.2)
    return mix([(0, bar, 0.7), (0.15, bolt, 0.5), (0.5, groan, 0.8), (0.6, hinge, 0.25), (0.6, sweep, 0.3),
                (2.9, stop, 0.9)], dur)


@recipe
def angel_tremble(rng):
    """Frame 15: the angel trembles, the floor under it grumbles."""
    dur = 1.2
    n = seconds(dur)
    rumble = lowpass(pink(rng, dur), 180) * ar_env(dur, 0.15, 0.5, 1.0)
    rumble *= 1 + 0.5 * np.sin(2 * np.pi * 11 * np.arange(n) / RATE)
    rattle = grains(rng, dur, 40, lambda r: stone_hit(r, 0.06, 300, 5000, 0.01) * r.uniform(0.2, 1), ar_env(dur, 0.2, 0.5))
    return _n(rumble) * 0.8 + _n(rattle) * 0.3


@recipe
def angel_sink(rng):
    """Frames 47-129: the angel sinks into the floor, stone grinding on stone, and settles."""
    dur = 3.4
    n = seconds(dur)
    env = curve([(0, 0), (0.3, 1), (2.3, 0.9), (2.75, 0.2), (dur, 0)], n)
    grind = scrape(rng, dur, curve([(0, 260), (dur, 150)], n), 200, env, grit=2.0)
    rumble = lowpass(pink(rng, dur), 120) * env
    grit = dust(rng, dur, [(0, 0), (0.5, 1), (2.6, 0.7), (dur, 0)])
    return mix([(0, grind, 0.7), (0, _n(rumble), 0.8), (0, grit, 0.15), (2.7, thud(rng, 0.7, 45, 0.3), 1.0)])


# ---------------------------------------------------------------- the cage hall

@recipe
def cage_lower(rng):
    """A cage let down: the chain pays out over its pulley, the cage creaks as it swings."""
    dur = 1.4
    ch = chain_rattle(rng, 1.0, [(0, 80), (1.0, 30)], [(0, 0), (0.05, 1), (0.8, 0.6), (1.0, 0)])
    pulley = squeal(rng, 0.9, [(0, 120), (0.9, 70)], [(0, 0), (0.1, 0.7), (0.9, 0)], f0=rng.uniform(650, 800))
    bump = metal(rng, rng.uniform(230, 300), 0.8, t60=0.5, count=9, hardness=0.7)
    swing = creak(rng, 0.5, [(0, 25), (0.5, 15)], [(0, 0), (0.15, 0.8), (0.5, 0)], pitch=600)
    return mix([(0, ch, 0.6), (0, pulley, 0.3), (0.95, bump, 0.7), (1.0, swing, 0.2)], dur)


@recipe
def board_tear(rng):
    """Frames 10-49: a board wrenched off, nails shrieking out of the wood; it cracks and falls."""
    dur = 1.5
    strain = creak(rng, 0.5, [(0, 30), (0.5, 90)], [(0, 0), (0.1, 0.6), (0.5, 1)], pitch=450)
    nails = squeal(rng, 0.35, [(0, 500), (0.35, 900)], [(0, 0), (0.05, 1), (0.3, 0.8), (0.35, 0)], f0=rng.uniform(2200, 2700))
    crack = add(wood(rng, 300, 0.3, 0.05), 0.6 * grains(rng, 0.08, 1500, click_grain(1000, 8000, 0.002)))
    fall = mix([(0, wood(rng, 170, 0.5, 0.18), 1.0), (0.12, wood(rng, 230, 0.3, 0.1), 0.4)])
    return mix([(0, strain, 0.5), (0.4, nails, 0.35), (0.5, crack, 0.9), (1.15, fall, 0.8)], dur)


@recipe
def cage_door(rng):
    """The small cage's door: the latch lifts and the little hinge squeaks open."""
    latch = metal(rng, 1400, 0.3, t60=0.15, count=7, hardness=0.9)
    hinge = squeal(rng, 0.5, [(0, 150), (0.5, 260)], [(0, 0), (0.1, 1), (0.45, 0.4), (0.5, 0)], f0=rng.uniform(1100, 1300))
    stop = metal(rng, 800, 0.4, t60=0.25, count=8, hardness=0.8)
    return mix([(0, latch, 0.6), (0.12, hinge, 0.45), (0.6, stop, 0.5)])


@recipe
def drip(rng):
    """A drop of water falls into a puddle: a tiny splash and the rising chirp of its bubble."""
    dur = 0.25
    n = seconds(dur)
    t = np.arange(n) / RATE
    f0 = rng.uniform(900, 1600)
    rise = f0 * (1 + rng.uniform(0.6, 1.2) * t / 0.05).clip(1, 3)
    phase = 2 * np.pi * np.cumsum(rise) / RATE
    bubble = np.sin(phase) * np.exp(-t / rng.uniform(0.015, 0.03))
    splash = band(noise(rng, dur), 2000, 9000) * decay_env(n, 0.006)
    return fade(bubble + 0.25 * splash / np.max(np.abs(splash)), 0.0003, 0.02)


# ---------------------------------------------------------------- the menu

@recipe
def title_rise(rng):
    """The title appears: a cold gust rises into a low bronze swell."""
    dur = 3.2
    gust = whoosh(rng, dur, [(0, 400), (1.0, 1600), (dur, 600)], [(0, 0), (0.9, 1), (2.2, 0.3), (dur, 0)], 0.6)
    f = 73.4
    body = modes([f, f * 2.0, f * 2.41, f * 3.0, f * 4.05], [4, 3, 2.5, 2, 1.4], [1, 0.5, 0.35, 0.25, 0.12], dur, rng)
    swell = body * curve([(0, 0), (0.8, 1), (2.0, 0.6), (dur, 0)], seconds(dur))
    return mix([(0, gust, 0.6), (0, _n(swell), 0.7)])


@recipe
def comet(rng):
    """A comet crosses the sky: a thin glassy shimmer drawn through the air."""
    dur = 2.0
    n = seconds(dur)
    t = np.arange(n) / RATE
    tail = whoosh(rng, dur, [(0, 6000), (dur, 2500)], [(0, 0), (0.4, 1), (dur, 0)], 0.4)
    base = rng.uniform(1800, 2400)
    shimmer = sum(np.sin(2 * np.pi * base * r * (1 - 0.08 * t) * t + rng.uniform(0, 6)) * (1 / (i + 1))
                  for i, r in enumerate((1.0, 1.5, 2.24, 3.01)))
    shimmer *= curve([(0, 0), (0.3, 1), (dur, 0)], n) * (0.6 + 0.4 * np.sin(2 * np.pi * 7 * t))
    return tail * 0.7 + _n(shimmer) * 0.3


# ---------------------------------------------------------------- our scenes' own life

@recipe
def crow_caw(rng):
    """The crow on the window sill: two or three rasping caws, each falling in pitch."""
    parts = []
    t = 0.0
    for k in range(int(rng.integers(2, 4))):
        dur = rng.uniform(0.22, 0.3)
        n = seconds(dur)
        tt = np.arange(n) / RATE
        f0 = rng.uniform(620, 700) * (1 - 0.32 * (tt / dur) ** 1.5)
        jitter = 1 + 0.3 * lowpass(rng.standard_normal(n), 120)
        phase = 2 * np.pi * np.cumsum(f0 * jitter) / RATE
        # a split, rasping voice: the pulse, its subharmonic, and breath
        src = np.sign(np.sin(phase)) * 0.6 + np.sign(np.sin(phase / 2)) * 0.35
        src += 0.7 * noise(rng, dur) * (0.5 + 0.5 * np.abs(np.sin(phase / 2)))
        voiced = sum(resonator(src, fc, q) * g for fc, q, g in ((1100, 3, 1.0), (1900, 3.5, 0.8), (3000, 4, 0.4)))
        env = ar_env(dur, 0.02, 0.08, 1.0) * (1 + 0.3 * np.sin(np.pi * tt / dur))
        parts.append((t, _n(voiced) * env, 1.0 - 0.15 * k))
        t += dur + rng.uniform(0.22, 0.38)
    return mix(parts)


@recipe
def crow_wings(rng):
    """The crow shifts its wings: a few heavy feathered beats."""
    parts = []
    for k in range(int(rng.integers(2, 5))):
        beat = whoosh(rng, 0.18, [(0, 500), (0.09, 1200), (0.18, 700)], [(0, 0), (0.07, 1), (0.18, 0)], 0.9)
        flick = paper(rng, 0.1, [(0, 0), (0.05, 1), (0.1, 0)])
        parts += [(k * 0.17, beat, 0.9), (k * 0.17 + 0.06, flick, 0.2)]
    claws = mix([(0, bone(rng, 2400, 0.06), 0.2), (0.04, bone(rng, 2700, 0.06), 0.15)])
    parts.append((0.05, claws, 1.0))
    return mix(parts)


@recipe
def armour_clank(rng):
    """The knight's armour: plates knock and slide against each other."""
    parts = []
    for k in range(int(rng.integers(3, 6))):
        t = k * rng.uniform(0.08, 0.16)
        parts.append((t, metal(rng, rng.uniform(500, 1100), 0.8, t60=0.45, count=10, hardness=0.75), rng.uniform(0.4, 1.0)))
    slide = scrape(rng, 0.5, 3500, 3000, curve([(0, 0), (0.1, 1), (0.5, 0)], seconds(0.5)))
    parts.append((0.02, slide, 0.25))
    parts.append((0, chain_rattle(rng, 0.4, [(0, 150), (0.4, 10)], [(0, 1), (0.4, 0)], 3500, 8000), 0.25))
    return mix(parts)


@recipe
def chains(rng):
    """Hanging chains stirred by a draught or a hand: links swing and settle."""
    dur = 2.0
    n = seconds(dur)
    t = np.arange(n) / RATE
    swing = np.abs(np.sin(2 * np.pi * 0.9 * t)) * np.exp(-t * 1.4)
    return chain_rattle(rng, dur, [(0, 60), (dur, 10)], list(zip(t[::441], swing[::441])), 1800, 5500)


@recipe
def wind_gust(rng):
    """A gust through the window grate: a hollow rush with a whistle in the bars."""
    dur = 3.5
    n = seconds(dur)
    env = curve([(0, 0), (1.0, 1), (1.8, 0.7), (2.4, 0.9), (dur, 0)], n)
    c = curve([(0, 350), (1.0, 700), (2.4, 600), (dur, 300)], n)
    rush = shaped(pink(rng, dur), c, c * 0.9) * env
    whistle = resonator(noise(rng, dur), rng.uniform(880, 990), 60) * env ** 2
    whistle2 = resonator(noise(rng, dur), rng.uniform(1310, 1400), 80) * env ** 3
    return _n(rush) * 0.8 + _n(whistle) * 0.18 + _n(whistle2) * 0.1
