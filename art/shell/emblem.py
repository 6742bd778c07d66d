"""The game's name and emblem, and the few things that the title, the map and the dialogs all show."""
from kit import *
from things import buttons, outdoors, people

# Letter, x, y, turn and colour. The dot of the i is a leaf.
LETTERS = (("T", -330, 72, -8, RED), ("ı", -256, 62, -5, ORANGE), ("d", -174, 54, -4, SUN), ("y", -64, 48, -2, GRASS),
           ("T", 66, 48, 2, TEAL), ("o", 144, 52, 3, WATER), ("w", 262, 60, 5, PLUM), ("n", 388, 72, 8, PINK))
LETTER_SIZE = 178


def _letter(letter, colour):
    light = fade(tone(colour, .5), colour, tone(colour, -.1), towards=(0, 1))
    return (text(letter, 0, 6, LETTER_SIZE, tone(colour, -.5), tone(colour, -.5), 17)
            + text(letter, 0, 0, LETTER_SIZE, colour, tone(colour, -.5), 17)
            + text(letter, 0, 0, LETTER_SIZE, light, light, 8))


def name():
    """The words "Tidy Town" as a sticker, 880 by 280, around (0, 0)."""
    def backing(colour, drop):
        edges = "".join(at(x, y + drop, text(letter, 0, 0, LETTER_SIZE, colour, colour, 48), turn=turn)
                        for letter, x, y, turn, _ in LETTERS)
        return edges + at(0, drop, flat(oval(-260, -62, 44), colour), stroke("M-320 8L-70-4", colour, 90))

    letters = "".join(at(x, y, _letter(letter, colour), turn=turn) for letter, x, y, turn, colour in LETTERS)
    twinkles = "".join(at(x, y, buttons.sparkle(colour), size=size) for x, y, size, colour in (
        (-372, -44, .7, WHITE), (30, -68, .6, WHITE), (330, -78, 1.1, "#fff3a0"), (376, -104, .6, WHITE)))
    return at(-24, 0, faint(.3, backing("#1a5f9c", 14)), backing(WHITE, 3), letters,
              at(-260, -68, people.leaf_badge(), size=1.15, turn=-12), twinkles)


def little_town():
    """A round picture of a tidy town, of radius 120."""
    view = oval(0, 0, 110)
    scene = (flat(view, fade("#62c4f5", "#e4f9ff", towards=(0, 1))) + at(52, -58, outdoors.sun(False), size=.42)
             + at(-52, -58, outdoors.cloud(1), size=.36) + flat(oval(0, 150, 190, 112), fade("#b4e86c", LEAF))
             + flat(path("M-24 48H-4Q0 80 44 112H-30Q-10 80-24 48Z"), "#f8e6b8")
             + at(-70, 56, outdoors.tree(fruit=RED), size=.4) + at(72, 54, outdoors.pine(), size=.42)
             + at(2, 52, outdoors.house(), size=.64)
             + at(-48, 92, outdoors.flower(), size=.5) + at(50, 88, outdoors.tulip(), size=.5))
    return (flat(oval(0, 0, 120), WHITE) + inside(view, scene)
            + f'<{view} fill="none" stroke="{tone(LEAF, -.25)}" stroke-width="4"/>')


def wheelie_bin(colour, sign):
    """A closed bin standing on (0, 0), 160 across and 210 high, with `sign` on its front."""
    return (solid(oval(-52, -16, 16), SLATE) + solid(oval(52, -16, 16), SLATE)
            + solid(path("M-68-166H68L56-20Q55-8 42-8H-42Q-55-8-56-20Z"), colour)
            + flat(path("M-66-160H66L65-146H-65Z"), INK, .16) + shine("M-54-136L-47-44", 6)
            + tube("M-20-192V-204H20V-192", tone(colour, -.15), 5)
            + solid(path("M-70-174Q-62-194-40-194H40Q62-194 70-174Z"), tone(colour, .1))
            + solid(box(-78, -178, 156, 20, 9), tone(colour, .15)) + shine("M-66-171H-16", 4)
            + solid(oval(0, -86, 38), CREAM) + at(0, -86, sign))
