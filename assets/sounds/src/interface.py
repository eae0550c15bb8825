"""Buttons, rewards and verdicts: the sounds a player hears most, so they are mostly short and round."""

from soundkit import *


@effect(volume=0.5, trim=-4)
def click():
    """A cork-like pop, on nearly every button."""
    return sine(0.09, {0: 520, 0.025: 1050}).decay(0.002) + wood(1570, 0.04) * 0.3


@effect(volume=0.5, trim=-2)
def select():
    """A choice is made."""
    return play("marimba", "g c'2", 0.07) + sequence(0.07, "G6 C7", lambda f: bell(f, 0.35)) * 0.3


@effect(volume=2.5, trim=1)
def stamp():
    """The rubber stamp lands on a cleared stage."""
    return (thump(110, 0.22) + wood(310, 0.14) * 0.8 + tick(1500, 0.07) + wood(520, 0.05).at(0.045) * 0.3).room(25)


@effect(volume=1.5)
def item():
    """Got it!"""
    return play("xylophone", "c e g [e'c']3", 0.065) + play("glockenspiel", "z3 [gc']5", 0.065) * 0.6


@effect(volume=2)
def release():
    """A new stage flips over; the chime meets its sparkle a second later."""
    run = play("harp", "C E G A c d e g a c' d' e'", 0.06)
    return run + whoosh(0.5, [600, 3000]) * 0.2 + (play("celesta", "[gc'e']5") + sparkle(0.4) * 0.3).at(0.85)


@effect()
def camera():
    """Shutter open, shutter shut, and the film winds on."""
    blade = tick(3800, 0.04) + metal(1900, 0.04) * 0.5 + wood(620, 0.04) * 0.6
    winder = saw(0.2, [310, 420, 380]).bandpass(2200, 2).tremolo(55, 0.6).fade(0.02, 0.04)
    return blade + noise(0.06).bandpass(5000, 1).fade() * 0.2 + blade.at(0.085) + winder.at(0.16) * 0.22


@effect(volume=0.3, trim=-8)
def kasuri():
    """A graze in the mini-game. Three copies start together, so one alone is quiet."""
    return whoosh(0.11, [3000, 7000], 4, 0.15) + sine(0.14, {0: 1800, 0.04: 3136}).decay() * 0.7


@effect(trim=-1)
def correct():
    """The quiz show's ding-dong, twice."""
    return sequence(0.12, "E6 C6 E6 C6", lambda f: bell(f, 0.8) + triangle(0.3, f).decay() * 0.4).room(35, -10)


@effect(volume=1.5, trim=-1)
def incorrect():
    """The quiz show's buzzer."""

    def buzz(seconds):
        return (saw(seconds, 139) + square(seconds, 147, 0.3)).lowpass(2200, 2).drive(2).fade()

    return buzz(0.13) + buzz(0.5).at(0.19)


@effect(trim=-3)
def piko():
    """The card reader accepts."""
    return sine(0.06, 1568).fade().drive(1.5) + sine(0.14, 2093).fade().drive(1.5).at(0.075)
