/*
 * Lays the scrolling list over a fixed background and the home button over the list, where a tap
 * runs the subclass's goHome.
 */
#include "screens/ParentsScreen.h"

#include "services/Widgets.h"

bool ParentsScreen::initScreen(const std::string& name) {
    if (!Layer::init())
        return false;
    setName(name);
    addChild(createBackground("common/title_background_lower.png"));
    list = ScrollView::create(ScrollView::Direction::VERTICAL, getContentSize());
    addChild(list);
    Button* homeButton = createHomeButton();
    homeButton->onTap([this] { goHome(); });
    addChild(homeButton);
    return true;
}
