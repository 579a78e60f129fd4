"""What the mascot puts on. Each accessory has a track to itself, where its animation holds its last frame."""

from rigs.pemoro.act import FRAME
from rigs.pemoro.skeleton import SIDES, attach

# bone: (parent, place)
BONES = {
    "glasses": ("turn", (0, 0)),
    "moustache": ("turn", (0, -68)),
    "hat": ("skull", (0, 185)),
    "visor": ("skull", (0, 160)),
    "bow": ("skull", (-160, 192)),
    "necktie": ("body", (0, 300)),
    "guitar": ("body", (-45, 105)),
    **{f"shoe_{side}": (f"leg_{side}", (0, -80)) for side in SIDES},
    **{f"bushy_{side}": (f"brow_{side}", (0, 6)) for side in SIDES},
}
VISOR_UP = dict(visor_y=0, visor_sx=0.86, visor_sy=0.42)
VISOR_DOWN = dict(visor_y=-158, visor_s=1)
HELMET = dict(VISOR_UP, helmet="helmet", visor="visor", perch_helmet_y=38)


def declare(rig):
    """Adds the bones and attachments, and returns the slots by the slot that they follow."""
    attach(rig, "accessories", "glasses moustache bushy-brow big-nose hat helmet visor necktie shoe guitar bow")
    for name, (parent, place) in BONES.items():
        rig.bone(name, parent, place)
    after = {
        "leg_right": ["shoe_left", "shoe_right"],
        "body": ["necktie", "guitar"],
        "mouth": ["moustache", "glasses"],
        "snout": ["helmet", "visor", "bushy_left", "bushy_right", "hat", "bow"],
    }
    return {slot: [(name, name if name in BONES else "skull", None) for name in names] for slot, names in after.items()}


def add(rig):
    for name in ("glasses", "moustache", "necktie", "guitar", "bow"):
        _put_on(rig.sub(f"SF attach {name}"), {name: name})
    _put_on(rig.sub("SF attach shoes"), dict(shoe_left="shoe", shoe_right="shoe"))
    _put_on(rig.sub("SF attach nose"), dict(snout="big-nose"))
    eyebrow = rig.sub("SF attach eyebrow").set(brow_left=None, brow_right=None)
    _put_on(eyebrow, dict(bushy_left="bushy-brow", bushy_right="bushy-brow"))
    # The sprout finds its way out through the top of the hat.
    hat = rig.sub("SF attach hat").set(perch_hat_y=195, perch_hat_s=0)
    hat.at(0.3).to(0.3, perch_hat_s=0.8, ease="backOut").at(0)
    _put_on(hat, dict(hat="hat"))
    # This one plays again after each opening of the visor, so it must not bounce.
    rig.sub("SF attach helmet").set(HELMET).wait(FRAME)
    visor = rig.sub("SF open close helmet").set(HELMET)
    visor.to(0.18, VISOR_DOWN, ease="backOut").wait(0.5).to(0.22, VISOR_UP, ease="backOut")


def _put_on(a, attachments):
    def scaled(scale):
        return {f"{slot}_s": scale for slot in attachments}

    a.set(attachments, scaled(1.25)).to(0.1, scaled(0.92), ease="in").to(0.2, scaled(1), ease="backOut")
