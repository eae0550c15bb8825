"""Cars, alarms, mechanisms and the capsule machines."""

from soundkit import *


def motor(seconds, frequency):
    return (saw(seconds, frequency).body(700, 1900, q=3) + noise(seconds).bandpass(2600, 2) * 0.15).fade(0.03, 0.06)


def capsule():
    """One hollow plastic ball knocks against another."""
    return wood(uniform(750, 1700), 0.045)


@effect()
def brake():
    """Tyres squeal."""
    slide, chatter = [1500, 1720, 1650, 1560, 1150], wander(0.9, 90, -55, 55)
    tyres = [vibrato(0.9, [f * ratio for f in slide], 31, 0.012) for ratio in (1, 1.13)]
    squeal = mix((0, sine(0.9, lambda t, f=f: f(t) + chatter(t))) for f in tyres).drive(2)
    return (squeal * 0.7 + noise(0.9).bandpass([1500, 500], 1) * 0.6).fade(0.04, 0.2).room(40, -10)


@effect(trim=-2)
def mecha1():
    """A servo reaches out and locks."""
    return motor(0.5, [120, 330, 360, 340]) * 0.6 + (metal(480, 0.15) + wood(200, 0.08)).at(0.48)


@effect(trim=-1)
def mecha2():
    """Gears, a clank and a puff of air."""
    gears = friction(0.3, 34).body(900, 2100, 3700, q=14)
    return gears * 0.6 + (metal(240, 0.35) + thump(95, 0.2)).at(0.3) + whoosh(0.4, 5000, 1, 0.1).at(0.42) * 0.4


@effect(trim=-1)
def slide_door():
    """The vault door: a hiss, a heavy motor, the end stop."""
    travel = motor(0.95, [60, 115, 120, 90]) * 0.5 + rumble(0.95, 400).fade(0.1, 0.1) * 0.5
    layers = whoosh(0.4, [5500, 3000], 1, 0.08) * 0.7 + travel.at(0.12) + (thump(70, 0.3) + metal(210, 0.3) * 0.6).at(1.03)
    return layers.room(55, -9)


@effect()
def open_():
    """Stone grinds over stone: the plinth moves, the coffin opens."""
    grind = friction(1.8, wander(1.8, 14, 25, 75)).body(170, 390, 820, q=5) + rumble(1.8, 380) * 0.8
    grit = crackle(1.8, 700).bandpass(1700, 1)
    return ((grind + grit * 0.35).fade(0.1, 0.15) + thump(62, 0.35).at(1.72)).room(65, -8)


@effect(trim=-2)
def open2():
    """The steel switch box opens."""
    hinge = friction(0.22, [520, 900, 760]).body(1750, 3300, q=22).swell(0.4)
    return metal(1100, 0.09) + hinge.at(0.06) * 0.5 + metal(430, 0.25).at(0.27) * 0.5


@effect(trim=-1)
def switch():
    """A big breaker drops and the beams power down."""
    fading = saw(0.7, lambda t: 50 + 620 * 0.008**t).lowpass([3000, 300], 2).fade(0.02, 0.5)
    return metal(1500, 0.04) * 0.5 + (wood(330, 0.1) + metal(690, 0.12) * 0.7).at(0.04) + fading.at(0.08) * 0.35


@effect(volume=0.3, trim=-2)
def alert():
    """Caught: three blasts of a klaxon."""
    horn = (saw(0.42, {0: 380, 0.1: 560}) + square(0.42, {0: 455, 0.1: 668})).body(1150, 2400, q=2)
    return horn.drive(3).fade(0.01, 0.05).repeat(0, 0.58, 1.16).room(55, -10)


@loop(volume=0.7, trim=2)
def alert2():
    """The museum's siren, whooping through the halls. Also played at 0.3, from outside."""
    whoop = square(0.72, {0: 480, 0.5: 1020, 0.72: 1080}, 0.4).lowpass(2600).fade(0.05, 0.14)
    return whoop.room(75, -4).folded(0.8)


@effect()
def coin():
    """A coin is flicked up and rings."""
    return metal(2640, 0.12) * 0.6 + (metal(3140, 0.7).tremolo([26, 14], 0.5) + bell(2093, 0.5) * 0.4).at(0.06)


@effect(trim=-1)
def gacha1():
    """One twist of the capsule machine's handle."""
    return friction(0.22, [30, 46]).body(980, 2150, 3600, q=10) + wood(360, 0.08).at(0.22) * 0.7


@effect(volume=0.3, trim=-5)
def gacha2():
    """The capsules shift, and one rolls down the chute."""
    chute = friction(0.5, [18, 40]).body(520, 1150, q=9).shape([0.3, 1])
    drop = mix((time, wood(640, 0.09) * gain) for time, gain in [(0, 1), (0.13, 0.7), (0.22, 0.5), (0.28, 0.3)])
    return (scatter(0.35, 45, capsule) * 0.8 + chute.at(0.3) * 0.7 + drop.at(0.82)).drive(2)


@effect()
def gacha3():
    """The capsule pops open."""
    pop = sine(0.12, {0: 280, 0.03: 820}).decay() + wood(1150, 0.05) * 0.6
    return friction(0.07, 110).body(1500, 2900) * 0.3 + pop.at(0.08) + sequence(0.05, "G6 D7", bell).at(0.15) * 0.2


@effect(trim=1)
def gacha4():
    """Every capsule comes out at once."""
    balls = scatter(1.7, [90, 260, 170, 60, 9], capsule).shape([0.7, 1, 0.8, 0.4])
    return (balls + rumble(1.5, 450).swell(0.25) * 0.5 + wood(240, 0.15) * 0.6).room(35, -9)


@effect(trim=-1)
def gacha_yurashi():
    """The machine is rocked from foot to foot."""

    def lurch(frequency):
        return wood(frequency, 0.14) + metal(frequency * 2.4, 0.12) * 0.3 + scatter(0.14, 70, capsule).at(0.02) * 0.7

    return mix((i * 0.21, lurch(165 + i % 2 * 40)) for i in range(6))
