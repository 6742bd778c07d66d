"""The stuff that effects are made of: noises, tones, knocks, and the pours, rubs and motors built from them.

Whatever lasts a given number of seconds joins up with its own start, so any of it can be looped.
"""
import numpy as np

from .audio import RATE, arranged, count, duration, faded, times


def blend(*layers):
    """Adds up (weight, samples) pairs of one length, each brought to the same power first."""
    return sum(weight * samples / samples.std() for weight, samples in layers)


def band(samples, low, high):
    """Only what lies between two frequencies, with soft flanks."""
    hertz = np.fft.rfftfreq(len(samples), 1 / RATE)
    passed = hertz ** 3 / np.sqrt((hertz ** 6 + float(low) ** 6) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(samples) * passed, len(samples))


def noise(chance, seconds, low, high):
    samples = band(chance.standard_normal(count(seconds)), low, high)
    return samples / samples.std()


def flutter(chance, seconds, hertz, depth):
    """A level that wanders around 1, about so many times a second."""
    return np.exp(depth * noise(chance, seconds, hertz / 3, hertz))


def pulses(seconds, number, depth=1., sharpness=1.):
    """A level that swells to 1 so many times, from `depth` below it."""
    return 1 - depth + depth * np.abs(np.sin(np.pi * number * times(seconds) / seconds)) ** (2 * sharpness)


def sweep(seconds, *values):
    """Moves through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def tone(hertz, overtones=(1,)):
    """Follows a pitch given for each sample, tuned a hair so that it ends on a whole wave."""
    waves = np.cumsum(hertz) / RATE
    phase = 2 * np.pi * waves * round(waves[-1]) / waves[-1]
    return sum(weight * np.sin(number * phase) for number, weight in enumerate(overtones, 1))


def struck(samples):
    """The same, starting at once and dying away."""
    seconds = duration(samples)
    return faded(samples * np.exp(-5 * times(seconds) / seconds), rise=.0015, fall=seconds / 4)


def ring(seconds, hertz, modes):
    """Something hit: its (frequency ratio, weight) modes sound together, and the high ones die first."""
    time = times(seconds)
    return struck(sum(weight * np.sin(2 * np.pi * hertz * ratio * time) * np.exp((1 - ratio) * 1.5 * time / seconds)
                      for ratio, weight in modes))


def bell(seconds, hertz): return ring(seconds, hertz, ((1, 1), (2, .25), (3, .08), (4.2, .05)))
def knock(seconds, hertz): return ring(seconds, hertz, ((1, 1), (1.58, .6), (2.31, .45), (3.4, .25)))
def blip(seconds, *hertz): return struck(tone(sweep(seconds, *hertz), (1, .12)))
def puff(chance, seconds, low, high): return struck(noise(chance, seconds, low, high))


def click(chance, seconds, hertz):
    return blend((1, knock(seconds, hertz)), (.6, puff(chance, seconds, hertz, 3 * hertz)))


def bubble(hertz):
    """A bubble rings for a few dozen waves, and rises in pitch as it nears the surface."""
    return blip(38 / hertz, hertz, 1.6 * hertz)


def scattered(chance, seconds, per_second, low, high, grain):
    """Many of `grain(hertz)` at random times, pitches and strengths."""
    return arranged(seconds, ((chance.uniform(0, seconds),
                               grain(low * (high / low) ** chance.random()) * chance.uniform(.35, 1) ** 2)
                              for _ in range(round(seconds * per_second))))


def beating(seconds, number, stroke):
    """`stroke(index)`, so many times at even intervals."""
    return arranged(seconds, ((seconds * index / number, stroke(index)) for index in range(number)))


def rattle(chance, seconds, per_second, low, high, ringing=.03):
    """Hard little things hitting each other."""
    return scattered(chance, seconds, per_second, low, high, lambda hertz: click(chance, ringing, hertz))


def liquid(chance, seconds, per_second, low, high, splash=.35):
    """Running liquid: bubbles over a hiss. The thicker it is, the fewer and lower they are."""
    return blend((1, scattered(chance, seconds, per_second, low, high, bubble)),
                 (splash, noise(chance, seconds, 2 * low, 1.6 * high) * flutter(chance, seconds, 18, .3)))


def poured(samples):
    """The same, swelling as a bucket tips and trailing off as it empties."""
    return faded(samples, rise=.15, fall=min(.9, duration(samples) / 4))


def rubbing(chance, seconds, strokes, low, high, roughness):
    """To and fro, the way back a little duller."""
    def stroke(index):
        length, pitch = 1.15 * seconds / strokes, .75 if index % 2 else 1
        grain = flutter(chance, length, 140, roughness)
        return noise(chance, length, low * pitch, high * pitch) * grain * pulses(length, 1)
    return beating(seconds, strokes, stroke)


def motor(chance, seconds, hertz, throbs, depth=.35):
    """A hum with enough overtones for a small loudspeaker, and the air that it stirs."""
    hum = tone(hertz * flutter(chance, seconds, 5, .006), [number ** -.8 for number in range(1, 13)])
    return blend((1, hum), (.4, noise(chance, seconds, 2 * hertz, 12 * hertz))) * pulses(seconds, throbs, depth)
