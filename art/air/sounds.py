"""The watering can."""
from kit import synth
from kit.audio import WORK, Sound


def sprinkling(chance):
    return synth.liquid(chance, 2.5, 260, 1000, 3800, splash=.8)


def assets():
    yield Sound("shower.mp3", sprinkling, WORK, loops=True)
