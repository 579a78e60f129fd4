"""Every effect by name. Its recipe is the function of that name in its group's module."""

from baker.jobs import Job

EFFECT_QUALITY = 4

# Decibels of loudness. What is heard again and again, or under a voice, is softer.
LOUD, MEDIUM, SOFT = -21, -23, -27

GROUPS = {
    "balloons": {
        "balloon_inflate": MEDIUM,
        "balloon_pop_normal": LOUD,
        "balloon_pop_heart": LOUD,
        "balloon_pop_water": LOUD,
        "balloon_pop_cloud": MEDIUM,
        "balloon_pop_fail": MEDIUM,
        "pop_up": LOUD,
    },
    "jingles": {
        "correct_answer": LOUD,
        "correct_answer_quick": MEDIUM,
        "wrong_answer": MEDIUM,
        "wrong_answer_shocked": MEDIUM,
        "tension_up": LOUD,
        "twinkle": SOFT,
        "cloud_item_appear": MEDIUM,
        "all_cloud_items_appear": MEDIUM,
        "stamp": LOUD,
        "medal_acquired": LOUD,
    },
    "motion": {
        "ascend": MEDIUM,
        "fly_away": MEDIUM,
        "bomb_small": MEDIUM,
        "bomb_big": MEDIUM,
        "hit_whac_item": LOUD,
        "hit_question_board": MEDIUM,
        "whac_item_fly_away": SOFT,
        "whac_item_trace_01": SOFT,
        "whac_item_trace_02": SOFT,
        "whac_item_trace_03": SOFT,
    },
    "coaster": {"coaster_run": SOFT, "cart_brake": SOFT, "cart_hit_rail": MEDIUM, "cart_combine": MEDIUM},
    "cries": {"scream": LOUD, "short_scream": LOUD, "kids_laugh": LOUD},
}


def effect_jobs():
    return [Job(f"sounds/effects/{group}", bake_group, (group,)) for group in GROUPS]


def bake_group(out, group):
    from sounds.audio import save_ogg
    from sounds.effects import balloons, coaster, cries, jingles, motion
    from sounds.effects.synth import finished

    recipes = dict(balloons=balloons, coaster=coaster, cries=cries, jingles=jingles, motion=motion)[group]
    for name, decibels in GROUPS[group].items():
        save_ogg(out, name, finished(getattr(recipes, name)(), decibels), EFFECT_QUALITY)
