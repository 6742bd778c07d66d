"""The parts that the machines of all three plants are built from. Coordinates are the screen's, y downwards."""
import math

from kit import *

FLOOR = 468  # where the hall's wall meets its floor: whatever stands in the hall has its feet below this
DARK = "#2b3648"  # the inside of a machine
BRASS = "#f0b73c"
LIT = "#7be04f"


def edge(colour):
    return tone(colour, -.55)


def ring_of(count, radius, start=0):
    """Points spread evenly round (0, 0), the first `start` degrees clockwise from the right."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(round(radius * math.cos(angle), 2), round(radius * math.sin(angle), 2)) for angle in angles]


def rounded(shape, colour, upright=True, line=3):
    """Like `solid`, but shaded as the side of a drum that stands upright or lies down."""
    bands = (tone(colour, by) for by in (.05, .42, .14, 0, -.05, -.14, -.26))
    return (f'<{shape} fill="{fade(*bands, towards=(1, 0) if upright else (0, 1))}" stroke="{edge(colour)}" '
            f'stroke-width="{line}" stroke-linejoin="round"/>')


def rivet(x, y, r=4, colour=STEEL):
    return solid(oval(x, y, r), colour, 1.5) + flat(oval(x - r * .3, y - r * .3, r * .35), WHITE, .8)


def rivets(start, end, count, r=4, colour=STEEL):
    """A row of them, with one on each of the two points."""
    steps = (i / (count - 1) for i in range(count))
    return "".join(rivet(*(a + (b - a) * t for a, b in zip(start, end)), r, colour) for t in steps)


def plate(x, y, w, h, colour, r=10, inset=11):
    """A sheet of metal with a rivet in each corner."""
    corners = "".join(rivet(cx, cy, 3.5) for cx in (x + inset, x + w - inset) for cy in (y + inset, y + h - inset))
    return solid(box(x, y, w, h, r), colour) + corners


def casing(x, y, w, h, colour, r=22):
    """The body of a machine: a box with a bright upper edge and a shaded right side and foot."""
    shape = box(x, y, w, h, r)
    shade = inside(shape, outside(box(x - 30, y - 30, w + 18, h + 19, r), flat(shape, edge(colour), .22)))
    return solid(shape, colour, 4) + shade + shine(f"M{x + 10} {y + r + 26}v-22q0 {6 - r} {r - 2} {5 - r}h{w * .3}")


def _bent(points, radius):
    """The line through `points`, its corners rounded."""
    d = "M%s %s" % points[0]
    for before, corner, after in zip(points, points[1:], points[2:]):
        ends = []
        for other in (before, after):
            length = math.dist(corner, other)
            reach = min(radius / length, 1 if other in (points[0], points[-1]) else .5)
            ends += [c + (o - c) * reach for c, o in zip(corner, other)]
        d += "L%.2f %.2fQ%s %s %.2f %.2f" % (*ends[:2], *corner, *ends[2:])
    return d + "L%s %s" % points[-1]


def pipe(points, width=40, colour=STEEL, bend=None):
    """A pipe through `points`, with an elbow at each corner. Its ends are cut square, so pieces join unseen."""
    d = _bent(points, bend or width * 1.1)

    def band(paint, breadth, cap="square"):
        return f'<path d="{d}" fill="none" stroke="{paint}" stroke-width="{breadth}" stroke-linecap="{cap}"/>'

    bore = define("mask", 'maskUnits="userSpaceOnUse" x="-3000" y="-3000" width="6000" height="6000"',
                  band(WHITE, width - 3, "butt"))
    light = "".join(at(-width * shift, -width * shift, band(tone(colour, by), width * breadth))
                    for by, breadth, shift in ((-.16, 2, 0), (0, .76, .11), (.22, .4, .17), (.65, .11, .22)))
    return band(edge(colour), width + 3, "butt") + f'<g mask="{bore}">{light}</g>'


def flange(x, y, width=40, colour=SLATE, upright=False):
    """The bolted collar on a pipe of this width, which runs level or `upright`."""
    reach = width / 2 + 8
    shape = box(-reach, -8, 2 * reach, 16, 5) if upright else box(-8, -reach, 16, 2 * reach, 5)
    ends = ((7 - reach, 0), (reach - 7, 0)) if upright else ((0, 7 - reach), (0, reach - 7))
    return at(x, y, rounded(shape, colour, upright), rivets(*ends, 3, 2.6))


def valve_seat(x, y, r=34, colour=SLATE):
    """The bolted boss that a hand wheel or a lever sits on."""
    return at(x, y, solid(oval(0, 0, r), colour), flat(oval(0, 0, r - 12), edge(colour), .35),
              *(rivet(*point, 2.6) for point in ring_of(8, r - 6, 22.5)))


def flow_arrow(x, y, turn=0, colour=WHITE, size=1):
    """Shows which way a pipe runs; unturned, it points to the right."""
    return at(x, y, flat(path("M-15 -4H2V-10L16 0L2 10V4H-15Z"), colour, .9), turn=turn, size=size)


def gauge(x, y, r=28, needle=35):
    """A dial whose needle leans `needle` degrees to the right."""
    zones = zip(("M-14 8A16 16 0 0 1 -8 -14", "M-8 -14A16 16 0 0 1 8 -14", "M8 -14A16 16 0 0 1 14 8"), (LEAF, SUN, RED))
    return at(x, y, solid(oval(0, 0, 28), BRASS), flat(oval(0, 0, 22.5), edge(BRASS)), flat(oval(0, 0, 21), WHITE),
              *(stroke(d, colour, 4.5) for d, colour in zones),
              at(0, 0, flat(path("M-3 4L0 -17L3 4Z"), INK), turn=needle), flat(oval(0, 0, 4), SLATE),
              shine("M-23 -10A25 25 0 0 1 -10 -23", 2.5), size=r / 28)


def lamp(x, y, colour, r=10, lit=True):
    halo = flat(oval(x, y, r * 2.1), glow(colour, .3), .55) if lit else ""
    return (solid(oval(x, y, r + 3), STEEL, 2) + halo + solid(oval(x, y, r), colour if lit else tone(colour, -.45), 2)
            + flat(oval(x - r * .3, y - r * .35, r * .34, r * .26), WHITE, .85 if lit else .35))


def lamp_panel(x, y, colours=(RED, SUN, LIT), r=8):
    """A row of lamps, centred on (x, y)."""
    pitch = r * 3.4
    width = pitch * len(colours) + 8
    lamps = (lamp(x + (i - (len(colours) - 1) / 2) * pitch, y, colour, r) for i, colour in enumerate(colours))
    return solid(box(x - width / 2, y - r * 2, width, r * 4, r * 1.4), SLATE) + "".join(lamps)


def warning_stripes(x, y, w, h, r=4):
    shape = box(x, y, w, h, r)
    bars = (flat(path(f"M{left} {y + h}l{h} {-h}h16l{-h} {h}Z"), DARK) for left in range(int(x - h), int(x + w), 32))
    return (flat(shape, SUN) + inside(shape, *bars, flat(box(x, y, w, h * .3, 0), WHITE, .22))
            + f'<{shape} fill="none" stroke="{DARK}" stroke-width="3"/>')


def vent(x, y, w, slots, colour, pitch=12):
    """Cooling slots in a casing of this colour."""
    rows = (y + i * pitch for i in range(slots))
    return "".join(stroke(f"M{x} {row + 2}h{w}", tone(colour, .4), 5) + stroke(f"M{x} {row}h{w}", edge(colour), 5)
                   for row in rows)


def leg(x, top, foot, width=24, colour=SLATE):
    """A post from `top` down to a foot plate on the floor at `foot`."""
    return (rounded(box(x - width / 2, top, width, foot - top - 6, 3), colour)
            + solid(path(f"M{x - width} {foot}v-6q0 -8 9 -8h{2 * width - 18}q9 0 9 8v6Z"), colour))


def hopper(x, top, bottom, mouth, throat, colour):
    """The front of a funnel that is `mouth` wide under its rim at `top`, and `throat` wide at `bottom`."""
    left, slope, depth = x - mouth / 2, (mouth - throat) / 2, bottom - top
    wall = polygon((left, top), (left + mouth, top), (x + throat / 2, bottom), (x - throat / 2, bottom))
    return (rounded(wall, colour, line=4) + inside(wall, flat(box(left, top, mouth, 20, 0), edge(colour), .25))
            + shine(f"M{left + slope * .25 + 18} {top + depth * .25 + 6}l{slope * .5} {depth * .5}")
            + rounded(box(left - 10, top - 11, mouth + 20, 22, 10), colour, upright=False)
            + rivets((left + 6, top), (left + mouth - 6, top), round(mouth / 42) + 1, 3))


def porthole(x, y, r, *view, colour=BRASS):
    """A round window that shows `view`, which is drawn around (0, 0)."""
    glass = oval(0, 0, r)
    return at(x, y, solid(oval(0, 0, r + 11), colour), flat(oval(0, 0, r + 1.5), edge(colour)), flat(glass, DARK),
              inside(glass, *view), *(rivet(*point, 2.5) for point in ring_of(8, r + 6, 22.5)),
              shine(f"M{-r * .76} {-r * .2}A{r * .8} {r * .8} 0 0 1 {-r * .2} {-r * .76}", 4))


def cog(r, teeth, colour):
    """A gear wheel around (0, 0)."""
    pitch = 360 / teeth
    tooth = ((r * .78, -.3), (r, -.16), (r, .16), (r * .78, .3))
    outline = (point for corners in zip(*(ring_of(teeth, reach, pitch * lean) for reach, lean in tooth))
               for point in corners)
    return (solid(polygon(*outline), colour, 2.5) + flat(oval(0, 0, r * .56), edge(colour), .22)
            + solid(oval(0, 0, r * .26), STEEL, 2))


def badge(x, y, r, *picture, colour=BRASS):
    """A round sign that tells in a picture, drawn around (0, 0), what a machine is for."""
    return at(x, y, solid(oval(0, 0, r), colour), flat(oval(0, 0, r - 5), CREAM), *picture)


def flame():
    """About 50 high, standing on (0, 0)."""
    tongue = "M0 0C-24 0 -24 -22 -13 -34Q-12 -26 -7 -25Q-9 -42 4 -52Q4 -40 13 -31C24 -19 21 0 0 0Z"
    return solid(path(tongue), "#ff7a2f", 2) + at(0, -2, flat(path(tongue), SUN), size=.58)


def recycling_arrows(colour=LEAF):
    """Three arrows that chase each other round (0, 0), about 60 across."""
    arrow = stroke("M-18 -14A23 23 0 0 1 5 -22.5", colour, 7) + flat(path("M7 -32L19 -16L1 -13Z"), colour)
    return "".join(at(0, 0, arrow, turn=turn) for turn in (0, 120, 240))


def floor_shadow(x, y, rx, ry=None):
    """A soft pool of shade under something that stands on the floor."""
    return flat(oval(x, y, rx, ry or rx / 7), glow(INK, .6), .26)


def _rim(rx, ry, colour):
    ring = f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0A{rx} {ry} 0 0 0 {-rx} 0Z"
    return tube(ring, tone(colour, .3), 9) + stroke(ring, WHITE, 3, .7, f"0 {rx * .3} {rx * .6} 9999")


def _staves(rx, ry):
    """A wooden lining, for vessels that take powder: half faded in over a cold colour, it would look grey."""
    mouth = oval(0, 0, rx, ry)
    joints = "".join(f"M{x} {-ry}L{x * .8:.1f} {ry}" for x, y in ring_of(22, rx, 8) if y > 0)
    return (flat(mouth, fade(tone(WOOD, -.45), tone(WOOD, -.05), towards=(1, 0)))
            + inside(mouth, stroke(joints, edge(WOOD), 2, .7), flat(oval(0, ry * 1.35, rx * .86, ry), edge(WOOD), .75)))


def vessel_back(x, y, rx, ry, colour, lined=False):
    """The far rim and the inside of an open vessel whose mouth is centred on (x, y). Its load is drawn over this."""
    well = fade(tone(colour, -.62), tone(colour, -.3), towards=(1, .3))
    return at(x, y, _staves(rx, ry) if lined else flat(oval(0, 0, rx, ry), well), _rim(rx, ry, colour))


def vessel_front(x, y, rx, ry, depth, foot, colour, *markings):
    """Its near wall, which narrows to the radius `foot`. The markings are drawn around the middle of the mouth."""
    wall = path(f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0L{foot} {depth}A{foot} {ry * foot / rx} 0 0 1 {-foot} {depth}Z")
    lip = f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0"
    return at(x, y, rounded(wall, colour, line=4),
              inside(wall, *markings, at(0, 10, stroke(lip, edge(colour), 14, .22))),
              inside(box(-rx - 10, -2, 2 * rx + 20, ry + 12, 0), _rim(rx, ry, colour)))


def electric_motor(x, y, w, h, colour):
    """A ribbed motor that lies level, centred on (x, y)."""
    ribs = "".join(f"M{-w / 2 + 20} {h * row / 6}H{w / 2 - 20}" for row in range(-2, 3))
    caps = (rounded(box(left, -h / 2 - 3, 14, h + 6, 6), SLATE, upright=False) for left in (-w / 2, w / 2 - 14))
    return at(x, y, rounded(box(-w / 2 - 10, -h / 3, w + 20, h / 1.5, 12), STEEL, upright=False),
              rounded(box(-w / 2, -h / 2, w, h, 10), colour, upright=False), stroke(ribs, edge(colour), 3, .55), *caps)
