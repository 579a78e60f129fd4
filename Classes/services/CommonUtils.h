#pragma once

#include "services/Common.h"
#include "services/GameTypes.h"
#include "services/LookupTable.h"

#include <limits>

/// The services that all screens and games share. A value outside its enumeration logs a failure and gives a neutral
/// result.
class CommonUtils {
public:
    static CommonUtils* getInstance();

    /// Set once, at launch.
    virtual ScreenType getScreenType() const { return screenType; }
    virtual void setScreenType(ScreenType type) { screenType = type; }
    static bool isTablet();

    // Sound. A name has neither the sound folder nor an extension: "correct_answer", "letter_voices/A".

    std::string getAudioFilePath(const std::string& name) const;
    bool isAudioFileExist(const std::string& name) const;
    void preloadAudioFile(const std::string& name, SoundType type) const;
    /// Also stops the music, so that a scene starts silent.
    void preloadAudioFiles(SceneId scene) const;
    /// The music and effect switches of the settings apply here and nowhere else.
    void playSound(const std::string& name, SoundType type);
    void stopBgm() const;

    // Play records

    /// 0 for the other app, which has no card.
    int loadNumAcquiredStamps(game_serial_id game) const;
    void saveNumAcquiredStamps(game_serial_id game, int count) const;

    /// The record of an upper-case `letter` in the current case mode: its last seven answers, oldest first, "1" for a
    /// right one and "0" for a wrong one.
    std::string getSettingString(const std::string& letter) const;
    void setSettingString(const std::string& letter, const std::string& record) const;
    void addLetterResult(const std::string& letter, bool correct) const;
    /// Whether the record holds enough answers to judge by.
    bool getLetterResultAvailability(const std::string& letter) const;
    /// The share of right answers; 0 for an empty record.
    float getLetterResultCorrectRatio(const std::string& letter) const;
    /// Leaves the records of the other case mode alone.
    void clearAllLetterResults() const;

    /// The tap clock: seconds since the previous call, and infinity for the first.
    double getElapsedTime();

    // Menus

    std::string getMenuString(MenuString text) const;
    std::string getActiveFont(FontSize size, bool white) const;
    Color3B getColor3B(ColorType color) const;
    /// The fractions of the window at which the corner lies: 0 or 1.
    float getWidthFactor(Corner corner) const;
    float getHeightFactor(Corner corner) const;
    /// The store pages of this app and of the other one.
    void openReviewUrl() const;
    void openNumberGameUrl() const;

    // Letters and words

    /// Left to right and without overlap; inserted text is not searched again. An empty `from` replaces nothing.
    std::string replaceString(std::string text, const std::string& from, const std::string& to) const;
    /// Only the 26 English letters change.
    std::string convUppercaseToLowercase(std::string text) const;
    std::string convLowercaseToUppercase(std::string text) const;
    static bool isLowercaseMode();
    /// An upper-case letter or word as the child is to see it.
    static std::string inDisplayCase(const std::string& text);
    bool isWordPlural(const std::string& word) const;

    /// The tables are filled once, and hold upper-case words and letters.
    std::vector<std::string> pluralWords;
    LookupTable<AnswerActorType, std::string> answerActorTypeToWordTable; ///< stays empty
    LookupTable<AnswerActorType, std::string> answerActorTypeToNameTable;
    LookupTable<std::string, std::vector<Pronounce>> stringToPronounceVectorTable;
    std::map<std::string, Alphabet> stringToAlphabetTable;

private:
    CommonUtils();
    ~CommonUtils() = default;

    void initWordTables();
    void initStringToAlphabetTable();
    void initStringToPronounceVectorTalbe();
    bool passesSoundThrottle();

    static inline CommonUtils* _instance = nullptr;
    /// The engine's clock starts at 0, so 0 would count as a moment ago.
    static constexpr double longAgo = -std::numeric_limits<double>::infinity();

    double lastSoundTime = longAgo;
    double lastElapsedTime = longAgo;
    ScreenType screenType = ScreenType::PHONE;
};
