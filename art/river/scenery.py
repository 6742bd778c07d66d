"""The land on both sides of the river, as the two scenes see it."""
import random

from kit import *
from things.outdoors import (bush, butterfly, cloud, distant, far_bird, far_town, fence, flower, hills, pine, poplar,
                             sky, sun, tree, tuft, tulip)

from .filter import FILLINGS, heap
from .water import FAR_SHORE, NEAR_SHORE, SHALLOW, WIDENED, clear_water, rings

SAND, STONE, TRACK = "#f0d9a0", "#c3c2bd", "#dcc79c"
LAWN = fade("#b2e37c", GRASS, "#74c046", towards=(0, 1))

BANK_EDGE = "M-40 412Q60 400 150 424T262 482Q290 530 370 562T486 640Q510 690 570 716V790"
FILTER_SHORE = "M-40 436Q120 416 280 438T560 466Q606 478 604 540T560 680M1420 440Q1260 420 1100 448T800 478" \
               "Q744 486 748 548T800 680"
FILTER_LAND = path("M-40 186V436Q120 416 280 438T560 466Q606 478 604 540T560 690H800Q752 610 748 548Q744 486 800 478"
                   "Q940 476 1100 448T1420 440V186Z")


def planted(*plants):
    """Rows of (x, y, size, drawing), the farthest first."""
    return "".join(at(x, y, drawing, size=size) for x, y, size, drawing in plants)


def rock():
    return (shadow(4, 0, 36, 7) + solid(path("M-32 0Q-34-22-12-28Q14-36 26-18Q36-6 30 1Q0 7-32 0Z"), STONE, 2.5)
            + shine("M-22-14q4-8 14-9", 3))


def reeds():
    blades = "".join(solid(path(f"M{x - 4} 0Q{x} {-high * .7} {x + lean} {-high}Q{x + 7} {-high / 2} {x + 5} 0Z"), LEAF, 1.5)
                     for x, lean, high in ((-14, -22, 62), (14, 22, 68), (-6, -8, 76), (6, 10, 54)))
    heads = "".join(at(x, 0, stroke(f"M0 0V{-high - 8}", tone(LEAF, -.35), 2.5),
                       solid(box(-5, -high, 10, 28, 5), SOIL, 1.5), turn=x) for x, high in ((-9, 92), (2, 104), (11, 84)))
    return heads + blades


def frog():
    skin = "#69c93c"
    half = (solid(oval(19, -9, 11, 10), tone(skin, -.1), 2) + solid(oval(21, -1, 11, 4), skin, 2)
            + solid(oval(11, -41, 8), skin, 2))
    face = "".join(flat(oval(x, -41, 5.5), WHITE) + flat(oval(x + 1, -41, 3), INK) for x in (-11, 11))
    return (half + at(0, 0, half, size=(-1, 1)) + solid(oval(0, -14, 17, 14), skin, 2) + flat(oval(0, -10, 10, 8), CREAM)
            + solid(oval(0, -30, 22, 12), skin, 2) + face + stroke("M-11-29q11 9 22 0", tone(skin, -.6), 2))


def duck(colour):
    return (rings(0, 0, 52) + solid(path("M-18-16Q10-30 26-20L40-30Q44 4 4 4Q-30 4-18-16Z"), colour, 2)
            + solid(path("M-28-36Q-48-36-46-30Q-38-24-26-28Z"), ORANGE, 2) + solid(oval(-17, -34, 15), colour, 2)
            + flat(oval(-22, -37, 2.6), INK) + stroke("M-2-13q12 12 26-3", tone(colour, -.35), 2))


def grass(area, count, seed):
    """Tufts and daisies strewn over (left, top, right, bottom)."""
    chance = random.Random(seed)
    out = ""
    for number in range(count):
        daisy = dots(WHITE, 3, (-4, 0), (4, 0), (0, -3), (0, 3)) + dots(SUN, 2.4, (0, 0))
        out += at(chance.uniform(*area[::2]), chance.uniform(*area[1::2]), tuft() if number % 3 else daisy,
                  size=chance.uniform(.6, 1))
    return out


def beach(edge):
    """Goes under the land whose `edge` it is."""
    return at(0, 9, stroke(edge, WHITE, 36, .3), stroke(edge, tone(SAND, -.3), 24)) + at(0, 4, stroke(edge, SAND, 26))


def near_shore(lift=0):
    land = path(NEAR_SHORE + "V860H-40Z")
    plants = planted((640, 764, .8, flower(WHITE)), (676, 772, .8, tulip()), (900, 760, .9, rock()),
                     (946, 766, .5, rock()), (1090, 756, .8, flower(PINK)), (1126, 766, .9, flower(SUN)),
                     (1320, 756, 1.3, bush(blossom=PINK)), (1216, 780, 1, bush(colour="#6cc24a")))
    return at(0, 10 - lift, stroke(NEAR_SHORE, SAND, 22), at(0, 10, flat(land, fade(GRASS, LEAF, towards=(0, 1)))),
              grass((0, 722, WIDTH, 770), 44, 2), plants)


def view():
    """All that both scenes share."""
    heavens = planted((1130, 58, .56, sun()), (800, 52, .7, cloud(0)), (1290, 70, .55, cloud(1)),
                      (980, 34, .45, cloud(2)), (270, 36, .5, cloud(1)), (706, 92, .7, far_bird()),
                      (738, 106, .5, far_bird()))
    return (sky(200) + heavens + hills(104, "#c3e8c8", 4, 44, 330) + hills(142, "#b0e2a0", 9, 34, 330)
            + at(0, 190, far_town(720, WIDTH, 1, .36)) + flat(box(-40, 188, 1460, 140, 0), LAWN)
            + clear_water() + near_shore())


def quay():
    chance = random.Random(6)
    blocks = "".join(flat(box(x + row % 2 * 26, 274 + row * 16, 49, 14, 4), tone(STONE, chance.uniform(-.14, .2)))
                     for row in range(3) for x in range(-60, 690, 52))
    wall = box(-40, 268, 752, FAR_SHORE - 264, 6)
    return (flat(box(-40, 226, 744, 44, 0), fade("#cfcabd", "#e6e1d3", towards=(0, 1)))
            + patterned(wall, tone(STONE, -.25), blocks, flat(box(-40, 308, 760, 16, 0), "#4f7a3a", .4), line=2)
            + solid(box(-40, 260, 758, 13, 4), tone(STONE, .35), 2))


def truck_road():
    """Comes over the hill at the right edge, where the truck is small, and ends on a landing stage."""
    hill = path("M1010 250Q1150 190 1250 166T1420 160V320H1010Z")
    road = path("M806 300Q850 236 1020 212T1346 156L1400 160Q1290 196 1180 236T1066 300Z")
    ruts = stroke("M880 296Q930 246 1060 220T1360 159M996 296Q1020 256 1130 226T1380 160", tone(TRACK, -.2), 4, .6)
    posts = "".join(solid(box(x, 296, 16, 36, 5), SOIL, 2) for x in range(806, 1070, 61))
    planks = stroke("".join(f"M{x} 292v15" for x in range(826, 1070, 28)), tone(WOOD, -.4), 2)
    return (flat(hill, LAWN) + grass((1130, 250, WIDTH, 300), 16, 4) + flat(road, fade(tone(TRACK, .3), TRACK)) + ruts
            + posts + solid(box(796, 290, 280, 18, 4), WOOD, 2) + planks)


def far_bank():
    edge = f"M700 {FAR_SHORE - 10}Q900 {FAR_SHORE - 16} 1100 {FAR_SHORE - 10}T1420 {FAR_SHORE - 12}"
    plants = planted((716, 250, .5, tree(fruit=RED)), (778, 226, .4, poplar(distant)), (748, 304, .62, bush(blossom=WHITE)),
                     (1346, 262, .4, pine()), (1280, 288, .44, tree()), (1204, 300, .5, bush(blossom=SUN)),
                     (1112, 326, .55, reeds()), (1142, 324, .6, rock()), (1336, 328, .6, reeds()))
    return beach(edge) + stroke(edge, "#74c046", 14) + truck_road() + quay() + plants


def bank():
    """The near bank, with the dustbin's paving and a sandy path for the first piece of litter to lie on."""
    land = path(BANK_EDGE + "H-40Z")
    footpath = path("M-40 560Q80 548 170 576Q300 590 346 640Q380 700 330 790H120Q190 700 110 660Q40 636-40 644Z")
    plants = planted((176, 448, .8, reeds()), (226, 484, .8, rock()), (316, 556, .7, reeds()), (410, 612, 1.1, rock()),
                     (408, 586, .85, frog()), (456, 668, .9, reeds()), (430, 738, .9, flower(PINK)),
                     (468, 756, .8, flower(WHITE)), (36, 776, 1.3, bush(blossom=SUN)), (126, 764, .85, tulip()),
                     (160, 530, .6, flower(PLUM)), (192, 546, .55, flower(WHITE)))
    shore = BANK_EDGE.partition("Q510")[0] + "Q500 672 528 690"
    return (beach(shore) + inside(box(-40, 0, 600, 800, 0), flat(land, LAWN))
            + inside(land, grass((0, 430, 540, 768), 60, 7)) + flat(footpath, fade(tone(SAND, .3), SAND))
            + dots(tone(SAND, -.2), 3, (150, 610), (310, 690), (220, 720), (204, 612), (280, 742), (40, 624)) + plants)


def recipe_board():
    """Shows, without words, what goes into the barrel and in which order."""
    steps = "".join(at(x, 0, at(0, -104, heap(filling, 36, 32)), solid(oval(0, -164, 16), WATER, 2),
                       text(number, 0, -156, 23, WHITE), text(filling.word, 0, -74, 18, tone(SOIL, -.3)))
                    for number, (x, filling) in enumerate(zip((-88, 0, 88), FILLINGS), 1))
    posts = "".join(shadow(x + 4, 0, 26) + solid(box(x - 8, -60, 16, 62, 4), tone(WOOD, -.15), 2.5) for x in (-96, 96))
    return posts + solid(box(-150, -204, 300, 156, 14), WOOD) + solid(box(-138, -192, 276, 132, 8), CREAM, 2) + steps


def filter_site():
    """A dam parts the murky river on the left from the clean pool on the right; the filter stands at its head."""
    footpath = path("M-40 272Q200 262 380 274Q520 290 600 380L520 410Q460 336 360 330Q180 322-40 332Z")
    paving = (solid(oval(677, 430, 150, 42), tone(STONE, -.1), 2) + solid(oval(677, 422, 150, 40), tone(STONE, .4), 2))
    stones = "".join(solid(oval(x, y, 30, 13), tone(STONE, .3), 2) for x, y in ((670, 510), (686, 560), (668, 612), (684, 666)))
    hedge = "".join(at(x, 204, bush(distant), size=.46) for x in range(-10, 680, 52))
    plants = planted((1300, 330, .95, tree(fruit=RED)), (1062, 392, .95, recipe_board()), (1236, 400, .75, bush(blossom=PINK)),
                     (60, 412, .8, bush(blossom=WHITE)), (196, 400, .7, flower(PINK)), (228, 408, .65, tulip(SUN)),
                     (330, 446, .8, reeds()), (378, 448, .8, rock()), (1330, 446, .8, reeds()), (936, 470, .9, rock()),
                     (934, 448, .75, frog()), (596, 640, .85, reeds()), (770, 668, .8, reeds()),
                     (1060, 548, 1, duck(WHITE)), (1146, 556, .58, duck(SUN)), (1204, 548, .58, duck(SUN)),
                     (900, 250, .6, butterfly()))
    return (beach(FILTER_SHORE) + flat(FILTER_LAND, LAWN) + inside(FILTER_LAND, grass((0, 220, WIDTH, 660), 170, 5))
            + at(690, 222, fence(960, distant), size=.7) + hedge + flat(footpath, fade(tone(SAND, .3), SAND))
            + near_shore(lift=0) + flat(path("M574 660H786Q800 700 850 716H510Q560 700 574 660Z"), GRASS)
            + paving + stones + plants)


def assets():
    yield backdrop("bg_River_view.png", view())
    yield cut("rever_bg_part2.png", (505, 384), (1024 * WIDENED, 520), far_bank(), squeeze=1 / WIDENED)
    yield cut("rever_bg_part.png", (285.83 - EDGE, 205), (576, 412), bank())
    yield backdrop("rever2_Bg.png", filter_site())
