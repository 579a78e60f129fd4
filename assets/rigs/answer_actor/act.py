"""An animation of one word object. The bones that all objects share, from the ground up:

travel  slides along the ground, and carries the shadow
feet    jumps, leans, squashes and turns round
body    spins and shrinks about the object's middle, and carries its pieces
effect  shows a prop for a moment; it starts at the object's middle
"""

import math

from rigs.kit.animation import Animation

SHADOW_WIDTH = 200
CROUCH = dict(feet_sx=1.12, feet_sy=0.84)
STRETCH = dict(feet_sx=0.93, feet_sy=1.1)
UPRIGHT = dict(feet_sx=1, feet_sy=1)


class Act(Animation):
    def perform(self, figure, gestures):
        self.figure = figure
        self.set({slot: slot for slot in figure.slots}, middle_y=figure.middle, shadow="shadow")
        for gesture in gestures:
            gesture(self.at(0))
        self._cast_shadow()
        return self

    def piece(self, name, suffix):
        """The channel of one of the figure's pieces."""
        return f"{self.figure.bone(name)}_{suffix}"

    def shake(self, channel, amplitude, cycles, start, end):
        """Adds a wave that swells and dies away between two times."""

        def offset(time):
            share = (time - start) / (end - start)
            return amplitude * math.sin(math.pi * share) * math.sin(math.tau * cycles * share) * (0 < share < 1)

        return self.add(channel, offset)

    def hop(self, height, seconds):
        """Crouches, jumps and lands; `seconds` is the time in the air."""
        self.to(0.12, CROUCH).to(seconds / 2, STRETCH, feet_y=height, ease="out")
        return self.to(seconds / 2, UPRIGHT, feet_y=0, ease="in").to(0.07, CROUCH, ease="out").to(0.12, UPRIGHT)

    def turn_round(self):
        """The drawings face the mascot, and leave the other way."""
        return self.to(0.09, feet_y=30, ease="out").to(0.1, facing_sx=-1).to(0.09, feet_y=0, ease="in")

    def fly_to(self, place, seconds, scale, arc=110):
        """Throws the object so that its middle lands on `place`."""
        start, height = self.time, place[1] - self.figure.middle
        self.to(seconds, travel_x=place[0], body_s=scale)
        self.at(start).to(seconds * 0.55, feet_y=max(height, 0) + arc, ease="out")
        return self.to(seconds * 0.45, feet_y=height)

    def burst(self, prop, size, offset=(0, 0), seconds=0.4):
        """Lets a prop spread and fade where the object now is. Takes no time."""
        start = self.time
        height = self.figure.middle + self.value("feet_y", start)
        self.set(effect=prop, effect_x=offset[0], effect_y=height + offset[1], effect_s=size * 0.3, effect_alpha=1)
        self.to(seconds, effect_s=size, effect_r=self.value("effect_r", start) + 30, ease="out")
        return self.wait(-seconds / 2).to(seconds / 2, effect_alpha=0).set(effect=None).at(start)

    def vanish(self):
        return self.set(dict.fromkeys([*self.figure.slots, "shadow", "water"]))

    def pop(self):
        """Swells, and is gone in a ring of twinkles."""
        self.to(0.25, body_s=0, ease="backIn").wait(-0.08).burst("twinkles", 2, seconds=0.35)
        return self.wait(0.08).vanish()

    def _cast_shadow(self):
        """The shadow follows the object's size, and shrinks away as it rises."""

        def size(time):
            height = self.figure.lift + self.value("feet_y", time)
            width = max(self.figure.width, 180) * self.value("body_sx", time)
            return width / SHADOW_WIDTH * min(1, max(0, 1 - height / 420))

        self.add("shadow_s", lambda time: size(time) - 1)
