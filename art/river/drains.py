"""The factory's drain pipes, their valves, and the filth that pours from them."""
import math
import random

from kit import *

from .water import SCUM, SLUDGE, rings

PIPE, RUST = "#8fa3b5", "#b5642f"


def valve_wheel(colour):
    knobs = "".join(at(0, 0, solid(oval(0, -25, 6.5), colour, 2.5), turn=turn) for turn in range(0, 360, 72))
    spokes = "".join(at(0, 0, tube("M0 0V-22", colour, 3), turn=turn) for turn in range(0, 360, 72))
    return (knobs + spokes + tube("M21 0A21 21 0 1 0 21 .1", colour, 7) + solid(oval(0, 0, 8), SUN, 2)
            + shine("M-19-9A21 21 0 0 1-4-21", 3))


def drain():
    """The valve sits at (-18.5, 14.5), and the jet leaves from (-31, 60)."""
    course = "M42-54V-46Q42-30 24-30H4Q-18-30-18-8V36Q-18 50-29 58"
    return (faint(.2, stroke("M50-40Q46-20 24-20H4Q-6-20-6-4V46", INK, 30))
            + solid(oval(42, -52, 26, 24), SLATE) + tube(course, PIPE, 28) + shine("M26-38H4Q-26-38-26-10", 4)
            + solid(box(8, -50, 11, 40, 3), SLATE, 2.5) + flat(oval(36, -26, 7, 5), RUST, .6)
            + flat(oval(-8, -20, 5, 7), RUST, .6) + solid(box(-41, -4, 45, 37, 9), SLATE)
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
    yield sprite("rever_Pipe.png", (144, 164), drain())
    yield sprite("rever_pipe_handle.png", (68, 68), valve_wheel(RED))
    for frame in range(3):
        yield sprite(f"rever_pipe_dirtwater{frame + 1}.png", (104, 104), jet(frame))
    yield sprite("rever_Bubble.png", (88, 48), bubbles())
