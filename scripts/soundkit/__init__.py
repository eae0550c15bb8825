"""Everything a recipe in assets/sounds/src/ may use. See docs/sounds.md."""

from random import choice, uniform

from .instruments import perform, play
from .recording import effect, loop, music
from .sound import mix
from .sources import (bell, bubble, chip, crackle, friction, metal, noise, pitch, rumble, saw, scatter, sequence,
                      sine, sparkle, splash, square, thump, tick, triangle, vibrato, wander, whoosh, wood)
from .voice import voice
