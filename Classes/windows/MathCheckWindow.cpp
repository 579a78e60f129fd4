/*
 * Shows a one-digit sum with a button for each possible answer and judges the first digit tapped.
 * init draws the sum and the buttons, then opens the window; a tap leads to onAnswerProvided,
 * which hands ModalWindow a reaction to play. That reaction is a shake and closing, or the
 * caller's action with closing as an option.
 */
#include "windows/MathCheckWindow.h"

#include "services/CommonUtils.h"
#include "services/RandomGenerator.h"
#include "services/Widgets.h"

namespace {

constexpr int highestDigit = 9;
constexpr int digitsPerRow = 5;

Label* createLabel(const std::string& text, FontSize size) {
    return Label::create(CommonUtils::getInstance()->getActiveFont(size, false), text);
}

// Swings about the resting place. With a window 1000 wide the swing is 30, so the panel goes 15
// left, then 15 right and 15 left twice over, in 0.45 seconds. It ends 15 left of its start, and
// the gate closes next.
Action* shake() {
    const Vec2 swing(0.03f * Director::getInstance()->getWinSize().width, 0);
    return sequence(moveBy(0.05f, -swing / 2.0f), repeat(sequence(moveBy(0.1f, swing), moveBy(0.1f, -swing)), 2));
}

} // namespace

bool MathCheckWindow::init(CallAction* onCorrect, CallAction* onClose, bool closesWhenPassed) {
    if (!ModalWindow::init())
        return false;
    setOnCorrectHandler(onCorrect);
    setOnCloseHandler(onClose);
    // Kept for onAnswerProvided, which needs it long after init has returned.
    autoClose = closesWhenPassed;

    Sprite* panel = addPanel("common/ui_parts/math_calc_window_background.png");
    addHeadings(panel);
    addSum(panel);
    for (int digit = 0; digit <= highestDigit; ++digit)
        addDigitButton(panel, digit);
    // Must follow addPanel, because the close button is placed on that panel.
    addCloseButton()->onTap([this] { close(); });
    open();
    return true;
}

void MathCheckWindow::addHeadings(Node* panel) {
    const auto addHeading = [panel](MenuString text, float height, float scale) {
        Label* label = createLabel(CommonUtils::getInstance()->getMenuString(text), FontSize::SIZE_2X);
        addAt(panel, label, panel->getContentSize().at(0.5f, height))->setScale(scale);
    };
    addHeading(MenuString::PARENTAL_GATE, 0.88f, 0.9f);
    addHeading(MenuString::COMPLETE_THE_MATH, 0.78f, 0.85f);
}

void MathCheckWindow::addSum(Node* panel) {
    // The answer is drawn first and then split, so neither number is negative and the total has a
    // button. With answer 7 and first 3 the text is "3 + 4 = "; answer 0 leaves only "0 + 0 = ".
    setMathAnswer(randomInt(0, highestDigit));
    const int first = randomInt(0, mathAnswer);
    const std::string sum = std::to_string(first) + " + " + std::to_string(mathAnswer - first) + " = ";
    addAt(panel, createLabel(sum, FontSize::SIZE_3X), panel->getContentSize().at(0.46f, 0.61f));
}

void MathCheckWindow::addDigitButton(Node* panel, int digit) {
    Button* button = Button::create("common/ui_parts/answer_button.png", [this, digit] { onAnswerProvided(digit); });
    const Size size = button->getContentSize();
    // Digits 0 to 4 fill the upper row and 5 to 9 the lower. Digit 7 gives column 2 and row 1 - 1
    // = 0, the bottom one.
    const int column = digit % digitsPerRow, rowFromBottom = 1 - digit / digitsPerRow;
    addAt(button, createLabel(std::to_string(digit), FontSize::SIZE_3X), size.at(0.47f, 0.52f));
    addAt(panel, button, panel->getContentSize().at(0.15f, 0.2f) + size.at(1.35f * column, 1.25f * rowFromBottom));
}

void MathCheckWindow::onAnswerProvided(int digit) {
    // acceptAnswer below ends the waiting state, so a second digit cannot correct a wrong first
    // one.
    if (!isAwaitingAnswer())
        return;
    CallAction* closeGate = call([this] { close(); });
    if (digit != mathAnswer) {
        logDebug("onAnwerProvided() answer=%d; wrong!", digit);
        return acceptAnswer(sequence(shake(), closeGate));
    }
    logDebug("onAnwerProvided() answer=%d; correct!", digit);
    if (!getOnCorrectHandler())
        logFailure();
    logDebug(autoClose ? "AutoClose Enabled" : "AutoClose Disabled");
    // Without autoClose the window stays up after onCorrect, but further digits are ignored; it
    // goes when something calls close().
    acceptAnswer(sequence(getOnCorrectHandler(), autoClose ? closeGate : nullptr));
}
