"""The classroom's tools, each looped while it is at work."""
from kit import synth
from kit.audio import WORK, Sound


def web_brush(chance):
    return synth.rubbing(chance, 1.2, 4, 1800, 5500, roughness=.35)


def towel(chance):
    squeaks = synth.tone(synth.sweep(1.2, 900, 1400, 950, 1250, 900), (1, .2)) * synth.pulses(1.2, 4, sharpness=5)
    return synth.blend((1, synth.rubbing(chance, 1.2, 4, 500, 2200, roughness=.15)), (.4, squeaks))


def mop(chance):
    slosh = synth.liquid(chance, 1.8, 80, 350, 1500) * synth.pulses(1.8, 4, .9)
    return synth.blend((1, slosh), (.7, synth.rubbing(chance, 1.8, 4, 400, 2400, roughness=.4)))


def vacuum(chance):
    return synth.blend((.7, synth.motor(chance, 2, 196, throbs=2, depth=.1)), (1, synth.noise(chance, 2, 450, 2800)))


def duster(chance):
    return synth.rubbing(chance, 1.4, 4, 350, 1600, roughness=.2)


def chalk(chance):
    touches = synth.beating(1.5, 8, lambda _: synth.click(chance, .025, chance.uniform(900, 1400)))
    return synth.blend((1, synth.rubbing(chance, 1.5, 8, 1500, 3800, roughness=.55)), (.4, touches))


def assets():
    tools = {"tool1": web_brush, "tool2": towel, "tool3": mop, "tool4": vacuum, "sc3_vata_stick": duster,
             "write_snd": chalk}
    for name, tool in tools.items():
        yield Sound(f"{name}.mp3", tool, WORK, loops=True)
