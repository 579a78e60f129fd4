"""The small letters as the child traces them: on a baseline near y = -300, with dots about 68 apart.

Where a stroke runs back along a stem, its dots fall on those already there, so that the stem stays one clean row.
"""

from pen import DOWN, LEFT, RIGHT, UP, Pen, straight

# Shifts that keep the tall and the hanging letters on the screen.
OFFSETS = {
    "B": (0, -20), "D": (0, -20), "F": (0, -30), "H": (0, -20),
    "G": (0, 250), "J": (0, 200), "P": (0, 250), "Q": (0, 250), "Y": (0, 200),
}

STROKES = {
    "A": [
        Pen(27, 25).through((-33, 65), (-96, 93), (-167, 88), (-227, 66), (-278, 21), (-308, -43), (-315, -109),
                            (-305, -179), (-279, -237), (-234, -281), (-176, -308), (-108, -314), (-44, -297),
                            (12, -257)),
        Pen(66, 73).through((64, 1), (66, -71), (67, -141), (67, -212), (69, -278)),
    ],
    "B": [
        straight((-296, 451), (-299, -259), 10),
        Pen(-252, 16, 48).bend(-105, 84, RIGHT).bend(78, -105, DOWN).bend(-105, -296, LEFT).bend(-241, -247, 140)
        .dots(13),
    ],
    "C": [
        Pen(52, 6, 128).bend(-112, 90, LEFT).bend(-310, -108, DOWN).bend(-112, -308, RIGHT).bend(55, -230, 50).dots(15),
    ],
    "D": [
        Pen(51, 11, 130).bend(-98, 84, LEFT).bend(-286, -110, DOWN).bend(-98, -304, RIGHT).bend(33, -252, 43).dots(13),
        straight((88, 451), (88, -306), 12),
    ],
    "E": [
        Pen(-224, -84).line(62, -84).dots(4).turn(UP)
        .bend(-115, 90, LEFT).bend(-298, -105, DOWN).bend(-120, -300, RIGHT).bend(24, -222, 54).dots(15).retrace(6, 9),
    ],
    "F": [
        Pen(65, 373, 115).bend(-58, 456, LEFT).dots(2).bend(-196, 310, DOWN).line(-196, -264).dots(12),
        straight((-330, 80), (-72, 81), 5),
    ],
    "G": [
        Pen(35, 3, 126).bend(-122, 86, LEFT).bend(-312, -110, DOWN).bend(-122, -306, RIGHT).bend(37, -232, 50).dots(15),
        Pen(59, 74).line(59, -470).bend(-112, -650, LEFT).dots(12).bend(-281, -577, 132).dots(3),
    ],
    "H": [
        Pen(-282, 451).line(-282, -285).dots(11).line(-282, -84).dots(3)
        .bend(-112, 82, RIGHT).bend(47, -80, DOWN).line(47, -275).dots(11).retrace(13, 19),
    ],
    "I": [straight((-117, 79), (-117, -270), 6), Pen(-117, 288)],
    "J": [Pen(5, 57).line(5, -385).bend(-155, -538, LEFT).dots(10).bend(-284, -484, 134).dots(2), Pen(4, 236)],
    "K": [
        straight((-229, 392), (-228, -309), 11),
        Pen(50, 87).line(-178, -90).dots(4).line(50, -283).dots(5).retrace(6, 8),
    ],
    "L": [straight((-114, 363), (-114, -287), 10)],
    "M": [
        Pen(-436, 59).line(-436, -289).dots(6).line(-436, -115).dots(3)
        .bend(-266, 80, RIGHT).bend(-112, -88, DOWN).dots(8).line(-112, -289).dots(3).line(-112, -88).dots(3)
        .bend(56, 80, RIGHT).bend(213, -88, DOWN).line(213, -289).dots(12).retrace(8, 13).retrace(22, 27),
    ],
    "N": [
        Pen(-271, 71)
        .through((-271, 3), (-271, -66), (-271, -140), (-271, -210), (-271, -276), (-269, -292))
        .through((-269, -226), (-269, -155), (-269, -82), (-256, -13), (-220, 43), (-174, 69)).retrace(8, 13)
        .through((-115, 80), (-55, 74), (2, 49), (44, -2), (56, -74), (56, -148), (56, -218), (56, -284)),
    ],
    "O": [
        Pen(-141, 92, 188).bend(-312, -106, DOWN).bend(-112, -308, RIGHT).bend(88, -106, UP).bend(-75, 88, 168)
        .dots(18),
    ],
    "P": [
        straight((-263, 70), (-263, -621), 11),
        Pen(-226, 11, 50).bend(-76, 84, RIGHT).bend(110, -110, DOWN).bend(-76, -303, LEFT).bend(-208, -252, 138)
        .dots(13),
    ],
    "Q": [
        Pen(10, 14, 132).bend(-138, 84, LEFT).bend(-324, -110, DOWN).bend(-138, -302, RIGHT).bend(-9, -249, 44)
        .dots(13),
        Pen(38, 80).line(38, -520).bend(165, -647, RIGHT).dots(12).bend(229, -633, 25).dots(1),
    ],
    "R": [
        Pen(-248, 71).line(-248, -289).dots(6).line(-248, -109).dots(3)
        .bend(-72, 78, RIGHT).bend(68, -2, -58).dots(7).retrace(8, 13),
    ],
    "S": [
        Pen(15, 43, 138).bend(-120, 94, LEFT).bend(-260, -6, DOWN).bend(-118, -106, -14).bend(30, -208, DOWN)
        .bend(-120, -310, LEFT).bend(-269, -254, 138).dots(16),
    ],
    "T": [straight((-111, 382), (-111, -306), 11), straight((-241, 78), (17, 79), 5)],
    "U": [
        Pen(-278, 79).line(-278, -125).bend(-122, -298, RIGHT).bend(54, -96, UP).dots(11).line(54, 80).dots(3)
        .line(54, -272).dots(6).retrace(16, 21),
    ],
    "V": [Pen(-271, 82).line(-106, -295).dots(6).line(59, 82).dots(6).retrace(8, 12)],
    "W": [
        Pen(-399, 76).line(-249, -295).dots(6).line(-98, 76).dots(6).line(52, -295).dots(6).line(202, 79).dots(6)
        .retrace(8, 12).retrace(20, 24),
    ],
    "X": [straight((-293, 62), (64, -311), 8), straight((63, 66), (-287, -307), 8)],
    "Y": [straight((-256, 52), (-118, -268), 6), straight((53, 61), (-232, -622), 11)],
    "Z": [
        Pen(-282, 73).line(42, 73).dots(4).line(-290, -301).dots(7).line(49, -301).dots(6)
        .retrace(6, 9).retrace(13, 16),
    ],
}
