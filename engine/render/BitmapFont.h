#pragma once

#include "engine/render/Canvas.h"

#include <map>
#include <unordered_map>

namespace engine {

/// A parsed `.fnt` file. All lengths are pixels.
struct BitmapFont {
    struct Glyph {
        TextureArea area;
        Size size;
        Vec2 offset; ///< of its top left from the pen at the top of the line, y down
        float advance;
    };

    /// Cached. Null, after one error line, when the file is missing or malformed.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    /// Null for a character that the font lacks.
    const Glyph* findGlyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

    std::string pageFile;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace engine
