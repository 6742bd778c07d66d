"""The water filter: a barrel with a window, the pipes in and out, and the bucket that fills it layer by layer."""
import dataclasses
import math
import random
from collections.abc import Callable

from kit import *

from .drains import valve_wheel
from .water import SCUM, SHALLOW, rings

MUDDY = "#8f7f38"
BARREL = "#3f8fe0"
BARREL_AT, BARREL_SIZE = (488.01, 462.31), (244, 264)
BODY = path("M592 226Q574 322 592 414Q677 446 762 414Q780 322 762 226Q677 258 592 226Z")
WINDOW_OUTLINE = "M620 258Q677 270 734 258Q745 257 746 268Q753 330 745 394Q744 403 734 405Q677 418 620 405" \
                 "Q610 403 609 394Q601 330 608 268Q609 257 620 258Z"
WINDOW = path(WINDOW_OUTLINE)
BUCKET_SIZE = (110, 108)
LIP = (731, 154)  # of the tipped bucket, on the screen

INLET = "M486 492V462Q486 440 508 440H532Q554 440 554 418V214Q554 188 580 188H610Q634 188 634 210"
INLET_GULPS = ((486, 468), (554, 400), (554, 256), (594, 188))
OUTLET = "M777 399H812Q836 399 836 423V452"
SPOUT, POND = (836, 462), 584
# For each frame of the outlet: the top and the bottom of the falling water, and the size of the splash.
GUSHES = ((540, POND, 1), (SPOUT[1], POND, .85), (SPOUT[1], POND, .6), (SPOUT[1], 548, 0))


def pebble(chance):
    colour = chance.choice(("#b8bfc7", "#939dab", "#d8d0c2", "#ad9c8a"))
    return solid(oval(0, 0, chance.uniform(7, 9.5), chance.uniform(5, 7)), colour, 1.5) + shine("M-4-2l3-1", 1.5)


def coal(chance):
    corners = [(r * math.cos(i * math.tau / 5), r * math.sin(i * math.tau / 5))
               for i, r in enumerate(chance.uniform(6, 9) for _ in range(5))]
    return solid(polygon(*corners), "#333843", 1.5) + flat(polygon((0, 0), *corners[2:4]), "#7b8596", .7)


def sand_grains(chance):
    return "".join(flat(oval(chance.uniform(-7, 7), chance.uniform(-6, 6), 1.5), colour)
                   for colour in ("#c99436", "#fff2c0", "#dba845"))


@dataclasses.dataclass(frozen=True)
class Filling:
    """One of the three things that go into the barrel. `top` and `bottom` are those of its layer, on the screen."""
    word: str
    stem: str
    colour: str
    grain: Callable
    layer_at: tuple
    top: int
    bottom: int
    pour_at: tuple
    frames: int


FILLINGS = (
    Filling("Gravel", "reve2_Gravel", "#77808c", pebble, (506.49, 387.89), 360, 414, (520.43, 510.22), 7),
    Filling("Charcoal", "reve2_Charcoal", "#22262e", coal, (507.46, 419.83), 328, 368, (531.46, 516.22), 5),
    Filling("Sand", "rever2_Sand", "#f3cf72", sand_grains, (504.06, 451.28), 298, 336, (536.97, 524.65), 6),
)


def grains(filling, points):
    chance = random.Random(filling.word)
    return "".join(at(x + chance.uniform(-2, 2), y + chance.uniform(-2, 2), filling.grain(chance),
                      turn=chance.uniform(-50, 50)) for x, y in points)


def band(top, bottom):
    """A level of the barrel, which sags in the middle because we look down on it."""
    return path(f"M600 {top}Q677 {top + 14} 754 {top}V{bottom - 7}Q677 {bottom + 7} 600 {bottom - 7}Z")


def layer(filling):
    points = [(x + row % 2 * 7, y + 6 - ((x - 677) / 30) ** 2)
              for row, y in enumerate(range(filling.top + 7, filling.bottom - 8, 10)) for x in range(604, 752, 14)]
    return inside(WINDOW, flat(band(filling.top, filling.bottom), filling.colour), grains(filling, points))


def muddy_layer():
    specks = "".join(flat(oval(x, 284 + x * 7 % 15, 2 + x % 3), SCUM, .6) for x in range(618, 744, 13))
    return inside(WINDOW, flat(band(266, 306), fade(tone(MUDDY, .2), MUDDY)), specks,
                  stroke("M600 268Q677 282 754 268", SCUM, 4))


def heap(filling, radius, height):
    """Stands on (0, 0)."""
    mound = path(f"M{-radius} 0Q{-radius / 2} {-height} 0 {-height}Q{radius / 2} {-height} {radius} 0"
                 f"Q0 {height / 3} {-radius} 0Z")
    points = [(x, y) for y in range(6 - height, 2, 9) for x in range(8 - radius + y % 2 * 5, radius - 5, 12)
              if -y < height * (1 - (x / (radius - 6)) ** 2) - 1]
    return solid(mound, filling.colour, 2) + grains(filling, points)


def pour(filling, frame):
    """Grains on their way from the bucket's lip to their layer; in one round of the frames each falls a third."""
    def on_the_way(part, aside):
        drop = filling.top + 8 - LIP[1]
        return LIP[0] - 44 * part + aside * (.4 + part), LIP[1] + drop * part * (.35 + .65 * part)

    out = ""
    if filling.grain is sand_grains:
        edges = [on_the_way(step / 12, side * (11 + math.sin(step * 1.6 - frame * math.tau / filling.frames) * 1.5))
                 for side, steps in ((-1, range(13)), (1, range(12, -1, -1))) for step in steps]
        out = solid(polygon(*edges), filling.colour, 1.5)
    for third in range(3):
        parts = [(third + (index / 8 + frame / filling.frames) % 1) / 3 for index in range(8)]
        out += grains(filling, [on_the_way(part, (-9, 6, -1, 11)[index % 4]) for index, part in enumerate(parts)])
    return out


def barrel_back():
    return (flat(BODY, fade("#b5dcf5", "#e6f6ff", "#9cc8ea", towards=(1, 0)))
            + stroke("M600 300Q677 286 754 300M600 364Q677 350 754 364", "#8fbbe0", 3, .6)
            + solid(oval(677, 226, 86, 18), tone(BARREL, .25)) + solid(oval(677, 227, 77, 12), tone(BARREL, -.5), 2))


def barrel_front():
    hoops = "".join(stroke(f"M580 {y}Q677 {y + 34} 774 {y}", colour, width)
                    for y in (286, 356) for colour, width in ((tone(BARREL, -.45), 10), (tone(BARREL, .3), 5)))
    shell = solid(BODY, BARREL) + inside(BODY, hoops, flat(box(752, 220, 30, 220), INK, .12))
    return (outside(WINDOW, shell) + tube(WINDOW_OUTLINE, STEEL, 2) + tube("M592 226Q677 260 762 226", SKY, 5)
            + tube("M592 414Q677 446 762 414", tone(BARREL, -.1), 5) + shine("M596 248q-3 14-4 26", 4)
            + stroke("M620 276q-4 40-2 76M618 366l1 12", WHITE, 5, .35))


def muddy_stream(frame):
    fall = path("M624 214H644Q642 260 647 302H621Q626 260 624 214Z")
    streaks = "".join(stroke(f"M{x} {y}v11", SCUM, 3, .8)
                      for x, start in ((629, 0), (639, 14)) for y in range(186 + start + frame * 10, 300, 30))
    froth = "".join(solid(oval(x, 301 - (index + frame) % 3 * 3, 8, 6), SCUM, 1.5)
                    for index, x in enumerate((618, 650, 628, 640)))
    return solid(fall, MUDDY, 2) + inside(fall, streaks) + froth


def collar(x, y, turn=0):
    return at(x, y, solid(box(-18, -6, 36, 12, 4), SUN, 2.5), shine("M-12-2H4", 2), turn=turn)


def piping(course, *bulges):
    """A clear pipe, which swells at `bulges`."""
    return (stroke(course, tone(STEEL, -.55), 28) + "".join(flat(oval(*p, 24), tone(STEEL, -.55)) for p in bulges)
            + stroke(course, "#e3f1f8", 22) + "".join(flat(oval(*p, 21), "#e3f1f8") for p in bulges))


def inlet(*gulps):
    mouthfuls = "".join(flat(oval(x, y, 17), MUDDY) + shine(f"M{x - 11} {y - 3}q2-7 9-8", 3) for x, y in gulps)
    return (rings(486, 500, 40, SCUM) + piping(INLET, *gulps) + stroke(INLET, STEEL, 8, .45) + mouthfuls
            + solid(path("M466 484H506V500Q486 510 466 500Z"), SLATE)
            + stroke("M475 490v9M486 490v11M497 490v9", INK, 3)
            + collar(554, 224) + collar(520, 440, 90) + collar(634, 214) + solid(oval(554, 326, 25), PAPER))


def outlet():
    return (piping(OUTLET) + stroke(OUTLET, SKY, 10, .7) + solid(oval(777, 399, 25), PAPER)
            + solid(path("M822 446H850L856 464H816Z"), SUN, 2.5) + shine("M826 451l-2 8", 2.5))


def gush(top, bottom, splash):
    x = SPOUT[0]
    fall = path(f"M{x - 14} {top}Q{x} {top - 16} {x + 14} {top}L{x + 19} {bottom - 12}"
                f"Q{x} {bottom + 16} {x - 19} {bottom - 12}Z")
    streaks = "".join(stroke(f"M{x + dx} {y}v20", WHITE, 3.5, .85)
                      for dx, start in ((-8, 0), (7, 22)) for y in range(420 + start + round(splash * 60), POND, 46))
    out = solid(fall, SHALLOW, 2) + inside(fall, streaks)
    if not splash:
        return out
    drops = "".join(at(0, 0, solid(path("M0-38Q-8-56 0-58Q8-56 0-38Z"), SHALLOW, 1.5), turn=turn)
                    for turn in (-66, -36, 36, 66))
    froth = "".join(flat(oval(dx, dy, 13, 10), WHITE) for dx, dy in ((-24, 0), (-9, -5), (9, -4), (24, 0), (0, 4)))
    return rings(x, POND + 2, 40 + 30 * splash) + out + at(x, POND, drops, froth, size=splash)


def bucket_back():
    return solid(oval(0, -36, 51, 12), tone(RED, .2)) + solid(oval(0, -36, 44, 8), tone(RED, -.55), 2)


def bucket_front():
    return (solid(path("M-50-34Q0-14 50-34L43 44Q0 58-43 44Z"), RED) + tube("M-49-35Q0-15 49-35", tone(RED, .25), 3)
            + shine("M-41-18l2 16") + tube("M-47-24Q0 16 47-24", STEEL, 1))


def label(filling):
    return (solid(box(-39, -22, 78, 42, 8), CREAM, 2) + at(0, -3, heap(filling, 36, 22), size=.68)
            + text(filling.word, 0, 15, 16, tone(SOIL, -.4)))


def filling_pictures(filling, number):
    middle = screen(*filling.layer_at)[1]
    height = 2 * math.ceil(max(middle - filling.top, filling.bottom - middle) + 3)
    yield cut(f"{filling.stem}_B.png", filling.layer_at, (156, height), layer(filling))
    for frame in range(filling.frames):
        yield cut(f"{filling.stem}{frame + 1}.png", filling.pour_at, (112, 244), pour(filling, frame))
    yield sprite(f"rever2_text{number}.png", (82, 48), label(filling))


def assets():
    for number, filling in enumerate(FILLINGS, 1):
        yield from filling_pictures(filling, number)
    # The game hangs each load at a slightly different point of the bucket; these bring them all onto its rim.
    for filling, base in zip(FILLINGS, ((0, 4), (0, 10), (-2, 4))):
        yield sprite(f"{filling.stem}.png", (92, 68), at(*base, heap(filling, 42, 28)))
    yield sprite("rever2_Bucket.png", BUCKET_SIZE, bucket_back())
    yield sprite("rever2_Bucket_Front.png", BUCKET_SIZE, bucket_front())
    yield sprite("rever2_Bucket_Shadow.png", (150, 44), shadow(16, 8, 57, 13))
    yield cut("rever2_Barrel_Back.png", BARREL_AT, BARREL_SIZE, barrel_back())
    yield cut("rever2_Barrel_Front.png", BARREL_AT, BARREL_SIZE, barrel_front())
    yield cut("reve2_Water_B.png", (507.95, 483.22), (156, 46), muddy_layer())
    for frame in range(3):
        yield cut(f"reve2_Water{frame + 1}.png", (465.47, 493.76), (60, 128), muddy_stream(frame))
    for number, gulps in enumerate(((), *((gulp,) for gulp in INLET_GULPS)), 1):
        yield cut(f"rever2_pipe1_anim{number}.png", (396.24, 417.88), (250, 376), inlet(*gulps))
    for number, water in enumerate(("", *(gush(*one) for one in GUSHES)), 1):
        yield cut(f"rever2_pipe2_anim{number}.png", (597.93, 255.68), (284, 284), water, outlet())
    yield cut("rever2_pipeShadow.png", (500.98, 334.47), (340, 56),
              outside(BODY, shadow(684, 426, 106, 22), shadow(548, 450, 38, 6), shadow(800, 440, 36, 6)))
    yield sprite("reve2_Handle.png", (68, 68), valve_wheel(RED))
