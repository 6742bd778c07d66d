"""The voice that tells the child what to do."""
import dataclasses
import math

import numpy as np
from scipy import signal

from .audio import RATE, VOICE, count, duration, encode, faded, gain, levelled, output_of

NEVER = math.inf
VOICE_RATE = 30500  # it is made at 32000; played a little deeper, it is understood better
SPARE = .1  # seconds between a line's end and the moment when the game cuts it
PACE = .92  # a little slower than to a grown-up

# Syllables and their stress. Festival's dictionary starts the second one with the "t", which then sounds like "ch".
PRONUNCIATIONS = {"water": "((w ao t) 1) ((er) 0)", "dirty": "((d er t) 1) ((iy) 0)", "motor": "((m ow t) 1) ((er) 0)"}


@dataclasses.dataclass(frozen=True)
class Line:
    name: str
    cut_after: float  # seconds; NEVER for a line that the game lets finish
    words: str
    wait: float = 0  # silence before the words, for a line that starts together with another sound

    def write(self, file):
        samples = np.pad(levelled(spoken(self.words), VOICE), (count(self.wait), 0))
        if (excess := duration(samples) + SPARE - self.cut_after) > 0:
            raise ValueError(f'{self.name} is {excess:.2f} s too long: "{self.words}"')
        encode(samples, file)


def spoken(words):
    raw = output_of("text2wave", "-eval", _voice_setup(), "-otype", "raw", given=words.encode())
    return faded(_trimmed(signal.resample_poly(np.frombuffer(raw, np.int16) / 32768, RATE, VOICE_RATE)), rise=.01)


def _voice_setup():
    entries = "".join(f"""(lex.add.entry '("{word}" nil ({sounds})))""" for word, sounds in PRONUNCIATIONS.items())
    return f"""(begin (voice_cmu_us_slt_arctic_hts) {entries}
                      (set! hts_engine_params (cons '("-r" {PACE}) hts_engine_params)))"""


def _trimmed(samples):
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * gain(-38))
    return samples[max(0, audible[0] - count(.03)):audible[-1] + count(.04)]
