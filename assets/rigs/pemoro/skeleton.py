"""The bones and slots that both mascots have. Left and right are those of the screen.

A higher track replaces a lower one, so each kind of animation has bones of its own:
  reactions (a tap, a popped balloon)   wobble, jolt, perk_*, flap_*, startle
  the mouth track                       nod, jaw, turn
  a whole word                          swell
  the coaster's wind                    wind_*
  accessories                           the bone named after each, and the sprout's perches
Main animations have the rest. The right limbs are mirrored, so that on both sides a positive angle is outwards.
"""

from pathlib import Path

from baker import svg
from rigs.pemoro import landmarks

DRAWINGS = Path(__file__).with_name("drawings")
SIDES = {"left": 1, "right": -1}
SHOULDER = (118, 332)
ARM_LENGTH = 110
SHOULDER_RADIUS = 40
HEAD_SCALE = 1.08
MAIN_MARKS = ["mark1", "mark2", "mark3", "mark4"]
REACTION_MARKS = ["mark5", "mark6", "mark7"]

PIECES = {
    "body": "head body ear stem leaves arm mitten palm finger thumb leg tail",
    "eyes": "open happy shut squeezed wink dizzy brow muzzle snout "
    "irises one-iris small-irises star-irises heart-irises",
    "mouths": "smile grin laugh scream hmm wavy chew cheeky pressed ah eh ee oh oo k l r s fv th",
    "props": "question exclamation star sparkle heart note drop puff",
}


def sources():
    return [file for sheet in sorted(DRAWINGS.glob("*.svg")) for file in svg.sources(sheet)]


def attach(rig, sheet, names, **placement):
    for name in names.split():
        rig.attachment(name, f"{DRAWINGS / sheet}.svg#{name}", **placement)


def add_bones(rig, feet, arm_angle, hips=140):
    """Builds the mascot on the bone "stage". `feet` is the height of its soles, and `hips` counts from there."""
    rig.bone("figure", "stage", (0, feet))
    rig.bone("wobble", "figure")
    rig.bone("spin", "wobble", (0, 480))
    rig.bone("hips", "spin", (0, -480))
    rig.bone("body", "hips", (0, 100))
    rig.bone("tail", "body", (135, 35))
    _add_head_bones(rig)
    for side, mirror in SIDES.items():
        rig.bone(f"hip_{side}", "hips", (-72 * mirror, hips), scale=(mirror, 1))
        rig.bone(f"leg_{side}", f"hip_{side}")
        rig.bone(f"shoulder_{side}", "body", (-SHOULDER[0] * mirror, SHOULDER[1] - 100), scale=(mirror, 1))
        rig.bone(f"flap_{side}", f"shoulder_{side}")
        rig.bone(f"arm_{side}", f"flap_{side}", rotation=arm_angle)
        rig.bone(f"limb_{side}", f"arm_{side}")
        rig.bone(f"hand_{side}", f"arm_{side}", (0, -ARM_LENGTH))
    rig.bone("prop", "hand_right", (0, -22))
    for mark in MAIN_MARKS + REACTION_MARKS:
        rig.bone(mark, "figure")


def add_slots(rig, worn):
    """`worn` lists the (slot, bone, attachment) to draw after the slot that is their key."""
    for sheet, names in PIECES.items():
        attach(rig, sheet, names)
    attach(rig, "props", "magnifier crayon mallet flag", rotation=180)
    for slot in _slots():
        for each in [slot] + worn.get(slot[0], []):
            rig.slot(*each)


def _add_head_bones(rig):
    rig.bone("head", "body", (0, 320))
    rig.bone("jolt", "head")
    rig.bone("nod", "jolt")
    rig.bone("swell", "nod")
    rig.bone("skull", "swell", (0, landmarks.HEAD[1] - 420), scale=(HEAD_SCALE, HEAD_SCALE))
    rig.bone("perch_hat", "skull", (0, 200))
    rig.bone("perch_helmet", "perch_hat")
    rig.bone("wind_sprout", "perch_helmet")
    rig.bone("sprout", "wind_sprout")
    rig.bone("leaves", "sprout", (0, 48))
    rig.bone("face", "skull")
    rig.bone("turn", "face")
    rig.bone("irises", "turn")
    rig.bone("snout", "turn")
    rig.bone("jaw", "turn", (0, -90))
    rig.bone("startle", "turn")
    for side, mirror in SIDES.items():
        rig.bone(f"temple_{side}", "skull", (-168 * mirror, 128), scale=(mirror, 1))
        rig.bone(f"wind_{side}", f"temple_{side}")
        rig.bone(f"perk_{side}", f"wind_{side}")
        rig.bone(f"ear_{side}", f"perk_{side}", rotation=-44)
        rig.bone(f"forehead_{side}", "startle", (-106 * mirror, 98), scale=(mirror, 1))
        rig.bone(f"brow_{side}", f"forehead_{side}")


def _slots():
    def plain(*names):
        return [(name, name, name) for name in names]

    def pair(name):
        return [(f"{name}_{side}", f"{name}_{side}", name) for side in SIDES]

    def arm(side):
        return [(f"arm_{side}", f"limb_{side}", "arm"), (f"hand_{side}", f"hand_{side}", "mitten")]

    return [
        *plain("tail"),
        *pair("leg"),
        *plain("body"),
        *pair("ear"),
        ("head", "skull", "head"),
        ("muzzle", "turn", "muzzle"),
        ("lids", "turn", "open"),
        *plain("irises"),
        *pair("brow"),
        ("mouth", "jaw", "smile"),
        *plain("snout"),
        ("stem", "sprout", "stem"),
        *plain("leaves"),
        ("prop", "prop", None),
        *arm("left"),
        *arm("right"),
        *[(mark, mark, None) for mark in MAIN_MARKS + REACTION_MARKS],
    ]
