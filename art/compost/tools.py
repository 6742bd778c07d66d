"""The tray and what is on it: the converter's key, and the buckets of soil, water and food waste."""
import math

from kit import *
from plant.machinery import casing, edge, recycling_arrows, rivet, rounded
from things import food
from things.earth import clod, heap

# The game tips the bucket 70 degrees about its middle and shows what it pours at (245.95, 575.07): its mouth is low and
# narrow enough for every piece there to lie wholly beyond the rim.
BUCKET, MOUTH, RIM, PAIL = (182, 176), -38, 72, PLUM
THUMB = (72, 84)  # narrow enough to pulse inside the screen
THUMB_PLACES = [screen(1150, y) for y in (565.07, 437.74, 343.89, 250.04)]
EARTH = "#a06a3c"
# Back to front, as the game stacks them in the bucket: the thing and how far it is turned.
WASTE = ((food.bread_slice, 10), (food.orange_half, 0), (food.egg_shell, -10), (food.carrot, -15),
         (food.broccoli, -5), (food.corn_cob, 10), (food.fish_bone, -30), (food.melon_rind, 8),
         (food.banana_peel, 0), (food.apple_core, -16))
SOIL_AT, WATER_AT = (160, 150), (153.41, 141.43)  # where the game puts the contents in the bucket, anchored at (.9, .5)
OPENING = 238  # the converter's front rim
# Where the water bucket, tipped 70 degrees at (140, 665), pours from: the inner end of its rim.
LIP = tuple(a + b for a, b in zip(screen(140, 665), turned(RIM - 7, MOUTH, 70)))


def key():
    """Its tip points to the right."""
    outline = path("M-17 -7H56q6 7 0 14h-3v17h-10v-9h-7v9h-10V7H-17A25 25 0 1 1 -17 -7Z"
                   "M-36 0a9 9 0 1 0 -18 0a9 9 0 1 0 18 0Z")
    return (solid(outline + ' fill-rule="evenodd"', SUN, 3.5) + solid(box(-16, -12, 10, 24, 4), ORANGE, 2.5)
            + shine("M-59 -8A19 19 0 0 1 -43 -19", 4) + shine("M0 -2h46", 3))


def key_in_the_lock():
    """The keyhole is at (0, 0)."""
    return at(0, 0, inside(path("M-90 -40H1V-9Q7 0 1 9V40H-90Z"), at(-14, 0, key())), turn=-8)


def bucket_back():
    return (solid(oval(0, MOUTH, RIM, 19), tone(PAIL, .35))
            + rounded(oval(0, MOUTH + 1, RIM - 7, 14), tone(PAIL, -.5), line=2))


def bucket_front():
    inner, top, foot, lug = RIM - 7, RIM - 4, RIM - 20, MOUTH + 29
    wall = path(f"M{-top} {MOUTH + 4}a{top} 17 0 0 0 {2 * top} 0L{foot} 68a{foot} 14 0 0 1 {-2 * foot} 0Z")
    rim = path(f"M{-RIM} {MOUTH}q2 -3 7 0a{inner} 14 0 0 0 {2 * inner} 0q5 -3 7 0v8a{RIM} 18 0 0 1 {-2 * RIM} 0Z")
    return (rounded(wall, PAIL, line=4) + inside(wall, at(0, 8, flat(rim, edge(PAIL), .3)))
            + stroke(f"M{1 - foot} 55a{foot} 13 0 0 0 {2 * foot - 2} 0", edge(PAIL), 2.5, .5)
            + solid(rim, tone(PAIL, .35)) + at(0, 45, recycling_arrows(WHITE), size=.62)
            + tube(f"M{-inner} {lug}Q0 {lug + 54} {inner} {lug}", STEEL, 2)
            + solid(box(-20, lug + 21, 40, 12, 6), SUN, 2.5) + rivet(-inner, lug, 5.5) + rivet(inner, lug, 5.5))


def soil():
    return clod(64, 14, EARTH) + at(0, 7, heap(116, 38, EARTH, seed=4))


def water():
    return (solid(oval(0, 1, 63, 13), WATER, 2) + flat(oval(-5, 2, 44, 7), SKY, .7)
            + shine("M-42 -1q10 -4 22 -4M7 5q13 1 27 -3", 3))


def in_mouth(place, *parts):
    """Contents drawn around the middle of the mouth, for a picture that the game anchors at `place` in the bucket."""
    return at(BUCKET[0] / 2 - place[0], MOUTH + place[1] - BUCKET[1] / 2, *parts)


def drop():
    return solid(path("M0 -40Q26 -6 26 8A26 26 0 0 1 -26 8Q-26 -6 0 -40Z"), WATER, 5) + shine("M-15 6q0 12 9 17", 6)


def thumb(name, *contents):
    """A small bucket, in the middle of its slot; `contents` are drawn around the middle of its mouth."""
    return sprite(name, THUMB, at(-3, 6, bucket_back(), at(0, MOUTH, *contents), bucket_front(), size=.41))


def tray():
    """It stands at the right edge of the screen, its slots a little left of the thumbs, which have no room beyond."""
    slots = (solid(box(x - 39, y - 44, 72, 88, 16), CREAM, 2.5) for x, y in THUMB_PLACES)
    return (flat(box(1279, 150, 84, 440, 22), INK, .15) + casing(1276, 142, 84, 440, TEAL, 22) + "".join(slots)
            + stroke("M1287 267h62", edge(TEAL), 3, .5, "1 9"))


def water_stream(frame):
    def course(t, reach):
        return LIP[0] + reach * t, LIP[1] + (OPENING - LIP[1] + 6) * t * t

    def flow(reach, start=0, end=1):
        return [course(start + (end - start) * i / 10, reach) for i in range(11)]

    def line(points):
        return "M" + "L".join("%.1f %.1f" % point for point in points)

    phase = frame / 3
    sheet = [(x, y - 7) for x, y in flow(92)] + [(x, y + 7) for x, y in reversed(flow(50))]
    ripples = "".join(line(flow(reach, t, t + .16))
                      for reach, lead in ((60, .1), (71, .35), (82, .2))
                      for t in ((lead + phase / 2 + half) % 1 for half in (0, .5)))
    splashes = (solid(oval(456 + side * (22 + 26 * t), OPENING - 30 * math.sin(math.pi * (.15 + .75 * t)), 5 - 2 * t),
                      SKY, 1.5) for side in (-1, 1) for t in (phase, (phase + .5) % 1))
    foam = (flat(oval(434 + 11 * i, OPENING - 1, 7 + (i + frame) % 3 * 2), WHITE, .9) for i in range(5))
    return inside(box(0, 0, WIDTH, OPENING, 0), solid(polygon(*sheet), WATER, 2.5), stroke(ripples, WHITE, 3, .75),
                  *foam, *splashes)


def assets():
    scraps = (at(x, y, thing(), turn=turn, size=1.15) for thing, x, y, turn in (
        (food.carrot, 38, -22, 0), (food.apple_core, -36, -20, -16), (food.banana_peel, 4, -12, 0)))
    yield cut("organic_Panel.png", (1140.82, 398.92), (106, 464), tray())
    yield sprite("organic_Tool_Thumb1.png", THUMB, at(-1, 0, key(), turn=-40, size=.54))
    yield thumb("organic_Tool_Thumb2.png", soil(), at(0, 6, heap(112, 58, EARTH)))
    yield thumb("organic_Tool_Thumb3.png", water(), at(0, -26, drop()))
    yield thumb("organic_Tool_Thumb4.png", *scraps)
    yield thumb("organic_empty_balti.png")
    yield sprite("organic_Use_key1.png", (136, 90), at(0, 0, key(), turn=-20))
    yield sprite("organic_Set_Key2.png", (156, 100), at(6, 6, key_in_the_lock()))
    yield sprite("organic_Bucket_Back.png", BUCKET, bucket_back())
    yield sprite("organic_Bucket_Front.png", BUCKET, bucket_front())
    yield sprite("organic_Mud_in.png", (172, 88), in_mouth(SOIL_AT, soil()), anchor=(.9, .5))
    yield sprite("organic_Bucket_water.png", (156, 72), in_mouth(WATER_AT, water()), anchor=(.9, .5))
    yield sprite("organic_Mud1.png", (84, 72), at(-28, -22, clod(9, 8, EARTH, 1)), at(30, 24, clod(8, 7, EARTH, 2)),
                 clod(30, 25, EARTH))
    for number, (thing, turn) in enumerate(WASTE, 1):
        yield sprite(f"Organic_Wast{number}.png", (84, 84), at(0, 0, thing(), turn=turn, size=.8))
    for frame in range(3):
        yield cut(f"organic_Water_anim{frame + 1}.png", (245.3, 579.12), (190, 104), water_stream(frame))
