"""Turns samples into the game's sound files. Samples are numpy arrays from -1 to 1, with time along the last axis."""
import dataclasses
import subprocess
import typing
import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100
CEILING = .8  # leaves the encoder room to overshoot

# Loudness in LUFS. The voice leads; what goes on and on stays furthest behind it.
VOICE, CHEER, ACTION, WORK, BACKGROUND = -17, -21, -24, -27, -30


@dataclasses.dataclass(frozen=True)
class Sound:
    """`make(chance)` gives the samples. Its random numbers are seeded by the name, so every build sounds the same."""
    name: str
    make: typing.Callable
    loudness: float
    loops: bool = False

    def write(self, file):
        samples = self.make(np.random.default_rng(zlib.crc32(self.name.encode())))
        encode(levelled(from_calmest(samples) if self.loops else faded(samples), self.loudness), file)


def count(seconds): return round(seconds * RATE)
def times(seconds): return np.arange(count(seconds)) / RATE
def duration(samples): return samples.shape[-1] / RATE
def gain(decibels): return 10 ** (decibels / 20)


def output_of(*command, given=None):
    result = subprocess.run(command, input=given, capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


def encode(samples, file):
    """LAME notes its padding in the file's header, so that a loop decodes to exactly its own length."""
    form = ("-m", "m", "-b", "96") if samples.ndim == 1 else ("-m", "j", "-b", "160")
    output_of("lame", "-r", "-s", str(RATE / 1000), "--resample", str(RATE / 1000), *form, "-", file,
              given=(samples.T * 32767).round().astype("<i2").tobytes())


def faded(samples, rise=.003, fall=.03):
    """The same, rising from silence and falling back to it over so many seconds."""
    time = times(duration(samples))
    return samples * np.sin(np.pi / 2 * np.minimum(1, np.minimum(time / rise, time[::-1] / fall))) ** 2


def from_calmest(loop):
    """The same loop, begun at the stillest point of its first moments, so that it starts without a click."""
    unrest = ndimage.uniform_filter1d(_peaks(loop), 8, mode="wrap")
    return np.roll(loop, -unrest[:count(.05)].argmin(), axis=-1)


def loudness(samples):
    """Close to LUFS: the power that the ear hears, in the stretches of 0.4 s that are not pauses."""
    rumble = signal.butter(2, 50, "highpass", fs=RATE)
    treble = signal.butter(1, 1700, "highpass", fs=RATE)
    heard = signal.lfilter(*rumble, samples)
    power = np.atleast_2d((heard + .58 * signal.lfilter(*treble, heard)) ** 2).mean(axis=0)
    stretches = ndimage.uniform_filter1d(power, count(.4), mode="constant")
    return 10 * np.log10(stretches[stretches > stretches.mean() / 10].mean()) - .691


def levelled(samples, target):
    """At the target loudness, with its peaks eased under the ceiling. Easing costs loudness, so it takes rounds."""
    for _ in range(3):
        samples = _limited(samples * gain(target - loudness(samples)))
    return samples


def _peaks(samples):
    return np.abs(np.atleast_2d(samples)).max(axis=0)


def _limited(samples):
    window = count(.012) | 1
    room = ndimage.minimum_filter1d(CEILING / np.maximum(_peaks(samples), CEILING), window, mode="wrap")
    return samples * ndimage.uniform_filter1d(room, window, mode="wrap")


def arranged(seconds, events):
    """Adds up (start, samples) pairs. What runs past the end comes round to the start, as a loop needs."""
    events = list(events)
    track = np.zeros(events[0][1].shape[:-1] + (count(seconds),))
    for start, samples in events:
        np.add.at(track.T, (count(start) + np.arange(samples.shape[-1])) % count(seconds), samples.T)
    return track
