"""The pellet plant's effects."""
from kit import synth
from kit.audio import ACTION, BACKGROUND, WORK, Sound, arranged, faded


def blower(chance):
    whirl = synth.noise(chance, 3, 500, 1500) * synth.pulses(3, 6, .5)
    return synth.blend((1, synth.motor(chance, 3, 147, throbs=36, depth=.25)), (.9, whirl))


def match(chance):
    """The scratch, then the flare."""
    scratch = synth.rubbing(chance, .16, 1, 1600, 5000, roughness=.6)
    flare = faded(synth.puff(chance, .65, 300, 2600), rise=.06)
    return arranged(.8, [(0, faded(scratch)), (.13, 2 * flare)])


def fire(chance):
    flames = synth.noise(chance, 4, 110, 520) * synth.flutter(chance, 4, 5, .3)
    return synth.blend((1, flames), (.55, synth.rattle(chance, 4, 20, 900, 3000, ringing=.014)))


def trickle(chance):
    return synth.poured(synth.blend((1, synth.rattle(chance, 8.05, 130, 850, 2300, ringing=.02)),
                                    (.4, synth.noise(chance, 8.05, 600, 3200))))


def assets():
    yield Sound("machine_2.mp3", blower, BACKGROUND, loops=True)
    yield Sound("machis.mp3", match, ACTION)
    yield Sound("sc6_fire_amb1.mp3", fire, BACKGROUND, loops=True)
    yield Sound("Pellet_Falling.mp3", trickle, WORK)
