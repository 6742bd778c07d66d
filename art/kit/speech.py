"""The voice that tells the child what to do."""
import dataclasses
import math

import numpy as np
from scipy import signal

from .audio import RATE, VOICE, count, duration, encode, faded, gain, levelled, output_of

NEVER = math.inf
VOICE_RATE = 32000
SPARE = .1  # seconds between a line's end and the moment when the game cuts it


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
    raw = output_of("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-otype", "raw", given=words.encode())
    return faded(_trimmed(signal.resample_poly(np.frombuffer(raw, np.int16) / 32768, RATE, VOICE_RATE)), rise=.01)


def _trimmed(samples):
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * gain(-38))
    return samples[max(0, audible[0] - count(.03)):audible[-1] + count(.04)]
