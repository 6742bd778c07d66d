"""Round buttons and the white signs on them, all around (0, 0). A sign fits a button of radius 50."""
from kit import *


def button(colour, sign, radius=50):
    """A glossy button with a white rim; with its shadow it needs a picture 2.16 times `radius` across."""
    face = oval(0, 0, 43)
    return at(0, 0, flat(oval(0, 3.5, 50), INK, .28), flat(oval(0, 0, 50), fade(WHITE, "#e3ecf4")),
              solid(face, tone(colour, -.16), 2.5),
              inside(face, flat(oval(0, -4, 41, 40), fade(tone(colour, .22), colour))),
              shine("M-33-14A36 36 0 0 1-10-34", 4.5),
              at(0, 2.5, _tinted(tone(colour, -.45), sign)), sign, size=radius / 50)


def _tinted(colour, drawing):
    flood = f'<feFlood flood-color="{colour}"/><feComposite in2="SourceAlpha" operator="in"/>'
    return f'<g filter="{define("filter", "", flood)}">{drawing}</g>'


def rounded(d, colour=WHITE):
    """A filled outline with soft corners."""
    return flat(path(d), colour) + stroke(d, colour, 5)


def play_sign(): return rounded("M-12-21L23 0L-12 21Z")
def skip_sign(): return rounded("M-22-14L-4 0L-22 14ZM-2-14L16 0L-2 14Z") + stroke("M22-15V15", WHITE, 6)
def tick_sign(): return stroke("M-21 1L-7 16L21-16", WHITE, 12)
def cross_sign(): return stroke("M-16-16L16 16M16-16L-16 16", WHITE, 12)
def home_sign(): return rounded("M0-24L24-2H16V19H7V4H-7V19H-16V-2H-24Z")
def heart_sign(colour=WHITE): return rounded("M0 22Q-26 4-23-10Q-18-26 0-10Q18-26 23-10Q26 4 0 22Z", colour)


def gear_sign():
    teeth = "".join(at(0, 0, flat(box(-6, -28, 12, 14, 3), WHITE), turn=turn) for turn in range(0, 360, 45))
    return outside(oval(0, 0, 9), teeth, flat(oval(0, 0, 20), WHITE))


def speaker_sign(sounding=True):
    waves = stroke("M9-8q6 8 0 16M17-16q13 16 0 32", WHITE, 5)
    return rounded("M-25-7H-15L-2-19V19L-15 7H-25Z") + (waves if sounding else "")


def music_sign():
    return (flat(oval(-15, 16, 10, 8), WHITE) + flat(oval(11, 11, 10, 8), WHITE)
            + stroke("M-8 15V-17L18-22V10M-8-11L18-16", WHITE, 6))


def camera_sign():
    return (outside(oval(0, 2, 13), rounded("M-24-12H-12L-8-19H8L12-12H24V18H-24Z"))
            + flat(oval(0, 2, 8), WHITE))


def map_sign():
    sheet = rounded("M-25-10L-9-15L9-10L25-15V19L9 24L-9 19L-25 24Z")
    pin = path("M7 5Q-5-10-5-18a12 12 0 0 1 24 0Q19-10 7 5Z")
    return (sheet + stroke("M-9-14V19M9-9V24", "#cfdde6", 2) + stroke("M-20 16Q-14 2-6 10T7 8", LEAF, 3.5, dashes="3 6")
            + solid(pin, RED, 2) + flat(oval(7, -18, 4.5), WHITE))


def struck_out():
    """Lay this over a button to show that it is switched off."""
    return stroke("M-27-27L27 27", WHITE, 12) + stroke("M-27-27L27 27", "#e0302c", 7)


def sparkle(colour=WHITE):
    """A four-pointed twinkle, 40 across."""
    return flat(path("M0-20Q3-3 20 0Q3 3 0 20Q-3 3-20 0Q-3-3 0-20Z"), colour)
