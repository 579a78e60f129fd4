"""The authoring kit for skeletons. Units, axes and eases are those of docs/ASSET_FORMATS.md.

    def bake(out):
        rig = Rig("Frog", pixels_per_unit=1)
        rig.bone("body", at=(0, 40))
        rig.part("body", HERE / "frog.svg", width=300, anchor=(0.5, 0))
        CROUCH = dict(body_sx=1.2, body_sy=0.8)
        hop = rig.animation("hop")
        hop.pose(0.15, CROUCH).event("sound", "boing").pose(0.25, body_y=200, ease="out").pose(0.25, ease="in")
        rig.bake(out)

    def job():
        return Job("animations/Frog", bake, sources=svg.sources(HERE / "frog.svg"))
"""
