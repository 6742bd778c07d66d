"""The eight cars, their exhaust and the bus. Each is drawn from its picture's bottom left corner, so y is negative."""
import math
import typing

from kit import *
from things.outdoors import RUBBER, wheel
from things.people import rider

GLASS, FUMES = "#c9f0ff", "#45414b"
SMOKE_FRAMES = 6


def pane(d, *behind):
    return (flat(path(d), fade(WHITE, GLASS, SKY)) + inside(path(d), *behind) + stroke(d, tone(SLATE, -.3), 2))


def body(d, colour, *markings):
    """Painted metal, darker along the sill."""
    return patterned(path(d), colour, *markings, flat(box(0, -19, 300, 19, 0), INK, .15))


def door(left, right, top, colour):
    return (stroke(f"M{left} {top}V-16H{right}V{top}", tone(colour, -.45), 1.5)
            + stroke(f"M{right - 12} {top + 7}h7", tone(colour, -.6), 2.5))


def fittings(front, rear, lamp_height):
    """Lamps and bumpers."""
    return (solid(oval(front + 4, -lamp_height, 4.5, 6), "#fff2a8", 1.5)
            + solid(box(rear - 6, -lamp_height - 5, 7, 11, 3), RED, 1.5)
            + solid(box(front - 3, -19, 16, 9, 4), STEEL, 2) + solid(box(rear - 12, -20, 16, 9, 4), STEEL, 2))


def bubble_car():
    return (body("M7-10Q2-42 38-46Q50-80 88-79Q126-78 136-50Q156-40 153-10Z", RED)
            + pane("M47-47Q56-71 84-71V-47Z", rider(71, -57, 0)) + pane("M91-47V-71Q118-69 125-47Z")
            + door(58, 98, -43, RED) + shine("M16-36q8-6 20-6", 3) + fittings(6, 153, 30))


def taxi():
    checks = "".join(flat(box(x, -39 + x // 6 % 2 * 6, 6, 6, 0), INK) for x in range(18, 156, 6))
    return (solid(box(74, -82, 32, 13, 4), WHITE, 2) + stroke("M81-76h18", INK, 3, dashes="1 5")
            + body("M6-9V-32Q6-42 20-44L42-46L58-68Q60-71 66-71H114Q120-71 122-68L136-46H154Q162-46 162-36V-9Z",
                   SUN, checks)
            + pane("M50-45L64-64H87V-45Z", rider(74, -53, 1)) + pane("M93-45V-64H116L127-45Z", rider(106, -52, 2))
            + stroke("M90-26V-12", tone(SUN, -.45), 1.5) + fittings(6, 162, 31))


def ice_cream_van():
    cone = (solid(path("M-9-2H9L0 24Z"), WOOD, 2) + stroke("M-6 4l9 7M6 4l-9 7", tone(WOOD, -.35), 1.2)
            + solid(path("M-11-1Q-15-6-10-9Q-9-20 0-20Q9-20 10-9Q15-6 11-1Q0 3-11-1Z"), PINK, 2)
            + solid(oval(0, -21, 3.5), RED, 1.5))
    awning = "".join(solid(path(f"M{x}-84h14v10a7 7 0 0 1-14 0Z"), RED if x % 28 == 22 else WHITE, 1.5)
                     for x in range(78, 160, 14))
    lollies = "".join(stroke(f"M{x}-50v8", WOOD, 2.5) + solid(box(x - 5, -64, 10, 15, 5), colour, 1.2)
                      for x, colour in ((98, ORANGE), (120, GRASS), (142, PLUM)))
    return (tube("M100-92v-7", SLATE, 3) + at(98, -101, cone, turn=-90, size=.9)
            + body("M6-10V-36Q6-46 22-50L36-84Q39-91 48-91H158Q170-91 170-79V-10Z", CREAM,
                   solid(path("M0-40" + "q9 10 18 0" * 10 + "V0H0Z"), PINK, 1.5))
            + pane("M31-51L43-81H69V-51Z", rider(55, -62, 2)) + pane("M83-44V-76H157V-44Z", lollies) + awning
            + fittings(6, 170, 29))


def racing_car():
    return (tube("M160-46l4-14", SLATE, 3) + solid(path("M148-62L174-68V-60L150-57Z"), ORANGE, 2)
            + solid(box(118, -66, 12, 26, 5), SLATE, 2) + at(106, -62, rider(0, 0, 3), size=1.3)
            + pane("M66-44L84-68L89-66L84-44Z")
            + body("M6-10Q2-28 22-35Q50-46 80-46Q104-38 128-48H160Q172-46 171-30V-10Z", ORANGE,
                   stroke("M10-27Q60-38 176-33", WHITE, 5))
            + solid(oval(95, -27, 11), WHITE, 1.5)
            + flat(path("M95-35l2.5 5.5l6 .5l-4.5 4l1.5 6l-5.5-3l-5.5 3l1.5-6l-4.5-4l6-.5Z"), RED)
            + fittings(7, 171, 27))


def pickup():
    pumpkins = "".join(tube(f"M{x}-68v-4", LEAF, 1) + solid(oval(x, -55, 14, 13), ORANGE, 2)
                       + stroke(f"M{x - 3}-67q-8 12 0 24M{x + 3}-67q8 12 0 24", tone(ORANGE, -.3), 1.5)
                       for x in (112, 137))
    return (pumpkins + body("M6-10V-36Q6-46 20-47L38-48L50-75Q52-80 58-80H88Q95-80 95-73V-47H155V-10Z", WATER)
            + pane("M46-49L57-73H87V-49Z", rider(72, -59, 4)) + door(56, 92, -44, WATER)
            + solid(box(95, -50, 62, 7, 3), tone(WATER, .3), 2) + shine("M16-41h18", 3) + fittings(6, 155, 32))


def parcel_lorry():
    parcel = (solid(box(-20, -17, 40, 34, 3), WOOD, 2) + flat(box(-4, -16, 8, 14, 0), CREAM)
              + stroke("M-14 10h10M26-9h8M26 0h11M26 9h8", tone(WOOD, -.45), 2))
    return (body("M6-7V-48L16-82Q18-88 26-88H60V-26H150V-7Z", TEAL) + solid(box(58, -124, 93, 98, 7), PAPER)
            + flat(box(60, -46, 89, 9, 0), TEAL) + flat(box(60, -116, 89, 4, 0), TEAL) + at(99, -79, parcel)
            + pane("M15-51L24-80H52V-51Z", rider(38, -62, 5)) + stroke("M44-43h7", tone(TEAL, -.6), 2.5)
            + fittings(6, 150, 32))


def jeep():
    return (solid(box(156, -62, 16, 38, 7), RUBBER)
            + body("M7-12V-42Q7-48 14-48H46L56-80H152Q159-80 159-73V-12Z", LEAF)
            + solid(box(51, -85, 111, 9, 4), CREAM, 2) + pane("M55-50L62-72H96V-50Z", rider(79, -59, 6))
            + pane("M103-50V-72H150V-50Z") + door(60, 100, -45, LEAF) + shine("M16-42h26", 3) + fittings(7, 159, 35))


def holiday_car():
    return (stroke("M84-70v-7M138-70v-7", SLATE, 4) + solid(path("M50-79Q100-91 166-81V-76Q100-71 50-79Z"), SUN, 2)
            + stroke("M70-79.5H156", RED, 2)
            + body("M6-10V-30Q8-42 24-43L44-45L62-66Q65-70 72-70H152Q160-70 163-62L172-40V-10Z", PLUM,
                   stroke("M0-36H176", CREAM, 4))
            + pane("M53-44L68-63H92V-44Z", rider(79, -52, 7)) + pane("M98-44V-63H126V-44Z", rider(112, -50, 8))
            + pane("M132-44V-63H154L162-44Z") + stroke("M95-32V-12M82-28h7M114-28h7", tone(PLUM, -.5), 2)
            + fittings(6, 172, 30))


def bus():
    """It faces right, unlike the cars. The leaf and the plug say that it runs without smoke."""
    windows = "".join(pane(f"M{x}-68v-40h38v40Z", at(x + 18, -84, rider(0, 0, seat + 1, facing=1), size=1.3))
                      for seat, x in enumerate((16, 60, 104, 188)))
    emblem = (stroke("M104-38q10 12 22 0h6", WHITE, 3) + solid(path("M106-36Q84-32 88-56Q110-58 106-36Z"), GRASS, 1.5)
              + flat(path("M144-46h-5a8 8 0 0 0 0 16h5Z"), WHITE) + stroke("M144-42h6M144-34h6", WHITE, 2.5))
    return (solid(box(70, -129, 110, 14, 6), STEEL, 2)
            + body("M6-13V-106Q6-120 22-120H252Q272-120 276-100L284-60V-13Z", LEAF,
                   flat(box(0, -122, 290, 60, 0), CREAM), flat(box(0, -63, 290, 6, 0), SUN))
            + windows + at(-14, 0, emblem)
            + pane("M231-68v-40h26q8 0 10 10l6 30Z", at(248, -84, rider(0, 0, 0, facing=1), size=1.3))
            + pane("M148-18v-90h34v90Z") + stroke("M165-18v-90M148-44h34", SLATE, 2)
            + at(290, -3, fittings(6, 284, 36), size=(-1, 1)))


class Vehicle(typing.NamedTuple):
    draw: typing.Callable
    size: tuple
    axles: tuple  # where the game puts the tyres
    tyre_radius: int
    hub: str
    spokes: int


CARS = (
    Vehicle(bubble_car, (160, 88), ((37.59, 10.56), (120.93, 10.07)), 16, CREAM, 4),
    Vehicle(taxi, (168, 88), ((33.2, 8.02), (132.42, 8.02)), 15, STEEL, 5),
    Vehicle(ice_cream_van, (176, 118), ((34.2, 10.49), (140.39, 10)), 16, PINK, 5),
    Vehicle(racing_car, (178, 88), ((54.23, 10.8), (135.13, 11.28)), 17, SUN, 6),
    Vehicle(pickup, (162, 88), ((36.52, 11.07), (123.42, 9.61)), 17, PAPER, 5),
    Vehicle(parcel_lorry, (156, 128), ((34.43, 6.33), (115.34, 7.38)), 17, ORANGE, 6),
    Vehicle(jeep, (176, 88), ((34.61, 12.02), (136.91, 14.05)), 19, CREAM, 6),
    Vehicle(holiday_car, (178, 88), ((39.17, 11.78), (139.52, 11.78)), 16, STEEL, 3),
)
BUS = Vehicle(bus, (290, 132), ((59.59, 17.16), (221.39, 20.64)), 22, PAPER, 6)


def pictures(vehicle, name, tyre_name, underneath=""):
    width, radius = vehicle.size[0], vehicle.tyre_radius
    arches = "".join(flat(oval(x, -y, radius + 3.5), tone(RUBBER, -.4)) for x, y in vehicle.axles)
    yield sprite(name, vehicle.size, shadow(width / 2, -5, width / 2 - 4, 5), underneath, vehicle.draw(),
                 inside(box(0, -60, width, 51, 0), arches), anchor=(0, 0))
    yield sprite(tyre_name, (2 * radius + 2, 2 * radius + 2), wheel(radius, vehicle.hub, vehicle.spokes))


def exhaust(phase):
    """Puffs that leave the pipe, swell and thin out. The picture's left half is hidden behind the car."""
    puffs = ""
    for age in ((puff + phase) / 4 for puff in reversed(range(4))):
        colour = tone(FUMES, age * .4 - .22)
        lobes = "".join(flat(oval(math.cos(a) * 10, math.sin(a) * 8, 9), tone(colour, -.12 * math.sin(a)))
                        for a in (lobe * math.tau / 6 + age * 2 for lobe in range(6)))
        puffs += faint(min(1, 4 * (1 - age)), at(2 + age * 74, 20 - age * age * 36, lobes,
                                                   flat(oval(-2, -2, 10), tone(colour, .12)), size=.35 + age * 1.15))
    return puffs


def assets():
    for number, car in enumerate(CARS, 1):
        tailpipe = solid(box(car.size[0] - 24, -12, 22, 7, 2), SLATE, 1.5)
        yield from pictures(car, f"aripollution_Car{number}.png", f"aripollution_car{number}Tire.png", tailpipe)
    yield from pictures(BUS, "aripollution_Bus.png", "aripollution_bustire.png")
    for frame in range(SMOKE_FRAMES):
        yield sprite(f"aripollution_carsmok{frame + 1}.png", (212, 88), exhaust(frame / SMOKE_FRAMES))
