"""Oscillators, noises and the small physical events that effects are built from."""

import itertools
import math
import random

from .sound import RATE, Sound, count, curve, mix, trace


def pitch(name):
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** (int(name[-1]) - 4 + (semitone - 9) / 12)


def vibrato(seconds, frequency, rate, depth):
    """A frequency curve that wobbles by `depth` (a curve too), a share of itself."""
    centre, width = curve(frequency, seconds), curve(depth, seconds)
    return lambda t: centre(t) * (1 + width(t) * math.sin(2 * math.pi * rate * t))


def wander(seconds, rate, low, high):
    """A curve that heads for a new random value `rate` times a second."""
    return curve([random.uniform(low, high) for _ in range(round(seconds * rate) + 2)], seconds)


def _cycles(seconds, frequency):
    """The phase (0 to 1) and the phase step at each sample."""
    steps = [hertz / RATE for hertz in trace(frequency, count(seconds))]
    return zip((phase % 1 for phase in itertools.accumulate(steps)), steps)


def _ramp(phase, step):
    """A sawtooth whose jump is rounded off, so that high notes do not alias."""
    if phase < step:
        return 2 * phase - 1 + (1 - phase / step) ** 2
    if phase > 1 - step:
        return 2 * phase - 1 - (1 - (1 - phase) / step) ** 2
    return 2 * phase - 1


def sine(seconds, frequency):
    return Sound(math.sin(2 * math.pi * phase) for phase, _ in _cycles(seconds, frequency))


def triangle(seconds, frequency):
    return Sound(4 * abs((phase + 0.75) % 1 - 0.5) - 1 for phase, _ in _cycles(seconds, frequency))


def saw(seconds, frequency):
    return Sound(_ramp(phase, step) for phase, step in _cycles(seconds, frequency))


def square(seconds, frequency, duty=0.5):
    cycles = _cycles(seconds, frequency)
    return Sound(_ramp(phase, step) - _ramp((phase + duty) % 1, step) for phase, step in cycles).normal()


def noise(seconds):
    return Sound(random.uniform(-1, 1) for _ in range(count(seconds)))


def crackle(seconds, rate):
    """Random ticks, `rate` a second, most of them faint: leaves, paper, frying."""
    rates = trace(rate, count(seconds))
    return Sound(random.uniform(-1, 1) ** 3 if random.random() < r / RATE else 0.0 for r in rates).normal()


def friction(seconds, rate):
    """Nearly regular ticks, as a surface sticks and slips. Give them a body() to hear a creak or a ratchet."""
    out, at, time = [0.0] * count(seconds), curve(rate, seconds), 0.0
    while count(time) < len(out):
        out[count(time)] = random.uniform(0.6, 1)
        time += random.uniform(0.96, 1.04) / at(time)
    return Sound(out)


def scatter(seconds, rate, make):
    """Calls `make` for sounds at random times and strengths. The first comes at once."""
    events, at, time = [], curve(rate, seconds), 0.0
    while time < seconds:
        events.append((time, make() * random.uniform(0.3, 1)))
        time += random.uniform(0.2, 1.8) / at(time)
    return mix(events).normal()


def sequence(step, notes, make):
    """Calls `make(frequency)` for each note name, one every `step` seconds. A dot is a rest."""
    return mix((i * step, make(pitch(name))) for i, name in enumerate(notes.split()) if name != ".")


def chip(step, notes, duty=0.5, length=None):
    """A line played on the pulse channel of an old console."""
    return sequence(step, notes, lambda f: square(length or step, f, duty).shape([1, 0.6]).fade(0.002, 0.008))


def tick(frequency, seconds=0.02):
    """The instant at which two hard things touch."""
    return noise(seconds).bandpass(frequency, 1.2).decay(0.0003).normal()


def _struck(frequency, seconds, ratios, falloff):
    """An object with these modes of vibration; the higher ones are weaker and die sooner."""
    modes = [(i, frequency * ratio) for i, ratio in enumerate(ratios) if frequency * ratio < 17000]
    return mix((0, sine(seconds / (1 + 0.3 * i), hertz).decay(0.0005) * falloff**i) for i, hertz in modes).normal()


def wood(frequency, seconds=0.1):
    return _struck(frequency, seconds, [1, 1.58, 2.44, 3.9, 5.3], 0.62) + tick(frequency * 3, seconds / 3) * 0.5


def metal(frequency, seconds=0.5):
    ratios = [1, 1.47, 2.09, 2.56, 2.61, 3.42, 4.18, 5.43, 6.79, 8.21]
    return _struck(frequency, seconds, ratios, 0.88) + tick(5000, 0.012) * 0.5


def bell(frequency, seconds=0.6):
    return _struck(frequency, seconds, [1, 2.005, 2.76, 5.4], 0.42)


def thump(frequency, seconds=0.2):
    """A soft, heavy blow. The overdrive adds overtones that a phone's speaker can play."""
    return sine(seconds, lambda t: frequency * (1 + 1.6 * math.exp(-t / 0.02))).decay().drive(2.2)


def whoosh(seconds, frequency, q=2.5, summit=0.5):
    return noise(seconds).bandpass(frequency, q).lowpass(7000).swell(summit).normal()


def bubble(low, high):
    """A bubble's note climbs as it reaches the surface, and a small one is over sooner."""
    frequency = low * (high / low) ** random.random()
    return sine(0.02 + 45 / frequency, [frequency, frequency * 1.8]).decay(0.002)


def splash(seconds, frequency):
    spray = noise(seconds).bandpass([frequency, frequency * 1.8], 0.7).shape(wander(seconds, 70, 0.3, 1))
    drops = scatter(seconds * 0.8, [110, 14], lambda: bubble(frequency / 3, frequency * 1.6))
    return spray.decay(0.012).normal() + drops.shape([0.6, 0.45, 0.15])


def sparkle(seconds, rate=24):
    """Tiny chimes, all from one pentatonic scale so that they never clash."""
    notes = [pitch(name) for name in "C7 D7 E7 G7 A7 C8 D8 E8".split()]
    return scatter(seconds, rate, lambda: bell(random.choice(notes), 0.35)).shape([1, 0.7, 0.2])


def rumble(seconds, cutoff):
    return noise(seconds).lowpass(cutoff).lowpass(cutoff).highpass(40).shape(wander(seconds, 16, 0.45, 1)).normal()
