"""The fuel plant's effects."""
from kit import synth
from kit.audio import ACTION, BACKGROUND, Sound


def pump(chance):
    pistons = synth.beating(2.4, 6, lambda index: synth.click(chance, .13, 330 if index % 2 else 220))
    sighs = synth.noise(chance, 2.4, 1400, 3800) * synth.pulses(2.4, 3, sharpness=4)
    return synth.blend((1, synth.motor(chance, 2.4, 131, throbs=6)), (.7, pistons), (.3, sighs))


def boiler(chance):
    return synth.blend((1, synth.motor(chance, 3, 65, throbs=6)), (.8, synth.liquid(chance, 3, 20, 200, 700)))


def filling_bottle(chance):
    """Each glug is higher than the last, as the air in the bottle runs out."""
    glugs = synth.beating(2.95, 18, lambda index: synth.bubble(190 * 1.05 ** index * chance.uniform(.94, 1.06)))
    return synth.poured(synth.blend((1, glugs), (.55, synth.liquid(chance, 2.95, 60, 300, 1100))))


def assets():
    yield Sound("machine_5.mp3", pump, BACKGROUND, loops=True)
    yield Sound("machine_6.mp3", boiler, BACKGROUND, loops=True)
    yield Sound("Oil_Pouring.mp3", filling_bottle, ACTION)
