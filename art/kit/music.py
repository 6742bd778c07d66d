"""Plays written music on the instruments of a General MIDI sound font.

A part is written as bars of four beats between "|". "E5" is a note of one beat, "E5:.5" one of half a beat, "C4+E4"
sounds two together, and "-" is a rest.
"""
import dataclasses
import pathlib
import struct
import tempfile

import numpy as np

from .audio import RATE, output_of

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BEATS_IN_BAR, TICKS_IN_BEAT = 4, 480
RING_OUT = 4  # beats after the last note
GLOCKENSPIEL, MARIMBA, GUITAR, BASS, PLUCKED_STRINGS, TRUMPET, CLARINET, FLUTE = 9, 12, 24, 32, 45, 56, 71, 73
DRUMS = None
KICK, RIM, SHAKER, CYMBAL = "C2", "C#2", "A#4", "C#3"


@dataclasses.dataclass(frozen=True)
class Part:
    instrument: int | None
    bars: str
    force: int = 90  # up to 127
    pan: int = 0  # from -63, left, to 63
    first_bar: int = 0


def key_of(note):
    """The MIDI number of a note such as "C4" or "F#5"."""
    return "C D EF G A B".index(note[0]) + note.count("#") + 12 * (int(note[-1]) + 1)


def hertz_of(note):
    return 440 * 2 ** ((key_of(note) - key_of("A4")) / 12)


def played(parts, tempo):
    """Stereo samples of the parts together, at so many beats a minute, with the ringing after the last note."""
    with tempfile.TemporaryDirectory() as folder:
        score, recording = pathlib.Path(folder, "score.mid"), pathlib.Path(folder, "recording.raw")
        score.write_bytes(_midi_file(parts, tempo))
        output_of("fluidsynth", "-ni", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", recording,
                  SOUND_FONT, score)
        return np.fromfile(recording, np.float32).reshape(-1, 2).T.astype(float)


def _notes(part):
    """Each note's first beat, its length in beats, and its key."""
    for number, bar in enumerate(part.bars.split("|"), part.first_bar):
        beat = 0
        for word in bar.split():
            chord, _, written = word.partition(":")
            beats = float(written or 1)
            if chord != "-":
                yield from ((number * BEATS_IN_BAR + beat, beats, key_of(note)) for note in chord.split("+"))
            beat += beats
        if beat != BEATS_IN_BAR:
            raise ValueError(f'the bar "{bar}" has {beat} beats')


def _messages(part, channel):
    """(beat, MIDI message) pairs. Notes are a little detached, and softer off the beat."""
    program, control, pan, note_on, note_off, drum_channel = 0xC0, 0xB0, 10, 0x90, 0x80, 9
    if part.instrument is DRUMS:
        channel = drum_channel
    else:
        yield 0, bytes((program | channel, part.instrument))
        yield 0, bytes((control | channel, pan, 64 + part.pan))
    for beat, beats, key in _notes(part):
        yield beat, bytes((note_on | channel, key, round(part.force * (.86 if beat % 1 else 1))))
        yield beat + .9 * beats, bytes((note_off | channel, key, 0))


def _midi_file(parts, tempo):
    set_tempo, end_of_track = b"\xff\x51\x03", b"\xff\x2f\x00"
    events = [(0, set_tempo + round(60e6 / tempo).to_bytes(3, "big"))]
    events += [event for channel, part in enumerate(parts) for event in _messages(part, channel)]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT, end_of_track))
    waits = np.diff([round(beat * TICKS_IN_BEAT) for beat, _ in events], prepend=0)
    track = b"".join(_variable_length(wait) + message for wait, (_, message) in zip(waits, events))
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_IN_BEAT, b"MTrk", len(track)) + track


def _variable_length(number, more=0):
    """Seven bits to a byte; the eighth says that more follow."""
    return (_variable_length(number >> 7, 0x80) if number > 0x7f else b"") + bytes((number & 0x7f | more,))
