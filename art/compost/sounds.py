"""The compost converter's effects."""
from kit import synth
from kit.audio import ACTION, Sound, faded


def mixer(chance):
    churn = synth.liquid(chance, 3.55, 40, 170, 600) * synth.pulses(3.55, 12, .8)
    paddles = synth.beating(3.55, 12, lambda index: synth.knock(.14, 260 if index % 2 else 200))
    running = synth.blend((1, synth.motor(chance, 3.55, 110, throbs=12, depth=.5)), (.8, churn), (.5, paddles))
    return faded(running, rise=.25, fall=.5)


def water(chance):
    """The game plays it three times over, a second each."""
    return synth.liquid(chance, 1, 150, 300, 1900, splash=.5)


def assets():
    yield Sound("mixer.mp3", mixer, ACTION)
    yield Sound("water.mp3", water, ACTION)
