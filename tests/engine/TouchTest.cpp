/*
 * Sends touches through the director to buttons, a check box, a menu and a scroll view, and checks
 * who hears what and in which order. Widgets append to a shared list of heard events, which the
 * tests compare as a whole, so an event too many fails as surely as a missing one. The tests with
 * two fingers use the director's calls directly, as there one touch has to stay down while another
 * comes and goes.
 */
#include "EngineTest.h"

namespace {

struct TouchTest : EngineTest {
    TouchTest() { writePicture("square.png", 200, 200); }

    /// Adds "NAME EVENT" to `heard` for every event but MOVED.
    template <class T>
    T* listenTo(T* widget, const std::string& name) {
        widget->setTouchCallback([this, name](auto*, TouchEventType type) {
            // Indexed by the event type's value; the empty text fills the place of MOVED, so that
            // the later ones keep theirs.
            constexpr const char* events[] = {" began", "", " ended", " canceled"};
            if (type != TouchEventType::MOVED)
                heard.push_back(name + events[static_cast<int>(type)]);
        });
        return widget;
    }
    Button* addButton(const std::string& name, Vec2 position, Node* parent = nullptr) {
        Button* button = listenTo(Button::create("square.png"), name);
        button->setPosition(position);
        (parent ? parent : scene.get())->addChild(button);
        return button;
    }

    // The buttons are 200 wide and these places 600 apart, so buttons at the two do not overlap.
    const Vec2 left{300, 500}, right{900, 500};
};

struct ScrollViewTest : TouchTest {
    // The content is 4000 wide in a view of 1920, so its offset runs from 0 at the start to 1920 -
    // 4000 = -2080 at the end.
    ScrollViewTest() { view->setInnerContainerSize({4000, 1024}); }
    float offset() const { return content->getPosition().x; }

    ScrollView* view = show(ScrollView::create(ScrollView::Direction::HORIZONTAL, {1920, 1024}));
    Node* content = view->getInnerContainer();
};

} // namespace

TEST_F(TouchTest, TheTopmostListenerComesFirstAndMaySwallow) {
    addButton("bottom", left);
    addButton("middle", left);
    addButton("hidden", left)->setVisible(false);
    addButton("disabled", left)->setEnabled(false);
    addButton("shrunk", left)->setScale(0);
    // The global order goes before the local one, so 1 lifts this button above the rest despite
    // its local -1. It lets the touch through to "middle", which swallows it before "bottom".
    Button* lifted = addButton("lifted", left);
    lifted->setLocalZOrder(-1);
    lifted->setGlobalZOrder(1);
    lifted->setSwallowsTouches(false);
    tap(left);
    EXPECT_THAT(heard, ElementsAre("lifted began", "middle began", "lifted ended", "middle ended"));
}

TEST_F(TouchTest, EachFingerIsFollowedOnItsOwn) {
    addButton("a", left);
    addButton("b", right);
    director->touchBegan(1, left);
    director->touchBegan(2, right);
    // "a" already follows finger 1, so finger 3 causes no event. Finger 2 is lifted away from "b",
    // which cancels it.
    director->touchBegan(3, left);
    director->touchEnded(3, left);
    director->touchEnded(2, left);
    director->touchEnded(1, left);
    EXPECT_THAT(heard, ElementsAre("a began", "b began", "b canceled", "a ended"));
}

TEST_F(TouchTest, AButtonThatIsHiddenUnderTheFingerDoesNotFire) {
    Node* panel = show(Node::create());
    addButton("a", left, panel);
    director->touchBegan(1, left);
    // The button's own visible flag stays set, so the release has to take its parents into
    // account.
    panel->setVisible(false);
    director->touchEnded(1, left);
    EXPECT_THAT(heard, ElementsAre("a began", "a canceled"));
}

TEST_F(TouchTest, AButtonThatIsRemovedUnderTheFingerWorksWhenItComesBack) {
    // Retained keeps the button alive while it is out of the scene. The release goes unheard
    // meanwhile, and the old touch must not block the next tap.
    const Retained button = addButton("a", left);
    director->touchBegan(1, left);
    button->removeFromParent();
    director->touchEnded(1, left);
    show(button.get());
    tap(left);
    EXPECT_THAT(heard, ElementsAre("a began", "a began", "a ended"));
}

TEST_F(TouchTest, AButtonMayRemoveItsPanelWhileAnotherFingerHoldsIt) {
    Node* panel = show(Node::create());
    addButton("held", right, panel);
    // The panel goes while the touch of one of its buttons is being handled, and takes "held" with
    // it. The later release of finger 1 must then reach neither.
    addButton("", left, panel)->onTap([panel] { panel->removeFromParent(); });
    director->touchBegan(1, right);
    tap(left);
    director->touchEnded(1, right);
    EXPECT_THAT(heard, ElementsAre("held began"));
}

TEST_F(TouchTest, ACheckBoxReportsTapsButNotWhatCodeSets) {
    CheckBox* box = show(CheckBox::create("square.png", "square.png"));
    box->onToggle([&](bool isTicked) { heard.push_back(isTicked ? "on" : "off"); });
    // Sets the tick silently, so the first tap takes it away and reports "off".
    box->setSelected(true);
    tap(box);
    tap(box);
    EXPECT_THAT(heard, ElementsAre("off", "on"));
}

TEST_F(TouchTest, OfTwoMenuItemsHeldTogetherOnlyOneFires) {
    Menu* menu = show(Menu::create());
    menu->addItem("square.png", left, [&] { heard.push_back("yes"); });
    menu->addItem("square.png", right, [&] { heard.push_back("no"); });
    director->touchBegan(1, left);
    tap(right);
    director->touchEnded(1, left);
    EXPECT_THAT(heard, ElementsAre("no"));
}

TEST_F(ScrollViewTest, AWobblyTapReachesTheChildAndASwipeDoesNot) {
    listenTo(view, "view")->setSwallowsTouches(false);
    addButton("child", left, content);
    // 15 pixels still count as a tap, while the 90 below are a swipe that cancels the child.
    drag(left, left - Vec2(15, 0), 0.1);
    EXPECT_THAT(takeHeard(), ElementsAre("child began", "view began", "child ended", "view ended"));
    EXPECT_EQ(offset(), 0);
    drag(left, left - Vec2(90, 0), 0.1);
    EXPECT_THAT(takeHeard(), ElementsAre("child began", "view began", "child canceled", "view ended"));
    EXPECT_LT(offset(), -40);
}

TEST_F(ScrollViewTest, ASecondFingerNeitherScrollsNorSwipesAChildIntoFiring) {
    addButton("child", left, content);
    // Finger 1 came first and does the scrolling. The other one's swipe still cancels the child,
    // but leaves the offset at 0.
    director->touchBegan(1, right);
    drag(left, left - Vec2(90, 0), 0.1);
    EXPECT_THAT(heard, ElementsAre("child began", "child canceled"));
    EXPECT_EQ(offset(), 0);
    director->touchMoved(1, right - Vec2(300, 0));
    EXPECT_EQ(offset(), -300);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndAPullBeyondAnEndBouncesBack) {
    drag(right, left, 0.3);
    runFor(3);
    // The finger alone moves the content by 600; the rest is glide, which stops short of the end
    // at -2080.
    EXPECT_THAT(offset(), AllOf(Lt(-900), Gt(-2080)));
    drag({1900, 500}, {0, 500}, 0.1);
    runFor(3);
    EXPECT_EQ(offset(), -2080);
    // The pull is longer than the whole way back, so the content goes past its start until the
    // release lets it spring back to 0.
    drag({0, 500}, {4000, 500}, 0.5);
    EXPECT_GT(offset(), 0);
    runFor(3);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ScrollingToAPercentageArrivesEvenWhenADragHoldsItUp) {
    // Without inertia the drag leaves no glide behind that could move the target.
    view->setInertiaEnabled(false);
    view->scrollToPercent(50, 1);
    runFor(0.2);
    drag(left, right, 0.2);
    runFor(2);
    // Half of the full way of 2080.
    EXPECT_EQ(offset(), -1040);
}
