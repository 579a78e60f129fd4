"""Every word object: its size, what it does while it waits, and how it leaves."""

from typing import NamedTuple

from rigs.pemoro import landmarks

from .exits import (be_drunk, be_eaten, be_worn, blow_away, boil_over, burst_open, dance, draw_moustache, drive,
                    float_up, fly_away, leap, leave_face, melt, ring, roll, run, scurry, take_photo, waddle)
from .idles import (afloat, blow_bubbles, bounce, breathe, hop, hover, jiggle, lean, over_emitter, pulse, raise_twice,
                    rattle, rumble, smoke, sway, take_turns, throb, tick, twinkle, wag, wave_hand, wobble)


class Role(NamedTuple):
    size: int  # the longer side; the words hang 460 above the ground, and the narrowest screen ends 316 to the right
    idle: list
    correct: list
    lift: int = 0


WALK = run(6, 18, rock=2)
TROT = run(7, 32, rock=4)
GALLOP = run(4, 70, rock=10)
STOMP = run(5, 20, rock=2, squash=0.04)
SKIP = run(5, 55, rock=3, turns=False)
BUZZ = throb("wings", 0.25, 18, "sy")

# Grouped by the gaze that the mascot's code chooses for each word; the exit has to suit it.
CAST = {
    # Rising
    "balloon": Role(360, [hover(12, 5)], [float_up(drift=45)], lift=35),
    "box": Role(370, [jiggle(3), wag("left", 7, 2), wag("right", -7, 2)], [burst_open]),
    "camera": Role(330, [breathe(), lean(6)], [take_photo]),
    "chair": Role(360, [jiggle(4, 2)], [leap(spin=360)]),
    "clock": Role(350, [tick("hand"), rattle("bells", 3)], [ring]),
    "frog": Role(320, [breathe(0.03), hop(60)], [leap()]),
    "moon": Role(320, [hover(8, 7), twinkle], [float_up(spin=-30), twinkle], lift=55),
    "pot": Role(360, [breathe(0.01), rattle("lid"), raise_twice("lid", 14)], [boil_over]),
    "smoke": Role(390, [over_emitter, smoke, throb("billows", 0.04, 2), wag("billows", 4, 1)],
                  [over_emitter, blow_away]),
    "sun": Role(350, [hover(6, 12), pulse()], [float_up(spin=270)], lift=40),
    # Worn
    "bow": Role(300, [hover(8, 6), pulse(0.03)], [be_worn("bow", landmarks.BOW, 90, spin=-380)], lift=45),
    "eyebrow": Role(350, [hover(6, 0), raise_twice("brow", 16)],
                    [leave_face, be_worn("eyebrow", landmarks.BROW, 150, up=-14)], lift=45),
    "glasses": Role(390, [hover(), twinkle], [be_worn("glasses", landmarks.EYES, 210)], lift=110),
    "guitar": Role(370, [sway(4, 2), breathe()], [be_worn("guitar", landmarks.BELLY, 200, spin=20)]),
    "hat": Role(310, [hop(40), sway(2)], [be_worn("hat", landmarks.HEAD_TOP, 150, up=55, spin=-360)]),
    "necktie": Role(350, [hover(6, 7)], [be_worn("necktie", landmarks.NECK, 110, up=-45, spin=-10)], lift=35),
    "nose": Role(320, [hover(6, 0), throb("nose", 0.05, 3), rattle("nose", 4)],
                 [leave_face, be_worn("nose", landmarks.NOSE, 90)], lift=45),
    "shoes": Role(370, [take_turns(26)], [be_worn("shoes", landmarks.FEET, 160, up=15)]),
    "pen": Role(310, [hover(5, 6, cycles=4)], [draw_moustache], lift=15),
    # Stared at
    "igloo": Role(430, [breathe(0.008), twinkle], [melt]),
    "toys": Role(370, [take_turns()], [dance]),
    # Flying away
    "bee": Role(300, [hover(14, 4, cycles=2), BUZZ], [fly_away(15, weave=70), BUZZ], lift=80),
    "book": Role(360, [hover(), breathe(0.03)], [fly_away(20, turns=False, weave=35), wobble(0.22)], lift=50),
    "broom": Role(350, [sway(7, 2)], [fly_away(15, turns=False, weave=25)]),
    "plane": Role(430, [hover(14, 3)], [fly_away(25, loop=True)], lift=80),
    "rainbow": Role(440, [hover(6, 0), pulse(0.015), twinkle], [fly_away(turns=False), twinkle], lift=55),
    # Eaten and drunk
    "apple": Role(290, [hop(35), breathe()], [be_eaten()]),
    "banana": Role(320, [sway(5, 2)], [be_eaten(spin=-50)]),
    "candy": Role(330, [hover(8, 9)], [be_eaten(spin=-720)], lift=40),
    "cookie": Role(280, [jiggle(8, 2)], [be_eaten()]),
    "jelly": Role(350, [wobble(0.08)], [be_eaten(spin=0), wobble(0.05)]),
    "juice": Role(350, [sway(2), throb("drink", 0.02, 3, "sy")], [be_drunk]),
    "lemon": Role(300, [sway(6), breathe()], [be_eaten()]),
    "melon": Role(340, [breathe(), hop(20)], [be_eaten(spin=0)]),
    "pudding": Role(360, [wobble(0.05)], [be_eaten(spin=0)]),
    "tomato": Role(290, [hop(25, times=2)], [be_eaten()]),
    # Off to the right
    "ants": Role(370, [take_turns(14)], [scurry]),
    "ball": Role(270, [bounce()], [roll(2, bounces=3, height=190)]),
    "boar": Role(400, [breathe(), lean(-5), wag("tail")], [run(9, 16, rock=3)]),
    "boy": Role(380, [breathe(0.012), wave_hand(3)], [SKIP, wave_hand(5)]),
    "car": Role(420, [rumble()], [drive]),
    "cat": Role(340, [breathe(), sway(2)], [run(3, 85, rock=12, squash=0.06)]),
    "cow": Role(430, [breathe(0.012), lean(-6)], [WALK]),
    "deer": Role(390, [breathe(0.012), hop(25)], [run(3, 120, rock=13)]),
    "dog": Role(330, [breathe(), hop(28, times=2)], [run(6, 45, rock=7)]),
    "duck": Role(330, [breathe(), lean(-14)], [waddle(8)]),
    "egg": Role(280, [jiggle(10)], [roll(2, bounces=4, height=14)]),
    "fish": Role(370, [hover(12, 4), blow_bubbles], [run(3, 50, rock=12, squash=0.05)], lift=70),
    "giraffe": Role(420, [breathe(0.01), sway(2)], [run(4, 28, rock=5)]),
    "girl": Role(380, [hop(25), wave_hand(4)], [SKIP, wave_hand(5)]),
    "hipo": Role(430, [breathe(0.025)], [STOMP]),
    "horse": Role(400, [breathe(0.012), lean(12)], [GALLOP]),
    "king": Role(390, [breathe(0.012), wag("arm", 8, 2), raise_twice("crown", 10)],
                 [run(6, 14, turns=False), wag("arm", 14, 3), wag("crown", 5, 3)]),
    "lion": Role(400, [breathe(), wag("tail", 14, 2)], [GALLOP, wag("tail", 14, 4)]),
    "monkey": Role(340, [sway(3, 2), hop(35)], [roll(1, bounces=3, height=130)]),
    "penguin": Role(340, [sway(5, 2)], [waddle(10)]),
    "pig": Role(360, [breathe(0.025), jiggle(2, 4)], [TROT]),
    "raccoon": Role(400, [breathe(), lean(7)], [run(9, 14, rock=2, squash=0.04)]),
    "sheep": Role(360, [breathe(), hop(22)], [run(4, 80, rock=6, squash=0.04)]),
    "ship": Role(370, [afloat], [run(0, 0), afloat], lift=8),
    "snake": Role(330, [sway(4), breathe(0.035)], [run(5, 0, squash=0.13)]),
    "zebra": Role(390, [breathe(0.012), lean(-6)], [GALLOP]),
}
