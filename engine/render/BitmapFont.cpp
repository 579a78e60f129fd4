/*
 * Parses a font's text description line by line into tables of glyphs and kernings, then answers
 * lookups from them. Lines with other keywords are skipped, while a missing or unreadable field
 * throws and so ends the whole parse. The size of the page has to be read before the first glyph,
 * because glyph areas are stored as fractions of it.
 */
#include "engine/render/BitmapFont.h"

#include "engine/core/AssetCache.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// One line of the file: a keyword, then fields as name=value.
struct Line {
    std::string text;

    // The space after the keyword keeps "chars count=95" from passing for a "char" line.
    bool is(const std::string& keyword) const { return text.starts_with(keyword + " "); }

    std::string_view after(const std::string& name) const {
        // The space before and the equals sign after stop "x" from matching "xoffset=". The result
        // runs on to the end of the line: for "x" in " x=12 y=5" it is "12 y=5". It points into
        // text, so it must not outlive the line.
        const auto start = text.find(" " + name + "=");
        if (start == std::string::npos)
            throw std::runtime_error("a line lacks its " + name);
        return std::string_view(text).substr(start + name.size() + 2);
    }

    int integer(const std::string& name) const {
        const auto digits = after(name);
        int value = 0;
        // Reading stops at the first character that is no digit, so the rest of the line does no
        // harm. A minus sign is accepted; a number too big for int is an error.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
            throw std::runtime_error(name + " is not a number");
        return value;
    }

    Vec2 point(const std::string& x, const std::string& y) const { return {integer(x), integer(y)}; }
    Size size(const std::string& width, const std::string& height) const {
        return {float(integer(width)), float(integer(height))};
    }

    std::string quoted(const std::string& name) const {
        const auto value = after(name);
        const auto end = value.find('"', 1);
        // The search for the closing quote starts after the opening one, so a name may contain
        // spaces.
        require(value.starts_with('"') && end != std::string::npos, "a name lacks its quotes");
        return std::string(value.substr(1, end - 1));
    }
};

BitmapFont::Glyph parseGlyph(const Line& line, Size pageSize) {
    // The areas are divided by this size.
    require(pageSize.width > 0 && pageSize.height > 0, "a char comes before the size of the page");
    const Rect pixels{line.point("x", "y"), line.size("width", "height")};
    return {TextureArea::ofPixels(pixels, pageSize), pixels.size, line.point("xoffset", "yoffset"),
            float(line.integer("xadvance"))};
}

BitmapFont parseFont(const std::string& file) {
    BitmapFont font;
    Size pageSize;
    std::istringstream lines(readAsset(file));
    for (Line line; std::getline(lines, line.text);) {
        if (line.is("common")) {
            font.lineHeight = line.integer("lineHeight");
            pageSize = line.size("scaleW", "scaleH");
        } else if (line.is("page")) {
            font.pageFile = assetBeside(file, line.quoted("file"));
        } else if (line.is("char")) {
            font.glyphs[line.integer("id")] = parseGlyph(line, pageSize);
        } else if (line.is("kerning")) {
            font.kernings[{line.integer("first"), line.integer("second")}] = line.integer("amount");
        }
    }
    // Text of some other kind matches no keyword and would otherwise pass as an empty font.
    require(font.lineHeight > 0 && !font.pageFile.empty() && !font.glyphs.empty(), "not a bitmap font");
    return font;
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    static AssetCache<BitmapFont> cache;
    return cache.get(file, parseFont);
}

// The pointer leads into the font's own table, so the caller must keep the font alive while using
// it.
const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

// The order of the pair matters; a pair that is not listed needs no shift.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

} // namespace engine
