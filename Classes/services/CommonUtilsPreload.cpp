/*
 * Lists the sounds of the scenes that have any to preload, and loads them by kind through
 * preloadAudioFile(). The kind decides the loader: music goes to the music preloader, effects and
 * the mascot's lines to the effect preloader.
 */
#include "services/CommonUtils.h"

namespace {

// A list that a scene leaves out is empty, and its loop below does nothing. Designated
// initializers must follow the order of the members: music, effects, lines.
struct SceneSounds {
    std::vector<const char*> music{}, effects{};
    std::vector<const char*> lines{}; ///< the mascot's, without their folder
};

// The keys are SceneId values, which differ from game_serial_id: AIUEO_GAME is 4 here and 0 there,
// so one cannot simply be cast to the other. A sound that several scenes use, such as
// "correct_answer", is listed under each of them.
const std::map<SceneId, SceneSounds> soundsByScene{
    {SceneId::COMPANY_LOGO, {.effects = {"balloon_inflate", "pop_up", "kids_laugh"}}},
    {SceneId::TITLE, {.music = {"title_bgm"}, .effects = {"balloon_pop_heart"}}},
    {SceneId::AIUEO_GAME,
     {.music = {"bgm_tension01", "bgm_tension02", "bgm_tension03", "bgm_tension04", "bgm_tension05"},
      .effects = {"balloon_pop_normal", "balloon_pop_heart", "balloon_pop_water", "balloon_pop_cloud", "correct_answer",
                  "correct_answer_quick", "wrong_answer", "wrong_answer_shocked", "tension_up"},
      .lines = {"lets", "find", "letters", "together", "say_it", "where_is", "good_job", "well_done", "perfect",
                "good_bye", "pemoro"}}},
    {SceneId::FLY_GAME,
     {.music = {"write_game_bgm"},
      .effects = {"correct_answer", "correct_answer_quick", "balloon_pop_cloud", "twinkle", "ascend", "bomb_small",
                  "bomb_big", "scream", "balloon_pop_water"},
      .lines = {"can_you_find_all_the_letters", "one_more_to_go", "two_more_to_go", "three_more_to_go",
                "four_more_to_go", "where_is", "hint", "good_job", "well_done", "perfect", "good_bye_long", "pemoro"}}},
    {SceneId::WHAC_GAME,
     {.music = {"whac_game_bgm"},
      .effects = {"correct_answer", "hit_whac_item", "hit_question_board", "whac_item_fly_away", "whac_item_trace_01",
                  "whac_item_trace_02", "whac_item_trace_03"},
      .lines = {"find_a_letter_that_fits_in_the_blank", "where_is_whac01", "where_is_whac02", "good_job", "well_done",
                "perfect", "good_bye", "pemoro"}}},
    {SceneId::WORD_GAME,
     {.music = {"word_game_bgm_tension01", "word_game_bgm_tension02", "word_game_bgm_tension03",
                "word_game_bgm_tension04"},
      .effects = {"balloon_pop_normal", "correct_answer", "correct_answer_quick", "wrong_answer",
                  "wrong_answer_shocked", "tension_up"},
      .lines = {"what_is_this", "what_are_these", "lets", "find", "words", "together", "say_it", "good_job",
                "well_done", "perfect", "good_bye", "pemoro"}}},
    {SceneId::WRITE_GAME,
     {.music = {"write_game_bgm"},
      .effects = {"balloon_pop_normal", "correct_answer", "correct_answer_quick"},
      .lines = {"trace", "lets_write", "wow", "ooo", "good_job", "well_done", "perfect", "good_bye", "pemoro"}}},
};

} // namespace

void CommonUtils::preloadAudioFiles(SceneId scene) const {
    if (soundsByScene.contains(scene)) {
        const SceneSounds& sounds = soundsByScene.at(scene);
        for (const char* name : sounds.music)
            preloadAudioFile(name, SoundType::BGM);
        for (const char* name : sounds.effects)
            preloadAudioFile(name, SoundType::EFFECT);
        // The folder is added here and the rest in getAudioFilePath(), so "lets" becomes
        // "caf/pemoro_lines/lets.caf" on Apple systems and "sounds/ogg/pemoro_lines/lets.ogg" on
        // Android.
        for (const char* name : sounds.lines)
            preloadAudioFile(std::string("pemoro_lines/") + name, SoundType::VOICE);
    } else {
        logFailure();
    }
    // This runs for a scene without a row too, so the music stops even after a logged failure.
    stopBgm();
}
