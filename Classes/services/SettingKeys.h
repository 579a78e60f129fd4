/*
 * Gives compile-time names to the strings under which settings, stamp counts and scores are
 * stored. Code passes these constants to the store, as LetterFaceDataManager does with
 * lowercaseMode. The text itself is what finds a saved value, so changing a string cuts the game
 * off from whatever was saved under the old one. The letter keys stand in alphabetical order,
 * which makes a letter's index its distance from 'A': 'C' is at 2.
 */
#pragma once

#include <array>

/// The keys of everything that the game keeps in the store.
namespace settingKey {

inline constexpr const char* defaultValueAssigned = "SETTING_KEY_DEFAULT_VALUE_ASSIGNED";
inline constexpr const char* language = "SETTING_KEY_LANGUAGE";
inline constexpr const char* bgm = "SETTING_KEY_BGM";
inline constexpr const char* soundEffect = "SETTING_KEY_SOUND_EFFECT";
inline constexpr const char* numTimesPlayed = "SETTING_KEY_NUM_TIMES_PLAYED";
inline constexpr const char* checkTraceOrder = "SETTING_KEY_CHECK_TRACE_ORDER";
// LetterFaceDataManager reads this at each face lookup, so a change takes effect from the next
// face asked for.
inline constexpr const char* lowercaseMode = "SETTING_KEY_LOWERCASE_MODE";
inline constexpr const char* noMoreReviewRequest = "SETTING_KEY_NO_MORE_REVIEW_REQUEST";
inline constexpr const char* noMoreSettingSuggest = "SETTING_KEY_NO_MORE_SETTING_SUGGEST";

// Each game counts under its own key; two games sharing one would add to the same card.
inline constexpr const char* numStampsAiueoGame = "SETTING_KEY_NUM_STAMPS_AIUEO_GAME";
inline constexpr const char* numStampsFlyGame = "SETTING_KEY_NUM_STAMPS_FLY_GAME";
inline constexpr const char* numStampsWhacGame = "SETTING_KEY_NUM_STAMPS_WHAC_GAME";
inline constexpr const char* numStampsWordGame = "SETTING_KEY_NUM_STAMPS_WORD_GAME";
inline constexpr const char* numStampsWriteGame = "SETTING_KEY_NUM_STAMPS_WRITE_GAME";
inline constexpr const char* numStampsCoasterGame = "SETTING_KEY_NUM_STAMPS_COASTER_GAME";

/// Whether each letter from A to Z is asked.
inline constexpr std::array<const char*, 26> letterEnabled{
    "SETTING_KEY_A_ENABLED", "SETTING_KEY_B_ENABLED", "SETTING_KEY_C_ENABLED", "SETTING_KEY_D_ENABLED",
    "SETTING_KEY_E_ENABLED", "SETTING_KEY_F_ENABLED", "SETTING_KEY_G_ENABLED", "SETTING_KEY_H_ENABLED",
    "SETTING_KEY_I_ENABLED", "SETTING_KEY_J_ENABLED", "SETTING_KEY_K_ENABLED", "SETTING_KEY_L_ENABLED",
    "SETTING_KEY_M_ENABLED", "SETTING_KEY_N_ENABLED", "SETTING_KEY_O_ENABLED", "SETTING_KEY_P_ENABLED",
    "SETTING_KEY_Q_ENABLED", "SETTING_KEY_R_ENABLED", "SETTING_KEY_S_ENABLED", "SETTING_KEY_T_ENABLED",
    "SETTING_KEY_U_ENABLED", "SETTING_KEY_V_ENABLED", "SETTING_KEY_W_ENABLED", "SETTING_KEY_X_ENABLED",
    "SETTING_KEY_Y_ENABLED", "SETTING_KEY_Z_ENABLED"};

/// Followed by the upper-case letter.
inline constexpr const char* scoreResultPrefix = "SCORE_RESULT_";
// The letter stays upper-case here too: "B" gives "SCORE_RESULT_LOWERCASE_B", beside
// "SCORE_RESULT_B" for the other case.
inline constexpr const char* lowercaseScoreResultPrefix = "SCORE_RESULT_LOWERCASE_";

} // namespace settingKey
