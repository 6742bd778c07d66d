"""What a child works the machines with: the hand wheel, the motor switch and the lever on a pipe."""
from kit import *
from plant.machinery import DARK, LIT, edge, plate, ring_of, valve_seat


def hand_wheel():
    """It turns, so it is lit evenly; the yellow knob shows the turning."""
    spokes = "".join(f"M0 0L{x} {y}" for x, y in ring_of(5, 31, -54))
    rim = "M-33 0a33 33 0 1 0 66 0a33 33 0 1 0 -66 0"
    knob = ring_of(5, 33, -54)[0]
    return (stroke(rim, WHITE, 20, .9) + tube(spokes, RED, 4) + tube(rim, RED, 10)
            + stroke(rim, tone(RED, .45), 3, .9, "24 17.5") + solid(oval(0, 0, 11), SUN)
            + solid(polygon(*ring_of(6, 6)), STEEL, 2)
            + at(*knob, solid(oval(0, 0, 9.5), SUN), flat(oval(-3, -3, 3), WHITE, .8)))


def motor_switch(on):
    colour = tone(LIT, -.15) if on else RED
    power = "M-8 -9A12.5 12.5 0 1 0 8 -9M0 -15V-1"
    rays = "".join(stroke(f"M{x} {y}l{x * .14} {y * .14}", WHITE, 3) for x, y in ring_of(12, 31)) if on else ""
    return (plate(-40, -40, 80, 80, SUN, 16, 10) + solid(oval(0, 0, 30), DARK, 2)
            + (flat(oval(0, 0, 42), glow(LIT, .62)) if on else "") + rays
            + solid(oval(0, 0, 25), colour) + shine("M-19 -7A20 20 0 0 1 -8 -19", 3)
            + at(0, 1.5, stroke(power, edge(colour), 5, .5)) + stroke(power, WHITE, 4.5))


def pipe_lever(on):
    """Shut, it lies across the pipe that hangs below it; open, it points down along it."""
    colour = tone(LIT, -.15) if on else RED
    lever = (solid(box(-6, -7, 30, 14, 4), STEEL) + solid(box(14, -12, 39, 24, 12), colour) + shine("M24 -5h18", 4))
    return (valve_seat(0, 0, 37, SUN) + at(0, 0, lever, turn=90 if on else 0) + solid(oval(0, 0, 16), colour)
            + solid(polygon(*ring_of(6, 7)), STEEL, 2))


def assets():
    yield sprite("Comman_Machinehandle.png", (90, 90), hand_wheel())
    yield sprite("Motter_Off.png", (86, 86), motor_switch(on=False))
    yield sprite("Motter_on.png", (86, 86), motor_switch(on=True))
    yield sprite("Pipe_Handle_Off.png", (112, 112), pipe_lever(on=False))
    # The hand points at the end of the open lever, so this box reaches further down, to take in its whole finger.
    yield sprite("Pipe_Handle_On.png", (112, 176), pipe_lever(on=True))
