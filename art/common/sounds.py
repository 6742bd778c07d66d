"""The effects that several levels share."""
import numpy as np

from kit import music, synth
from kit.audio import ACTION, BACKGROUND, CHEER, WORK, Sound, arranged, count, faded
from kit.music import CYMBAL, KICK, Part


def tap(_chance):
    return synth.blip(.09, 560, 800, 860)


def button(chance):
    return arranged(.17, [(0, synth.click(chance, .05, 620)), (.07, .7 * synth.click(chance, .09, 880))])


def sparkle(_chance):
    notes = "C6 E6 G6 C7 E7".split()
    return arranged(.95, ((.06 * i, .88 ** i * synth.bell(.7, music.hertz_of(note))) for i, note in enumerate(notes)))


def fanfare(_chance):
    call = "E4+G4:.5 G4+C5:.5 C5+E5:.5 E5+G5:.5 C5+F5:.5 F5+A5:.5 D5+B5 | E5+G5+C6:3 -"
    parts = [Part(music.TRUMPET, call, force=76),
             Part(music.MARIMBA, call),
             Part(music.GLOCKENSPIEL, "-:4 | C5:.25 E5:.25 G5:.25 C6:.25 G5:.25 C6:.25 E6:2.5"),
             Part(music.BASS, "C3:2 F2 G2 | C3:3 -"),
             Part(music.DRUMS, f"{KICK}:2 {KICK} {KICK} | {KICK}+{CYMBAL}:4", force=62)]
    return faded(music.played(parts, tempo=220).mean(axis=0)[:count(2.6)], fall=.7)


def dropping_in(chance):
    """A soft thud, and the rustle of what settles."""
    return synth.blend((1, synth.blip(.35, 250, 120, 100, 90)), (.6, synth.knock(.35, 290)),
                       (.5, synth.struck(synth.rattle(chance, .35, 120, 500, 2200))))


def whisking_up(chance):
    rise = synth.tone(synth.sweep(.24, 260, 340, 560, 980), (1, .3, .1))
    return synth.blend((1, rise), (.35, synth.noise(chance, .24, 700, 2600))) * synth.pulses(.24, 1)


def ratchet(chance):
    """Two teeth. Played again every 0.16 s, it clicks evenly."""
    return arranged(.14, [(0, synth.click(chance, .05, 1150)), (.08, .7 * synth.click(chance, .05, 950))])


def pattering(chance):
    """Serves both for a brush's dabs, looped, and for a handful of pellets landing."""
    return synth.blend((1, synth.rubbing(chance, .48, 2, 700, 2800, .3)),
                       (.7, synth.rattle(chance, .48, 40, 600, 1400) * synth.pulses(.48, 2)))


def conveyor(chance):
    """The game loops it, or starts it again after 2, 8 or 10 s, so it takes a short breath every 2 s."""
    rollers = synth.beating(2, 8, lambda index: synth.click(chance, .08, 520 if index % 2 else 390))
    running = synth.blend((1, synth.motor(chance, 2, 98, throbs=8)), (.55, rollers),
                          (.2, synth.rattle(chance, 2, 30, 700, 1500)))
    return np.tile(faded(running, rise=.004, fall=.02), 5)


def shredder(chance):
    """The game starts it again every 2.03 s."""
    bites = synth.rattle(chance, 2.02, 170, 350, 2000) * synth.pulses(2.02, 10, .85)
    return synth.blend((.8, synth.motor(chance, 2.02, 82, throbs=10)), (1, bites))


def tumbling_drum(chance):
    tumble = synth.rattle(chance, 3, 110, 400, 1600) * synth.pulses(3, 4, .8)
    return synth.blend((.7, synth.motor(chance, 3, 73, throbs=4)), (.8, synth.noise(chance, 3, 250, 1300)),
                       (.7, tumble))


def sand(chance):
    hiss = synth.noise(chance, 9.9, 1100, 4800) * synth.flutter(chance, 9.9, 9, .15)
    return synth.poured(synth.blend((1, hiss), (.7, synth.rattle(chance, 9.9, 320, 1200, 3400, ringing=.01)),
                                    (.35, synth.noise(chance, 9.9, 200, 700))))


def stones(chance):
    return synth.poured(synth.blend((1, synth.rattle(chance, 3.05, 75, 600, 2200, ringing=.04)),
                                    (.6, synth.rattle(chance, 3.05, 26, 170, 420, ringing=.08)),
                                    (.25, synth.noise(chance, 3.05, 400, 2800))))


def assets():
    yield Sound("tap.mp3", tap, WORK)
    yield Sound("button_pressed.mp3", button, WORK)
    yield Sound("object_tap_sparkle.mp3", sparkle, ACTION)
    yield Sound("test2.mp3", fanfare, CHEER)
    yield Sound("putdust.mp3", dropping_in, ACTION)
    yield Sound("effect_slurp.mp3", whisking_up, ACTION)
    yield Sound("step5_rotate.mp3", ratchet, BACKGROUND)
    yield Sound("effect_piece_flip.mp3", pattering, WORK, loops=True)
    yield Sound("machine_4.mp3", conveyor, BACKGROUND, loops=True)
    yield Sound("sc2_obkladek_01.mp3", shredder, WORK)
    yield Sound("dustremove.mp3", tumbling_drum, WORK, loops=True)
    yield Sound("sand_pouring.mp3", sand, WORK)
    yield Sound("Stone_Pouring.mp3", stones, ACTION)
