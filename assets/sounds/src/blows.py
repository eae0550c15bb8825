"""Slapstick: things swung, thrown, hit and broken."""

from soundkit import *


def shards(seconds, low, high):
    return scatter(seconds, [90, 25, 8], lambda: metal(uniform(low, high), uniform(0.06, 0.25))).shape([1, 0.45, 0.1])


def splinters(seconds):
    return scatter(seconds, [70, 12], lambda: wood(uniform(280, 1300), 0.07)).shape([1, 0.5, 0.15])


def squelch(seconds):
    pulp = crackle(seconds, 2600).bandpass([2400, 600], 3).decay(0.005).normal()
    return pulp + scatter(seconds / 2, 45, lambda: bubble(300, 1000)) * 0.35


@effect(trim=1)
def kick():
    """The all-purpose comic blow."""
    layers = thump(95, 0.28) + noise(0.2).bandpass([2200, 500], 0.8).decay() * 1.6 + tick(3200, 0.03)
    return layers.drive(2.5).room(25, -12)


@effect(volume=0.7, trim=1)
def slap():
    """The monk's flat stick comes down on a shoulder."""
    crack = noise(0.16).bandpass(2600, 0.8).decay(0.0003).repeat(0, 0.009)
    return (crack + wood(880, 0.07) * 0.6 + thump(200, 0.07) * 0.4).drive(3).room(50, -8)


@effect(volume=0.7)
def bosu():
    """Something soft and heavy lands."""
    return thump(85, 0.26) * 0.8 + noise(0.26).lowpass([1300, 250]).decay(0.004) * 1.5


@effect()
def bosu2():
    """A ball caught against the chest, or a body on the floor."""
    hollow = mix((0, sine(0.2, f).decay()) for f in (372, 596, 845)).normal()
    return thump(135, 0.18) + tick(900, 0.1) + hollow * 0.45


@effect(volume=0.5, trim=-2)
def push():
    """A thumb on a big, springy button."""
    return sine(0.08, [620, 240]).decay() + tick(2200) * 0.6 + sine(0.07, [420, 800]).decay().at(0.09) * 0.6


@effect(trim=-1)
def push2():
    """A poke that squeaks like a rubber toy."""
    reed = saw(0.22, [620, 1150, 1250, 900]).body(1500, 2900, q=4).fade(0.015, 0.06)
    return thump(190, 0.08) * 0.6 + reed.at(0.01)


@effect(trim=2)
def clash():
    """The big collision: tin, glass and a hubcap rolling away."""
    hit = thump(65, 0.5) + noise(0.8).lowpass([6000, 700]).decay() * 1.3 + metal(187, 0.8) + metal(311, 0.6).at(0.05)
    hubcap = mix((0.5 + 0.6 * (1 - 0.8**i), metal(720, 0.12) * 0.88**i) for i in range(10))
    return (hit.drive(3) + shards(0.7, 1800, 4200).at(0.05) * 0.45 + hubcap * 0.18).room(40, -10)


@effect(volume=0.7, trim=1)
def clash2():
    """Something solid is smashed to bits."""
    burst = (thump(80, 0.3) + noise(0.45).bandpass([2200, 400], 0.6).decay() * 1.8).drive(2.5)
    return burst + splinters(0.6).at(0.04) * 0.7


@effect(volume=1.5, trim=1)
def ware():
    """A watermelon splits."""
    return wood(260, 0.18) + tick(2400, 0.05) + crackle(0.09, 900).body(900, 1900, q=5) * 0.7 + squelch(0.45).at(0.04)


@effect()
def egg_crash():
    """A shell cracks and the inside goes everywhere. Comes five times in a second and a half."""
    return crackle(0.04, 1800).highpass(2500) * 0.8 + thump(210, 0.07) * 0.5 + squelch(0.3).at(0.015)


@effect()
def glass_break():
    pane = noise(0.25).highpass(2800).decay() + metal(1320, 0.3) * 0.8 + thump(180, 0.07) * 0.4
    return (pane + shards(0.9, 2000, 5200).at(0.02)).room(35, -9)


@effect(trim=2)
def bomb():
    blast = noise(1.7).lowpass(lambda t: 220 + 5000 * 0.002**t).decay(0.002).drive(4)
    layers = blast + thump(48, 0.9) * 0.7 + crackle(1.2, [260, 15]).bandpass(1500, 1).decay().at(0.15) * 0.4
    return layers.room(60, -9)


@effect(volume=0.7)
def metal_():
    """The lever snaps off and clatters on the tiles."""
    bounces = [(0, 1), (0.19, 0.6), (0.32, 0.42), (0.41, 0.26), (0.47, 0.15)]
    return mix((time, metal(830 * uniform(0.99, 1.01), 0.7) * gain) for time, gain in bounces).room(45, -9)


@effect(volume=0.7, trim=-2)
def metal2():
    """A tin lid swings on its hinge."""
    return metal(1250, 0.07) * 0.5 + (metal(340, 0.32) + wood(230, 0.1) * 0.6).at(0.05)


@effect()
def buchi():
    """A cord stretches and snaps."""
    strain = friction(0.1, [90, 320]).body(700, 1700).shape([0.2, 0.6])
    return strain + (tick(2000, 0.06) * 1.3 + saw(0.16, [300, 90]).lowpass(1500).decay()).drive(2).at(0.1)


@effect(volume=0.7, trim=-2)
def jump():
    return triangle(0.3, lambda t: 260 * 2 ** (t * 7.5)).drive(1.6).fade(0.005, 0.16) + whoosh(0.25, [700, 2600]) * 0.2


@effect(volume=0.7)
def boyon():
    """Boing: a jaw harp of a spring."""
    twang = saw(0.9, vibrato(0.9, {0: 95, 0.09: 175, 0.9: 205}, 12, [0.24, 0.06]))
    return twang.lowpass(vibrato(0.9, [700, 1500, 800], 12, 0.4), 5).shape([1, 0.7, 0.35, 0.12, 0]).fade()


@effect(volume=0.5, trim=-2)
def swing():
    """An overarm throw."""
    return whoosh(0.3, [500, 2100, 900], 4, 0.4)


@effect(trim=-2)
def suburi():
    """The first of three strokes of a bamboo sword: light and quick."""
    return whoosh(0.19, [900, 3200, 1300], 5, 0.45) + whoosh(0.19, [400, 900, 500]) * 0.4


@effect(trim=-1)
def suburi2():
    """The second stroke, with the shoulders in it."""
    return whoosh(0.26, [350, 1500, 450], 4).tremolo(48, 0.35) + whoosh(0.2, [2500, 4200], 6) * 0.25


@effect()
def suburi3():
    """The third stroke, with everything he has."""
    return (whoosh(0.45, [200, 900, 330, 160], 3, 0.3) + whoosh(0.35, [1500, 3600, 1000], 9, 0.35) * 0.5).drive(1.6)


@effect()
def shoot():
    """Somebody is sent flying."""
    flight = sine(0.55, lambda t: 500 + 2300 * 0.01**t).fade(0.01, 0.35)
    return thump(150, 0.1) * 0.7 + tick(1800, 0.06) + whoosh(0.5, [4200, 1500, 700], 3, 0.12) * 0.8 + flight * 0.35


@effect(volume=0.3, trim=-3)
def tane():
    """Watermelon seeds, spat like a machine gun."""

    def seed():
        return sine(0.05, [uniform(480, 620), 170]).decay() + tick(uniform(1400, 2200), 0.05) * 0.8

    return mix((i * 0.083, seed().drive(2)) for i in range(13))
