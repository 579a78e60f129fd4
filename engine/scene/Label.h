#pragma once

#include "engine/render/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

/// UTF-8 text in a bitmap font, left-aligned and anchored at its centre. Characters that the font lacks are skipped.
class Label : public Node {
public:
    /// Never null: a font that cannot be used is reported and gives a label that shows nothing.
    static Label* create(const std::string& fontFile, const std::string& text = "") {
        return make<Label>(fontFile, text);
    }
    bool init(const std::string& fontFile, const std::string& text);

    const std::string& getString() const { return text; }
    void setString(const std::string& newText);
    /// Makes the label this many points wide and wraps the text at blanks to fit. 0 lets the width follow the text.
    void setWrapWidth(float points);
    /// Wraps likewise, but leaves the label only as wide as its longest line, so that its anchor centres the text.
    void wrapWithin(float points);

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld) override;

private:
    struct PlacedGlyph {
        Rect rect;
        TextureArea area;
    };

    void layOut();
    std::vector<std::u32string> breakIntoLines() const;
    /// Returns the line's width. `place` is given each glyph with its pen position, in pixels.
    float walkLine(const std::u32string& line,
                   const std::function<void(const BitmapFont::Glyph&, float)>& place = {}) const;

    std::shared_ptr<const BitmapFont> font;
    std::shared_ptr<Texture> page;
    std::string text;
    float wrapWidth = 0;
    float fixedWidth = 0;
    float pointsPerPixel = 1;
    std::vector<PlacedGlyph> glyphs;
};

} // namespace engine
