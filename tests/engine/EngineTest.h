#pragma once

#include "engine/render/Image.h"
#include "support/StageTest.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using namespace testing;

MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 0.01f; }

/// A stage whose assets are what the test writes into `folder`.
class EngineTest : public StageTest {
protected:
    /// From a fast display to the longest frame that is not clamped.
    static constexpr double frameLengths[] = {1 / 240.0, 1 / 60.0, 0.037, Director::longestStep};

    EngineTest() { Files::getInstance()->setAssetFolder(folder.path); }

    void writePicture(const std::string& name, int width, int height, Image::Pixel color = {255, 255, 255, 255}) {
        Image{width, height, std::vector(width * height, color)}.savePng(folder.path / name);
    }
    void runInFrames(double frameLength, double seconds) {
        for (double left = seconds; left > 1e-9; left -= frameLength)
            step(std::min(frameLength, left));
    }

    /// An action that adds `text` to `heard`.
    CallAction* say(const std::string& text) {
        return call([this, text] { heard.push_back(text); });
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// The box around each quad of the frame, in the order of drawing.
    std::vector<Rect> drawnBoxes() {
        std::vector<Rect> boxes;
        for (const auto& quad : director->draw().getQuads())
            boxes.push_back(boundsOf(quad.corners));
        return boxes;
    }

    TemporaryFolder folder;
    std::vector<std::string> heard;
};
