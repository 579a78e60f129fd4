/*
 * Damages one asset file at a time and expects a single error that starts with the file's name,
 * with no crash. Each test hands `check` a text that loads, a list of replacements and a way to
 * make a node from a file name. `check` first proves that the undamaged text gives no errors, so a
 * later error can come from the damage alone. The other files a node needs are written beforehand
 * and stay intact.
 */
#include "EngineTest.h"

namespace {

using Damages = std::vector<std::pair<std::string, std::string>>;

constexpr const char* atlas = "page page.png 4 4 region all 0 0 4 4";
constexpr const char* skeleton =
    R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
        "attachments": {"hand": {"region": "all", "width": 4, "height": 4}},
        "slots": [{"name": "tip", "bone": "arm", "attachment": "hand"}],
        "animations": {"wave": {"duration": 1, "bones": {"arm": {"x": [[0, 0, "in"], [1, 5]]}},
                                "events": [{"time": 0.5, "name": "hello"}]}}})";

struct MalformedAssetsTest : EngineTest {
    MalformedAssetsTest() { writePicture("page.png", 4, 4); }

    /// `sound` loads. Each damage (a text and its replacement) gives one error, and so does a missing or empty file.
    void check(const std::string& sound, Damages damages, const std::function<Node*(const std::string&)>& create) {
        // Creates the node twice, since a second use of the same bad file must not repeat the
        // error. The step and the drawing bring out faults that show up only when the node is in
        // use.
        const auto errorsOf = [&](const std::string& name) {
            show(create(name));
            show(create(name));
            step();
            director->draw();
            return takeErrors();
        };
        folder.write("sound", sound);
        EXPECT_THAT(errorsOf("sound"), IsEmpty());
        EXPECT_THAT(errorsOf("missing"), ElementsAre(StartsWith("missing: ")));
        // The length is given because the garbage contains a zero byte, at which a plain C string
        // would end.
        damages.insert(damages.end(), {{sound, ""}, {sound, std::string("\xff\0\x01 garbage", 11)}});
        for (int number = 0; const auto& [text, replacement] : damages) {
            const std::string name = "damaged" + std::to_string(++number);
            // Only the first match is replaced. The text must occur in `sound`; otherwise find
            // returns npos and replace throws.
            folder.write(name, std::string(sound).replace(sound.find(text), text.size(), replacement));
            EXPECT_THAT(errorsOf(name), ElementsAre(StartsWith(name + ": "))) << replacement.substr(0, 40);
        }
    }
};

} // namespace

TEST_F(MalformedAssetsTest, Skeletons) {
    folder.write("atlas", atlas);
    // Besides broken JSON the list holds values that parse but make no sense: a bone that is its
    // own parent, a key frame at a time before the one ahead of it, an event at 1.5 in an
    // animation of length 1. The 100000 open brackets would exhaust the stack of a parser that
    // recursed without a limit.
    check(skeleton,
          {{"}]}}}", ""},
           {skeleton, "[]"},
           {skeleton, std::string(100000, '[')},
           {"bones", "stones"},
           {R"("parent": "root")", R"("parent": "arm")"},
           {R"("all")", R"("none")"},
           {R"("width": 4)", R"("width": "4")"},
           {R"("bone": "arm")", R"("bone": 1)"},
           {R"("duration": 1)", R"("duration": -1)"},
           {"[1, 5]", "[1]"},
           {"[1, 5]", "[-1, 5]"},
           {R"("in")", R"("wobbly")"},
           {"0.5", "1.5"}},
          [](const auto& name) {
              Skeleton* node = Skeleton::create(name, "atlas");
              // Also runs for missing and damaged files, so create must return a node that can
              // take an animation even then.
              node->addAnimation(0, "wave");
              return node;
          });
}

TEST_F(MalformedAssetsTest, Atlases) {
    folder.write("skeleton", skeleton);
    // The last damage moves the region to x 1, so with its width of 4 it would reach to 5 on a
    // page 4 wide.
    check(atlas, {{"page page.png 4 4", ""}, {"png 4", "png 0"}, {"0 0 4 4", "0 0 4"}, {"0 0 4 4", "1 0 4 4"}},
          [](const auto& name) { return Skeleton::create("skeleton", name); });
}

TEST_F(MalformedAssetsTest, Fonts) {
    check("common lineHeight=4 scaleW=4 scaleH=4\npage file=\"page.png\"\n"
          "char id=97 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4",
          {{"common", "rare"}, {"png\"", "png"}, {"scaleW=4", "scaleW=0"}, {" xadvance=4", ""}, {"=97", "=a"}},
          [](const auto& name) { return Label::create(name, "a"); });
}

TEST_F(MalformedAssetsTest, ParticleEffects) {
    // A burst of 1e30 is a valid number but far beyond any integer type, so it has to be refused
    // before it is converted to a count.
    check("<plist><dict><key>texture</key><string>page.png</string><key>frames</key><integer>1</integer>"
          "<key>burst</key><real>5</real></dict></plist>",
          {{"</real></dict></plist>", ""},
           {"texture", "picture"},
           {">1<", ">0<"},
           {">5<", ">1e30<"},
           {"<real>5</real>", "<string>5</string>"},
           {"burst", "startColor"},
           {"burst", "palette"}},
          [](const auto& name) { return ParticleSystem::create(name); });
}

TEST_F(MalformedAssetsTest, Pictures) {
    // The byte after IHDR is the highest one of the picture's width, so 0x7f there claims some two
    // billion columns. The text's length is given to keep its zero byte.
    check(folder.read("page.png"), {{"PNG", "GIF"}, {std::string("IHDR\0", 5), "IHDR\x7f"}},
          [](const auto& name) { return Sprite::create(name); });
}
