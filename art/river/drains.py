"""The factory's drain pipes, their valves, and the filth that pours from them."""
import math
import random

from kit import *

from .water import SCUM, SLUDGE, rings

PIPE, RUST = "#8fa3b5", "#b5642f"


def valve_wheel(colour):
    spokes = "".join(at(0, 0, solid(box(-3, -25, 6, 25, 0), colour, 1.5), turn=turn) for turn in range(45, 360, 90))
    return (spokes + tube("M25 0A25 25 0 1 0 25 .1", colour, 7) + solid(oval(0, 0, 7), SUN, 2)
            + solid(oval(18, -18, 7), SUN, 2) + shine("M-23-10A25 25 0 0 1-5-24.5", 3))


def drain():
    """The valve sits at (-18.5, 14.5), and the jet leaves from (-31, 60)."""
    course = "M30-42H8Q-18-42-18-16V36Q-18 50-29 58"
    bolts = dots(STEEL, 2.5, (38, -62), (51, -50), (51, -34), (38, -22))
    return (faint(.2, at(9, 8, stroke(course, INK, 30))) + solid(oval(30, -42, 28), SLATE) + bolts
            + tube(course, PIPE, 28) + shine("M30-50H8Q-26-50-26-20", 4) + flat(oval(26, -35, 8, 4), RUST, .6)
            + flat(oval(-10, -28, 4, 6), RUST, .6) + solid(box(2, -62, 11, 40, 3), SLATE, 2.5)
            + solid(oval(-18.5, 14.5, 25), PAPER)
            + at(-31, 59, solid(oval(0, 0, 23, 17), PIPE), solid(oval(0, 1, 16, 11), "#2c2a22", 2), turn=18))


def jet(frame):
    chance = random.Random(frame)
    sway = (-2, 0, 2)[frame]
    fall = path(f"M-5-36Q8-42 21-30Q{17 + sway} 0 {23 - sway} 34H{-19 + sway}Q{-17 - sway}-10-5-36Z")
    streaks = "".join(stroke(f"M{x + 7} {y}q-2 6-3 12", colour, 3.5, .8)
                      for x, start, colour in ((-11, 10, SCUM), (-2, 0, "#a3b03c"), (7, 18, tone(SLUDGE, -.4)))
                      for y in range(-60 + start + frame * 10, 40, 30))
    froth = "".join(solid(oval(x, 35 + chance.uniform(-3, 3), chance.uniform(7, 10), 7), SCUM, 1.5)
                    for x in (-20, 24, -9, 14, 2))
    drops = "".join(flat(oval(2 + side * (26 + frame * 5), 22 - 9 * math.sin(frame * 1.3), 3, 4), SCUM)
                    for side in (-1, 1))
    return rings(2, 37, 38 + frame * 4, SCUM) + solid(fall, SLUDGE, 2.5) + inside(fall, streaks) + froth + drops


def bubbles():
    return "".join(faint(.85, solid(oval(x, y, r), "#b9c65a", 1.5)) + flat(oval(x - r / 3, y - r / 3, r / 4), WHITE, .8)
                   for x, y, r in ((-32, 6, 8), (-19, 14, 5), (30, 4, 9), (17, 15, 6), (-26, -11, 4), (36, -13, 4)))


def assets():
    yield sprite("rever_Pipe.png", (124, 164), drain())
    yield sprite("rever_pipe_handle.png", (68, 68), valve_wheel(RED))
    for frame in range(3):
        yield sprite(f"rever_pipe_dirtwater{frame + 1}.png", (104, 104), jet(frame))
    yield sprite("rever_Bubble.png", (88, 48), bubbles())
