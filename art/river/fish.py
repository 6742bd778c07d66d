"""The five fish that come back to the clean river.

The game shows them half transparent, so they are big, with pure colours and a dark edge that the water cannot wash out.
Round that edge runs a rim of pale water: over the river it hardly shows, but where one fish swims across another it
washes out the one behind, so that each keeps its own shape.
"""
from kit import *

SIZE, SCALE = (180, 140), 1.28
FIERY, GOLDEN, ROSY, VIOLET, SCARLET = "#ff6a00", "#ffe000", "#ff0090", "#6a00e0", "#ff0000"
OUTLINE, RIM = "#14002e", "#c4f4f8"


def stripes(colour):
    return "".join(stroke(f"M{x}-40q9 40 0 80", colour, 9) for x in (-20, -2, 16))


def spots(colour):
    return "".join(flat(oval(x, y, r), colour) for x, y, r in ((-16, -6, 5), (0, -14, 6), (14, -9, 4), (-8, 10, 4)))


def scales(colour):
    return "".join(stroke(f"M{x} {y}q-8 6 0 12", colour, 2.5) for x in (-14, -2, 10) for y in (-18, -6, 6))


def inked(shape, colour, *markings, line=3.5):
    return (flat(shape, colour) + inside(shape, *markings)
            + f'<{shape} fill="none" stroke="{OUTLINE}" stroke-width="{line}" stroke-linejoin="round"/>')


def rim(*shapes):
    return "".join(f'<{shape} fill="{RIM}" stroke="{RIM}" stroke-width="17" stroke-linejoin="round"/>'
                   for shape in shapes)


def fish(colour, fins, depth, markings):
    """Swims to the right; `depth` is half the height of its body."""
    body = path(f"M-36 0C-16 {-depth * 1.4} 44 {-depth * 1.4} 56 2C44 {depth * 1.3} -16 {depth * 1.3} -36 0Z")
    tail = path("M-28 0Q-40-24-58-24Q-48 0-58 24Q-40 24-28 0Z")
    top_fin = path(f"M26 {6 - depth}Q6 {-depth - 20} -16 {-depth - 8}L-10 0Z")
    bottom_fin = path(f"M18 {depth - 6}Q6 {depth + 16} -8 {depth + 9}L-4 0Z")
    return (rim(tail, top_fin, bottom_fin, body) + inked(tail, fins) + stroke("M-38-4l-11-11M-38 4l-11 11", OUTLINE, 2)
            + inked(top_fin, fins) + inked(bottom_fin, fins)
            + inked(body, colour, markings) + inked(path("M16 6Q4 0-4 10Q4 20 16 6Z"), fins, line=2)
            + inked(oval(35, -5, 10), WHITE, flat(oval(37, -5, 6), OUTLINE), flat(oval(39, -7, 2), WHITE), line=2)
            + stroke("M49 8q-7 7-15 2", OUTLINE, 3))


def assets():
    school = (fish(FIERY, SCARLET, 24, stripes(WHITE)), fish(GOLDEN, ROSY, 29, stripes(VIOLET)),
              fish(ROSY, VIOLET, 26, scales(WHITE)), fish(SCARLET, WHITE, 22, spots(WHITE)),
              fish(VIOLET, GOLDEN, 27, spots(GOLDEN)))
    for number, drawing in enumerate(school, 1):
        facing = 1 if number <= 2 else -1
        yield sprite(f"rever_Fish_{number}.png", SIZE, at(0, 0, drawing, size=(facing * SCALE, SCALE)))
