"""Sparkles, confetti, smoke, steam and flying earth. Their pictures are whitish, because the effects tint them."""
import math

from kit import *
from kit.particles import FOR_EVER, Particles

SHADE, RIM = "#dcdcdc", "#a8a8a8"


def star():
    corners = [(math.radians(36 * i), 14 if i % 2 else 27) for i in range(10)]
    outline = polygon(*((radius * math.sin(turn), -radius * math.cos(turn)) for turn, radius in corners))
    return sprite("particle_star.png", (64, 64), solid(outline, WHITE, 4))


def confetti():
    ribbon = path("M-17 -5Q-8 -13 1 -8T17 -9V5Q8 13 -1 8T-17 9Z")
    return sprite("particle_confetti.png", (40, 40), flat(ribbon, fade(WHITE, WHITE, SHADE, towards=(1, .3))))


def puff():
    billows = [(11, 11, 21), (-13, 11, 19), (15, -8, 18), (-16, -7, 18), (-1, -14, 20), (0, 1, 20)]
    return sprite("particle_puff.png", (88, 88),
                  blurred(3, *(flat(oval(*billow), fade(WHITE, WHITE, SHADE)) for billow in billows)))


def crumb():
    clod = polygon((-12, -3), (-6, -11), (5, -12), (12, -3), (9, 9), (-1, 12), (-10, 8))
    return sprite("particle_crumb.png", (32, 32), solid(clod, WHITE), flat(oval(3, 3, 3), RIM))


def assets():
    yield from (star(), confetti(), puff(), crumb())
    yield Particles(name="complet.plist", picture=star().name, burst=24, life=(.6, .95), spread=(12, 12),
                    speed=(160, 560), drag=3.5, gravity=(0, -160), size=(26, 54), growth=.45, spin=(-260, 260),
                    colours=(SUN, SUN, "#fff07a", ORANGE, WHITE), fadeIn=.05)
    yield Particles(name="ToolComplet.plist", picture=confetti().name, burst=170, rate=130, duration=.8,
                    life=(1.9, 2.6), spread=(90, 40), angle=(-25, 205), speed=(250, 1750), drag=2.3,
                    gravity=(0, -480), size=(24, 42), spin=(-480, 480),
                    colours=(SUN, ORANGE, RED, PINK, PLUM, WATER, TEAL, GRASS), fadeOut=.2)
    yield Particles(name="factry_smok.plist", picture=puff().name, burst=1, rate=6, duration=FOR_EVER,
                    life=(2.2, 3), spread=(7, 3), angle=(78, 98), speed=(60, 78), drag=.55, gravity=(24, 0),
                    size=(38, 52), growth=2.7, spin=(-30, 30), colours=("#5c5a63", "#74707a", "#888189"),
                    opacity=.85, fadeIn=.06, fadeOut=.55)
    yield Particles(name="steam.plist", picture=puff().name, rate=16, duration=FOR_EVER, life=(1.2, 1.7),
                    spread=(48, 4), angle=(240, 300), speed=(130, 190), drag=1.3, gravity=(0, 80), size=(32, 46),
                    growth=2.5, spin=(-50, 50), colours=(WHITE, "#eaf6ff"), opacity=.7, fadeIn=.1, fadeOut=.6)
    yield Particles(name="dust.plist", picture=crumb().name, burst=16, life=(.5, .75), spread=(22, 6),
                    angle=(55, 125), speed=(200, 380), gravity=(0, -1000), size=(11, 23), spin=(-300, 300),
                    colours=(SOIL, tone(SOIL, .15), tone(SOIL, -.2)))
