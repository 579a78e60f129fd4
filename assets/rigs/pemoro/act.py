"""An animation of the mascot: the kit's, with the words of poses.py, its events, speech, hops and marks."""

import math
import zlib

from baker.jobs import BakeError
from rigs.kit.animation import Animation
from rigs.pemoro import lips
from rigs.pemoro.follow_through import add_follow_through
from rigs.pemoro.poses import channels, flipped
from rigs.pemoro.skeleton import ARM_LENGTH, MAIN_MARKS, REACTION_MARKS, SHOULDER_RADIUS, SIDES

FRAME = 0.02
BLINK_SECONDS = 0.09
STARE_SECONDS = 1.1  # eyes that stay open longer than this blink
POP_SECONDS = 0.14
LEG_SLIDE = 0.75  # units per degree
# The clips that a voice event may play, where they are not simply named after it.
CLIPS = {
    "what is this": ["what_is_this", "what_are_these"],
    "where is whac 01": ["where_is_whac01"],
    "where is whac 02": ["where_is_whac02"],
}


class Act(Animation):
    """Speech and marks are laid over the poses when it is baked, so that a pose never cuts them off."""

    marks = REACTION_MARKS

    def __init__(self, rig, name, duration=None):
        super().__init__(rig, name, duration)
        self.speech_end = 0
        self._speeches = []
        self._marks = []

    def to(self, seconds, *poses, ease="inOut", **more):
        rest_angle = self.rig.bones["arm_left"]["rotation"]
        return super().to(seconds, *(channels(pose, rest_angle) for pose in (*poses, more)), ease=ease)

    def snap(self, seconds, *poses, **more):
        """Strikes a pose, overshooting a little."""
        return self.pose(seconds, *poses, ease="backOut", **more)

    def rest(self, seconds=0.22):
        return self.pose(seconds)

    def dip(self, seconds=0.1, **more):
        """The small crouch that announces a move."""
        return self.to(seconds, squash=0.08, **more)

    def sway(self, times, seconds, pose):
        """Goes to a pose and then to its mirror image; `seconds` is the length of one round."""
        return self.swing(times, seconds, pose, flipped(pose))

    def hop(self, height, seconds, *poses, flip=0, **more):
        """Crouches, takes on a pose in `seconds` of flight, turning by `flip` degrees, and lands squashed."""
        squash = min(0.2, 0.06 + height / 1800)
        if self.value("figure_sy", self.time) > 0.95:
            self.to(0.11, squash=squash)
        start = self.time
        self.to(seconds * 0.45, *poses, ease="out", **more)
        self.at(start).to(seconds / 2, figure_y=height, ease="out").to(seconds / 2, figure_y=0, ease="in")
        if flip:
            self.at(start).to(seconds, spin_r=flip).set(spin_r=0)
        self.at(start).to(seconds * 0.2, squash=-0.6 * squash, ease="out").to(seconds * 0.4, squash=0)
        self.to(seconds * 0.4, legs=0)
        return self.to(0.06, squash=squash, ease="out")

    def control(self, string):
        return self.event("control event", string)

    def action(self, string):
        return self.event("action", string)

    def sound(self, string):
        return self.event("sound", string)

    def say(self, *lines):
        """Starts saying lines, one after the other, while the moves that follow go on."""
        now = self.time
        for line in lines:
            self.event("voice", line).mouth(lips.LINES[line], self.line_seconds(line))
            self.time = self.speech_end
        return self.at(now)

    def mouth(self, shapes, seconds):
        """Starts moving the mouth through `shapes`."""
        self._speeches.append((self.time, lips.timed(shapes, seconds)))
        self.speech_end = self.time + seconds
        return self

    def until_spoken(self):
        return self.at(max(self.time, self.speech_end))

    def line_seconds(self, line):
        clips = CLIPS.get(line, [line.replace(" ", "_")])
        return max(self.rig.clip_lengths[f"pemoro_lines/{clip}"] for clip in clips)

    def mark(self, picture, x, y, seconds=0.6, size=1):
        """Pops up a small picture, which drifts up and outwards and shrinks away."""
        self._marks.append((self.time, seconds, picture, size, lambda t: (x * (1 + 0.15 * t), y + 60 * t)))
        return self

    def burst(self, picture, seconds=0.6):
        """Three marks around the head."""
        for x, y, size in ((-430, 680, 1), (440, 760, 1), (-190, 1050, 0.75)):
            self.mark(picture, x, y, seconds, size)
        return self

    def halo(self, picture, seconds, height=900):
        """Three marks that circle the head."""
        for third in range(3):

            def path(t, phase=third / 3):
                angle = math.tau * (phase + 1.3 * t * seconds)
                return 270 * math.cos(angle), height + 55 * math.sin(angle)

            self._marks.append((self.time, seconds, picture, 0.75, path))
        return self

    def baked(self):
        if self.speech_end > self.duration + 1e-6:
            raise BakeError(f"{self.name}: it ends before its speech does")
        for start, shapes in self._speeches:
            self._write_speech(start, shapes)
        self._write_marks()
        self._pop_props()
        self._stretch_limbs()
        self._slide_legs()
        return super().baked()

    def _overlay(self, channel, keys, end):
        """Replaces a stretch of a stepped timeline."""
        old = self.timelines.get(channel, [])
        resumed = [[end, self.value(channel, end), "step"]] if end < self.duration - 1e-6 else []
        before, after = [key for key in old if key[0] < keys[0][0] - 1e-6], [key for key in old if key[0] > end + 1e-6]
        self.timelines[channel] = before + [[time, value, "step"] for time, value in keys] + resumed + after

    def _write_speech(self, start, shapes):
        keys = []
        self.at(start)
        for shape, seconds in shapes:
            keys.append((self.time, shape))
            opening = lips.VOWELS.get(shape, 0)
            self.to(seconds / 2, nod_y=9 * opening, jaw_sy=0.9 + 0.2 * opening, ease="out").wait(seconds / 2)
        end = self.time
        self.at(end - shapes[-1][1] / 2).to(shapes[-1][1] / 2, nod_y=0, jaw_sy=1)
        self._overlay("mouth", keys, end)

    def _write_marks(self):
        free_from = dict.fromkeys(self.marks, 0)
        for start, seconds, picture, size, path in sorted(self._marks, key=lambda mark: mark[0]):
            slot = min(free_from, key=free_from.get)
            if free_from[slot] > start + 1e-6:
                raise BakeError(f"{self.name}: too many marks at once")
            end = free_from[slot] = min(start + seconds, self.duration)
            places = [(start + (end - start) * step / 12, path(step / 12)) for step in range(13)]
            for axis, suffix in enumerate("xy"):
                keys = [[time, place[axis], "linear"] for time, place in places]
                self.timelines.setdefault(f"{slot}_{suffix}", []).extend(keys)
            self.at(start).set({slot: picture})
            self._pop(slot, start, end, size)
            self.set({slot: None})

    def _pop_props(self):
        shown = None
        for time, prop, _ in self.timelines.get("prop", []):
            if prop and shown is None:
                shown = time
            elif not prop and shown is not None:
                self._pop("prop", shown, time, 1)
                shown = None

    def _pop(self, bone, start, end, size):
        scale = f"{bone}_s"
        self.at(start).set({scale: 0}).to(POP_SECONDS, {scale: size}, ease="backOut")
        self.at(end - POP_SECONDS).to(POP_SECONDS, {scale: 0}, ease="in")

    def _stretch_limbs(self):
        """Keeps each arm between its shoulder and its hand."""
        for side in SIDES:
            keys = self.timelines.get(f"hand_{side}_y")
            if keys:
                gains = [(time, -y / (ARM_LENGTH + SHOULDER_RADIUS), ease) for time, y, ease in keys]
                self.keys(f"limb_{side}_sy", *((time, 1 + gain, ease) for time, gain, ease in gains))
                self.keys(f"limb_{side}_y", *((time, -gain * SHOULDER_RADIUS, ease) for time, gain, ease in gains))

    def _slide_legs(self):
        """Moves a leg outwards as it kicks, or the round belly would hide it."""
        for side in SIDES:
            keys = self.timelines.get(f"leg_{side}_r")
            if keys:
                self.keys(f"leg_{side}_x", *((time, -LEG_SLIDE * angle, ease) for time, angle, ease in keys))


class MainAct(Act):
    """An animation of the whole body, which breathes, blinks and follows through by itself."""

    marks = MAIN_MARKS
    ends_at_rest = True  # or the next animation would snap

    def baked(self):
        if self.ends_at_rest:
            self._check_rest()
        self.wave("body_y", -5, max(1, round(self.duration / 0.9)))
        self._blink()
        add_follow_through(self)
        return super().baked()

    def _check_rest(self):
        for channel in self.timelines:
            if self.value(channel, self.duration) != self._describe(channel)[3]:
                raise BakeError(f"{self.name}: {channel} does not return to the setup pose")

    def _blink(self):
        changes = [0] + [key[0] for key in self.timelines.get("lids", []) if self._changes_lids(key)] + [self.duration]
        chance = zlib.crc32(self.name.encode()) % 100 / 100
        for start, end in zip(changes, changes[1:]):
            if end - start > STARE_SECONDS and self.value("lids", start) == "open":
                time = start + (end - start) * (0.45 + 0.35 * chance)
                self._overlay("lids", [(time, "shut")], time + BLINK_SECONDS)
                self._overlay("irises", [(time, None)], time + BLINK_SECONDS)

    def _changes_lids(self, key):
        return key[1] != self.value("lids", key[0] - 0.001)
