/*
 * Gives a window its dimmed backdrop, its hold on touches and its life from opening to removal. A
 * subclass calls init, adds a panel and its contents, and then calls open, which pops the panel in
 * and pauses the director. An answer or a close resumes the director, since the reaction and the
 * removal are actions that need it running. The state decides whether the window may still be
 * answered, paused or closed.
 */
#include "windows/ModalWindow.h"

#include "services/Widgets.h"

#include <algorithm>

namespace {

constexpr std::uint8_t dimOpacity = 150;
constexpr int dimLayerTag = 999;
constexpr float popInSeconds = 0.3f;

bool hasActions(const Node* node) { return node && node->getNumRunningActions() > 0; }

} // namespace

bool ModalWindow::init() {
    if (!Layer::init())
        return false;
    dimLayer = ColorLayer::create(Color3B::BLACK, dimOpacity);
    dimLayer->setTag(dimLayerTag);
    addChild(dimLayer);
    _setupEventListener();
    return true;
}

void ModalWindow::_setupEventListener() {
    setTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
                      .swallows = true});
}

bool ModalWindow::onTouchBegan(const Touch& touch) {
    // Remembered per finger, because the touch's start decides and not its end: a drag from the
    // panel outwards does not close the window. Without a panel every touch counts as inside.
    touchStartedInside[touch.id] = !background || background->getBoundingBox().contains(touch.location);
    return true;
}

void ModalWindow::onTouchEnded(const Touch& touch) {
    // extract also removes the entry, so a later touch with the same id starts afresh.
    if (const auto finger = touchStartedInside.extract(touch.id); finger && !finger.mapped())
        close();
}

// Call this last, when the panel is in place. The director may still be paused by an earlier
// window, and the pop-in would then not move.
void ModalWindow::open() {
    Director* director = Director::getInstance();
    director->getTouchDispatcher().cancelAll(); // a finger resting on a button beneath must not act through the window
    director->resume();
    Node* panel = getBackground();
    if (!panel)
        return freezeScene();
    panel->setScale(0);
    panel->run(sequence(easeBackOut(scaleTo(popInSeconds, 1)), call([this] { freezeScene(); })));
}

/// A pause would strand whatever is under way: this window's answer or closing, or another window's, or its pop-in.
void ModalWindow::freezeScene() {
    Director* director = Director::getInstance();
    // An answer given during the pop-in has already changed the state, so the pause is skipped and
    // its reaction can play out.
    if (isAwaitingAnswer() && !hasOtherBusyWindow(director->getRunningScene()))
        director->pause();
}

bool ModalWindow::hasOtherBusyWindow(const Node* node) const {
    if (!node)
        return false;
    const auto* window = dynamic_cast<const ModalWindow*>(node);
    // This window is left out because freezeScene is called from its own panel's pop-in, which may
    // still count as running; it would block its own pause.
    if (window && window != this && (hasActions(window) || hasActions(window->getBackground())))
        return true;
    return std::ranges::any_of(node->getChildren(), [this](const Node* child) { return hasOtherBusyWindow(child); });
}

// Needs a panel, as the reaction runs there: a shake moves the panel and not the dimmed layer.
void ModalWindow::acceptAnswer(Action* reaction) {
    state = State::ANSWERED;
    getBackground()->run(reaction); // a child's actions come before its parent's, and so before the removal
    Director::getInstance()->resume();
}

void ModalWindow::close() {
    // The exchange marks the window as closing and tells whether it already was, so a second call
    // neither runs the close handler again nor removes the window twice.
    if (std::exchange(state, State::CLOSING) == State::CLOSING)
        return;
    // The handler comes first, while the window is still in the scene; removal ends the sequence.
    run(sequence(getOnCloseHandler(), removeSelf()));
    Director::getInstance()->resume();
}

// Sets the background that open, acceptAnswer, addCloseButton and the touch test rely on.
Sprite* ModalWindow::addPanel(const std::string& picture) {
    Sprite* panel = addAt(this, Sprite::create(picture), Director::getInstance()->getWinSize().center());
    setBackground(panel);
    return panel;
}

Sprite* ModalWindow::addMessagePanel(const std::string& text, const std::string& font) {
    Sprite* panel = addPanel("common/ui_parts/notify_dialog_background.png");
    const Size size = panel->getContentSize();
    addAt(panel, Label::create(font, text), size.at(0.5f, 0.7f))->wrapWithin(0.7f * size.width);
    return panel;
}

Button* ModalWindow::addCloseButton() {
    Button* button = Button::create("common/ui_parts/close_button.png");
    // Overlaps the panel's corner: on a 600 by 400 panel, an 80 by 80 button is placed at (580,
    // 380).
    const Vec2 corner = getBackground()->getContentSize().at(1, 1);
    return addAt(getBackground(), button, corner - button->getContentSize().at(0.25f, 0.25f));
}
