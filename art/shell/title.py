"""The splash and the title."""
import random

from kit import *
from things import buttons, food, litter, outdoors, people, plastic
from things.outdoors import distant

from . import emblem

SPLASH_SIZE, SPLASH_STRETCH = (882, 594), (1.165 * WIDTH / 1024, 1.3)
BOY_SIZE, BOY_EYES, BOY_SCALE = (460, 580), (229.9, 456.31), .66
RAINBOW = ("#ff8f8f", "#ffbd7a", "#fff08a", "#a5e88f", "#8fd3ff", "#c0a8f5")
LITTER = ((food.banana_peel, 0, .8), (litter.paper_ball, 0, .6), (food.apple_core, 0, .55),
          (litter.drink_can, 65, .66), (plastic.water_bottle, -70, .8), (litter.crisp_packet, -15, .72),
          (litter.newspaper, 8, .8), (litter.juice_box, -12, .66))
LANE = ("M800 500Q740 520 770 552Q800 590 600 612Q300 640 60 720L-40 790H1420V520Q1200 536 1040 552"
        "Q880 560 846 536Q824 518 846 500Z")


def splash():
    rays = "".join(at(0, 0, flat(polygon((0, 0), (-118, -900), (118, -900)), WHITE, .16), turn=turn)
                   for turn in range(0, 360, 30))
    clouds = "".join(at(x, y, outdoors.cloud(kind), size=size) for x, y, kind, size in (
        (-470, -220, 0, 1.1), (480, -170, 1, 1.1), (-560, 340, 1, 2.4), (-190, 390, 2, 2.4), (210, 400, 0, 2),
        (570, 345, 0, 2.2)))
    drawing = (flat(box(-700, -400, 1400, 800, 0), fade("#4fbaf2", "#b8ecfc", towards=(0, 1)))
               + at(0, -140, rays, flat(oval(0, 0, 360), glow("#fffbd0", .3), .8))
               + at(0, -146, emblem.little_town(), size=1.6) + clouds + at(0, 166, emblem.name()))
    width, height = (side * stretch for side, stretch in zip(SPLASH_SIZE, SPLASH_STRETCH))
    return Picture("SplashIPAD.png", drawing, (-width / 2, -height / 2, width, height), SPLASH_SIZE)


def heavens():
    rainbow = "".join(stroke(f"M{828 - r} 500a{r} {r} 0 0 1 {2 * r} 0", colour, 17)
                      for colour, r in zip(RAINBOW, range(330, 0, -16)))
    clouds = ((60, 70, 0, .85), (1290, 250, 1, .8), (60, 260, 2, .8), (850, 20, 2, .5), (330, 30, 1, .4))
    return (outdoors.sky(520) + at(1172, 118, outdoors.sun(), size=1.05) + faint(.6, rainbow)
            + "".join(at(x, y, outdoors.cloud(kind), size=size) for x, y, kind, size in clouds)
            + "".join(at(x, y, outdoors.far_bird(), size=size) for x, y, size in ((1130, 262, 1), (1172, 284, .7))))


def town():
    turbines = "".join(at(x, y, outdoors.wind_turbine(turn), size=size)
                       for x, y, turn, size in ((1222, 410, 10, .75), (1316, 410, 50, .6), (700, 410, 80, .55)))
    return (turbines + outdoors.hills(352, "#b5e3c8", seed=3, height=46) + outdoors.hills(404, "#a8dd90", 8, 36)
            + at(-4, 500, outdoors.far_town(0, 1420, size=.62)))


def park():
    chance = random.Random(5)
    tufts = "".join(at(chance.randint(0, WIDTH), chance.randint(520, 700), outdoors.tuft(), size=.8) for _ in range(46))
    stones = "".join(flat(oval(chance.randint(0, WIDTH), y, y / chance.randint(40, 80), y / 190), "#dfc591", .7)
                     for y in chance.choices(range(520, HEIGHT), k=110))
    hedge = "".join(at(x, 512, outdoors.bush(distant), size=.5) for x in (150, 400, 700, 742, 900, 1090, 1340))
    return (flat(box(-40, 496, WIDTH + 80, 280, 0), fade("#b7e67c", "#6fc444", towards=(0, 1))) + hedge + tufts
            + stroke(LANE, "#7dbd4a", 9) + flat(path(LANE), fade("#fbefd0", "#f0d9a4")) + inside(path(LANE), stones)
            + at(-20, 590, outdoors.fence(200)) + shadow(30, 622, 110)
            + at(26, 622, outdoors.tree(fruit=RED), size=1.35))


def flower_beds():
    flowers = ((130, 668, PINK), (98, 680, WHITE), (408, 612, SUN), (436, 604, PLUM), (690, 580, PINK),
               (716, 572, WHITE), (740, 566, RED))
    tulips = "".join(at(x, 762, outdoors.tulip(colour)) for x, colour in ((1150, SUN), (1182, RED), (1214, PLUM)))
    return (tulips + at(1180, 800, outdoors.bush(), size=1.1)
            + "".join(at(x, y, outdoors.flower(colour), size=y / 800) for x, y, colour in flowers)
            + at(36, 790, outdoors.bush(blossom=WHITE), size=1.6) + at(1316, 806, outdoors.bush(blossom=PINK), size=1.5)
            + at(436, 330, outdoors.butterfly(PINK), turn=20, size=.8)
            + at(1060, 330, outdoors.butterfly(), turn=-20, size=.8))


def background():
    guide = shadow(570, 742, 86) + at(570, 382, people.guide(), size=.63)
    return heavens() + town() + park() + flower_beds() + shadow(263, 741, 92) + shadow(388, 740, 52) + guide


def boy():
    return at(0, 0, at(186, people.SOLES - 36, litter.broom(330), size=1.1), people.boy(), size=BOY_SCALE)


def assets():
    yield splash()
    yield backdrop("MainBg.png", background())
    yield sprite("title2.png", (900, 290), at(0, -18, emblem.name()))
    yield sprite("Play.png", (176, 176), buttons.button("#3cc42f", buttons.play_sign(), 81))
    yield sprite("More.png", (70, 70), buttons.button(PINK, buttons.heart_sign(), 32))
    yield sprite("Boy.png", BOY_SIZE, boy(), anchor=(BOY_EYES[0] / BOY_SIZE[0], BOY_EYES[1] / BOY_SIZE[1]))
    yield sprite("Eyeclose.png", (102, 40), at(0, 0, people.closed_eyes(), size=BOY_SCALE))
    yield sprite("d_Close.png", (170, 210), at(0, 88, shadow(0, -2, 76),
                                               at(0, 0, emblem.wheelie_bin(TEAL, people.leaf_badge()), size=.9)))
    for number, (thing, turn, size) in enumerate(LITTER, 1):
        yield sprite(f"dust_{number}.png", (88, 88), shadow(0, 28 * size, 36 * size),
                     at(0, 0, thing(), turn=turn, size=size))
