"""What the green waste turns into: chips, then powder, then pellets. Each is drawn around (0, 0)."""
import math
import random

from kit import *
from things.garden import BARK, SAPWOOD, cut_end, leaflet

POWDER, PELLET = "#f2cb7d", "#cf9048"
PELLETS = ((30, PELLET), (26, tone(PELLET, .18)), (32, tone(PELLET, -.1)), (24, tone(PELLET, .08)),
           (28, mix(PELLET, GRASS, .2)))  # the length and the colour of each kind


def splinter(outline, colour=SAPWOOD):
    return patterned(path(outline), colour, stroke("M-14 0L12 -5M-8 6L15 1", tone(colour, -.3), 1.4), line=2)


def barked_chip():
    return patterned(path("M-16 -7L11 -13L17 6L-10 13Z"), SAPWOOD, flat(path("M-20 -12L16 -20V-6L-20 2Z"), BARK),
                     stroke("M-8 6L11 2", WOOD, 1.4), line=2)


def twig_end():
    return tube("M-11 6L12 -6M1 0L3 -11", BARK, 4) + cut_end(-12, 6, 4, 6)


def torn_leaf(colour):
    return (solid(path("M16 -11Q16 12 -6 13L-5 6L-12 4L-10 -2L-16 -6Q0 -17 16 -11Z"), colour, 2)
            + stroke("M-9 3L11 -8M0 -2l-3 -6M0 -2l5 6", tone(colour, -.45), 1.4))


CHIPS = (splinter("M-17 1L-6 -10L16 -11L11 -3L17 3L-2 12L-13 10Z"), torn_leaf(LEAF), barked_chip(),
         cut_end(0, 0, 14, 12), splinter("M-16 -9L2 -6L13 -12L16 7L4 6L-11 13Z", WOOD), twig_end(),
         leaflet(-13, 9, 55, GRASS, 1.15), splinter("M-17 8L-3 -13L17 -4L9 2L11 10Z"),
         at(0, 0, barked_chip(), turn=140, size=.85), splinter("M-17 -3L15 -10L17 1L-12 11Z", tone(WOOD, .3)))


def chips(*points, size=1):
    return "".join(at(x, y, CHIPS[i * 3 % len(CHIPS)], turn=i * 67, size=size) for i, (x, y) in enumerate(points))


def grains(left, top, width, height, spacing=70):
    """Specks of powder, one to every `spacing` square pixels."""
    chance = random.Random(1)
    shades = (tone(POWDER, -.35), tone(POWDER, -.2), tone(POWDER, .6))
    return "".join(flat(oval(round(left + chance.random() * width, 1), round(top + chance.random() * height, 1),
                             round(chance.uniform(.9, 1.9), 1)), chance.choice(shades))
                   for _ in range(int(width * height / spacing)))


def powder_heap(rx, height, sag):
    """A soft mound, whose near edge hangs `sag` below (0, 0)."""
    mound = path(f"M{-rx} 0C{-rx * .6} {-height * .3} {-rx * .3} {-height} 0 {-height}"
                 f"S{rx * .6} {-height * .3} {rx} 0A{rx} {sag} 0 0 1 {-rx} 0Z")
    lee = path(f"M4 {-height}Q{rx * .42} {-height * .2} {rx * .3} {sag}H{rx}V{-height}Z")
    return patterned(mound, POWDER, flat(lee, WOOD, .35), grains(-rx, -height, 2 * rx, height + sag, 48), line=2)


def powder_stream(course, width, phase):
    """Powder running along `course(t)`, `width(t)` wide, t from 0 to 1. It loops as `phase` runs from 0 to 1."""
    def point(t, across):
        (x, y), (next_x, next_y) = course(t), course(t + .01)
        reach = across * width(t) / 2 / math.dist((x, y), (next_x, next_y))
        return round(x + (next_y - y) * reach, 1), round(y - (next_x - x) * reach, 1)

    steps = [i / 30 for i in range(31)]
    left, right = ([point(t, side * (1 + .12 * math.sin(math.tau * (3 * t - phase) + side))) for t in steps]
                   for side in (-1, 1))
    chance = random.Random(2)
    specks = ""
    for _ in range(36):
        start, across, r = chance.random(), chance.uniform(-1.6, 1.6), round(chance.uniform(1.2, 2.6), 1)
        shade = tone(POWDER, chance.choice((-.35, -.2, .6 if abs(across) < 1 else -.1)))
        specks += dots(shade, r, *(point((wave + (start + phase) % 1) / 3, across) for wave in range(3)))
    return solid(polygon(*left, *reversed(right)), POWDER, 1.5) + specks


def dust_cloud(phase):
    """Where a stream of powder lands."""
    billows = [oval(x, y, round(13 + 4 * math.sin(math.tau * phase + x), 1))
               for x, y in ((-28, 3), (28, 3), (-12, -3), (13, -2), (0, 6))]
    return blurred(1.5, *(flat(billow, tone(POWDER, .35)) for billow in billows))


def pellet(kind):
    """An upright one."""
    length, colour = PELLETS[kind % len(PELLETS)]
    top = -length / 2
    return (solid(box(-6.5, top, 13, length, 5), colour, 1.8) + flat(oval(0, top + 3.6, 5, 2.6), tone(colour, .5))
            + stroke(f"M-3 {top + 9}V{-top - 5}", WHITE, 2, .45) + dots(tone(colour, -.4), .9, (2, 0), (3, 6)))


def pellet_heap(width, height, size=1):
    """A mound that stands on (0, 0)."""
    chance = random.Random(3)
    pitch = round(13 * size)
    heap = inside(box(-width, -height, 2 * width, height, 0),
                  flat(oval(0, 0, width / 2 - 1.5 * pitch, height - 1.5 * pitch), tone(PELLET, -.5)))
    for rise in range(height - round(1.3 * pitch), 0, -round(.7 * pitch)):
        reach = int((width / 2 - pitch) * math.sqrt(1 - ((rise + pitch / 2) / height) ** 2))
        places = list(range(-reach, reach + 1, pitch))
        chance.shuffle(places)
        heap += "".join(at(x, -rise, pellet(chance.randrange(len(PELLETS))), turn=chance.randint(35, 145), size=size)
                        for x in places)
    return heap


def assets():
    for number, chip in enumerate(CHIPS, 1):
        yield sprite(f"pellets_wood_cut{number}.png", (40, 36), chip)
    yield sprite("pellets_wood_Powder.png", (236, 112), at(0, -2, powder_heap(117, 36, 46)))
    for kind, (length, _) in enumerate(PELLETS):
        yield sprite(f"Pellets_use{kind + 1}.png", (20, round(length * 1.2) + 4), at(0, 0, pellet(kind), size=1.2))
