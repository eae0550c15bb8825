"""A throat and a mouth: a buzzing source heard through moving formants."""

from .sound import curve
from .sources import noise, saw, wander

# The first four formants of a man's vowels. "@" is the vowel of "uh", "m" a closed mouth.
FORMANTS = {
    "a": (760, 1220, 2600, 3500),
    "e": (500, 1850, 2550, 3500),
    "i": (300, 2250, 2950, 3600),
    "o": (480, 820, 2550, 3400),
    "u": (330, 780, 2300, 3300),
    "@": (580, 1250, 2450, 3400),
    "m": (250, 1050, 2250, 3300),
}
SHARPNESS = (6, 10, 15, 16)


def voice(seconds, frequency, vowels, size=1.0, breath=0.08, rasp=0.0):
    """Glides evenly through `vowels` at the pitch curve `frequency`.

    `size` is the length of the throat: 1 a man, 0.8 a child, 0.55 a cat, 1.5 a bear. `breath` is a curve from
    0 (sung) to 1 (whispered, an "h"). `rasp`, up to 1, makes the cords flap unevenly as in a growl.
    """
    centre, air = curve(frequency, seconds), curve(breath, seconds)
    unsteadiness = 0.012 + 0.09 * rasp
    jitter = wander(seconds, 110, 1 - unsteadiness, 1 + unsteadiness)
    cords = saw(seconds, lambda t: centre(t) * jitter(t)).shape(wander(seconds, 130, 0.9 - 0.8 * rasp, 1))
    sound = cords.shape(lambda t: 1 - air(t)) + noise(seconds).shape(air) * 0.55
    if len(vowels) == 1:
        vowels *= 2
    for i, q in enumerate(SHARPNESS):
        sound = sound.lowpass([FORMANTS[vowel][i] / size for vowel in vowels], q)
    # The lips radiate high frequencies better than low ones, and a real throat has further formants that lift
    # the third and fourth. Without both the voice is muffled.
    radiated = sound.filtered(1400 / size, 0.5, low=1, band=3.5, high=3)
    return radiated.filtered(3000 / size, 0.8, low=1, band=1.8, high=6).normal()
