"""Loose, crumbly stuff: soil and compost, in clods, heaps and streams."""
import math
import random

from kit import *

HUMUS = "#68402a"


def crumb(x, y, r, colour, chance):
    """One uneven grain with a lit top."""
    corners = ((math.tau * i / 6, r * chance.uniform(.75, 1.15)) for i in range(6))
    shape = polygon(*((reach * math.cos(angle), reach * math.sin(angle)) for angle, reach in corners))
    shade = tone(colour, chance.uniform(-.12, .16))
    return at(round(x, 1), round(y, 1), solid(shape, shade, 1.2),
              flat(oval(-r * .25, -r * .3, r * .4, r * .26), tone(shade, .3), .8))


def _specks(x, y, w, h, colour, chance):
    specks = ""
    for _ in range(int(w * h / 130)):
        left, top = round(x + chance.random() * w, 1), round(y + chance.random() * h, 1)
        if chance.random() < .35:
            specks += crumb(left, top, chance.uniform(2.5, 5), colour, chance)
        else:
            paint = chance.choice((tone(colour, -.4), tone(colour, -.4), tone(colour, .25), WOOD))
            specks += flat(oval(left, top, round(chance.uniform(1.2, 2.4), 1), 1.3), paint)
    return specks


def _lumpy(points, colour, chance):
    """Earth whose outline bulges from each of these points to the next, clockwise."""
    d = "M%.1f %.1f" % points[0]
    for before, after in zip(points, points[1:] + points[:1]):
        bulge = math.dist(before, after) * chance.uniform(.65, 1.1)
        d += "A%.1f %.1f 0 0 1 %.1f %.1f" % (bulge, bulge, *after)
    xs, ys = zip(*points)
    specks = _specks(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys), colour, chance)
    return solid(path(d + "Z"), colour, 2.5) + inside(path(d + "Z"), specks)


def clod(rx, ry, colour=HUMUS, seed=0):
    """A lump around (0, 0)."""
    chance = random.Random(seed)
    count = max(9, round((rx + ry) / 5))
    corners = ((math.tau * i / count, chance.uniform(.88, 1)) for i in range(count))
    return _lumpy([(rx * far * math.cos(angle), ry * far * math.sin(angle)) for angle, far in corners], colour, chance)


def heap(width, height, colour=HUMUS, seed=0):
    """A mound that stands on (0, 0)."""
    chance = random.Random(seed)
    count = round(width / 13)
    across = [2 * i / count - 1 for i in range(count + 1)]
    crest = [(t * width / 2, -height * math.cos(t * math.pi / 2) * chance.uniform(.92, 1)) for t in across]
    return _lumpy(crest + [(-t * width / 2, 0) for t in across[1:-1]], colour, chance)


def trickle(course, width, phase, colour=HUMUS):
    """Crumbs falling along `course(t)`, t from 0 to 1. As `phase` runs from 0 to 1 they move on in a loop."""
    core = "M" + "L".join("%.1f %.1f" % course(i / 12) for i in range(13))
    length = sum(math.dist(course(i / 12), course((i + 1) / 12)) for i in range(12))
    waves = max(1, round(length / 44))
    crumbs = ""
    for wave in range(waves):
        chance = random.Random(5)
        for _ in range(round(width * .9)):
            t = (wave + chance.random() + phase) / waves % 1
            x, y = course(t)
            scatter = width * (.4 + .2 * t)
            crumbs += crumb(x + chance.uniform(-scatter, scatter), y + chance.uniform(-scatter, scatter) * .7,
                            chance.uniform(2.5, 6), colour, chance)
    return stroke(core, tone(colour, -.3), width * .75) + crumbs
