/*
 * Moves the mascot's mouth in time with recorded voices. Both speak methods turn the active string
 * into a list of mouth animations, which moveMouth queues in place of earlier speech. A whole word
 * is heard at once, from one recording. A spelled word is heard letter by letter, as each "read
 * letter" event reaches readNextLetter through voiceEventHandler. spelledString and
 * readLetterIndex hold the place between those events, and both speak methods reset them.
 */
#include "characters/Actor.h"
#include "services/CommonUtils.h"

namespace {

/// By `Pronounce`.
constexpr const char* pronounceShapes[] = {"AE", "AE long", "E", "E long",       "FV", "I", "I long", "KGH", "L", "MBP",
                                           "OU", "OU long", "R", "SCZDNSHTGCHJ", "TH"};

/// Letters whose names look alike on the lips share an animation, which is named after them.
constexpr std::string_view letterGroups[] = {"A", "BP", "CDGZ", "E",  "F", "H", "IY", "J", "K", "L",
                                             "M", "N",  "O",    "QU", "R", "S", "T",  "V", "W", "X"};

/// The files in pemoro_lines/, by voice event.
const std::map<std::string, std::string> voiceLines = {
    {"lets", "lets"},
    {"find", "find"},
    {"letters", "letters"},
    {"together", "together"},
    {"words", "words"},
    {"trace", "trace"},
    {"find a letter that fits in the blank", "find_a_letter_that_fits_in_the_blank"},
    {"lets connect words", "lets_connect_words"},
    {"can you find all the letters", "can_you_find_all_the_letters"},
    {"one more to go", "one_more_to_go"},
    {"two more to go", "two_more_to_go"},
    {"three more to go", "three_more_to_go"},
    {"four more to go", "four_more_to_go"},
    {"lets write", "lets_write"},
    {"say it", "say_it"},
    {"where is", "where_is"},
    {"what is this", "what_is_this"},
    {"wow", "wow"},
    {"ooo", "ooo"},
    {"hint", "hint"},
    {"good bye", "good_bye"},
    {"good job", "good_job"},
    {"well done", "well_done"},
    {"perfect", "perfect"},
    {"good bye long", "good_bye_long"},
    {"pemoro", "pemoro"},
    {"where is whac 01", "where_is_whac01"},
    {"where is whac 02", "where_is_whac02"},
    {"select coaster item 01", "select_coaster_item_01"},
    {"select coaster item 02", "select_coaster_item_02"},
};

void playVoice(const std::string& name) { CommonUtils::getInstance()->playSound(name, SoundType::VOICE); }

// Finds the group that contains the letter: D is in CDGZ and gives "SF speak en letter CDGZ". The
// groups hold upper case only; anything else is logged and gives an empty string, which the caller
// takes as no shape.
std::string shapeOfLetter(char letter) {
    for (const std::string_view group : letterGroups)
        if (group.find(letter) != group.npos)
            return "SF speak en letter " + std::string(group);
    logFailure();
    return "";
}

// The value of the sound is the index into pronounceShapes, so that table must keep the order of
// the enum: 3 gives "E long". A negative value becomes a huge index and fails the same check.
std::string shapeOfSound(Pronounce sound) {
    if (const auto index = static_cast<std::size_t>(sound); index < std::size(pronounceShapes))
        return std::string("SF speak en pronounce ") + pronounceShapes[index];
    logFailure();
    return "";
}

std::vector<std::string> shapesOfWord(const std::string& word) {
    // A word without sounds is logged and gives no shapes, which leaves moveMouth with the closing
    // animation alone.
    const std::vector<Pronounce> sounds = CommonUtils::getInstance()->stringToPronounceVectorTable[word];
    if (sounds.empty())
        logFailure();
    std::vector<std::string> shapes;
    // Sounds without a shape at the very start are dropped, as there is nothing to hold. None, A,
    // none, B becomes A, A, B.
    for (const Pronounce sound : sounds) {
        const std::string shape = shapeOfSound(sound);
        // A sound without a shape holds the one before it, so that the mouth keeps pace with the voice.
        if (!shape.empty() || !shapes.empty())
            shapes.push_back(shape.empty() ? shapes.back() : shape);
    }
    return shapes;
}

} // namespace

void Actor::moveMouth(const std::vector<std::string>& shapes) {
    animation->clearTrack(MOUTH_TRACK);
    for (const std::string& shape : shapes)
        animation->addAnimation(MOUTH_TRACK, shape);
    // isSpeaking takes more than one animation on this track as speech, so exactly one closing
    // animation must follow the shapes.
    close(MOUTH_TRACK);
}

int Actor::speakActiveStringContinuous() {
    // Ends any spelling under way, so that a late "read letter" event finds no letter to say over
    // the word.
    spelledString.clear();
    readLetterIndex = 0;
    moveMouth(shapesOfWord(activeString));
    play(PRONOUNCE_SCALE_TRACK, "SF speak en pronounce scale");
    close(PRONOUNCE_SCALE_TRACK);

    CommonUtils* utils = CommonUtils::getInstance();
    const std::string voice = "word_voices/" + utils->convUppercaseToLowercase(activeString);
    // CAT plays word_voices/cat. Without a recording the mouth still moves, the failure is logged
    // and the active string is kept.
    if (utils->isAudioFileExist(voice)) {
        playVoice(voice);
        activeString.clear();
    } else {
        logFailure();
    }
    return MOUTH_TRACK;
}

int Actor::speakActiveStringSeparate() {
    spelledString.clear();
    readLetterIndex = 0;
    std::vector<std::string> shapes;
    // Each character added to spelledString has one shape, so the events and the letters stay in
    // step. For "-A-B" the first dash is skipped, the shapes are those of A, A and B, and
    // spelledString is "A-B".
    for (const char letter : activeString) {
        const std::string shape = shapeOfLetter(letter);
        if (shape.empty() && shapes.empty())
            continue;
        // What is no letter still takes its beat, so that the letters after it keep their times.
        shapes.push_back(shape.empty() ? shapes.back() : shape);
        spelledString += letter;
    }
    moveMouth(shapes);
    return MOUTH_TRACK;
}

void Actor::readNextLetter() {
    // For CAT, three events play C, A and T; a fourth finds the index at the end and does nothing.
    if (readLetterIndex < spelledString.size())
        playVoice("letter_voices/" + spelledString.substr(readLetterIndex++, 1));
}

void Actor::voiceEventHandler(const std::string& name) {
    if (name == "read letter")
        readNextLetter();
    else if (name == "what is this" && CommonUtils::getInstance()->isWordPlural(activeString))
        playVoice("pemoro_lines/what_are_these");
    else if (voiceLines.contains(name))
        playVoice("pemoro_lines/" + voiceLines.at(name));
    else
        logFailure();
}
