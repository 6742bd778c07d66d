"""What the tools clean away: cobwebs, stains on the wall, dust and puddles."""
import math
import random

from kit import *

MUD, DUST = "#8a6440", "#9b8b78"


def blot(width, height, seed, lobes=7):
    """A rounded, uneven outline."""
    chance = random.Random(seed)
    points = []
    for i in range(2 * lobes):
        reach, angle = chance.uniform(.6, .8) if i % 2 else chance.uniform(.95, 1.15), math.pi * i / lobes
        points.append((width * reach * math.cos(angle), height * reach * math.sin(angle)))
    middles = [f"{(x + u) / 2:.1f} {(y + v) / 2:.1f}" for (x, y), (u, v) in zip(points, points[1:] + points[:1])]
    return path(f"M{middles[-1]}" + "".join(f"Q{x:.1f} {y:.1f} {end}" for (x, y), end in zip(points, middles)) + "Z")


def specks(width, height, colour, seed, count):
    chance = random.Random(seed)
    places = ((chance.uniform(0, math.tau), chance.uniform(.3, 1)) for _ in range(count))
    return "".join(flat(oval(width * reach * math.cos(angle), height * reach * math.sin(angle), chance.uniform(1.2, 3)),
                        colour, .8) for angle, reach in places)


def spider():
    legs = stroke("M0 0q10-12 16-4M0 1q12-5 17 4M0 2q10 0 14 10M0 3q7 3 8 12", INK, 2)
    eyes = "".join(flat(oval(x, -1, 3.6), WHITE) + flat(oval(x, 0, 1.8), INK) for x in (-4, 4))
    return (legs + at(0, 0, legs, size=(-1, 1)) + solid(oval(0, 0, 10), tone(PLUM, -.3), 2) + eyes
            + stroke("M-3 5q3 2 6 0", WHITE, 1.3))


def web(anchors, closed):
    """Threads from (0, 0) to each anchor, with sagging threads between them."""
    threads = "".join(f"M0 0L{x} {y}" for x, y in anchors)
    pairs = list(zip(anchors, anchors[1:] + anchors[:closed]))
    for part in (.22, .42, .62, .82):
        threads += "".join(f"M{x * part} {y * part}Q{(x + u) * part * .4} {(y + v) * part * .4} {u * part} {v * part}"
                           for (x, y), (u, v) in pairs)
    return stroke(threads, SLATE, 3.8, .75) + stroke(threads, WHITE, 1.8)


def wall_web():
    anchors = [(-42, -50), (8, -56), (64, -40), (66, 8), (46, 50), (0, 56), (-46, 42), (-56, -4)]
    return web(anchors, closed=True) + at(14, 16, spider())


def desk_web():
    anchors = [(-88, 0), (-76, 30), (-56, 54), (-28, 68), (0, 72)]
    return at(46, -14, web(anchors, closed=False)) + at(8, 20, spider())


def mud_splash():
    drips = stroke("M-18 10V36M6 14V42M22 8V26", MUD, 7)
    return faint(.9, drips, flat(blot(46, 34, 3), MUD), flat(blot(24, 17, 5), tone(MUD, -.2)),
                 specks(52, 42, MUD, 1, 22))


def hand_print():
    return flat(oval(0, 6, 12, 13), MUD) + stroke("M-9-6l-4-14M-2-9l-1-16M5-8l3-15M10-3l7-11M-10 9l-10-7", MUD, 6)


def hand_prints():
    return (flat(blot(50, 38, 8), MUD, .3) + specks(50, 38, MUD, 2, 18)
            + faint(.9, at(-21, 4, hand_print(), turn=-14, size=(-1, 1)), at(21, -4, hand_print(), turn=14)))


def fluff():
    return flat(blot(12, 10, 4), tone(DUST, .15)) + stroke("M-7 2q-2-9 7-8t5 8q-5 5-8-1t5-2", tone(DUST, -.35), 1.3)


def dust(seed):
    chance = random.Random(seed)
    heap = flat(path("M-28 6Q-14 2-8-8Q0-17 8-8Q14 2 28 6Q0 16-28 6Z"), fade(tone(DUST, .05), tone(DUST, -.25)))
    side = chance.choice((-1, 1))
    return (blurred(2, flat(blot(58, 27, seed), DUST, .6)) + flat(blot(40, 17, seed + 9), DUST, .55)
            + at(side * 8, -2, heap) + specks(56, 26, tone(MUD, -.2), seed, 34)
            + at(-side * 30, chance.randint(-6, 8), fluff()) + at(side * 36, 10, fluff(), size=.7, turn=70))


def puddle(seed):
    water = tone(WATER, .3)
    return (faint(.88, solid(blot(58, 27, seed, lobes=5), water, 2), solid(oval(50, 22, 8, 4), water, 1.5),
                  solid(oval(-52, -20, 6, 3), water, 1.5))
            + stroke("M-32-4q6-8 20-9M6 10q14 1 22-5", WHITE, 3.5, .85)
            + stroke("M2-5a12 4 0 1 0 .1 0", WHITE, 1.5, .6))


def assets():
    yield sprite("ClassRoom_Spider1.png", (138, 120), wall_web())
    yield sprite("ClassRoom_Spider2.png", (100, 124), desk_web())
    yield sprite("classroom_dirt1.png", (112, 96), mud_splash())
    yield sprite("classroom_dirt2.png", (112, 88), hand_prints())
    for number in range(3, 7):
        yield sprite(f"classroom_dirt{number}.png", (132, 68), dust(number))
    for number in range(1, 4):
        yield sprite(f"classroom_water{number}.png", (132, 66), puddle(number))
