"""The 25 tracks of Word Coaster, by the data file that holds them. marks.py explains the words."""

from marks import Course, at, crossing, evenly, level, points, slope, vertical


def screams(*at_points):
    return dict.fromkeys(at_points, "SCREAM")


def jump(begin, end):
    return {begin: "RAIL_GAP_BEGIN", end: "RAIL_GAP_END"}


COMMON = {
    # The opening climb.
    "first": Course(82, (2580, 814), y_range=(0, 814), spacing=(35, 38), marks=[
        slope(0, 21, 50), evenly(0, 9, (0, 0), (207, 252)), evenly(9, 12, (207, 252), (279, 339)),
        evenly(12, 21, (279, 339), (495, 591)), at(22, 519, 618),
        points(35, (935, 812), (972, 814)), level(36, 81, 814), at(40, 1114),
    ]),
    # The station, which follows every other course.
    "common": Course(105, (3738, -282), y_range=(-282, 0), events={23: "BRAKE", 31: "GOAL_FLAG", 72: "RIDE_POSE"},
                     marks=[
        evenly(0, 70, (0, 0), (2538, 0)),
        points(71, (2574, -1), (2611, -4), (2648, -9), (2684, -16), (2720, -25), (2755, -36), (2790, -48), (2824, -63),
               (2857, -79), (2890, -96), (2922, -113), (2954, -129), (2986, -146), (3019, -163), (3051, -180),
               (3083, -197), (3115, -213), (3148, -229), (3182, -243), (3217, -255), (3252, -265), (3288, -273),
               (3324, -278), (3360, -281)),
        points(95, *[(x, -282) for x in (3397, 3435, 3473, 3511, 3549, 3586, 3624, 3662, 3700)]),
    ]),
    # Off the end of the rail and straight down.
    "fall": Course(122, (1390, -3193), y_range=(-3193, 0), events={12: "FALL_SCREAM", 31: "STOP"} | jump(25, 121),
                   marks=[
        level(0, 22, 0), at(12, 425), at(22, 780), at(25, 886, -10), at(31, 1085, -82),
        at(49, y=-610), vertical(49, 121, 1390, -90),
    ]),
    "end": Course(55, (1946, 0), y_range=(0, 0), events={29: "RUN_END"}, marks=[
        evenly(0, 18, (0, 0), (648, 0)), evenly(19, 53, (685, 0), (1909, 0)),
    ]),
}

STAGE_0 = {
    "0_0": Course(22, (699, -246), y_range=(-246, 0), events={2: "RIDE_POSE"}, marks=[
        points(1, (34, 0), (71, -2), (107, -8), (143, -18), (177, -31), (210, -49), (242, -68), (275, -88), (308, -107),
               (340, -126), (373, -146), (406, -165), (436, -182), (467, -197), (498, -210), (530, -221), (563, -230),
               (597, -237), (631, -242), (665, -245)),
    ]),
}

STAGE_1 = {
    # One valley.
    "1_0": Course(73, (1597, -337), y_range=(-1061, 0), events=screams(11), marks=[
        level(0, 1, 0), slope(9, 32, -68), at(11, 314, -213),
        points(40, (855, -1061), (855, -1061)), at(40, heading=0), at(41, heading=0),
        slope(49, 63, 65), level(71, 72, -337),
    ]),
    # Two valleys.
    "1_1": Course(99, (2652, -712), y_range=(-993, 0), spacing=(32, 39), events=screams(15), marks=[
        level(0, 1, 0), at(15, 473, -190), slope(22, 25, -69), at(34, 890, -691, 0), slope(42, 44, 60, exact=True),
        at(51, 1368, -425, 0), slope(59, 68, -72), at(78, 2032, -993, 0), slope(88, 90, 58, exact=True),
        slope(97, 98, 2, exact=True),
    ]),
    # A long descent, a drop and a long climb.
    "1_2": Course(105, (3005, -533), y_range=(-1140, 0), events=screams(29), marks=[
        level(0, 5, 0), slope(18, 28, -17), at(29, 990, -196), slope(35, 50, -65), slope(55, 60, -40),
        points(67, (1872, -1140), (1884, -1140)), level(67, 68, -1140), slope(73, 97, 36), level(103, 104, -533),
    ]),
}

STAGE_2 = {
    # A drop and a loop.
    "2_0": Course(154, (2172, -1105), y_range=(-1105, 0), events=screams(16, 100), marks=[
        level(0, 1, 0), slope(12, 37, -60), at(16, 449, -241), level(48, 59, -1083), at(59, 1568),
        at(78, heading=90), at(97, 1568, -149, 180), at(100, 1461, -166), at(117, heading=270),
        at(136, 1568), level(136, 153, -1105, 360),
    ]),
    # A drop and a loop with a flat top.
    "2_1": Course(166, (2136, -1179), y_range=(-1179, 0), events=screams(16, 95), marks=[
        level(0, 1, 0), slope(11, 38, -63), at(16, 428, -322), at(43, y=-1130), level(45, 60, -1134), at(60, 1565),
        at(79, heading=90), at(95, 1697, -174), level(98, 105, -154, 180), at(101, 1484), at(125, heading=270),
        at(149, 1547), level(149, 165, -1179, 360),
    ]),
    # A drop and two loops.
    "2_2": Course(259, (2600, -1398), y_range=(-1406, 0), events=screams(19, 100, 199), marks=[
        level(0, 1, 0), slope(16, 43, -66), at(19, 523, -345), at(60, 1410, -1406, 0),
        at(84, heading=90), at(100, 1682, -386), at(105, 1514, -346, 180), at(127, heading=270),
        at(149, 1625, -1344), slope(149, 159, 358), at(159, 1982, -1359),
        at(182, heading=450), at(199, 2224, -387), at(202, 2120), level(202, 203, -364, 540), at(224, heading=630),
        at(246, 2168), level(246, 247, -1399, 720), level(257, 258, -1398, 720),
    ]),
    # A valley, a crest, a drop and a loop.
    "2_3": Course(195, (2794, -1433), y_range=(-1435, 3), events=screams(18, 67, 135), marks=[
        at(3, y=3, heading=0), slope(10, 31, -72), at(18, 427, -376), at(38, 761, -961, 0), at(48, heading=70),
        level(58, 59, -465), slope(65, 82, -73), at(67, 1483, -616), level(94, 97, -1368), at(100, 2198, -1367),
        at(121, heading=90), at(135, 2406, -451), at(139, 2267, -416, 180), at(159, heading=270),
        at(180, 2302), level(180, 184, -1435, 360), level(190, 194, -1433, 360),
    ]),
    # A loop that leans back over its slope.
    "2_4": Course(159, (2525, -899), y_range=(-1253, 0), events=screams(21, 60), marks=[
        level(0, 1, 0), slope(15, 46, -41), at(21, 667, -276), at(57, 1695, -999, 0), at(60, 1797, -982),
        at(68, heading=90), at(93, 1324, -195, 180), at(104, heading=270), slope(117, 130, 323), at(112, heading=308),
        at(139, 1977, -1253, 360), slope(146, 150, 419), level(157, 158, -899, 360),
    ]),
}

STAGE_3 = {
    # A switchback.
    "3_0": Course(122, (2009, -1103), y_range=(-1103, 0), spacing=(33, 38.9), events=screams(47), marks=[
        level(0, 4, 0), points(1, (32, 0), (64, 0), (96, 0), (128, 0), (163, -2)), at(15, heading=-45),
        at(26, 821), level(26, 45, -333), points(46, (1554, -334), (1588, -339)),
        vertical(52, 54, 1684, -90), points(52, (1684, -465), (1684, -497), (1684, -529)),
        at(61, 1519), level(61, 76, -694, -180), at(76, 972),
        vertical(83, 85, 806, -90), points(83, (806, -861), (806, -893), (806, -926)),
        at(93, 984), level(93, 121, -1103),
    ]),
    # A loop that hangs below the track.
    "3_1": Course(111, (1427, -157), y_range=(-951, 1), spacing=(33.9, 37.2), events=screams(28), marks=[
        level(0, 1, 0), level(3, 5, 1), at(20, 698), level(20, 25, -120), at(25, 873), at(28, 976, -135),
        at(44, 1274, -563, -90), at(61, 872, -951, -180), at(77, y=-588), vertical(77, 78, 491, -270), at(78, y=-552),
        at(95, 882), level(95, 110, -157, -360), crossing(29, 99),
    ]),
    # A big drop and a jump.
    "3_2": Course(182, (4464, -1454), y_range=(-1672, 0), spacing=(34.2, 37.2),
                  events=screams(9, 114) | jump(113, 149), marks=[
        level(0, 1, 0), at(9, 327, -28), at(37, 947, -726), slope(35, 39, -77), at(74, 1718, -1672, 0),
        slope(100, 104, 66), points(112, (2599, -736), (2616, -704), (2634, -673), (2652, -643)),
        at(127, 2986, -416, 0), points(148, (3495, -901), (3514, -931), (3533, -961)), at(149, heading=-58),
        at(180, 4429), level(180, 181, -1454),
    ]),
    # A tall loop and a wide one, over each other.
    "3_3": Course(283, (2401, -1370), y_range=(-1421, 0), spacing=(34.1, 38.6), events=screams(16, 115, 210), marks=[
        level(0, 1, 0), at(16, 454, -247), at(32, heading=-75), at(57, 1189), level(57, 63, -1421), at(66, 1511, -1418),
        vertical(90, 91, 2018, 90), points(90, (2018, -795), (2018, -758)),
        at(114, 1561, -145, 180), at(115, 1526, -148),
        vertical(138, 139, 1113, 270), points(138, (1113, -768), (1113, -803)), at(161, 1579, -1329, 360),
        vertical(184, 185, 2234, 450), points(184, (2234, -944), (2234, -907)),
        at(208, 1580, -515, 540), at(210, 1510, -516), at(233, 852, -914, 630), at(258, 1534),
        level(258, 282, -1370, 720), crossing(71, 262), crossing(74, 167), crossing(94, 195), crossing(133, 220),
    ]),
    # A teardrop that hangs below the track.
    "3_4": Course(164, (1946, -413), y_range=(-1597, 0), spacing=(33.2, 38.3), events=screams(41), marks=[
        at(1, y=-1), slope(0, 1, -2), at(14, heading=-40), at(27, 873), level(27, 35, -366), at(35, 1163),
        at(41, 1375, -409), at(72, 1863, -1352, -90), at(81, 1710, -1597, -180), at(121, 580, -769, -270),
        at(142, 1196, -409, -360), at(147, 1384, -411), level(150, 163, -413, -360),
    ]),
}

STAGE_4 = {
    # Straight down and straight up.
    "4_0": Course(205, (2735, -205), y_range=(-2783, 0), spacing=(33.2, 39.1), events=screams(39, 140), marks=[
        level(0, 9, 0), points(1, (37, 0), (73, 0), (110, 0), (146, 0)), points(39, (963, -734), (964, -772)),
        vertical(40, 85, 964, -90), at(85, y=-2400), level(102, 118, -2783), at(110, 1636),
        at(138, y=-2380), vertical(138, 182, 2396, 90), at(182, y=-785), at(187, 2393, heading=90),
        at(203, 2701, -207), slope(203, 204, 3.4, exact=True),
    ]),
    # A dive backwards, a U-turn and two climbs.
    "4_1": Course(281, (4450, -756), x_range=(-348, 4450), y_range=(-2970, 0), spacing=(33.1, 38.5),
                  events=screams(64, 136), marks=[
        level(0, 12, 0), vertical(39, 42, 1074, -90), slope(70, 95, -135), at(108, -348, heading=-90),
        at(124, 23, -2970, 0), slope(136, 192, 44), at(206, 2247, -1069, 0), at(220, heading=-45),
        at(234, 3084, -1530, 0), at(254, heading=50), level(274, 280, -756),
    ]),
    # A loop within a loop.
    "4_2": Course(381, (4747, -1207), y_range=(-2357, 0), spacing=(34.4, 37.5), events=screams(49, 207), marks=[
        level(0, 1, 0), slope(45, 80, -50), at(117, 3220, -2357, 0), at(215, 3606, -124, 180),
        at(277, 3365, -1544, 360), at(317, 3531, -636, 540), level(346, 380, -1207, 720),
    ]),
    # Three loops, each higher than the last.
    "4_3": Course(583, (5367, -1942), y_range=(-2448, 0), spacing=(34, 38.1), events=screams(13, 150, 295, 467), marks=[
        level(0, 4, 0), slope(30, 62, -80), level(94, 98, -2391), at(151, 1847, -1258, 180),
        level(206, 226, -2448, 360), at(223, 2613), at(292, 2854, -952, 540),
        at(359, y=-2399, heading=720), level(367, 389, -2391, 720), at(465, 4082, -653, 900),
        at(544, 4161, -2344, 1080), level(580, 582, -1942, 1080),
    ]),
    # A hill, a loop that ends in a plunge, and a loop at the bottom.
    "4_4": Course(390, (3740, -2878), x_range=(0, 3811), y_range=(-2878, 0), spacing=(34, 38.9),
                  events=screams(13, 191), marks=[
        level(0, 1, 0), at(30, heading=-75), at(60, 1124, -1661, 0), at(81, heading=75), at(102, 1929, -506, 0),
        at(120, heading=-65), at(139, 2805, -1310, 0), at(187, 2867, -160, 180),
        at(203, 2520, -541), vertical(207, 226, 2515, 270), at(230, 2520, -1504), at(270, 3224, -2567, 360),
        at(295, 3811, heading=450), at(318, 3318, -1458, 540), level(388, 389, -2878, 720), at(388, 3705),
    ]),
    # Two switchbacks, and a loop that reaches far to the left.
    "4_5": Course(439, (3213, -754), x_range=(-684, 3213), y_range=(-2776, 6), spacing=(32.8, 38.4),
                  events=screams(52, 246), marks=[
        level(0, 1, 0), at(2, y=1), level(7, 9, 6), at(12, y=1), at(30, heading=-90), slope(49, 55, -177, exact=True),
        level(88, 92, -1369), at(108, heading=-90), slope(128, 137, -177, exact=True), level(174, 177, -2769),
        at(185, 973, -2776, 0), at(272, 525, -1012, 180), slope(278, 286, 182, exact=True), at(312, -684, heading=270),
        slope(336, 344, 358, exact=True), at(350, 464, -1930, 360), slope(356, 364, 363, exact=True),
        slope(437, 438, 364.8, exact=True),
    ]),
    # A loop and a long jump.
    "4_6": Course(365, (5474, -1439), y_range=(-2198, 0), spacing=(34, 37.7),
                  events=screams(30, 228) | jump(221, 307), marks=[
        level(0, 1, 0), at(45, heading=-70), at(90, 1971, -2132, 0), at(164, 2203, -353, 180),
        at(207, 2020, -1354, 360), at(221, 2423, -1113, 415), at(256, 3178, -197, 360), at(307, 4117, -1670, 295),
        at(329, 4655, -2198, 360), at(346, heading=425), level(363, 364, -1439, 360),
    ]),
}

DATA_FILES = {
    "CoursesCommon.inc": COMMON,
    "CoursesStage0.inc": STAGE_0,
    "CoursesStage1.inc": STAGE_1,
    "CoursesStage2.inc": STAGE_2,
    "CoursesStage3.inc": STAGE_3,
    "CoursesStage4.inc": STAGE_4,
}
