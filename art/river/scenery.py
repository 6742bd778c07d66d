"""The land on both sides of the river, as the two scenes see it."""
import random

from kit import *
from things.outdoors import (bush, butterfly, cloud, distant, far_bird, far_town, fence, flower, hills, reeds, sky,
                             sun, tree, tuft, tulip)

from .filter import FILLINGS, heap
from .water import FAR_SHORE, NEAR_SHORE, WIDENED, clear_water, rings

SAND, STONE, TRACK, TURF = "#f0d9a0", "#c3c2bd", "#dcc79c", "#80c94b"
LAWN = fade("#b2e37c", "#a0da64", GRASS, TURF, TURF, towards=(0, 1))

BANK_EDGE = "M-40 586Q80 580 200 590T380 616Q450 638 490 674T560 711H590"
POOLS = ("M-60 446Q120 426 280 448T540 472Q612 484 606 570T480 684Q200 700-60 684Z"
         "M1420 450Q1260 430 1100 458T820 486Q744 494 750 580T880 686Q1060 690 1240 660T1420 620Z")


def planted(*plants):
    """Rows of (x, y, size, drawing), the farthest first."""
    return "".join(at(x, y, drawing, size=size) for x, y, size, drawing in plants)


def rock():
    return (shadow(4, 0, 36, 7) + solid(path("M-32 0Q-34-22-12-28Q14-36 26-18Q36-6 30 1Q0 7-32 0Z"), STONE, 2.5)
            + shine("M-22-14q4-8 14-9", 3))


def apple_tree():
    return shadow(8, 0, 64) + tree(fruit=RED)


def frog():
    skin = "#69c93c"
    half = (solid(oval(19, -9, 11, 10), tone(skin, -.1), 2) + solid(oval(21, -1, 11, 4), skin, 2)
            + solid(oval(11, -41, 8), skin, 2))
    face = "".join(flat(oval(x, -41, 5.5), WHITE) + flat(oval(x + 1, -41, 3), INK) for x in (-11, 11))
    return (half + at(0, 0, half, size=(-1, 1)) + solid(oval(0, -14, 17, 14), skin, 2)
            + flat(oval(0, -10, 10, 8), CREAM) + solid(oval(0, -30, 22, 12), skin, 2) + face
            + stroke("M-11-29q11 9 22 0", tone(skin, -.6), 2))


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
    return (at(0, 9, stroke(edge, WHITE, 36, .25), stroke(edge, mix(SAND, SOIL, .3), 24))
            + at(0, 4, stroke(edge, SAND, 26)))


def flower_border():
    """Along the bottom of the screen."""
    return planted((640, 764, .8, flower(WHITE)), (676, 772, .8, tulip()), (900, 760, .9, rock()),
                   (946, 766, .5, rock()), (1090, 760, .8, flower(PINK)), (1126, 770, .9, flower(SUN)),
                   (1320, 766, 1.3, bush(blossom=PINK)), (1216, 786, 1, bush(colour="#6cc24a")))


def near_shore():
    land = path(NEAR_SHORE + "V860H-40Z")
    return at(0, 21, flat(land, TURF)) + grass((580, 730, WIDTH, 770), 26, 2) + flower_border()


def view():
    """All that both scenes share."""
    heavens = planted((1130, 58, .56, sun()), (800, 52, .7, cloud(0)), (1290, 70, .55, cloud(1)),
                      (980, 34, .45, cloud(2)), (270, 36, .5, cloud(1)), (706, 92, .7, far_bird()),
                      (738, 106, .5, far_bird()))
    return (sky(200) + heavens + hills(104, "#c3e8c8", 4, 44, 330) + hills(142, "#b0e2a0", 9, 34, 330)
            + at(0, 190, far_town(720, WIDTH, 1, .36)) + flat(box(-40, 188, 1460, 140, 0), LAWN)
            + flat(box(-40, FAR_SHORE, 1460, 460, 0), SAND) + clear_water() + near_shore())


def quay():
    chance = random.Random(6)
    blocks = "".join(flat(box(x + row % 2 * 26, 274 + row * 16, 49, 14, 4), tone(STONE, chance.uniform(-.14, .2)))
                     for row in range(3) for x in range(-60, 690, 52))
    wall = box(-40, 268, 752, FAR_SHORE - 264, 6)
    return (flat(path("M-40 226H680L712 268H-40Z"), fade("#cfcabd", "#e6e1d3", towards=(0, 1)))
            + patterned(wall, tone(STONE, -.25), blocks, flat(box(-40, 308, 760, 16, 0), "#4f7a3a", .4), line=2)
            + solid(box(-40, 260, 758, 13, 4), tone(STONE, .35), 2))


def truck_road():
    """Comes over the hill at the right edge, where the truck is small, and ends on the jetty."""
    hill = path("M1010 250Q1150 180 1250 158T1420 140V312H1010Z")
    road = path("M880 270Q930 226 1060 204T1400 146V214Q1310 232 1240 276Z")
    ruts = stroke("M990 268Q1040 234 1140 214T1400 166M1130 268Q1180 240 1250 224T1400 194", tone(TRACK, -.2), 4, .6)
    return flat(hill, LAWN) + grass((1270, 262, WIDTH, 300), 8, 4) + flat(road, fade(tone(TRACK, .3), TRACK)) + ruts


def jetty():
    """Deep and long enough for all the truck's wheels."""
    posts = "".join(solid(box(x, 308, 18, 36, 5), SOIL, 2) for x in range(900, 1250, 66))
    planks = stroke("".join(f"M{x} 306l-26-44" for x in range(920, 1260, 30)), tone(WOOD, -.3), 2)
    return (flat(box(894, 312, 362, 30, 12), INK, .18) + posts
            + patterned(polygon((864, 262), (1234, 262), (1260, 306), (890, 306)), tone(WOOD, .2), planks, line=2)
            + solid(polygon((864, 262), (890, 306), (890, 318), (864, 273)), tone(WOOD, -.25), 2)
            + solid(box(890, 305, 370, 13, 3), tone(WOOD, -.08), 2))


def far_bank():
    edge = f"M700 {FAR_SHORE - 10}Q900 {FAR_SHORE - 16} 1100 {FAR_SHORE - 10}T1420 {FAR_SHORE - 12}"
    plants = planted((752, 248, .5, apple_tree()), (752, 308, .62, bush(blossom=WHITE)), (816, 324, .5, reeds()),
                     (1340, 304, .5, bush(blossom=SUN)), (1292, 324, .6, rock()))
    turf = flat(path(edge + "V290H700Z"), TURF) + stroke(edge, TURF, 14)
    return beach(edge) + turf + truck_road() + jetty() + quay() + plants


def bank():
    """The near bank, with a sandy path for the dustbin to stand on and the first piece of litter to lie on.

    It keeps below the band where the fish swim, so that they are never seen over land.
    """
    land = path(BANK_EDGE + "V790H-40Z")
    footpath = path("M-40 588Q90 584 210 596T362 644Q390 706 340 790H128Q196 706 118 672Q48 654-40 662Z")
    plants = planted((474, 688, .8, reeds()), (424, 676, 1, rock()), (422, 654, .8, frog()), (380, 642, .5, reeds()),
                     (430, 740, .9, flower(PINK)), (470, 758, .8, flower(WHITE)), (36, 776, 1.3, bush(blossom=SUN)),
                     (126, 764, .85, tulip()), (150, 720, .6, flower(PLUM)), (178, 734, .55, flower(WHITE)))
    pebbles = dots(mix(SAND, SOIL, .2), 3, (150, 640), (310, 690), (220, 720), (204, 632), (280, 742), (40, 646))
    return (at(0, -8, stroke(BANK_EDGE, SAND, 26)) + flat(land, LAWN)
            + inside(land, grass((0, 590, 560, 768), 40, 7)) + flat(footpath, fade(tone(SAND, .3), SAND))
            + pebbles + plants)


def recipe_board():
    """Shows, without words, what goes into the barrel and in which order."""
    steps = "".join(at(x, 0, at(0, -88, heap(filling, 38, 40)), solid(oval(0, -160, 19), WATER, 2),
                       text(number, 0, -151, 27, WHITE))
                    for number, (x, filling) in enumerate(zip((-90, 0, 90), FILLINGS), 1))
    arrows = "".join(stroke(f"M{x - 12}-160h24m-8-8l8 8l-8 8", ORANGE, 4) for x in (-45, 45))
    posts = "".join(shadow(x + 4, 0, 26) + solid(box(x - 8, -60, 16, 62, 4), tone(WOOD, -.15), 2.5) for x in (-96, 96))
    return (posts + solid(box(-150, -204, 300, 156, 14), WOOD) + solid(box(-138, -192, 276, 132, 8), CREAM, 2)
            + steps + arrows)


def filter_land():
    """A dam parts the murky river on the left from the clean pool on the right; both show through from behind."""
    footpath = path("M-40 272Q200 262 380 274Q520 290 600 380L540 420Q470 336 360 330Q180 322-40 332Z")
    lawn = flat(box(-40, 186, 1460, 600, 0), LAWN) + grass((0, 236, WIDTH, HEIGHT), 190, 5)
    return beach(POOLS) + outside(path(POOLS), lawn, stroke(POOLS, SAND, 24), flat(footpath, SAND))


def paving():
    """What the barrel stands on, and the stepping stones that lead to it."""
    slabs = ((677, 422, 150, 40), (672, 504, 28, 12), (684, 554, 30, 13), (672, 608, 32, 14), (686, 666, 35, 15))
    return "".join(solid(oval(x, y + ry / 4, rx, ry), tone(STONE, -.1), 2)
                   + solid(oval(x, y, rx, ry), tone(STONE, .4), 2) for x, y, rx, ry in slabs)


def filter_site():
    hedge = "".join(at(x, 220, bush(distant), size=.5) for x in range(-10, 700, 56))
    plants = planted((1300, 330, .95, apple_tree()), (1062, 392, .95, recipe_board()),
                     (1250, 400, .75, bush(blossom=PINK)), (60, 412, .8, bush(blossom=WHITE)),
                     (196, 400, .7, flower(PINK)), (228, 408, .65, tulip(SUN)), (330, 448, .8, reeds()),
                     (382, 454, .8, rock()), (1334, 440, .8, reeds()), (946, 470, .9, rock()), (944, 448, .75, frog()),
                     (596, 676, .85, reeds()), (760, 690, .8, reeds()), (1060, 548, 1, duck(WHITE)),
                     (1146, 556, .58, duck(SUN)), (1204, 548, .58, duck(SUN)), (880, 296, .6, butterfly()),
                     (60, 780, 1.2, bush(blossom=SUN)), (300, 762, .8, flower(PLUM)), (336, 770, .8, tulip(ORANGE)))
    return filter_land() + at(690, 222, fence(980, distant), size=.7) + hedge + paving() + plants + flower_border()


def assets():
    yield backdrop("bg_River_view.png", view())
    yield cut("rever_bg_part2.png", (505, 384), (1024 * WIDENED, 520), far_bank(), squeeze=1 / WIDENED)
    yield cut("rever_bg_part.png", (285.83 - EDGE, 205), (576, 412), bank())
    yield backdrop("rever2_Bg.png", filter_site())
