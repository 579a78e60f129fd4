/*
 * Keeps the stamp counts of the games and the answer records of the letters in the Store. The
 * record methods build their key through recordKey(), which reads the case mode on each call, so
 * switching the mode switches to another set of records.
 */
#include "services/CommonUtils.h"

#include <algorithm>

namespace {

constexpr std::size_t answersKept = 7;
constexpr std::size_t answersToJudgeBy = 3;
constexpr char rightAnswer = '1', wrongAnswer = '0';

const std::map<game_serial_id, const char*> stampKeys{
    {game_serial_id::AIUEO_GAME, settingKey::numStampsAiueoGame},
    {game_serial_id::FLY_GAME, settingKey::numStampsFlyGame},
    {game_serial_id::WHAC_GAME, settingKey::numStampsWhacGame},
    {game_serial_id::WORD_GAME, settingKey::numStampsWordGame},
    {game_serial_id::WRITE_GAME, settingKey::numStampsWriteGame},
    {game_serial_id::COASTER_GAME, settingKey::numStampsCoasterGame},
};

std::string recordKey(const std::string& letter) {
    return (CommonUtils::isLowercaseMode() ? settingKey::lowercaseScoreResultPrefix : settingKey::scoreResultPrefix) +
           letter;
}

} // namespace

int CommonUtils::loadNumAcquiredStamps(game_serial_id game) const {
    if (stampKeys.contains(game))
        return Store::getInstance()->getIntegerForKey(stampKeys.at(game));
    // The other app has no key by design, so loading its count is no failure; saving one is.
    if (game != game_serial_id::OTHER_APP)
        logFailure();
    return 0;
}

void CommonUtils::saveNumAcquiredStamps(game_serial_id game, int count) const {
    if (stampKeys.contains(game))
        Store::getInstance()->setIntegerForKey(stampKeys.at(game), count);
    else
        logFailure();
}

std::string CommonUtils::getSettingString(const std::string& letter) const {
    return Store::getInstance()->getStringForKey(recordKey(letter));
}

void CommonUtils::setSettingString(const std::string& letter, const std::string& record) const {
    Store::getInstance()->setStringForKey(recordKey(letter), record);
}

void CommonUtils::addLetterResult(const std::string& letter, bool correct) const {
    std::string record = getSettingString(letter) + (correct ? rightAnswer : wrongAnswer);
    // One answer is added per call, so removing one character restores the limit: "1101011" plus a
    // wrong answer is "11010110", which is cut to "1010110".
    if (record.size() > answersKept)
        record.erase(0, 1);
    setSettingString(letter, record);
}

bool CommonUtils::getLetterResultAvailability(const std::string& letter) const {
    return getSettingString(letter).size() >= answersToJudgeBy;
}

float CommonUtils::getLetterResultCorrectRatio(const std::string& letter) const {
    const std::string record = getSettingString(letter);
    // The test for an empty record avoids 0 / 0, and the cast avoids an integer division: "1101"
    // gives 3 / 4 = 0.75.
    return record.empty() ? 0 : static_cast<float>(std::ranges::count(record, rightAnswer)) / record.size();
}

void CommonUtils::clearAllLetterResults() const {
    // Records are emptied, not removed, so each letter then has too few answers to judge by.
    for (const std::string& letter : alphabetLetters)
        setSettingString(letter, "");
}
