/*
 * Splits UTF-8 into characters, then decodes each from its lead byte and the six low bits of every
 * following byte.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

std::vector<std::string> splitUtf8(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // A continuation byte has the form 10xxxxxx. One at the very start has nothing to join, so
        // it begins a character.
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        if (!continues)
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string codePoints;
    for (const auto& character : splitUtf8(text)) {
        const auto lead = static_cast<unsigned char>(character.front());
        // The mask drops the length bits. For E2 82 AC, three leading ones leave 0x0F, so the lead
        // gives 2 and the whole gives 0x20AC.
        char32_t codePoint = lead & (0x7F >> std::countl_one(lead));
        for (const char byte : character.substr(1))
            codePoint = codePoint << 6 | (byte & 0x3F);
        codePoints += codePoint;
    }
    return codePoints;
}

} // namespace engine
