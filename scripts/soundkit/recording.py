"""What a recipe declares about its recording, and the mastering that brings all of them to matching levels."""

import dataclasses
import itertools
import math
import random
import typing

from .sound import RAW, Sound, count, pack, run, unpack

# Decibels below full scale, as heard: after the sound table's volume. The effects' ceiling leaves room for
# the music under them.
EFFECT_LEVEL = -17
LOOP_LEVEL = -24
MUSIC_LEVEL = -23
EFFECT_PEAK = -4.5
FILE_PEAK = -2

RECORDINGS = {}


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def amplitude(level):
    return 10 ** (level / 20)


def loudness(channels, seconds):
    """The RMS of the loudest stretch of this length, weighted as a loudness meter does: without the deepest
    bass, which hardly counts, and with the treble raised. Bass above that counts in full, as a desktop's
    speakers play it."""
    weighted = [c.filtered(38, 0.5, high=1).filtered(1700, 0.707, low=1, band=1.8, high=1.6) for c in channels]
    powers = (sum(x * x for x in frame) / len(frame) for frame in zip(*(c.samples for c in weighted)))
    energy = [0.0, *itertools.accumulate(powers)]
    window = count(seconds)
    loudest = max((b - a for a, b in zip(energy, energy[window:])), default=energy[-1])
    return math.sqrt(loudest / window)


def trimmed(sound):
    """Without the silence around it, so that it answers a touch at once."""
    floor = sound.peak * amplitude(-44)
    audible = [i for i, x in enumerate(sound.samples) if abs(x) > floor]
    body = Sound(sound.samples[max(0, audible[0] - 16) : audible[-1]])
    return body.fade(0.0003, min(0.05, body.seconds / 5))


def seam(sound, start):
    """The kink where a loop's end meets its start, as a multiple of the sharpest kink within 20 ms of it."""
    reach = count(0.02)
    around = sound.samples[-reach:] + sound.samples[start : start + reach]
    kinks = [abs(a - 2 * b + c) for a, b, c in zip(around, around[1:], around[2:])]
    # A kink below -54 dB is the encoder's own noise and cannot be heard.
    return max(kinks[reach - 2 : reach]) / max(*kinks[: reach - 2], *kinks[reach:], 0.002)


@dataclasses.dataclass
class Recording:
    """One Ogg file. `volume` and `offset` repeat the sound table's, so that the mastering can allow for them."""

    recipe: typing.Callable
    level: float
    volume: float
    offset: float
    loops: bool

    @property
    def symbol(self):
        return self.recipe.__name__.title().replace("_", "") + "Sound"

    @property
    def window(self):
        return 1.0 if self.loops else 0.15

    def render(self, path):
        random.seed(self.symbol)
        made = self.recipe()
        channels = made if isinstance(made, list) else [made]
        if not self.loops:
            channels = [trimmed(c.highpass(30)) for c in channels]
        channels = [self._with_lead_in(c) for c in self._levelled(channels)]
        run("sox", "-R", *RAW, "-c", len(channels), "-", "-C", 3, "--comment", "", path, data=pack(channels))

    def _levelled(self, channels):
        ceiling = min(amplitude(FILE_PEAK), amplitude(EFFECT_PEAK) / self.volume)
        wanted = amplitude(self.level) / self.volume / loudness(channels, self.window)
        # Peaks are rounded off by at most 6 dB. A sound that needs more stays quieter and keeps its snap.
        gain = min(wanted, 2 * ceiling / max(c.peak for c in channels))
        knee = ceiling / 2

        def limited(x):
            return x if abs(x) <= knee else math.copysign(knee + knee * math.tanh(abs(x) / knee - 1), x)

        return [Sound(limited(x * gain) for x in c.samples) for c in channels]

    def _with_lead_in(self, sound):
        """Fills the stretch that the game skips. A loop's own ending there lets the encoder see the join."""
        if self.loops:
            return Sound(sound.samples[len(sound) - count(self.offset) :] + sound.samples)
        return sound.at(self.offset)

    def inspect(self, path):
        """Measures the encoded file as the game will play it. Returns a line of figures and a list of faults."""
        channels = unpack(run("sox", path, *RAW, "-"), int(run("sox", "--info", "-c", path)))
        level = decibels(loudness(channels, self.window) * self.volume)
        file_peak = max(c.peak for c in channels)
        peak = decibels(file_peak * self.volume)
        line = f"{self.symbol:20} {channels[0].seconds:6.2f} s  level {level:6.1f} dB  peak {peak:6.1f} dB"
        faults = []
        if peak > -2 or file_peak > 0.99:
            faults.append("too close to clipping")
        if not -7 < level - self.level < 1.5:
            faults.append(f"far from its level of {self.level} dB")
        if self.loops:
            kink = max(seam(c, count(self.offset)) for c in channels)
            line += f"  seam {kink:.2f}"
            if kink > 1.5:
                faults.append("clicks where it repeats")
        return line, faults


def _register(level, volume, offset, loops):
    def add(recipe):
        recording = Recording(recipe, level, volume, offset, loops)
        RECORDINGS[recording.symbol] = recording
        return recipe

    return add


def effect(volume=1.0, trim=0, offset=0.0):
    """Marks a recipe as a one-shot effect, heard `trim` decibels above the usual level."""
    return _register(EFFECT_LEVEL + trim, volume, offset, loops=False)


def loop(volume=1.0, trim=0, offset=0.0):
    """Marks a recipe that returns exactly one turn of a loop."""
    return _register(LOOP_LEVEL + trim, volume, offset, loops=True)


def music(offset):
    """Marks a recipe that returns the left and right channels of one turn of a tune."""
    return _register(MUSIC_LEVEL, 1.0, offset, loops=True)
