"""Writes an animation from pose to pose.

A pose is a dict of channels, given whole or as keywords; later ones win. A channel is a bone's name with _x, _y, _r
(rotation), _sx, _sy or _s (both scales), a slot's name with _alpha or _order, or a slot's bare name (its attachment).
A gesture is a function that takes an animation. Every writing method returns the animation, so calls chain.
"""

import math

from baker.jobs import BakeError
from rigs.kit.timeline import EASES, rounded, sampled, value_at

# suffix: (timeline, value at rest, digits kept)
BONE_CHANNELS = {
    "x": ("x", 0, 1),
    "y": ("y", 0, 1),
    "r": ("rotation", 0, 1),
    "sx": ("scaleX", 1, 3),
    "sy": ("scaleY", 1, 3),
}
STEPPED = ("attachment", "order")


class Animation:
    def __init__(self, rig, name, duration=None):
        self.rig = rig
        self.name = name
        self.time = 0  # where the next move starts
        self.timelines = {}  # channel: keys
        self.events = []
        self._fixed_duration = duration
        self._reached = 0

    @property
    def duration(self):
        return self._reached if self._fixed_duration is None else self._fixed_duration

    def at(self, time):
        """Goes to `time`; going back lets another part move meanwhile."""
        self.time = time
        self._reached = max(self._reached, time)
        return self

    def wait(self, seconds):
        return self.at(self.time + seconds)

    def set(self, *poses, **channels):
        """Jumps to a pose now."""
        return self.to(0, *poses, **channels)

    def to(self, seconds, *poses, ease="inOut", **channels):
        """Moves the named channels and leaves the others. Attachments and order change as the move starts.

        A move replaces whatever was written for its channels from now on.
        """
        if ease not in EASES:
            raise BakeError(f"{self.name}: there is no ease named {ease}")
        for channel, value in merged(*poses, channels).items():
            self._move(channel, value, seconds, ease)
        return self.wait(seconds)

    def pose(self, seconds, *poses, ease="inOut", **channels):
        """Like to(), but every other channel used so far returns to the setup pose."""
        rest = {channel: self._describe(channel)[3] for channel in self.timelines}
        return self.to(seconds, rest, *poses, ease=ease, **channels)

    def swing(self, times, seconds, there, back, ease="inOut"):
        """Goes to and fro between two poses; `seconds` is the length of one round."""
        for _ in range(times):
            self.to(seconds / 2, there, ease=ease).to(seconds / 2, back, ease=ease)
        return self

    def keys(self, channel, *keys):
        """Writes a whole timeline as keys (time, value) or (time, value, ease to the next key; default inOut)."""
        for name in merged({channel: 0}):
            self.timelines[name] = [[time, value, ease[0] if ease else "inOut"] for time, value, *ease in keys]
        self._reached = max(self._reached, keys[-1][0])
        return self

    def add(self, channel, offset):
        """Adds `offset(time)` to what a channel does so far, over the whole duration."""
        for name in merged({channel: 0}):
            tolerance = 4 * 10 ** -self._describe(name)[4]
            self.timelines[name] = sampled(lambda t: self.value(name, t) + offset(t), self.duration, tolerance)
        return self

    def wave(self, channel, amplitude, cycles=1, phase=0):
        """Adds a sine wave over the whole duration. Whole cycles loop; `phase` is in cycles."""
        return self.add(channel, lambda t: amplitude * math.sin(math.tau * (cycles * t / self.duration + phase)))

    def event(self, name, string=None):
        self.events.append({"time": rounded(self.time, 3), "name": name} | ({"string": string} if string else {}))
        return self

    def value(self, channel, time):
        _, _, timeline, rest, _ = self._describe(channel)
        return value_at(self.timelines.get(channel, []), time, rest, timeline in STEPPED)

    def baked(self):
        duration = rounded(self.duration, 3)
        result = {"duration": duration}
        for channel, keys in self.timelines.items():
            group, owner, timeline, _, digits = self._describe(channel)
            if timeline == "attachment":
                self._check_attachments(keys)
            baked_keys = _baked_steps(keys) if timeline in STEPPED else _baked_curve(keys, digits)
            result.setdefault(group, {}).setdefault(owner, {})[timeline] = baked_keys
        if self.events:
            result["events"] = sorted(self.events, key=lambda event: event["time"])
            if result["events"][-1]["time"] > duration:
                raise BakeError(f"{self.name}: an event lies after the end")
        return result

    def _move(self, channel, value, seconds, ease):
        start = self.value(channel, self.time)
        keys = [key for key in self.timelines.get(channel, []) if key[0] <= self.time + 1e-9]
        if self._describe(channel)[2] in STEPPED:
            keys = [key for key in keys if key[0] < self.time - 1e-9] + [[self.time, value, "step"]]
        else:
            if keys and keys[-1][0] > self.time - 1e-9:
                keys.pop()
            if seconds > 0:
                keys.append([self.time, start, ease])
            elif keys:
                keys.append([max(keys[-1][0], self.time - 0.001), start, "step"])
            keys.append([self.time + seconds, value, "linear"])
        self.timelines[channel] = keys

    def _describe(self, channel):
        """A channel's group, owner, timeline, value at rest and digits."""
        owner, _, suffix = channel.rpartition("_")
        slots = self.rig.slots
        if channel in slots:
            return "slots", channel, "attachment", slots[channel].get("attachment"), None
        if owner in self.rig.bones and suffix in BONE_CHANNELS:
            return "bones", owner, *BONE_CHANNELS[suffix]
        if owner in slots and suffix in ("alpha", "order"):
            return "slots", owner, suffix, slots[owner].get("alpha", 1) if suffix == "alpha" else 0, 2
        raise BakeError(f"{self.name}: there is no channel named {channel}")

    def _check_attachments(self, keys):
        for _, name, _ in keys:
            if name is not None and name not in self.rig.attachments:
                raise BakeError(f"{self.name}: there is no attachment named {name}")


def merged(*poses):
    """Several poses as one, with _s spelled out."""
    result = {}
    for pose in poses:
        for channel, value in pose.items():
            result |= {channel + "x": value, channel + "y": value} if channel.endswith("_s") else {channel: value}
    return result


def _baked_steps(keys):
    changes = [key for before, key in zip([None] + keys, keys) if before is None or before[1] != key[1]]
    return [[rounded(time, 3), value] for time, value, _ in changes]


def _baked_curve(keys, digits):
    keys = list({rounded(time, 3): (rounded(value, digits), ease) for time, value, ease in keys}.items())
    result = []
    for index, (time, (value, ease)) in enumerate(keys):
        holds = index == len(keys) - 1 or keys[index + 1][1][0] == value
        if not (holds and result and result[-1][1] == value):
            result.append([time, value] if holds or ease == "linear" else [time, value, ease])
    return result
