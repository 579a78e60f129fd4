/*
 * Lays text out in the font's pixels and keeps the glyphs as rectangles in points. A new text or
 * wrap width goes through `layOut`, which breaks the text into lines and walks each one; `draw`
 * only transforms the stored rectangles. `walkLine` both measures and places, so that breaking and
 * placing agree on widths.
 */
#include "engine/scene/Label.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

bool Label::init(const std::string& fontFile, const std::string& initialText) {
    setAnchorPoint({0.5f, 0.5f});
    pointsPerPixel = 1 / Director::getInstance()->getContentScaleFactor();
    font = BitmapFont::load(fontFile);
    page = font ? Texture::load(font->pageFile) : nullptr;
    setString(initialText);
    return true;
}

void Label::setString(const std::string& newText) {
    text = newText;
    layOut();
}

void Label::setWrapWidth(float points) {
    // The content keeps this width even where the lines are shorter; `wrapWithin` lets it shrink
    // to the widest line.
    wrapWidth = fixedWidth = points;
    layOut();
}

void Label::wrapWithin(float points) {
    wrapWidth = points;
    fixedWidth = 0;
    layOut();
}

float Label::walkLine(const std::u32string& line,
                      const std::function<void(const BitmapFont::Glyph&, float)>& place) const {
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        // A character without a glyph takes no room and leaves the kerning pair as it was.
        if (const auto* glyph = font->findGlyph(character)) {
            pen += font->kerning(std::exchange(previous, character), character);
            if (place)
                place(*glyph, pen);
            pen += glyph->advance;
        }
    }
    return pen;
}

std::vector<std::u32string> Label::breakIntoLines() const {
    std::vector<std::u32string> lines(1);
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back() += character;
        // A space never causes a break, and a lone character stays even if it is too wide, since
        // moving it would leave an empty line behind.
        if (wrapWidth <= 0 || character == U' ' || line.size() == 1 || walkLine(line) * pointsPerPixel <= wrapWidth)
            continue;
        // A word too long for a whole line breaks where it stops fitting.
        const auto blank = line.rfind(U' ');
        // If the d of "ab cd" overflows, `blank` is 2: "cd" moves down and the space is dropped.
        // In "abcd" only the d moves.
        const auto breakAt = blank == std::u32string::npos ? line.size() - 1 : blank + 1;
        const auto rest = line.substr(breakAt);
        // Cut before the push, which can move the strings and leave `line` dangling.
        line.erase(std::min(blank, breakAt));
        lines.push_back(rest);
    }
    return lines;
}

void Label::layOut() {
    glyphs.clear();
    if (!font)
        return;
    const auto lines = breakIntoLines();
    const float height = font->lineHeight * lines.size();
    float width = 0, top = height;
    for (const auto& line : lines) {
        const auto place = [&](const BitmapFont::Glyph& glyph, float pen) {
            // Offsets run down from the line's top while y runs up: top 40, offset 5 and height 30
            // put the bottom at 5.
            const Vec2 bottomLeft(pen + glyph.offset.x, top - glyph.offset.y - glyph.size.height);
            const Size size{glyph.size.width * pointsPerPixel, glyph.size.height * pointsPerPixel};
            glyphs.push_back({{bottomLeft * pointsPerPixel, size}, glyph.area});
        };
        width = std::max(width, walkLine(line, place));
        top -= font->lineHeight;
    }
    setContentSize({fixedWidth > 0 ? fixedWidth : width * pointsPerPixel, height * pointsPerPixel});
}

void Label::draw(Canvas& canvas, const Transform& nodeToWorld) {
    if (page)
        for (const auto& glyph : glyphs)
            canvas.draw(page.get(), transformRect(nodeToWorld, glyph.rect), glyph.area, getTint());
}

} // namespace engine
