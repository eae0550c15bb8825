"""A stretch of mono audio, and the ways a recipe can shape it.

Times are seconds and frequencies hertz. Wherever a parameter is called a curve it may be a number, a list of
values spread evenly over the sound, a {time: value} dictionary, or a function of time.
"""

import array
import bisect
import itertools
import math
import subprocess

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]


def count(seconds):
    return round(seconds * RATE)


def curve(shape, seconds):
    """Any kind of curve as a function of time."""
    if callable(shape):
        return shape
    if isinstance(shape, (int, float)):
        return lambda t: shape
    if isinstance(shape, list):
        shape = {seconds * i / (len(shape) - 1): value for i, value in enumerate(shape)}
    times, values = zip(*sorted(shape.items()))

    def at(t):
        i = bisect.bisect_right(times, t)
        if i == 0:
            return values[0]
        if i == len(times):
            return values[-1]
        return values[i - 1] + (values[i] - values[i - 1]) * (t - times[i - 1]) / (times[i] - times[i - 1])

    return at


def trace(shape, length):
    """The value of a curve at each of `length` samples."""
    if isinstance(shape, (int, float)):
        return [shape] * length
    at = curve(shape, length / RATE)
    return [at(i / RATE) for i in range(length)]


def run(*command, data=None):
    """Runs a program and returns what it wrote. Its complaints are shown only if it fails."""
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {(result.stderr or result.stdout).decode()}")
    return result.stdout


def unpack(data, channels):
    samples = array.array("f", data)
    return [Sound(samples[channel::channels]) for channel in range(channels)]


def pack(channels):
    return array.array("f", itertools.chain.from_iterable(zip(*(c.samples for c in channels)))).tobytes()


class Sound:
    """Samples that never change. `a + b` mixes, `a * 0.5` scales.

    Sources and filters give a peak of 1, so the factors in a recipe are the balance of its layers.
    """

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return mix([(0, self), (0, other)])

    def __mul__(self, gain):
        return Sound(x * gain for x in self.samples)

    @property
    def seconds(self):
        return len(self) / RATE

    @property
    def peak(self):
        return max(map(abs, self.samples))

    def normal(self):
        return self * (1 / self.peak)

    def at(self, seconds):
        return mix([(seconds, self)])

    def repeat(self, *times):
        return mix((time, self) for time in times)

    def shape(self, volume):
        return Sound(x * gain for x, gain in zip(self.samples, trace(volume, len(self))))

    def fade(self, attack=0.004, release=0.02):
        end = self.seconds
        return self.shape(lambda t: min(1, t / attack, (end - t) / release))

    def decay(self, attack=0.001):
        """Struck: dies away by 50 dB over its length."""
        rate = 5.75 / self.seconds
        return self.shape(lambda t: math.exp(-rate * t)).fade(attack, self.seconds / 10)

    def swell(self, summit=0.5):
        """Grows out of nothing and goes back; `summit` is a share of the length."""
        top, end = summit * self.seconds, self.seconds
        return self.shape(lambda t: math.sin(math.pi / 2 * min(t / top, (end - t) / (end - top))) ** 3)

    def tremolo(self, rate, depth=0.5):
        phases = itertools.accumulate(2 * math.pi * hertz / RATE for hertz in trace(rate, len(self)))
        return Sound(x * (1 - depth * (1 - math.cos(phase)) / 2) for x, phase in zip(self.samples, phases))

    def drive(self, amount):
        gain = amount / self.peak
        return Sound(math.tanh(x * gain) for x in self.samples).normal()

    def lowpass(self, frequency, q=0.707):
        return self.filtered(frequency, q, low=1).normal()

    def bandpass(self, frequency, q=2):
        return self.filtered(frequency, q, band=1).normal()

    def highpass(self, frequency, q=0.707):
        return self.filtered(frequency, q, high=1).normal()

    def filtered(self, frequency, q, low=0, band=0, high=0):
        """A state-variable filter, which stays stable however fast its frequency moves. Keeps the level."""
        out, first, second = [], 0.0, 0.0
        for x, hertz in zip(self.samples, trace(frequency, len(self))):
            g = math.tan(math.pi * hertz / RATE)
            highs = (x - (1 / q + g) * first - second) / (1 + g / q + g * g)
            mids = g * highs + first
            lows = g * mids + second
            first, second = g * highs + mids, g * mids + lows
            out.append(low * lows + band * mids + high * highs)
        return Sound(out)

    def body(self, *frequencies, q=12):
        """Heard through an object that resonates at these frequencies."""
        padded = Sound(self.samples + [0.0] * count(2 * q / min(frequencies)))
        return mix((0, padded.bandpass(hertz, q) * 0.8**i) for i, hertz in enumerate(frequencies)).normal()

    def echo(self, delay, feedback=0.4, times=3):
        return mix((delay * i, self * feedback**i) for i in range(times + 1))

    def room(self, size=30, wet=-6):
        """Reverberation: a size of 20 is a cupboard, 90 a tomb; `wet` is in decibels."""
        effects = ["pad", 0, size / 35, "reverb", "--wet-only", size, 50, size, 0, 8]
        dry = self.normal() * 0.2
        data = run("sox", "-R", *RAW, "-c", 1, "-", *RAW, "-c", 1, "-", *effects, data=pack([dry]))
        return (dry + unpack(data, 1)[0] * 10 ** (wet / 20)).normal()

    def folded(self, seconds):
        """A loop of this length: whatever rings past the end is laid over the start."""
        length = count(seconds)
        turns = [(0, Sound(self.samples[i : i + length])) for i in range(0, len(self), length)]
        return mix([(0, Sound([0.0] * length)), *turns])

    def blended(self, seconds):
        """A loop out of a steady texture: the surplus at the end crossfades into the start."""
        end, overlap = self.seconds, self.seconds - seconds
        return self.shape(lambda t: math.sin(math.pi / 2 * min(1, t / overlap, (end - t) / overlap))).folded(seconds)


def mix(events):
    """One sound out of (start time, sound) pairs."""
    out = []
    for time, sound in events:
        start = count(time)
        end = start + len(sound)
        out.extend([0.0] * (end - len(out)))
        out[start:end] = [a + b for a, b in zip(out[start:end], sound.samples)]
    return Sound(out)
