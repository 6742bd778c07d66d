"""The belt that carries compost from the converter's shutter to the curing pot, drawn where the first scene has it."""
from kit import *
from plant.machinery import floor_shadow, leg, rivet, rivets, rounded, vent

LEFT, RIGHT, BACK, FRONT, GROUND = 731, 1324, 416, 458, 626
SLANT = 70  # how far right of its front edge the belt's back edge starts
FRAMES, TRAVEL = 8, 79.2  # in one round of its frames the belt moves as far as the compost on it
LEGS = (826, 1196)
MOTOR = screen(865.44, 221.71)
BELT = path(f"M{LEFT} {FRONT}l{SLANT} {BACK - FRONT}H{RIGHT - 8}q14 20 -8 {FRONT - BACK + 8}H{LEFT}Z")


def belt(frame):
    def slats(start):
        spots = (LEFT + TRAVEL * (i + start + frame / FRAMES) for i in range(-2, 8))
        return "".join(f"M{x:.1f} {FRONT}l{SLANT} {BACK - FRONT}" for x in spots)

    return solid(BELT, SLATE) + inside(BELT, stroke(slats(0), tone(SLATE, -.4), 6), stroke(slats(0), STEEL, 2.5),
                                       stroke(slats(.5), tone(SLATE, -.4), 2.5))


def guide_rail():
    return (rounded(box(LEFT + SLANT + 4, BACK - 10, RIGHT - LEFT - SLANT - 12, 13, 5), ORANGE, upright=False)
            + rivets((LEFT + SLANT + 30, BACK - 3.5), (RIGHT - 30, BACK - 3.5), 6, 2.5))


def beam():
    return (rounded(box(LEFT - 2, FRONT - 6, RIGHT - LEFT + 4, 54, 27), ORANGE, upright=False)
            + flat(box(LEFT + 12, FRONT + 12, RIGHT - LEFT - 24, 18, 9), tone(ORANGE, -.62)))


def far_legs():
    return (blurred(5, flat(box(LEFT + 60, GROUND - 44, RIGHT - LEFT - 90, 40, 20), INK, .1))
            + "".join(leg(x + 46, FRONT + 30, GROUND - 32, 18, tone(SLATE, -.15)) for x in LEGS))


def near_legs():
    """With the motor, whose switch is a picture of its own."""
    x, y = MOTOR
    legs = (floor_shadow(post, GROUND - 2, 50, 10) + leg(post, FRONT + 48, GROUND) + rivet(post, y + 28)
            for post in LEGS)
    return (rounded(box(LEGS[0], y + 22, LEGS[1] - LEGS[0], 12, 0), STEEL, upright=False) + "".join(legs)
            + rounded(box(x - 104, y - 22, 208, 44, 12), STEEL, upright=False)
            + rounded(box(x - 90, y - 39, 180, 78, 20), WATER, upright=False)
            + vent(x - 78, y - 19, 26, 4, WATER) + vent(x + 52, y - 19, 26, 4, WATER))


def assets():
    yield cut("organic_Machin_Roller1.png", (853.93, 287.61), (610, 62), beam())
    yield cut("organic_Machin_Roller2.png", (872.9, 258.68), (634, 192), belt(0))
    yield cut("organic_Machin_Roller3.png", (875.98, 262.16), (540, 260), far_legs())
    yield cut("organic_Machin_Roller4.png", (905.97, 329.04), (550, 72), guide_rail())
    yield cut("organic_Machin_Roller5.png", (879.87, 259.65), (584, 256), near_legs())
    for frame in range(FRAMES):
        yield cut(f"organic2_roller_anim{frame + 1}.png", (872.9, 258.68), (634, 192), belt(frame))
