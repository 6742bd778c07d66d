"""Oil, and the tanks and windows that it is seen in."""
import random

from kit import *
from plant.machinery import BRASS, edge, rivets, rounded

OIL, CRUDE = "#ffb41f", "#a85a22"
GLASS = "#dff4fb"


def drop(colour=OIL):
    """The sign of the fuel, 56 high, around (0, 0)."""
    return (solid(path("M0 -29C6 -16 19 -5 19 8A19 19 0 0 1 -19 8C-19 -5 -6 -16 0 -29Z"), colour, 2.5)
            + stroke("M-11 7q0 9 7 12", WHITE, 4, .8))


def liquid(left, level, width, depth, colour=OIL):
    """A body of oil with a rippling top and bubbles in it."""
    ripples = "q7 -6 14 0t14 0" * (width // 28 + 1)
    chance = random.Random(width * depth)
    bubbles = (flat(oval(left + chance.randint(6, width - 6), level + chance.randint(10, depth),
                         chance.randint(2, 5)), WHITE, .5) for _ in range(width * depth // 520))
    return (flat(path(f"M{left} {level}{ripples}v{depth}H{left}Z"), fade(tone(colour, .2), tone(colour, -.12)))
            + stroke(f"M{left} {level}{ripples}", tone(colour, .55), 4) + "".join(bubbles))


def sight_glass(x, y, w, h, *view):
    """A brass-framed window, centred on (x, y), that shows `view`, which is drawn around (0, 0)."""
    corner = min(w / 2, h / 2, 20)
    pane = box(-w / 2, -h / 2, w, h, corner)
    return at(x, y, solid(box(-w / 2 - 7, -h / 2 - 7, w + 14, h + 14, corner + 7), BRASS), flat(pane, GLASS),
              inside(pane, *view), f'<{pane} fill="none" stroke="{edge(BRASS)}" stroke-width="2.5"/>',
              shine(f"M{9 - w / 2} {corner - h / 2}v{h * .3}", 4))


def level_glass(x, y, w, h, full, colour=OIL):
    """A sight glass with oil in the fraction `full` of its height."""
    return sight_glass(x, y, w, h, liquid(-w / 2, h / 2 - h * full, w, round(h * full), colour))


def tank(x, top, bottom, width, colour, hoops=()):
    """An upright tank with a domed top, and a riveted hoop at each of the heights `hoops`."""
    r, dome = width / 2, width * .36
    shell = path(f"M{x - r} {top + dome}a{r} {dome} 0 0 1 {width} 0V{bottom - 18}q0 18 -18 18H{x - r + 18}"
                 "q-18 0 -18 -18Z")
    return rounded(shell, colour, line=4) + "".join(hoop(x, y, width, tone(colour, -.2)) for y in hoops)


def hoop(x, y, width, colour):
    r = width / 2
    return (rounded(box(x - r - 6, y - 8, width + 12, 16, 6), colour)
            + rivets((x - r + 8, y), (x + r - 8, y), round(width / 30) + 1, 3))


def ball_tank(x, y, r, colour):
    ball = oval(x, y, r)
    shade = inside(ball, outside(oval(x - r * .16, y - r * .16, r), flat(ball, edge(colour), .25)))
    return (solid(ball, colour, 4) + shade + flat(oval(x - r * .35, y - r * .4, r * .55), glow(WHITE), .4)
            + shine(f"M{x - r * .82} {y - r * .26}A{r * .86} {r * .86} 0 0 1 {x - r * .4} {y - r * .76}", 6))
