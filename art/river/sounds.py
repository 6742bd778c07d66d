"""The truck that dumps its load, and the water that runs through the filter."""
from kit import synth
from kit.audio import ACTION, BACKGROUND, Sound, faded


def truck(chance):
    """A diesel that gathers speed and dies away."""
    firing = synth.sweep(1.97, 17, 25, 30, 26, 22)
    engine = synth.blend((1, synth.tone(3 * firing, [number ** -.6 for number in range(1, 15)])),
                         (.7, synth.noise(chance, 1.97, 120, 1000)))
    return faded(engine * (1 + .6 * synth.tone(firing)), rise=.2, fall=.7)


def tipping(chance):
    whine = synth.tone(synth.sweep(.97, 210, 300, 330), (1, .6, .4, .2))
    return synth.poured(synth.blend((.5, whine), (1, synth.rattle(chance, .97, 36, 220, 1100, ringing=.11))))


def running_water(chance):
    """The game starts it again every 10 s."""
    return synth.liquid(chance, 10, 130, 380, 2400)


def assets():
    yield Sound("truck.mp3", truck, ACTION)
    yield Sound("TractorTrailer .mp3", tipping, ACTION)
    yield Sound("water_rever.mp3", running_water, BACKGROUND)
