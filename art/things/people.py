"""The guide and her friend. (0, 0) lies between the eyes; the cap ends at y = -150 and the soles at y = 570."""
import math

from kit import *

SKIN_LINE, LIPS, THROAT, TONGUE = "#96522c", "#b8504a", "#74222f", "#f7868c"
LIT_SKIN = tone(SKIN, .1)
EYE_X, MOUTH_Y, SOLES = 40, 62, 570
FACE = "M-90-14Q-92-96 0-96Q92-96 90-14Q98 44 66 80Q40 104 0 104Q-40 104-66 80Q-98 44-90-14Z"
SHOULDER = (66, 160)

# A pose of one arm: elbow, wrist, and whether the hand is open. Both arms are described as the one on our right.
WAVING = ((132, 228), (164, 150), True)
OFFERING = ((112, 246), (184, 232), True)
ON_HIP = ((132, 236), (90, 288), False)
HANGING = ((98, 244), (106, 322), False)
HOLDING = ((112, 250), (160, 232), False)
SKINS = (SKIN, "#b97a4e", "#f6cba4", "#8a5636")


def both_sides(*parts):
    return "".join(parts) + at(0, 0, *parts, size=(-1, 1))


def _skin(*bones):
    """Strokes (path, width) that melt into one piece of skin with one outline."""
    return ("".join(stroke(d, SKIN_LINE, width + 6) for d, width in bones)
            + "".join(stroke(d, LIT_SKIN, width) for d, width in bones))


def _open_hand():
    fingers = ("M-13-34L-21-63", "M-2-38L-4-72", "M8-37L13-68", "M15-30L28-54")
    return (_skin(("M0 14V-10", 27), ("M1-22V-26", 43), ("M-10-12Q-26-18-36-33", 14), *((d, 12.5) for d in fingers))
            + stroke("M-12-24q10 4 10 15", SKIN_LINE, 2, .45))


def _fist():
    return (_skin(("M0 14V-6", 27), ("M0-18V-26", 40), ("M-12-10Q-24-18-21-30", 13))
            + stroke("M-8-45v12M2-47v13M11-44v11M-14-33q2 8-2 13", SKIN_LINE, 2, .7))


def _arm(pose, shirt):
    (ex, ey), (wx, wy), is_open = pose
    sx, sy = SHOULDER
    upper, fore = f"M{sx} {sy}L{ex} {ey}", f"M{ex} {ey}L{wx} {wy}"
    hand_turn = round(math.degrees(math.atan2(wx - ex, ey - wy)), 1)
    sleeve_turn = round(math.degrees(math.atan2(sx - ex, ey - sy)), 1)
    sleeve = (solid(path("M-26-4Q-24-28 0-28Q26-26 27 2L28 46Q0 54-27 46Z"), shirt)
              + solid(path("M-28 40Q0 48 29 40V52Q0 60-28 52Z"), WHITE, 2.5))
    return (_skin((upper, 36), (fore, 31))
            + at(wx, wy, _open_hand() if is_open else _fist(), stroke("M0 10V30", LIT_SKIN, 31), turn=hand_turn)
            + at(sx, sy, sleeve, turn=sleeve_turn))


def leaf_badge(colour=LEAF):
    """The town's emblem, about 50 across."""
    return (solid(path("M-18 18Q-28-20 24-24Q28 26-18 18Z"), colour, 2.5)
            + stroke("M-24 25L12-11M-6 7V-7M-6 7H8", tone(colour, -.55), 2.5))


def _leg(cloth, boots):
    return (solid(path("M14 470H68V526Q96 534 96 556V562H12Z"), boots) + shine("M62 536q16 3 22 14", 4)
            + solid(box(8, 556, 92, 14, 6), tone(boots, -.35))
            + solid(box(6, 462, 72, 26, 10), tone(cloth, .45)))


def _body(arms, shirt, cloth, boots):
    dungarees = path("M-46 186H46L50 246Q56 268 70 272Q82 340 74 468H10L0 372L-10 468H-74Q-82 340-70 272"
                     "Q-56 268-50 246Z")
    torso = path("M-26 122Q0 146 26 122L66 134Q72 200 68 290H-68Q-72 200-66 134Z")
    seam = tone(cloth, .6)
    return (solid(path("M-22 90H22V140H-22Z"), tone(SKIN, -.12))
            + solid(torso, shirt) + arms + inside(box(-67, 132, 134, 82, 0), solid(torso, shirt, 0))
            + solid(path("M-27 119Q0 142 27 119L35 124Q0 162-35 124Z"), WHITE, 2.5)
            + solid(dungarees, cloth) + both_sides(
                solid(path("M38 124L55 129L46 198H29Z"), tone(cloth, -.08)), solid(oval(36, 198, 8), SUN, 2),
                stroke("M71 300Q44 300 40 326", tone(cloth, -.4), 2.5), solid(oval(59, 283, 5), SUN, 2),
                _leg(cloth, boots))
            + stroke("M-48 288H48M0 292V366", seam, 2, dashes="6 6")
            + solid(path("M-31 214H31V252Q31 274 0 276Q-31 274-31 252Z"), CREAM, 2.5)
            + at(0, 243, leaf_badge(), size=.8))


def _open_eyes():
    white = path("M-21 4Q-22-24 0-24Q22-24 21 4Q19 22 0 22Q-19 22-21 4Z")
    eyes = ""
    for side in (-1, 1):
        look = 1 - side * 2
        eyes += at(side * EYE_X, 0, flat(white, WHITE),
                   inside(white, flat(oval(look, 1, 16, 19), fade("#3a1f14", "#a2622f", towards=(0, 1))),
                          flat(oval(look, 0, 9.5, 12), "#22120d")),
                   flat(oval(look - 6, -8, 5.5), WHITE), flat(oval(look + 6, 9, 2.6), WHITE, .9),
                   stroke("M-21 2Q-21-24 0-24Q21-24 21 2", HAIR, 4.5))
    return eyes


def closed_eyes():
    """Lids that hide the open eyes when laid over them."""
    return both_sides(flat(box(EYE_X - 25, -28, 58, 52, 16), LIT_SKIN),
                      stroke(f"M{EYE_X - 20} 2q20 18 40 0l7-3", HAIR, 4.5))


def mouth(width=30, gape=32, smile=8, teeth=True):
    """A mouth around (0, 0): half its width, how far it is open, and how far its corners are raised."""
    if not gape:
        dimples = both_sides(stroke(f"M{width - 3} {-smile - 3}q5 0 7 5", SKIN_LINE, 2.5))
        return (stroke(f"M{-width} {-smile}Q0 {smile * 2} {width} {-smile}", THROAT, 4) + dimples
                + stroke(f"M-7 {smile / 2 + 9}q7 3 14 0", LIPS, 3, .5))
    corner = -smile - gape * .1
    top, bottom = -gape * .62 + smile * 1.6, gape * .85 + smile * .4
    reach = width * (1 - smile / 30)
    shape = path(f"M{-width} {corner}C{-reach} {top} {reach} {top} {width} {corner}"
                 f"C{width} {bottom} {-width} {bottom} {-width} {corner}Z")
    upper_lip = corner / 4 + top * .75
    return (flat(shape, THROAT)
            + inside(shape, flat(oval(0, gape * .62, width * .62, gape * .34), TONGUE),
                     flat(oval(0, upper_lip - 6, width * 1.1, 12), WHITE) if teeth else "")
            + f'<{shape} fill="none" stroke="{LIPS}" stroke-width="3" stroke-linejoin="round"/>')


def _face(with_mouth):
    return (both_sides(solid(oval(91, 18, 15, 19), SKIN), stroke("M94 10q7 6 0 16", SKIN_LINE, 2, .6))
            + stroke(FACE, SKIN_LINE, 6)
            + inside(path(FACE), flat(path(FACE), tone(SKIN, -.04)), flat(oval(-5, -4, 93, 103), LIT_SKIN))
            + both_sides(flat(oval(60, 44, 24, 18), glow("#f4776b", .2), .7),
                         stroke("M24-39q16-10 33-1", HAIR, 5),
                         *(flat(oval(x, y, 1.7), SKIN_LINE, .55) for x, y in ((48, 36), (57, 41), (64, 34))))
            + _open_eyes() + stroke("M-8 31q8 8 16 0", SKIN_LINE, 3) + flat(oval(-1, 25, 5, 3), WHITE, .35)
            + (at(0, MOUTH_Y, mouth()) if with_mouth else ""))


def _cap(colour):
    return (solid(oval(0, -143, 11, 7), tone(colour, -.15))
            + solid(path("M-97-52Q-100-142 0-142Q100-142 97-52Q0-96-97-52Z"), colour)
            + both_sides(stroke("M10-140Q48-126 54-84", tone(colour, -.3), 2))
            + solid(path("M-102-50Q-70-92 0-92Q70-92 102-50Q96-44 84-52Q0-82-84-52Q-96-44-102-50Z"), tone(colour, -.2))
            + solid(oval(0, -114, 18), CREAM, 2) + at(0, -114, leaf_badge(), size=.5)
            + shine("M-78-96q10-24 34-32", 6))


def guide_head(with_mouth=True):
    hair, strand = tone(HAIR, .06), tone(HAIR, .3)
    bunch = (solid(path("M92-22Q132-42 146 6Q156 52 136 84Q130 96 138 110Q96 104 96 56Q98 20 84 4Z"), hair)
             + stroke("M118-10Q138 20 126 62M110 28Q106 62 116 84", strand, 3)
             + at(101, -16, solid(box(-9, -19, 18, 38, 9), RED), shine("M-2-11v10", 3), turn=24))
    fringe = path("M-93 8Q-106-70-60-88H60Q106-70 93 8Q82-16 78-44Q46-44 16-64Q4-50-16-46Q-10-56-12-62"
                  "Q-44-42-78-44Q-82-16-93 8Z")
    return (both_sides(bunch) + _face(with_mouth) + both_sides(stroke(f"M{EYE_X + 19}-10l8-5", HAIR, 3.5))
            + solid(fringe, hair) + _cap(LEAF))


def _boy_head():
    colour = "#8a4a24"
    hair = path("M-91 6Q-112-40-96-76L-112-88Q-92-96-78-104Q-62-134-24-134L-32-150Q0-150 16-134Q34-148 54-144"
                "L48-128Q92-116 100-76Q110-40 91 6Q80-16 78-46Q58-48 44-66Q30-48 4-48L10-64Q-16-46-44-50L-40-64"
                "Q-58-48-78-46Q-80-16-91 6Z")
    return (_face(True) + solid(hair, colour)
            + stroke("M-70-88Q-52-114-22-116M-6-112Q10-100 12-84M38-112Q66-104 78-80", tone(colour, .25), 4))


def _child(head, left, right, shirt, cloth, boots):
    arms = at(0, 0, _arm(left, shirt), size=(-1, 1)) + _arm(right, shirt)
    return _body(arms, shirt, cloth, boots) + head


def guide(left=ON_HIP, right=WAVING, with_mouth=True):
    return _child(guide_head(with_mouth), left, right, SUN, WATER, RED)


def boy(left=WAVING, right=HOLDING):
    return _child(_boy_head(), left, right, RED, "#4a74d0", SUN)


def rider(x, y, number, facing=-1):
    """A head and shoulders to put behind a window; `number` picks the looks."""
    skin, hair = SKINS[number % 4], (HAIR, "#c8682c", "#2b2530")[number % 3]
    shirt = (RED, LEAF, PLUM, ORANGE, WATER)[number % 5]
    return at(x, y, solid(oval(0, 16, 11, 9), shirt, 1.2), solid(oval(-9, 1, 4.5), hair, 1) if number % 2 else "",
              solid(oval(0, 0, 9), skin, 1.2), flat(path("M-9 3Q-13-11 0-10.5Q9-11 9.5-3Q2-4-1-6Q-3 1-9 3Z"), hair),
              flat(oval(1, 0, 1.2, 1.5), INK), flat(oval(6, 0, 1.2, 1.5), INK), stroke("M1 4.5q2.5 2 5 0", INK, 1),
              size=(facing, 1))
