/*
 * Tests the confirm and notify family through its messages and buttons: when "no" and "close" act,
 * what is logged when a caller passes bad arguments, and whether real menu texts fit the panel.
 * Logged errors must be taken within the test, since the fixture fails on leftovers.
 */
#include "services/CommonUtils.h"
#include "windows/WindowTest.h"

using MessageWindowsTest = WindowTest;
using testing::StartsWith;

TEST_F(MessageWindowsTest, NoAndCloseActAtTouchDownAndOnce) {
    for (const char* picture : {"no_button.png", "close_button.png"}) {
        events.clear();
        showConfirm();
        settle();
        // No frame is stepped before the next check, so the touch itself must end the pause. The
        // slide and release that follow must not add a second "closed".
        director->touchBegan(0, centerOf(findPicture(picture)));
        EXPECT_FALSE(director->isPaused());
        director->touchMoved(0, outside);
        director->touchEnded(0, outside);
        settle();
        EXPECT_THAT(events, ElementsAre("closed"));
    }
}

TEST_F(MessageWindowsTest, ACallersMistakesAreLoggedAndTheWindowStillWorks) {
    // The layout test below passes the same two nulls and expects no error, so the init error
    // comes from the font size of 2. The missing handler is only reported once "yes" is tapped.
    ConfirmWindow* confirm = show(ConfirmWindow::create(nullptr, nullptr, "Sure?", FontSize{2}));
    settle();
    tap(confirm->getYesButton());
    settle();
    EXPECT_TRUE(isBackToNormal());
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Classes/windows/ConfirmWindow function:init"),
                                          StartsWith("Classes/windows/ConfirmWindow function:answerYes")));
}

TEST_F(MessageWindowsTest, MessagesAreCentredOnThePanelAndClearOfItsButtons) {
    using enum MenuString;
    for (const float contentScale : {1.0f, 1.4f}) {
        director->setContentScaleFactor(contentScale);
        for (const MenuString message : {GO_BACK_TO_TITLE, CONFIRM_CLEAR_STAMPS, CONFIRM_CLEAR_RECORDS}) {
            const std::string text = CommonUtils::getInstance()->getMenuString(message);
            const FontSize font = message == GO_BACK_TO_TITLE ? FontSize::SIZE_3X : FontSize::SIZE_2X;
            const ConfirmWindow* confirm = show(ConfirmWindow::create(nullptr, nullptr, text, font));
            const Size panel = confirm->getBackground()->getContentSize();
            // Windows of earlier rounds stay open, and the second scale repeats the same texts.
            // findLabel takes the last match, which has to be the window just shown.
            const Rect box = findLabel(text)->getBoundingBox();
            EXPECT_LT(box.size.width, 0.7f * panel.width) << "as wide as its text, so that the text is centred";
            EXPECT_LT(box.top(), panel.height);
            // Y grows upwards, so a bottom edge above the button's top means that they do not
            // overlap.
            EXPECT_GT(box.bottom(), confirm->getYesButton()->getBoundingBox().top()) << text;
        }
    }
}
