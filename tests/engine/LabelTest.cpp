/*
 * Lays out labels in a tiny font, written out as text, and checks their sizes and the place of a
 * glyph against sums done by hand. The fixture writes the font and its picture to the asset folder
 * before a test creates a label. All glyphs advance by 10, so a width tells how many characters
 * were counted and where lines broke.
 */
#include "EngineTest.h"

namespace {

/// Its glyphs are 8 x 10 pixels, 10 apart, on lines of 20.
constexpr const char* font = R"(common lineHeight=20 base=16 scaleW=16 scaleH=16
page id=0 file="font.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10
char id=97 x=0 y=0 width=8 height=10 xoffset=1 yoffset=4 xadvance=10
char id=98 x=0 y=0 width=8 height=10 xoffset=1 yoffset=4 xadvance=10
char id=12354 x=8 y=0 width=8 height=10 xoffset=1 yoffset=4 xadvance=10
kerning first=97 second=98 amount=-2
)";

struct LabelTest : EngineTest {
    LabelTest() {
        writePicture("font.png", 16, 16);
        folder.write("font.fnt", font);
    }
};

} // namespace

TEST_F(LabelTest, TheSizeFollowsTheTextAndItsWrapping) {
    const struct {
        const char* text;
        // 0 stands for no wrapping.
        float wrapWidth;
        Size size;
    } cases[] = {{"aa a", 0, {40, 20}},       {"ab", 0, {18, 20}},      {"aあa", 0, {30, 20}},
                 {"a?\xff\xe3", 0, {10, 20}}, {"a\naaa", 0, {30, 40}},  {"aa aa", 50, {50, 20}},
                 {"aa aaa aa", 50, {50, 60}}, {"aaaaaaa", 30, {30, 60}}};
    // "ab" is 2 * 10 less 2 for kerning. Characters are counted, not bytes, and those without a
    // glyph or with broken encoding take no width. With a wrap width of 50, "aa aaa" would need
    // 60, so that text takes three lines, and the label is as wide as the wrap width, not as its
    // longest line. A word too long for a line is cut, here into 3, 3 and 1.
    for (const auto& [text, wrapWidth, size] : cases) {
        Label* label = Label::create("font.fnt", text);
        label->setWrapWidth(wrapWidth);
        EXPECT_EQ(label->getContentSize(), size) << text;
    }
}

TEST_F(LabelTest, GlyphsAndPicturesShrinkByTheContentScaleFactor) {
    director->setContentScaleFactor(2);
    EXPECT_EQ(Sprite::create("font.png")->getContentSize(), (Size{8, 8}));
    show(Label::create("font.fnt", "aa"))->setPosition(105, 105);
    // At factor 2 the label measures 10 x 10 around (105, 105), so it starts at x 100 with its top
    // at 110. The second glyph begins at 100 + 5 + 0.5, and its lower edge is at 110 - 2 - 5 =
    // 103.
    const Rect secondGlyph = drawnBoxes().at(1);
    EXPECT_THAT(secondGlyph.origin, IsAt(Vec2(105.5f, 103)));
    EXPECT_EQ(secondGlyph.size, (Size{4, 5}));
}
