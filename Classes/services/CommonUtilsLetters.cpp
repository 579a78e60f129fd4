/*
 * Fills the letter table and converts the case of text. Callers keep letters in upper case and
 * pass them through inDisplayCase() for showing, which lowers them when the stored setting says
 * so.
 */
#include "services/CommonUtils.h"

namespace {

/// Maps the alphabet that begins at `fromA` onto the one that begins at `toA`, whatever the locale.
std::string changeCase(std::string text, char fromA, char toA) {
    // The offset within the alphabet is kept: 'C' - 'A' + 'a' gives 'c'. Other bytes, such as
    // digits and spaces, pass unchanged.
    for (char& byte : text)
        if (byte >= fromA && byte < fromA + std::ssize(alphabetLetters))
            byte = static_cast<char>(byte - fromA + toA);
    return text;
}

} // namespace

void CommonUtils::initStringToAlphabetTable() {
    for (int index = 0; const std::string& letter : alphabetLetters)
        stringToAlphabetTable.emplace(letter, static_cast<Alphabet>(index++));
}

std::string CommonUtils::replaceString(std::string text, const std::string& from, const std::string& to) const {
    if (from.empty())
        return text;
    // Resuming behind the inserted text also guarantees an end when `to` contains `from`: "a" to
    // "aa" turns "ba" into "baa" and stops.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string CommonUtils::convUppercaseToLowercase(std::string text) const {
    return changeCase(std::move(text), 'A', 'a');
}

std::string CommonUtils::convLowercaseToUppercase(std::string text) const {
    return changeCase(std::move(text), 'a', 'A');
}

bool CommonUtils::isLowercaseMode() { return Store::getInstance()->getBoolForKey(settingKey::lowercaseMode); }

std::string CommonUtils::inDisplayCase(const std::string& text) {
    return isLowercaseMode() ? getInstance()->convUppercaseToLowercase(text) : text;
}
