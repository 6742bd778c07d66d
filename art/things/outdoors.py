"""Sky, plants and houses. What grows or stands has its foot at (0, 0).

Give `paint=distant` for the pale, unoutlined version of a thing that belongs in the background.
"""
import math
import random

from kit import *

HAZE = "#e4f6f6"
WALLS = ("#ffd9a0", "#ffbdb5", "#bcd4ff", "#fff0a8", "#c5ecd0", "#e3ccf7")
ROOFS = ("#e2604f", "#5f86c9", "#e98a3c", "#3fa99c", "#a872c4")
RUBBER = "#3c4350"


def distant(shape, colour, line=0):
    """Stands in for `solid`."""
    pale = mix(colour, HAZE, .36)
    return flat(shape, fade(tone(pale, .1), tone(pale, -.03)))


def puffs(*circles):
    """One shape made of circles (x, y, radius); its inner outlines are for `clump` to cover."""
    return path("".join(f"M{x - r} {y}a{r} {r} 0 1 1 {2 * r} 0a{r} {r} 0 1 1 {-2 * r} 0Z" for x, y, r in circles))


def clump(circles, colour, paint=solid):
    """Foliage: circles (x, y, radius) under one outline, each with its own light."""
    if paint is not solid:
        colour = mix(colour, HAZE, .36)
    shape = puffs(*circles)
    lit = "".join(flat(oval(x, y + r * .1, r), tone(colour, -.14))
                  + flat(oval(x - r * .1, y - r * .12, r * .92), colour)
                  + flat(oval(x - r * .26, y - r * .38, r * .52, r * .42), mix(colour, "#f2ffa8", .3))
                  for x, y, r in circles)
    return (solid(shape, colour, 6) if paint is solid else "") + inside(shape, flat(shape, colour), lit)


def cloud(kind=0):
    """About 220 across, around (0, 0); three kinds."""
    circles = (((-78, 14, 26), (-38, -4, 38), (16, -18, 48), (62, 6, 34), (92, 20, 20)),
               ((-66, 16, 24), (-22, -10, 44), (34, 2, 36), (72, 18, 22)),
               ((-100, 24, 16), (-66, 12, 27), (-20, 2, 35), (26, 10, 28), (62, 10, 28), (96, 23, 17)))[kind]
    base = box(circles[0][0], 12, circles[-1][0] - circles[0][0], 28, 0)
    return (flat(puffs(*circles), "#d9f0fc") + flat(base, "#d9f0fc")
            + at(-1, -4, flat(puffs(*((x, y - 1, r - 3) for x, y, r in circles)), WHITE))
            + flat(box(circles[0][0], 8, circles[-1][0] - circles[0][0], 24, 12), WHITE))


def sun(smiling=True):
    """About 170 across with its rays, around (0, 0)."""
    rays = "".join(at(0, 0, flat(path("M-10-60Q0-104 10-60Z"), "#ffdd57"), turn=turn) for turn in range(0, 360, 30))
    face = ("".join(stroke(f"M{x - 8}-4q8-11 16 0", "#b86a14", 4) + flat(oval(x * 1.6, 11, 9, 6), ORANGE, .55)
                    for x in (-19, 19)) + stroke("M-15 15q15 17 30 0", "#b86a14", 4))
    return (flat(oval(0, 0, 150), glow("#fffbd0", .3), .8) + rays + flat(oval(0, 0, 53), fade("#fff08a", SUN))
            + (face if smiling else ""))


def sky(horizon=480):
    """The whole width of the screen, from its top down to `horizon`."""
    return flat(box(-40, 0, WIDTH + 80, horizon, 0), fade("#62c4f5", "#a5e3fa", "#f0fcff", towards=(0, 1)))


def hills(top, colour="#a9dfa0", seed=0, height=70, bottom=HEIGHT):
    """A rolling ridge across the screen, whose crests come up to about `top`."""
    chance = random.Random(seed)
    x, y, d = -80, top + height, ""
    for number in range(8):
        step = chance.randint(220, 340)
        next_y = top + (height if number % 2 else 0) + chance.randint(0, height // 3)
        d += f"C{x + step / 2} {y} {x + step / 2} {next_y} {x + step} {next_y}"
        x, y = x + step, next_y
    return flat(path(f"M-80 {bottom}V{top + height}{d}V{bottom}Z"), fade(tone(colour, .12), colour, towards=(0, 1)))


def _trunk(paint):
    return paint(path("M-20 0Q-9-14-10-62L-32-96L-23-101L-2-76L18-104L27-98L10-60Q9-14 20 0Q0 5-20 0Z"), "#a9703f")


def tree(paint=solid, colour=LEAF, fruit=None):
    """A round tree, 170 across and 220 high; `fruit` is the colour of its apples or blossom."""
    crown = ((0, -176, 42), (-42, -154, 35), (42, -156, 35), (-54, -118, 30), (54, -118, 30), (0, -134, 40),
             (-22, -104, 24), (24, -104, 24))
    spots = ((-48, -146), (-8, -184), (36, -164), (54, -118), (6, -132), (-30, -108))
    apples = "".join(paint(oval(x, y, 7.5), fruit, 2) + flat(oval(x - 2, y - 3, 2), WHITE, .7)
                     for x, y in spots if fruit)
    return _trunk(paint) + clump(crown, colour, paint) + apples


def poplar(paint=solid, colour="#6cc24a"):
    """A slim tree, 80 across and 220 high."""
    crown = ((0, -196, 22), (-9, -164, 26), (10, -150, 27), (-13, -118, 28), (14, -104, 27), (-9, -74, 28),
             (11, -66, 24))
    return paint(path("M-10 0L-6-60H6L10 0Z"), "#a9703f") + clump(crown, colour, paint)


def pine(paint=solid, colour="#2f9e6a"):
    """130 across and 210 high."""
    tier = path("M0-84Q24-34 64-6Q48 6 32-2Q16 10 0 1Q-16 10-32-2Q-48 6-64-6Q-24-34 0-84Z")
    return paint(box(-10, -44, 20, 44, 3), SOIL) + "".join(
        at(0, y, paint(tier, tone(colour, light)), size=(size, .4 + size * .6))
        for y, size, light in ((-34, 1, -.05), (-88, .8, .03), (-138, .58, .1)))


def bush(paint=solid, colour=LEAF, blossom=None):
    """130 across and 65 high."""
    circles = ((-12, -38, 27), (20, -32, 24), (-42, -20, 21), (46, -17, 18), (-12, -17, 19), (18, -16, 18))
    spots = ((-42, -24), (-16, -46), (18, -38), (44, -18), (-4, -18))
    return clump(circles, colour, paint) + "".join(at(x, y, bloom(blossom, distant), size=.45)
                                                   for x, y in spots if blossom)


def bloom(colour=PINK, paint=solid):
    """A flower's head, 36 across, around (0, 0)."""
    petals = "".join(at(0, 0, paint(oval(0, -10, 7, 8.5), colour, 1.5), turn=turn) for turn in range(0, 360, 72))
    return petals + paint(oval(0, 0, 5.5), ORANGE if colour == SUN else SUN, 1.5)


def _stalk(paint):
    return (paint(box(-1.5, -40, 3, 40, 1), LEAF, 1.5) + paint(path("M0-4Q-20-6-20-24Q-2-22 0-4Z"), LEAF, 1.5)
            + paint(path("M0-8Q18-10 18-27Q2-24 0-8Z"), LEAF, 1.5))


def flower(colour=PINK, paint=solid):
    """A daisy, 65 high."""
    return _stalk(paint) + at(0, -46, bloom(colour, paint))


def tulip(colour=RED, paint=solid):
    """60 high."""
    return _stalk(paint) + paint(path("M-12-60L-5-53L0-62L5-53L12-60Q16-34 0-34Q-16-34-12-60Z"), colour, 1.5)


def tuft(colour="#6dbb45"):
    """A few blades of grass, 24 across."""
    return flat(path("M-8 0Q-9-8-14-13Q-6-11-3-4Q-4-13 0-20Q4-12 3-4Q7-11 14-13Q9-7 8 0Z"), colour)


def window(x, y, width=26, height=30, paint=solid):
    """A four-paned window centred on (x, y)."""
    left, top = -width / 2, -height / 2
    return at(x, y, paint(box(left - 3, top - 3, width + 6, height + 6, 4), WHITE, 2),
              flat(box(left, top, width, height, 2), fade("#bfe9fb", "#7cc4ec")),
              stroke(f"M0 {top}v{height}M{left} 0h{width}", WHITE, 2.5))


def _door(x, colour, paint):
    return paint(path(f"M{x - 15} 0V-36a15 15 0 0 1 30 0V0Z"), colour, 2.5) + flat(oval(x + 8, -22, 2.5), SUN)


def house(wall=WALLS[0], roof=ROOFS[0], paint=solid):
    """A gabled house, 150 across and 165 high."""
    return (paint(box(28, -156, 20, 50, 2), "#d98268") + paint(box(24, -162, 28, 10, 3), "#b9634d")
            + paint(path("M-60 0V-92L0-146L60-92V0Z"), wall)
            + paint(path("M-78-88L0-164L78-88L66-77L0-140L-66-77Z"), roof)
            + paint(oval(0, -98, 13), WHITE, 2) + flat(oval(0, -98, 9), "#9ad5f3")
            + _door(-26, roof, paint) + window(26, -44, paint=paint) + paint(box(7, -27, 38, 8, 3), WOOD, 2))


def cottage(wall=WALLS[3], roof=ROOFS[1], paint=solid):
    """A low, wide house, 200 across and 140 high."""
    tiles = "".join(stroke(f"M{-inset} {y}H{inset}", WHITE, 2, .25) for y, inset in ((-112, 70), (-98, 78), (-84, 86)))
    return (paint(box(-52, -144, 20, 30, 2), "#d98268") + paint(box(-84, -76, 168, 76, 0), wall)
            + paint(path("M-100-70L-68-126H68L100-70Z"), roof) + tiles + _door(0, roof, paint)
            + window(-50, -38, paint=paint) + window(50, -38, paint=paint))


def shop(wall=WALLS[1], roof=ROOFS[3], paint=solid):
    """Three storeys with a striped awning, 140 across and 215 high."""
    awning = "".join(paint(path(f"M{x} -72h20v20a10 9 0 0 1-20 0Z"), WHITE if number % 2 else roof, 2)
                     for number, x in enumerate(range(-70, 70, 20)))
    return (paint(box(-62, -196, 124, 196, 0), wall) + paint(path("M-70-190V-202H-30Q0-230 30-202H70V-190Z"), roof)
            + "".join(window(x, y, 20, 28, paint) for x in (-37, 0, 37) for y in (-160, -108))
            + window(-20, -30, 56, 34, paint) + _door(37, roof, paint) + awning)


def fence(width, paint=solid, colour=WHITE):
    """Pickets 50 high, from x = 0 to `width`."""
    return (paint(box(0, -34, width, 7, 1), colour, 2) + paint(box(0, -16, width, 7, 1), colour, 2)
            + "".join(paint(path(f"M{x} 0V-42l7-9l7 9V0Z"), colour, 2) for x in range(4, width - 12, 22)))


def far_town(left, right, seed=0, size=.6):
    """A pale row of houses and trees standing on y = 0."""
    chance = random.Random(seed)
    trees, houses = "", ""
    for number in range(math.ceil((right - left) / (190 * size))):
        x = left + number * 190 * size
        building = (house, shop, cottage, house, shop)[(number + seed) % 5]
        houses += at(x, 0, building(WALLS[(number + seed) % len(WALLS)], chance.choice(ROOFS), distant), size=size)
        plant = chance.choice((tree, poplar, tree, pine))
        trees += at(x + 95 * size, 0, plant(distant), size=size * chance.uniform(.6, .85))
    return trees + houses


def butterfly(colour=ORANGE):
    """50 across, around (0, 0)."""
    wing = (solid(path("M0 0Q22 2 18 16Q8 24 0 4Z"), tone(colour, .3), 1.5)
            + solid(path("M0 0Q8-26 24-18Q30-2 0 2Z"), colour, 1.5) + flat(oval(16, -10, 3.5), WHITE, .85)
            + stroke("M0-8q2-8 6-11", HAIR, 1.5))
    return wing + at(0, 0, wing, size=(-1, 1)) + flat(oval(0, 1, 2.6, 11), HAIR)


def far_bird():
    return stroke("M-16-2Q-7-10 0 2Q7-10 16-2", "#5f8fb4", 3)


def wheel(radius, colour, spokes):
    holes = "".join(at(0, 0, flat(oval(0, -radius * .38, radius * .09, radius * .15), tone(SLATE, -.3)),
                       turn=360 * spoke / spokes) for spoke in range(spokes))
    return (solid(oval(0, 0, radius - 1), RUBBER, 2) + solid(oval(0, 0, radius * .62), colour, 1.5) + holes
            + solid(oval(0, 0, radius * .16), STEEL, 1))


def wind_turbine(turn):
    """Far away, standing on (0, 0), 170 high."""
    blades = "".join(at(0, -112, flat(path("M-2 0Q-9-16 0-60Q5-20 2 0Z"), WHITE), turn=turn + third)
                     for third in (0, 120, 240))
    return flat(path("M-5 0L-2-112H2L5 0Z"), "#f3fafc") + blades + flat(oval(0, -112, 5), "#cfe0ea")


def bunting(start, end, sag, count, colours, string, size=1):
    """So many flags on a string of the colour `string`, which sags between two points."""
    (left, top), width, fall = start, end[0] - start[0], end[1] - start[1]
    flags = ""
    for number in range(count):
        along = (number + .5) / count
        slope = (fall + 4 * sag * (1 - 2 * along)) / width
        flags += at(left + width * along, top + fall * along + 4 * sag * along * (1 - along),
                    flat(path("M-14 0H14L0 29Z"), colours[number % len(colours)]),
                    turn=round(math.degrees(math.atan(slope)), 1), size=size)
    return flags + stroke(f"M{left} {top}q{width / 2} {fall / 2 + 2 * sag} {width} {fall}", string, 2.5 * size)


def reeds():
    blades = "".join(at(x, 0, solid(path(f"M-4 0Q0 {-high * .7} {lean} {-high}Q7 {-high / 2} 5 0Z"), LEAF, 1.5))
                     for x, lean, high in ((-14, -22, 62), (14, 22, 68), (-6, -8, 76), (6, 10, 54)))
    heads = "".join(at(x, 0, stroke(f"M0 0V{-high - 8}", tone(LEAF, -.35), 2.5),
                       solid(box(-5, -high, 10, 28, 5), SOIL, 1.5), turn=x)
                    for x, high in ((-9, 92), (2, 104), (11, 84)))
    return shadow(2, 0, 28) + heads + blades
