/*
 * Runs the engine's singletons frame by frame for a test. The constructor resets them and installs
 * callbacks that collect log lines, sounds and opened URLs in the stage's lists; the destructor
 * resets again and removes the callbacks. Waiting, tapping and dragging advance time through the
 * virtual step(), so a subclass that overrides it sees those frames too.
 */
#include "support/Stage.h"

using namespace engine;

namespace {

void resetEngine() {
    Director::getInstance()->reset();
    Store::getInstance()->close();
    Audio::getInstance()->closeDevice();
}

} // namespace

Stage::Stage() {
    resetEngine();
    Clock::advance(60); // whatever ran before is long ago
    Files::getInstance()->setAssetFolder(BAKED_ASSETS);
    setLogSink([this](const LogLine& line) {
        if (line.priority != LogPriority::DEBUG)
            (line.priority == LogPriority::ERROR ? errors : warnings).push_back(line.text);
    });
    Audio::getInstance()->setObserver([this](const SoundRequest& request) { sounds.push_back(request.file); });
    Application::setUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
}

Stage::~Stage() {
    resetEngine();
    // The callbacks capture `this`, so they must go before the lists they fill are destroyed.
    setLogSink({});
    Audio::getInstance()->setObserver({});
    Application::setUrlOpener({});
}

void Stage::step(double seconds) { director->step(seconds); }

void Stage::runFor(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool Stage::runUntil(const std::function<bool()>& isDone, double seconds) {
    // The microsecond absorbs rounding: six steps of 1/60 may sum to just under 0.1 and would
    // otherwise cost a seventh. `isDone` is asked before the deadline, so success on the last
    // frame counts.
    for (const double end = Clock::now() + seconds - 1e-6; !isDone(); step())
        if (Clock::now() >= end)
            return false;
    return true;
}

void Stage::tap(Vec2 point) {
    director->touchBegan(0, point);
    step();
    director->touchEnded(0, point);
    step();
}

void Stage::drag(Vec2 from, Vec2 to, double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds / frameSeconds));
    director->touchBegan(0, from);
    for (int frame = 1; frame <= frames; ++frame) {
        director->touchMoved(0, glm::mix(from, to, float(frame) / frames));
        step();
    }
    director->touchEnded(0, to);
    step();
}

Vec2 Stage::centerOf(const Node* node) { return node->convertToWorldSpace(node->getContentSize().center()); }

Sprite* Stage::findPicture(const std::string& fileName) const {
    // The added slashes make only whole names match: "ok_button.png" finds "ui/ok_button.png" but
    // not "book_button.png".
    return find<Sprite>([&](Sprite* sprite) { return ("/" + sprite->getPicture()).ends_with("/" + fileName); });
}

Label* Stage::findLabel(const std::string& text) const {
    return find<Label>([&](Label* label) { return label->getString() == text; });
}

void Stage::forEachNode(Node* node, const std::function<void(Node*)>& visit) {
    if (!node)
        return;
    visit(node);
    for (Node* child : node->getChildren())
        forEachNode(child, visit);
}
