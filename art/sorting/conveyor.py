"""The conveyor that runs across the yard. Coordinates are the screen's, y downwards."""
from kit import *
from plant.machinery import DARK, LIT, casing, flow_arrow, lamp, leg, rivet, rounded, warning_stripes

WIDENED = 1.35
LEFT, LENGTH = -40, WIDTH + 80
BELT, FRAME = "#9aa7bc", SUN
BELT_BACK, BELT_FRONT, FRAME_FOOT, FLOOR = 300, 404, 464, 590
SEGMENT, SLAT = 1300, 50  # the belt's two segments lie this far apart, a whole number of slats
LEGS = (150, 505, 827, 1200)
HOOD = 56  # at each edge of the screen, a hood this wide hides the segments' jump back to the start


def part(number, position, height, *parts, width=1404):
    return cut(f"sorting_Roller_part{number}.png", position, (width, height), *parts, squeeze=1 / WIDENED)


def belt(middle):
    joints = "".join(f"M{middle + x} {BELT_BACK}V{BELT_FRONT}" for x in range(-SEGMENT // 2 + 25, SEGMENT // 2, SLAT))
    surface = box(LEFT, BELT_BACK, LENGTH, BELT_FRONT - BELT_BACK, 0)
    return (flat(surface, fade(tone(BELT, -.22), BELT, tone(BELT, .08), tone(BELT, .1), towards=(0, 1)))
            + inside(surface, at(3, 0, stroke(joints, WHITE, 2, .14)), stroke(joints, DARK, 3, .3)))


def rail(top, height):
    return rounded(box(LEFT, top, LENGTH, height, 0), FRAME, upright=False)


def bed():
    return flat(box(LEFT, BELT_BACK, LENGTH, BELT_FRONT - BELT_BACK, 0), BELT) + rail(BELT_BACK - 11, 12)


def frame():
    """The wheels turn in front of it, 100 apart, with an arrow between each two."""
    arrows = "".join(flow_arrow(x, 429, colour=tone(TEAL, .45), size=.8) for x in range(82, WIDTH, 100))
    return (solid(box(LEFT, BELT_FRONT - 4, LENGTH, FRAME_FOOT - BELT_FRONT, 0), tone(TEAL, -.15))
            + flat(box(LEFT, BELT_FRONT, LENGTH, 10, 0), INK, .2) + arrows + rail(FRAME_FOOT - 12, 12))


def stand():
    braces = "".join(tube(f"M{x - 52} {FRAME_FOOT - 6}L{x} {FRAME_FOOT + 54}L{x + 52} {FRAME_FOOT - 6}", STEEL, 6)
                     + leg(x, FRAME_FOOT - 8, FLOOR, 26, STEEL) + rivet(x, FRAME_FOOT + 54) for x in LEGS)
    return flat(box(LEFT, FLOOR - 62, LENGTH, 70, 0), INK, .1) + braces


def hood():
    """At the left edge of the screen; the belt comes out through its curtain."""
    curtain = "".join(solid(box(HOOD - 16, y, 26, 20, 6), SLATE, 2) for y in range(BELT_BACK - 2, BELT_FRONT - 10, 17))
    return (curtain + casing(LEFT, BELT_BACK - 20, HOOD - LEFT, 190, TEAL, 16) + lamp(22, 330, LIT)
            + warning_stripes(LEFT, 432, HOOD - LEFT - 10, 20))


def assets():
    yield part(1, (519.46, 395.43), 204, rail(BELT_FRONT - 5, 8), hood(), at(WIDTH, 0, hood(), size=(-1, 1)))
    yield part(2, (512, 336.01), 72, frame())
    yield part(3, (512, 419.34), 126, bed())
    yield part(4, (515.08, 227.71), 172, stand())
    yield part(5, (500, 414.4), 130, belt(screen(500, 0)[0]), width=964 * WIDENED)
