"""What the cell and its close-ups share: where things stand and how they are lit."""
from painter import Light, MOON, TORCH

LEFT, RIGHT = -168, 1192  # parallax layers span this, shifting up to 142 either way
WIDTH, HEIGHT = RIGHT - LEFT, 768
FLOOR = 560  # where the back wall meets the floor

WINDOW = (262, 190)  # centre of the barred window
TORCH_AT = (884, 262)  # the torch's pitch head
GRATE_X = 1046  # centre of the grate's arch, on the right wall
AMBIENT = (0.03, 0.045, 0.075)
DUSK = (0.006, 0.009, 0.016)


def room_lights(shaft=None, extra=()):
    """The cell's lights: the torch, moonlight through the window, the window's own glow."""
    return [
        Light(TORCH_AT[0], TORCH_AT[1] - 20, 120, TORCH, 5.0, 170),
        Light(120, -60, 330, MOON, 3.2, 1100, shaft),
        Light(WINDOW[0], WINDOW[1], 70, "8cbcf0", 3.0, 110),
        Light(WINDOW[0] + 20, WINDOW[1], 420, "6490d0", 0.6, 520),
        Light(GRATE_X, 420, 60, "ff9448", 2.4, 260),
        *extra,
    ]
