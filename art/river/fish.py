"""The five fish that come back to the clean river. The game shows them half transparent, so their colours are loud."""
from kit import *

SIZE = (124, 88)
FIERY, GOLDEN, ROSY, VIOLET, SCARLET = "#ff7a00", "#ffd400", "#ff4f9a", "#8f3df0", "#ff2f2f"


def stripes(colour):
    return "".join(stroke(f"M{x}-40q9 40 0 80", colour, 9) for x in (-20, -2, 16))


def spots(colour):
    return "".join(flat(oval(x, y, r), colour) for x, y, r in ((-16, -6, 5), (0, -14, 6), (14, -9, 4), (-8, 10, 4)))


def scales(colour):
    return "".join(stroke(f"M{x} {y}q-8 6 0 12", colour, 2.5) for x in (-14, -2, 10) for y in (-18, -6, 6))


def fish(colour, fins, depth, markings):
    """Swims to the right; `depth` is half the height of its body."""
    body = path(f"M-36 0C-16 {-depth * 1.4} 44 {-depth * 1.4} 56 2C44 {depth * 1.3} -16 {depth * 1.3} -36 0Z")
    return (solid(path("M-28 0Q-40-24-58-24Q-48 0-58 24Q-40 24-28 0Z"), fins)
            + stroke("M-38-4l-11-11M-38 4l-11 11", tone(fins, -.4), 2)
            + solid(path(f"M26 {6 - depth}Q6 {-depth - 20} -16 {-depth - 8}L-10 0Z"), fins)
            + solid(path(f"M18 {depth - 6}Q6 {depth + 16} -8 {depth + 9}L-4 0Z"), fins)
            + solid(body, colour) + inside(body, flat(oval(14, depth, 44, depth * .55), WHITE, .4), markings)
            + solid(path("M16 6Q4 0-4 10Q4 20 16 6Z"), fins, 2)
            + solid(oval(36, -5, 9), WHITE, 2) + flat(oval(38, -5, 5), INK) + flat(oval(39.5, -7, 1.8), WHITE)
            + stroke("M50 8q-7 6-14 1", tone(colour, -.6), 2.5))


def assets():
    school = (fish(FIERY, SCARLET, 24, stripes(WHITE)), fish(GOLDEN, FIERY, 29, stripes(VIOLET)),
              fish(ROSY, GOLDEN, 26, scales(WHITE)), fish(SCARLET, GOLDEN, 20, spots(WHITE)),
              fish(VIOLET, ROSY, 27, spots(GOLDEN)))
    for number, drawing in enumerate(school, 1):
        yield sprite(f"rever_Fish_{number}.png", SIZE, at(0, 0, drawing, size=(1 if number <= 2 else -1, 1)))
