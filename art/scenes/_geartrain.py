"""The gear train of the cell's mechanism box: sizes, chains and pin places.

Big, medium and small gears have 20, 12 and 10 teeth on one module, so their
radii stand 10 : 6 : 5 and, turning 3.6, 6 and 7.2 degrees a frame, their rims
run at one speed.  Each gear of a chain starts at a fixed angle offset; the pin
places are computed so that every gear's teeth fall into its neighbour's gaps
at those offsets, from the driver to the output gear.
"""
import math

TEETH = {1: 20, 2: 12, 3: 10}  # by gear type: big, medium, small
STEP = {1: 36, 2: 60, 3: 72}  # degrees per step; the game turns step * 0.1 a frame
MODULE = 4.5
DRIVER_TYPE, OUTPUT_TYPE = 2, 3
OUTPUT_OFFSET = 32

# the three chains as (pin id, gear type, angle offset), from the driver outward
CHAINS = [
    [(0, 1, -6), (1, 2, 10), (2, 2, 38), (3, 1, 2), (4, 3, -24)],
    [(0, 1, -6), (5, 1, -8)],
    [(0, 1, -6), (1, 2, 10), (2, 2, 38), (6, 3, 21), (7, 1, 5)],
]
SOLUTION = "122130000"

DRIVER_AT = (128.0, 214.0)
# the direction (degrees, clockwise from +x) each link is meant to leave its parent; snapped to a meshing angle
AIMS = {0: 22, 1: -32, 2: 24, 3: -14, 4: 48, "out": 8, 5: 118, 6: 90, 7: 40}
PIN_9 = (880.0, 206.0)
HOME = {1: 556.0, 2: 592.0, 3: 600.0}  # the shelf rows by type
HOME_X = {"g1": 140.0, "g2": 334.0, "g3": 506.0, "g4": 632.0, "g5": 756.0}
GEAR_TYPES = {"g1": 1, "g2": 1, "g3": 2, "g4": 2, "g5": 3}
AREA = (40.0, 90.0, 945.0, 560.0)


def radius(kind):
    return TEETH[kind] * MODULE


def mesh_angle(parent_teeth, parent_angle, child_teeth, child_angle, aim):
    """The centre-to-centre direction nearest to aim at which the two gears' teeth interleave."""
    na, nb = parent_teeth, child_teeth
    base = (parent_angle * na - (180 - child_angle) * nb + 180) / (na + nb)
    step = 360.0 / (na + nb)
    k = round((aim - base) / step)
    return base + k * step


def _links():
    """(parent, child) links with the child's pin id, type and offset; parent None is the driver."""
    seen, out = set(), []
    for chain in CHAINS:
        parent = None
        for pin, kind, offset in chain:
            if pin not in seen:
                seen.add(pin)
                out.append((parent, pin, kind, offset))
            parent = pin
    return out


def layout():
    """Centres and types: {'driver': (x, y, type, angle), pin id: ..., 'output': ...}."""
    places = {"driver": (DRIVER_AT[0], DRIVER_AT[1], DRIVER_TYPE, 0.0)}
    for parent, pin, kind, offset in _links():
        px, py, pk, pa = places["driver" if parent is None else parent]
        a = mesh_angle(TEETH[pk], pa, TEETH[kind], offset, AIMS[pin])
        d = radius(pk) + radius(kind)
        places[pin] = (px + d * math.cos(math.radians(a)), py + d * math.sin(math.radians(a)), kind, float(offset))
    px, py, pk, pa = places[CHAINS[0][-1][0]]
    a = mesh_angle(TEETH[pk], pa, TEETH[OUTPUT_TYPE], OUTPUT_OFFSET, AIMS["out"])
    d = radius(pk) + radius(OUTPUT_TYPE)
    places["output"] = (px + d * math.cos(math.radians(a)), py + d * math.sin(math.radians(a)), OUTPUT_TYPE,
                        float(OUTPUT_OFFSET))
    places[8] = (PIN_9[0], PIN_9[1], 0, 0.0)
    return places


def problems():
    """Every way the layout fails: gears that do not mesh, overlap, or pins a gear cannot reach."""
    out = []
    places = layout()
    pairs = [("driver", CHAINS[0][0][0])]
    for chain in CHAINS:
        pairs += [(a[0], b[0]) for a, b in zip(chain, chain[1:])]
    pairs.append((CHAINS[0][-1][0], "output"))
    pairs = sorted(set(pairs), key=str)
    for a, b in pairs:
        ax, ay, ak, aa = places[a]
        bx, by, bk, ba = places[b]
        d = math.hypot(bx - ax, by - ay)
        if abs(d - radius(ak) - radius(bk)) > 0.01:
            out.append("%s-%s: centres %.2f apart, radii sum %.2f" % (a, b, d, radius(ak) + radius(bk)))
        theta = math.degrees(math.atan2(by - ay, bx - ax))
        phase = ((theta - aa) * TEETH[ak] + (theta + 180 - ba) * TEETH[bk]) / 360.0
        if abs((phase - 0.5) - round(phase - 0.5)) > 1e-6:
            out.append("%s-%s: teeth collide (phase %.3f)" % (a, b, phase % 1))
        # turning: rims must run at one speed, opposite ways
        if abs(STEP[ak] * radius(ak) - STEP[bk] * radius(bk)) > 1e-6:
            out.append("%s-%s: rim speeds differ" % (a, b))
    linked = {frozenset(p) for p in pairs}
    keys = [k for k in places if k != 8]
    for i, a in enumerate(keys):
        for b in keys[i + 1:]:
            if frozenset((a, b)) in linked:
                continue
            ax, ay, ak, _ = places[a]
            bx, by, bk, _ = places[b]
            gap = math.hypot(bx - ax, by - ay) - radius(ak) - radius(bk) - 2 * MODULE * 1.1
            if gap < 0:
                out.append("%s and %s overlap by %.1f" % (a, b, -gap))
    x0, y0, w, h = AREA
    big = radius(1)
    for pin in range(9):
        x, y = places[pin][:2]
        if not (x0 + big <= x <= x0 + w - big and y0 + big <= y <= y0 + h - big):
            out.append("pin %d at (%.0f, %.0f) lies where a big gear cannot reach" % (pin + 1, x, y))
    return out


if __name__ == "__main__":
    for k, v in layout().items():
        print(k, "(%.1f, %.1f) type %d angle %.1f" % v)
    print("\n".join(problems()) or "meshes")
