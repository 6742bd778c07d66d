"""The road's effects."""
from kit import synth
from kit.audio import ACTION, BACKGROUND, Sound, faded


def tar(chance):
    return synth.poured(synth.liquid(chance, .97, 22, 160, 420, splash=.2))


def spray(chance):
    """Short and soft, because one squirt follows another while the can moves."""
    return faded(synth.noise(chance, .28, 2400, 6500), rise=.025, fall=.2)


def assets():
    yield Sound("add_water.mp3", tar, ACTION)
    yield Sound("sc3_spray1.mp3", spray, BACKGROUND - 3)
