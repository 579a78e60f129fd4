"""Lets the ears, the sprout and the tail trail behind the body and swing out, as if on springs."""

import cmath
import math

from rigs.kit.timeline import value_at

RATE = 60
DAMPING = 0.3
FADE_SECONDS = 0.18  # the swing dies away by the end, since the next animation starts at rest

# bone: (its tip, swings per second, share of the lag that shows, largest angle)
LOOSE_BONES = {
    "ear_left": (170j, 3.6, 0.9, 30),
    "ear_right": (170j, 3.3, 0.9, 30),
    "sprout": (130j, 3.0, 0.7, 28),
    "leaves": (100 + 60j, 4.0, 0.5, 20),
    "tail": (90 + 90j, 3.2, 1.0, 24),
    "scarf": (-190 + 0j, 2.6, 1.0, 30),
}


def add_follow_through(animation):
    times = [frame / RATE for frame in range(math.ceil(animation.duration * RATE) + 1)]
    placers = [_placer(animation, time) for time in times]
    bones = [bone for bone in LOOSE_BONES if bone in animation.rig.bones]
    swings = {bone: list(zip(times, _swing(placers, bone))) for bone in bones}
    for bone, keys in swings.items():
        if any(abs(angle) > 1 for _, angle in keys):
            fade = animation.duration
            animation.add(f"{bone}_r", lambda t: value_at(keys, t, 0) * min(1, (fade - t) / FADE_SECONDS))


def _swing(placers, bone):
    """The angle at each frame by which a weight on a spring at the bone's tip pulls it aside."""
    tip, frequency, share, limit = LOOSE_BONES[bone]
    stiffness = math.tau * frequency
    weight, speed = placers[0](bone, tip), 0
    for place in placers:
        target = place(bone, tip)
        speed += (stiffness**2 * (target - weight) - 2 * DAMPING * stiffness * speed) / RATE
        weight += speed / RATE
        one_degree = place(bone, _turned(tip, 1)) - target
        lag = ((weight - target) / one_degree).real if abs(one_degree) > 0.1 else 0
        yield limit * math.tanh(share * lag / limit)


def _placer(animation, time):
    """A function that carries a point (a complex number) from a bone's space to the skeleton's at `time`."""
    posed = {}

    def local(name):
        bone = animation.rig.bones[name]
        x, y, r, sx, sy = (
            value_at(animation.timelines.get(f"{name}_{suffix}", []), time, rest)
            for suffix, rest in (("x", 0), ("y", 0), ("r", 0), ("sx", 1), ("sy", 1))
        )
        origin = complex(bone.get("x", 0) + x, bone.get("y", 0) + y)
        scale_x, scale_y = bone.get("scaleX", 1) * sx, bone.get("scaleY", 1) * sy
        return origin, _turned(1, bone.get("rotation", 0) + r), scale_x, scale_y, bone.get("parent")

    def place(name, point):
        while name:
            if name not in posed:
                posed[name] = local(name)
            origin, turn, scale_x, scale_y, name = posed[name]
            point = origin + turn * complex(point.real * scale_x, point.imag * scale_y)
        return point

    return place


def _turned(point, degrees):
    return point * cmath.rect(1, -math.radians(degrees))
