"""What the pellet plant's machines have in common."""
from kit import *
from pellets.materials import chips, pellet, powder_heap
from plant.machinery import BRASS, edge, flange, floor_shadow, flow_arrow, leg, rounded

BORE = 44
LINK = 372  # the height of the pipe that runs from the dryer to the mill, and slides with both
GLASS = "#d9f3fb"

CHIPS_SIGN = chips((-11, 7), (11, 7), (0, -7), size=.68)
POWDER_SIGN = at(0, 10, powder_heap(23, 25, 5))
PELLETS_SIGN = "".join(at(x, y, pellet(kind), turn=turn, size=.85)
                       for kind, (x, y, turn) in enumerate(((-14, 1, -14), (0, -1, 4), (14, 1, 22))))


def process_sign(x, y, before, after):
    """Tells in pictures what goes into a machine and what comes out."""
    return at(x, y, solid(box(-73, -25, 146, 50, 14), BRASS), flat(box(-69, -21, 138, 42, 11), CREAM),
              at(-42, 0, before), flow_arrow(0, 0, colour=LEAF, size=.85), at(42, 0, after))


def window(x, y, w, h, backing, *view):
    """A framed pane, centred on (x, y), that shows `view`, which is drawn around (0, 0)."""
    pane = box(-w / 2, -h / 2, w, h, 18)
    glint = stroke(f"M{8 - w / 2} {h / 2}l{h * .6} {-h}m20 0l{-h * .6} {h}", WHITE, 8, .22)
    return at(x, y, solid(box(-w / 2 - 9, -h / 2 - 9, w + 18, h + 18, 25), BRASS), flat(pane, backing),
              inside(pane, *view, glint), f'<{pane} fill="none" stroke="{edge(BRASS)}" stroke-width="3"/>')


def sight_glass(x, y, *view, turn=0):
    """A length of glass in a pipe."""
    glass = box(-44, -BORE / 2 - 2, 88, BORE + 4, 4)
    outline = f'<{glass} fill="none" stroke="{edge(STEEL)}" stroke-width="3"/>'
    return at(x, y, flat(glass, GLASS), inside(glass, *view), shine("M-30 -16h60", 4), outline,
              flange(-48, 0, BORE, BRASS), flange(48, 0, BORE, BRASS), turn=turn)


def pipe_stand(x, axis, foot):
    """Draw it before the pipe that it carries."""
    return (floor_shadow(x, foot - 2, 50, 9) + leg(x, axis, foot, 18)
            + rounded(box(x - 22, axis + BORE / 2 - 4, 44, 16, 6), SLATE))


def puffs(x, y):
    """Steam that rises from (x, y)."""
    def puff(dx, dy, size):
        lobes = ((-11, 3), (0, -6), (12, 2), (1, 6))
        return at(x + dx, y + dy, dots(tone(STEEL, .1), 13, *lobes), dots(WHITE, 11, *lobes), size=size)

    return puff(0, -12, .55) + puff(-14, -42, .85) + puff(8, -84, 1.2)


def assets():
    yield sprite("Pot_Shadow.png", (380, 136), floor_shadow(43, 28, 146, 38))
