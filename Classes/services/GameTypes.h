#pragma once

#include <array>
#include <string>

/// A game, or the title's button for the other app. It selects the scene and the stamp card.
enum class game_serial_id { AIUEO_GAME, FLY_GAME, WHAC_GAME, WORD_GAME, WRITE_GAME, OTHER_APP, COASTER_GAME };

/// What a game is started with.
struct GameParam {
    bool isIntroductionEnabled = true;
    bool isReloaded = false;
    game_serial_id gameSerialId = game_serial_id::AIUEO_GAME;
};

/// Selects a list of sounds to preload.
enum class SceneId { COMPANY_LOGO, TITLE, AIUEO_GAME = 4, FLY_GAME, WHAC_GAME, WORD_GAME, WRITE_GAME };

enum class SoundType {
    BGM,              ///< replaces the music and loops; silent while music is switched off
    EFFECT,           ///< dropped while effects are switched off
    EFFECT_THROTTLED, ///< an effect that is also dropped when it follows another of its type too closely
    VOICE,            ///< always heard
    VOICE_ALT         ///< the same as VOICE
};

enum class MenuString {
    NO_SETTINGS = 0,
    ENABLE_DISABLE_LETTERS = 1,
    COMMON_SETTINGS = 2,
    CLEAR_ALL_STAMPS = 3,
    CLEAR_ALL_RECORDS = 4,
    CHECK_STROKE_ORDER = 5,
    PARENTAL_GATE = 8,
    COMPLETE_THE_MATH = 9,
    GO_BACK_TO_TITLE = 10,
    CONFIRM_CLEAR_STAMPS = 11,
    CONFIRM_CLEAR_RECORDS = 12,
    STAMPS_CLEARED = 13,
    RECORDS_CLEARED = 15,
    DEAR_PARENTS = 23,
    PARENTS_TIPS = 24,
    RATE_THIS_APP = 25,
    REVIEW_REQUEST = 26,
    DIFFICULTY_TIP = 38,
    OTHER_APP_PROMOTION = 39,
};

enum class FontSize { SIZE_2X, SIZE_3X };

/// The tints of the answer items. WHITE is no tint.
enum class ColorType { RED, GREEN, BLUE, YELLOW_GREEN, ORANGE, YELLOW, PINK, WHITE };

/// The kind of an answer item's balloon.
enum class ItemType { NORMAL, WATER, HEART, CLOUD };

enum class MedalType { NONE, BRONZE, SILVER, GOLD };

enum class Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

/// Layouts ask `CommonUtils::isTablet()`.
enum class ScreenType { PHONE = 0, TABLET = 2 };

enum class Alphabet { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

/// Indexed by `Alphabet`. A letter is always handled in upper case; lower-case mode changes only what is shown.
inline const std::array<std::string, 26> alphabetLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                         "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                         "S", "T", "U", "V", "W", "X", "Y", "Z"};

/// The word objects of Find a Word.
// clang-format off
enum class AnswerActorType {
    BOX, BOY, CAT, CAR, DOG, HAT, PEN, PIG, POT, SUN,
    BALL, DEER, GIRL, HIPO, KING, FROG, MOON, NOSE, SHIP, TOYS,
    BROOM, CANDY, HORSE, IGLOO, JELLY, MELON, PLANE, SHOES, SMOKE, ZEBRA,
    BOW, BEE, COW, EGG, ANTS, BOAR, BOOK, DUCK, FISH, LION,
    APPLE, CHAIR, CLOCK, JUICE, LEMON, SNAKE, SHEEP, CAMERA, COOKIE, BANANA,
    GUITAR, MONKEY, TOMATO, BALLOON, EYEBROW, GIRAFFE, GLASSES, NECKTIE, PENGUIN, PUDDING,
    RAINBOW, RACCOON,
};
// clang-format on

/// The mascot's mouth shapes, named by the sounds that they show.
enum class Pronounce { AE, AE_LONG, E, E_LONG, FV, I, I_LONG, KGH, L, MBP, OU, OU_LONG, R, SCZDNSHTGCHJ, TH };
