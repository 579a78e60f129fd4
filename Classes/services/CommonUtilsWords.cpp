/*
 * Fills the tables that link answer objects to their names and words to the mascot's mouth shapes,
 * and answers whether a word is plural.
 */
#include "services/CommonUtils.h"

#include <algorithm>

void CommonUtils::initWordTables() {
    // In the order of AnswerActorType.
    // clang-format off
    constexpr const char* names[] = {
        "BOX", "BOY", "CAT", "CAR", "DOG", "HAT", "PEN", "PIG", "POT", "SUN",
        "BALL", "DEER", "GIRL", "HIPO", "KING", "FROG", "MOON", "NOSE", "SHIP", "TOYS",
        "BROOM", "CANDY", "HORSE", "IGLOO", "JELLY", "MELON", "PLANE", "SHOES", "SMOKE", "ZEBRA",
        "BOW", "BEE", "COW", "EGG", "ANTS", "BOAR", "BOOK", "DUCK", "FISH", "LION",
        "APPLE", "CHAIR", "CLOCK", "JUICE", "LEMON", "SNAKE", "SHEEP", "CAMERA", "COOKIE", "BANANA",
        "GUITAR", "MONKEY", "TOMATO", "BALLOON", "EYEBROW", "GIRAFFE", "GLASSES", "NECKTIE", "PENGUIN", "PUDDING",
        "RAINBOW", "RACCOON",
    };
    // clang-format on
    static_assert(std::size(names) == static_cast<int>(AnswerActorType::RACCOON) + 1);
    // A name's position is its type, so "CAT" at index 2 belongs to AnswerActorType::CAT. The
    // assertion above catches a wrong count, but not two names in the wrong order.
    for (int type = 0; const char* name : names)
        answerActorTypeToNameTable.emplace(static_cast<AnswerActorType>(type++), name);
    pluralWords = {"ANTS", "PEAS", "TOYS", "CHIPS", "SHOES", "GRAPES", "OLIVES", "GLASSES", "PEANUTS"};
}

void CommonUtils::initStringToPronounceVectorTalbe() {
    using enum Pronounce;
    const struct {
        const char* word;
        std::initializer_list<Pronounce> shapes;
    } rows[] = {
#include "services/MouthShapes.inc"
    };
    // An initializer_list does not own its elements, so the table copies them into vectors that
    // outlive `rows`. For a repeated word, the first row wins.
    for (const auto& [word, shapes] : rows)
        stringToPronounceVectorTable.emplace(word, shapes);
}

bool CommonUtils::isWordPlural(const std::string& word) const { return std::ranges::count(pluralWords, word) > 0; }
