"""The levels' signposts on the map, and the badges that tell whether a level is open."""
import math

from kit import *
from things import litter, outdoors

from . import map_life, map_places
from .map_space import ON_FOOT, STRETCH, map_sprite

BOARD_HEIGHT, POST = 88, 38
BADGE_SIZE = (80, 72)
NUMBER_AT = (5 * STRETCH, -BADGE_SIZE[1] / 2 - 10)  # where the game writes the level's number, from the badge's foot


def sweeping():
    return (at(26, 22, litter.paper_ball(), size=.4) + at(46, 22, litter.drink_can(), size=.36, turn=30)
            + at(-10, 20, litter.broom(90), size=.38, turn=-40))


def blackboard():
    return (solid(box(-46, -30, 92, 62, 6), WOOD) + flat(box(-39, -23, 78, 48, 3), "#2f7d5b")
            + text("ABC", 0, 13, 33, WHITE))


def swimming():
    waves = stroke("M-48 28q8 8 16 0q8 8 16 0q8 8 16 0q8 8 16 0q8 8 16 0q8 8 16 0", WATER, 6)
    return waves + at(0, -2, map_life.fish(ORANGE), size=.95) + solid(oval(46, -20, 5), SKY, 2)


def smoke():
    cloud = outdoors.puffs((-4, -18, 13), (16, -20, 17), (36, -12, 14), (18, -4, 12))
    return (solid(cloud, "#a5a2ad", 5) + flat(cloud, "#a5a2ad")
            + at(-26, 36, map_places.chimney(0, -56, 0), size=.85))


def three_bins():
    return "".join(at(x, 30, map_life.small_bin(colour, thing))
                   for x, (_, colour, thing) in zip((-45, 0, 45), map_life.BINS))


# File, word, colour, picture, and the picture's width. That of the sorting sign reaches over its distant badge.
SIGNS = (("level_Road_Cleaning", "Road", ORANGE, sweeping, 124),
         ("level_School_Cleaning", "School", RED, blackboard, 124),
         ("level_Water_Cleaning", "River", WATER, swimming, 124),
         ("level_Air_Cleaning_bord", "Air", "#6f8fe0", smoke, 124),
         ("level_Garbage_Sorting", "Sorting", TEAL, three_bins, 208),
         ("level_Compost_Making_Plant", "Compost", LEAF, map_places.sprout, 124),
         ("level_Pellets_Making_Plant", "Pellets", "#d9903a", map_places.pellet_sack, 124),
         ("level_Feul_Making_Plant", "Fuel", PLUM, map_places.fuel_pump, 124))
# The fuel sign stands so near the top of the map that a board of the full height would bump out of the screen.
LOW_BOARDS = {"level_Feul_Making_Plant": 74}


def signpost(word, colour, picture, board):
    top = -POST - board
    face_height = board - 31
    face = box(-51, top + 25, 102, face_height, 11)
    return (solid(box(-5, -POST - 6, 10, POST + 4, 3), WOOD, 2)
            + stroke(f"M-42 {top + 15}H42V{-POST - 15}H-42Z", WHITE, 38)
            + solid(box(-57, top, 114, board, 15), colour, 2.5) + flat(face, "#fffcf0")
            + inside(face, at(0, top + 24.5 + face_height / 2, picture, size=.7 * face_height / 57))
            + text(word, 0, top + 20, 19, WHITE, tone(colour, -.55), 4))


def medal(colour):
    x, y = NUMBER_AT
    return flat(oval(x, y, 25), WHITE) + solid(oval(x, y, 22), colour, 2.5)


def locked():
    padlock = (tube("M-8-6V-14a8 8 0 0 1 16 0V-6", STEEL, 2) + solid(box(-15, -7, 30, 25, 5), SLATE, 2.5)
               + flat(oval(0, 3, 4), WHITE) + stroke("M0 4V11", WHITE, 3))
    return medal("#cfd5dc") + at(-19, -23, padlock, size=1.08)


def unlocked():
    x, y = NUMBER_AT
    star = polygon(*((math.sin(i * math.pi / 5) * reach, -math.cos(i * math.pi / 5) * reach)
                     for i, reach in enumerate((18, 9) * 5)))
    ribbons = "".join(at(x, y, solid(path("M-8 0H8V42L0 35L-8 42Z"), RED, 2), turn=turn) for turn in (-20, 14))
    return ribbons + medal("#25a83c") + at(-19, -24, solid(star, SUN, 2), turn=-12)


def assets():
    for name, word, colour, picture, width in SIGNS:
        board = LOW_BOARDS.get(name, BOARD_HEIGHT)
        yield map_sprite(name, (width, POST + board + 5), signpost(word, colour, picture(), board),
                         anchor=ON_FOOT)
    yield map_sprite("levelLock", BADGE_SIZE, locked(), anchor=ON_FOOT)
    yield map_sprite("level_Unlock", BADGE_SIZE, unlocked(), anchor=ON_FOOT)
