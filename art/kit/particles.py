"""Particle effects, written as the property lists that the engine reads.

Lengths are design units with y upwards, times are seconds and angles degrees (0 is right, 90 is up). A pair that is
not an (x, y) is a range, from which each particle draws its own value.
"""
import dataclasses
import plistlib

FOR_EVER = -1.0


@dataclasses.dataclass(frozen=True, kw_only=True)
class Particles:
    name: str
    picture: str
    life: tuple
    speed: tuple
    size: tuple  # the width at birth
    colours: tuple  # one is picked, and multiplies the picture
    burst: int = 0  # particles at the start
    rate: float = 0  # particles a second after that
    duration: float = 0  # for how long
    spread: tuple = (0, 0)  # half the width and height of the box in which they are born
    angle: tuple = (0, 360)
    gravity: tuple = (0, 0)
    drag: float = 0  # velocity decays as exp(-drag * t)
    growth: float = 1  # the size at death, over the size at birth
    spin: tuple = (0, 0)
    opacity: float = 1
    fadeIn: float = 0  # fractions of the life
    fadeOut: float = .3

    def write(self, file):
        values = {key: _with_reals(value) for key, value in vars(self).items() if key != "name"}
        file.write_bytes(plistlib.dumps(values | {"burst": self.burst}))


def _with_reals(value):
    if isinstance(value, tuple):
        return [_with_reals(item) for item in value]
    return value if isinstance(value, str) else float(value)
