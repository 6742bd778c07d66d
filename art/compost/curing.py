"""Where the compost is cured: a pot on a stove, under a steam lamp."""
import random

from kit import *
from plant.machinery import (BRASS, DARK, LIT, badge, casing, edge, flame, floor_shadow, gauge, leg, ring_of, rivet,
                             rivets, rounded, vent)
from compost.sacks import seedling, sprout
from things.earth import HUMUS, crumb, heap
from things.garden import leaflet

X, RIM, RADIUS, DEPTH = 972, 464, 114, 32
POT_COLOUR, STOVE_COLOUR = TEAL, RED
BURNER, GROUND = 594, 700
LUMPS = ((102, 52), (96, 58), (104, 48))  # width and height: large enough for three of them to fill the pot
FLAMES = ((-112, -6, 1.15, -18), (112, -6, 1.15, 18), (-76, -1, .95, -6), (76, -1, .95, 6), (-46, 2, .7, 0),
          (46, 2, .7, 0), (-16, 4, .68, 0), (16, 4, .68, 0))


def pot_inside():
    return (solid(oval(X, RIM, RADIUS + 4, DEPTH + 2), tone(STEEL, .3))
            + rounded(oval(X, RIM + 2, RADIUS - 6, DEPTH - 5), tone(STEEL, -.25), line=2))


def pot_wall():
    def band(radius, top, height, sag):
        return path(f"M{X - radius} {top}a{radius} {DEPTH} 0 0 0 {2 * radius} 0v{height}"
                    f"a{radius} {sag} 0 0 1 {-2 * radius} 0Z")

    studs = (rivet(X + x, RIM + 7 + y * DEPTH / RADIUS, 2.6) for x, y in ring_of(18, RADIUS)[1:9])
    return (rounded(band(RADIUS - 2, RIM + 4, 82, 18), POT_COLOUR, line=4)
            + flat(band(RADIUS - 3, RIM + 12, 10, DEPTH), edge(POT_COLOUR), .25)
            + rounded(band(RADIUS + 4, RIM, 14, DEPTH), STEEL) + "".join(studs)
            + badge(X, RIM + 75, 25, at(0, -1, seedling(), size=.62)))


def stove():
    return (floor_shadow(X, GROUND - 2, 186, 18) + leg(X - 112, 670, GROUND, 22) + leg(X + 112, 670, GROUND, 22)
            + solid(path(f"M{X - 128} 572h256l22 32h-300Z"), tone(STEEL, .3))
            + casing(X - 150, 600, 300, 80, STOVE_COLOUR, 12) + gauge(X - 96, 640, 25)
            + vent(X + 66, 624, 58, 4, STOVE_COLOUR, 11))


def burner():
    jets = (flat(oval(X + x, BURNER - 3 + y / 14, 3, 2), DARK) for x, y in ring_of(24, 84)[:13])
    return solid(oval(X, BURNER - 4, 104, 12), SLATE) + solid(oval(X, BURNER - 6, 92, 11), BRASS, 2) + "".join(jets)


def fire():
    return (flat(oval(X, BURNER - 30, 160, 56), glow(SUN, .5), .8)
            + "".join(at(X + x, BURNER + y, flame(), size=size, turn=lean) for x, y, size, lean in FLAMES))


def trivet():
    return "".join(tube(f"M{X + side * 90} 552l{side * 8} 42h{side * 8}", SLATE, 5) for side in (-1, 1))


def stove_switch(on):
    face = tone(LIT, -.15) if on else SLATE
    return (solid(box(-36, -33, 72, 66, 16), CREAM) + (flat(oval(0, 0, 38), glow(LIT, .66)) if on else "")
            + solid(oval(0, 0, 27), face) + shine("M-21 -7A22 22 0 0 1 -8 -21", 3) + at(0, 18, flame(), size=.72))


def steam_lamp():
    """Its rod slides out of the sleeve on the main pipe, which hangs a little left of the pot's middle."""
    dome = path("M-94 84Q-90 16 0 14Q90 16 94 84Z")
    light = flat(path("M-84 92H84L100 140H-100Z"), fade("#ffb82eee", "#ffd84d00", towards=(0, 1)))
    bulbs = (solid(oval(x, 96, 18), SUN) + flat(oval(x, 99, 13), glow(WHITE, .4)) for x in (-54, 0, 54))
    steam = "".join(f"M{x} 68q-8 -8 0 -16t0 -16" for x in (-18, 0, 18))
    return at(-4.5, 0, light, rounded(box(-10, -142, 20, 160, 0), tone(STEEL, .2)),
              rounded(box(-24, 0, 48, 22, 7), SLATE), *bulbs, rounded(dome, ORANGE, line=4),
              shine("M-72 62q8 -26 38 -34"), stroke(steam, WHITE, 5),
              rounded(box(-98, 78, 196, 16, 7), STEEL, upright=False), rivets((-84, 86), (84, 86), 7, 2.6))


def fresh_compost(width, height, seed):
    """A loose, crumbly heap on (0, 0), with a leaf left in it and a sprout on top."""
    chance = random.Random(seed)
    crumbs = ""
    for _ in range(60):
        across = chance.uniform(-1, 1)
        rise = height * (1 - across * across) * chance.random()
        crumbs += crumb(across * (width / 2 - 3), -rise, chance.uniform(2.5, 5),
                        chance.choice((HUMUS, HUMUS, SOIL, tone(HUMUS, -.3))), chance)
    side = (-1) ** seed
    return (heap(width, height, seed=seed) + crumbs + leaflet(side * 14, -12, side * 62, (ORANGE, SUN)[seed % 2], .8)
            + at(-side * 5, 5 - height, sprout()))


def assets():
    yield cut("organic_Pot_Back.png", (801.07, 269.62), (244, 144), pot_inside())
    yield cut("organic_Pot_Front.png", (801.07, 269.62), (244, 152), pot_wall())
    yield cut("organic_Stove_base.png", (801.07, 167.8), (376, 236), stove())
    yield cut("organic_Stove_Stand.png", (801.07, 167.8), (230, 110), trivet())
    yield cut("organic_Stove_normal.png", (803.51, 192.28), (220, 58), burner())
    yield cut("organic_Stove_Heat.png", (803.51, 192.28), (330, 140), fire())
    yield sprite("organic_Stove_Off.png", (84, 78), stove_switch(on=False))
    yield sprite("organic_Stove_On.png", (84, 78), stove_switch(on=True))
    yield sprite("top_light.png", (210, 280), steam_lamp())
    for number, size in enumerate(LUMPS, 1):
        yield sprite(f"organic_Compost{number}.png", (112, 140), at(0, 22, fresh_compost(*size, seed=number)))
