"""Every particle effect. The settings are the keys of docs/ASSET_FORMATS.md; a pair is (value, variance)."""

WHITE, CREAM, SUN, TANGERINE, CORAL = "#FFFFFF", "#FFF7E3", "#FFD54A", "#FF9A3C", "#FF6F61"
LEAF, TEAL, SKY, BERRY, GRAPE = "#6CC551", "#2EC4B6", "#58B7F5", "#EE6FA8", "#9B7BE0"
ICE, MIST, ASH, SOOT, DUST = "#C9ECFF", "#C4DDF5", "#B9BCC9", "#77748A", "#E3C9A0"
RAINBOW = (CORAL, TANGERINE, SUN, LEAF, SKY, GRAPE, BERRY)

FOR_EVER = -1
ALL_ROUND = (90, 180)
TUMBLING = dict(rotation=(0, 180), spin=(0, 320))

EFFECTS = {}


def shapes(names, *colors):
    """The drawings of shapes/ with these names, each in each colour. Without a colour they are white, for a tint."""
    return [(name, color) for name in names.split() for color in colors or [WHITE]]


def effect(name, frames, shared={}, **settings):
    """Each particle shows one of `frames`. `settings` override the `shared` ones."""
    EFFECTS[name] = (frames, shared | settings)


def burst(count, reach, life):
    """Particles that shoot out all round, slow down about `reach` points away and fade."""
    drag = 3 / life
    speed = round(reach * drag)
    return dict(burst=count, angle=ALL_ROUND, speed=(speed, speed // 3), drag=round(drag, 2),
                life=(life, round(life / 5, 2)), fadeOut=0.35)


# Popping balloons. The game tints the first three, so they are white and vanish by fadeOut, not by their end colour.
effect("hit_particle_balloon_normal", shapes("shred scrap"), burst(10, 150, 0.7) | TUMBLING,
       spawnWidth=50, spawnHeight=50, gravityY=-700, startSize=(46, 14), endSize=26)
effect("hit_particle_balloon_fail", shapes("scrap"), TUMBLING, burst=5, life=(0.7, 0.1), angle=(270, 70),
       speed=(60, 40), spawnWidth=44, spawnHeight=30, gravityY=-420, startSize=(28, 6), endSize=18, fadeOut=0.5)
effect("hit_particle_blast_heart", shapes("heart"), burst(14, 210, 1.1),
       gravityY=260, startSize=(44, 16), endSize=62, rotation=(0, 25), spin=(0, 40))
effect("hit_particle_blast_normal", shapes("pop"), burst=2, life=(0.26, 0.05), startSize=(100, 20), endSize=270,
       rotation=(0, 180), startColor=WHITE, endColor=SUN, fadeOut=0.6)
effect("hit_particle_blast_water", shapes("drop", SKY, ICE) + shapes("bubble", ICE), burst=26, life=(0.85, 0.2),
       spawnWidth=110, spawnHeight=110, angle=(90, 100), speed=(430, 200), gravityY=-1500, drag=0.8,
       startSize=(44, 16), endSize=26, rotation=(0, 20), fadeOut=0.3)
effect("hit_particle_blast_cloud", shapes("puff", MIST), burst(14, 175, 0.85),
       spawnWidth=90, spawnHeight=60, gravityY=60, startSize=(105, 30), endSize=45, rotation=(0, 30), spin=(0, 40))

# The mascot. "correct" starts behind its head, "tension_up" at its feet.
effect("correct", shapes("star", SUN, SUN, CORAL, SKY, LEAF, BERRY) + shapes("sparkle", SUN),
       burst(30, 400, 1.2) | TUMBLING, angle=(90, 125), gravityY=-260, startSize=(66, 22), endSize=42)
effect("tension_up", shapes("chevron", SUN, TANGERINE) + shapes("sparkle", SUN, WHITE), duration=0.7, rate=40,
       life=(0.75, 0.15), spawnWidth=380, spawnHeight=50, speed=(380, 120), gravityY=700,
       startSize=(60, 18), endSize=40, fadeIn=0.1, fadeOut=0.4)

# Find a Word. The game stops the smoke, after raising its speed.
effect("box_particle", shapes("confetti streamer star dot"), TUMBLING, burst=20, duration=0.4, rate=70,
       life=(1.4, 0.3), spawnWidth=110, angle=(90, 26), speed=(1150, 350), gravityY=-1000, drag=1.6,
       startSize=(44, 14), palette=RAINBOW, fadeOut=0.25)
effect("smoke_particle", shapes("smoke", ASH, "#D5D7E0"), duration=FOR_EVER, rate=9, life=(1.8, 0.2),
       spawnWidth=50, angle=(90, 10), speed=(200, 25), gravityX=25, startSize=(60, 12), endSize=170,
       rotation=(0, 40), spin=(0, 25), fadeIn=0.08, fadeOut=0.5)

# Fly with Balloons
ROCKET = dict(rate=60, life=(0.42, 0.08), spawnWidth=14, angle=(270, 7), speed=(480, 90), startSize=(78, 12),
              endSize=20, startColor="#FFF3A0", endColor="#FF4A2A", fadeOut=0.4)
effect("rocket_boost", shapes("flame"), ROCKET, duration=1.8)
effect("rocket_boost_long", shapes("flame"), ROCKET, duration=4.2, life=(0.52, 0.1))
effect("rocket_boost_twinkle", shapes("star", *RAINBOW) + shapes("sparkle", SUN, WHITE), TUMBLING, duration=2.1,
       rate=30, life=(0.85, 0.2), angle=(270, 18), speed=(420, 120), startSize=(54, 16), endSize=22, fadeOut=0.4)
effect("helicopter_wind", shapes("gust"), duration=2.1, rate=20, life=(0.55, 0.1), spawnWidth=380, spawnHeight=30,
       angle=(270, 16), speed=(620, 140), startSize=(90, 20), endSize=130, rotation=(0, 10), fadeIn=0.2, fadeOut=0.5)
# These two run down a balloon's string in 0.7 s; the next two burst where they arrive.
effect("fly_balloon_string_trace_particle_correct", shapes("sparkle", SUN, WHITE) + shapes("star", SUN),
       TUMBLING, duration=0.7, rate=60, life=(0.4, 0.1), angle=ALL_ROUND, speed=(50, 40),
       startSize=(58, 14), endSize=14, fadeOut=0.4)
effect("fly_balloon_string_trace_particle_wrong", shapes("smoke", SOOT, ASH) + shapes("zap", TANGERINE),
       duration=0.7, rate=55, life=(0.4, 0.1), angle=ALL_ROUND, speed=(70, 50), gravityY=200,
       startSize=(42, 10), endSize=18, rotation=(0, 50), fadeOut=0.5)
effect("fly_answer_item_correct", shapes("star", SUN, LEAF) + shapes("sparkle", SUN, WHITE),
       burst(20, 290, 0.9) | TUMBLING, gravityY=160, startSize=(60, 18), endSize=32)
effect("fly_answer_item_wrong", shapes("smoke", SOOT, ASH, ASH) + shapes("zap", SUN), burst(16, 210, 0.8),
       gravityY=160, startSize=(70, 20), endSize=100, rotation=(0, 60), spin=(0, 80), fadeOut=0.55)
# The game lengthens this life with each wrong balloon, and sets it back to 1 s.
effect("damage_smoke", shapes("smoke", SOOT, ASH), duration=FOR_EVER, rate=7, life=(1.0, 0.15), spawnWidth=60,
       angle=(335, 18), speed=(150, 30), gravityY=45, drag=0.3, startSize=(52, 12), endSize=112,
       rotation=(0, 60), spin=(0, 40), fadeIn=0.08, fadeOut=0.6)
effect("big_explosion", shapes("smoke", SUN, TANGERINE, CORAL, CREAM) + shapes("star", SUN), burst(30, 360, 1.1),
       spawnWidth=100, spawnHeight=100, gravityY=120, startSize=(170, 60), endSize=90, rotation=(0, 90), spin=(0, 90))
# It starts behind the waves and is seen from afar, so it is large and goes high.
effect("splash", shapes("drop", SKY, ICE, WHITE) + shapes("bubble", WHITE), burst=30, duration=0.25, rate=100,
       life=(1.3, 0.2), spawnWidth=220, angle=(90, 24), speed=(1150, 380), gravityY=-1900,
       startSize=(80, 30), endSize=50, rotation=(0, 20), fadeOut=0.2)

# Whac-a-Letter. The trails follow a mole for 0.5 s; the second and third are laid over the first.
effect("hit_peeking_letter", shapes("star", SUN, CREAM), burst(9, 190, 0.5) | TUMBLING,
       startSize=(58, 14), endSize=30)
effect("hit_board", shapes("sparkle", SUN, TANGERINE) + shapes("dot", SUN), burst(16, 200, 0.5),
       spawnWidth=130, spawnHeight=130, startSize=(70, 20), endSize=30)
TRAIL = TUMBLING | dict(duration=0.5, angle=ALL_ROUND, fadeOut=0.4)
effect("whac_item_trace_01", shapes("sparkle", SUN, WHITE), TRAIL, rate=70, life=(0.5, 0.1),
       spawnWidth=40, spawnHeight=40, speed=(30, 30), startSize=(62, 18), endSize=16)
effect("whac_item_trace_02", shapes("star", SUN, TANGERINE), TRAIL, rate=40, life=(0.7, 0.15),
       speed=(130, 60), gravityY=-300, startSize=(48, 14), endSize=26)
effect("whac_item_trace_03", shapes("star heart", CORAL, LEAF, SKY, GRAPE, BERRY), TRAIL, rate=70, life=(0.9, 0.2),
       speed=(240, 110), drag=1.5, gravityY=-350, startSize=(54, 16), endSize=30)

# Trace Letters. Each popped balloon leaves a cloud that stays, so the child writes the letter in the sky.
SKY_PUFF = shapes("puff", "#7FB4EA")  # shaded deeply enough to show against a pale horizon
SKYWRITING = dict(burst=3, life=86400, angle=ALL_ROUND, drag=8, rotation=(0, 25))
effect("cloud_particle", SKY_PUFF, SKYWRITING, speed=(80, 30), startSize=(90, 6))
effect("cloud_particle_tablet", SKY_PUFF, SKYWRITING, speed=(60, 25), startSize=(70, 5))
effect("cloud_particle_disappear", SKY_PUFF, burst(3, 70, 0.8),
       gravityY=140, startSize=(72, 12), endSize=22, rotation=(0, 25), spin=(0, 60), fadeOut=0.6)
effect("cloud_plate_appear", shapes("puff", MIST, ICE) + shapes("sparkle", SUN), burst(34, 220, 1.0),
       spawnWidth=800, spawnHeight=280, gravityY=140, startSize=(135, 40), endSize=45, rotation=(0, 30), fadeOut=0.5)

# Word Coaster
effect("landing", shapes("smoke", DUST, CREAM, CREAM) + shapes("sparkle", SUN), burst(12, 100, 0.55),
       angle=(90, 100), spawnWidth=140, startSize=(40, 12), endSize=58, rotation=(0, 60), fadeOut=0.6)

# The stamp card and its medal show, which lasts 4.5 s
effect("stamp", shapes("star confetti dot"), burst(18, 150, 0.7) | TUMBLING,
       spawnWidth=70, spawnHeight=70, gravityY=-250, startSize=(36, 10), endSize=22, palette=RAINBOW)
effect("twinkle", shapes("sparkle", WHITE, SUN), duration=3.8, rate=22, life=(0.7, 0.2), spawnWidth=860,
       spawnHeight=700, startSize=(84, 30), endSize=30, spin=(0, 70), fadeIn=0.3, fadeOut=0.4)
effect("balloon", shapes("balloon", *RAINBOW), duration=1.7, rate=11, life=3.2, spawnWidth=2100, angle=(90, 7),
       speed=(330, 70), gravityY=90, startSize=(200, 40), rotation=(0, 10), spin=(0, 5), fadeIn=0.05, fadeOut=0.08)
