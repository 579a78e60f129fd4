/*
 * Holds the fixed data of the menus, namely texts, font suffixes, tints and corner positions, and
 * the getters that look it up. A getter that is given an unknown value logs a failure and returns
 * a fallback, so a caller gets a usable result and need not check for errors. The two store pages
 * are opened from here as well.
 */
#include "services/AppInfo.h"
#include "services/CommonUtils.h"

namespace {

// A new MenuString needs a row here. Without one, a value inside the range that getMenuString()
// checks gives an empty text and no log entry. APP_TITLE and OTHER_APP_TITLE have to be string
// literals, since they are joined to their neighbours at compile time.
const LookupTable<MenuString, std::string> englishTexts{
    {MenuString::NO_SETTINGS, "No settings for this game."},
    {MenuString::ENABLE_DISABLE_LETTERS, "Enable/Disable Letters"},
    {MenuString::COMMON_SETTINGS, "Common Settings"},
    {MenuString::CLEAR_ALL_STAMPS, "Clear All Stamps"},
    {MenuString::CLEAR_ALL_RECORDS, "Clear All Records"},
    {MenuString::CHECK_STROKE_ORDER, "Check stroke order"},
    {MenuString::PARENTAL_GATE, "Parental Gate"},
    {MenuString::COMPLETE_THE_MATH, "Please complete the math."},
    {MenuString::GO_BACK_TO_TITLE, "Go back to title?"},
    {MenuString::CONFIRM_CLEAR_STAMPS, "All stamp and medal records will be cleared. Are you sure?"},
    {MenuString::CONFIRM_CLEAR_RECORDS, "All records for the report card will be cleared. Are you sure?"},
    {MenuString::STAMPS_CLEARED, "Stamp records has been cleared."},
    {MenuString::RECORDS_CLEARED, "Report card records has been cleared."},
    {MenuString::DEAR_PARENTS, "Dear Parents,"},
    {MenuString::PARENTS_TIPS, "By searching words and letters together with a character (Pemoro), this app helps your "
                               "kids to learn letters and words with fun! Pemoro's funny gestures and the "
                               "easy-to-understand rules make the learning process enjoyable and effective. Have fun!"},
    {MenuString::RATE_THIS_APP, "Rate this app"},
    {MenuString::REVIEW_REQUEST,
     "If you enjoy " APP_TITLE
     ", would you mind taking a moment to rate it? It won't take more than a minute. Thanks for your support!"},
    {MenuString::DIFFICULTY_TIP, "Tips: Difficulty can be adjusted from setting menu."},
    {MenuString::OTHER_APP_PROMOTION,
     "[" OTHER_APP_TITLE "!] Educational games for kids to learn numbers and counting."},
};

const std::map<FontSize, std::string> fontSuffixes{{FontSize::SIZE_2X, "@2x"}, {FontSize::SIZE_3X, "@3x"}};

const std::map<ColorType, Color3B> colors{
    {ColorType::RED, {230, 0, 18}},           {ColorType::GREEN, {102, 188, 127}}, {ColorType::BLUE, {0, 138, 212}},
    {ColorType::YELLOW_GREEN, {173, 206, 0}}, {ColorType::ORANGE, {239, 125, 46}}, {ColorType::YELLOW, {255, 241, 0}},
    {ColorType::PINK, {234, 97, 124}},        {ColorType::WHITE, {255, 255, 255}},
};

// x runs from left to right and y from bottom to top, so TOP_RIGHT in a window of 1000 by 600 is
// the point (1000, 600).
const std::map<Corner, Vec2> cornerFactors{
    {Corner::TOP_LEFT, {0, 1}},
    {Corner::TOP_RIGHT, {1, 1}},
    {Corner::BOTTOM_LEFT, {0, 0}},
    {Corner::BOTTOM_RIGHT, {1, 0}},
};

} // namespace

std::string CommonUtils::getMenuString(MenuString text) const {
    // The bounds are the first and last enumerators, so a text added after OTHER_APP_PROMOTION
    // must move the upper one. Past them, the lookup below still returns an empty string.
    if (text < MenuString::NO_SETTINGS || text > MenuString::OTHER_APP_PROMOTION)
        logFailure();
    return englishTexts[text]; // English is the only language that start-up ever sets
}

std::string CommonUtils::getActiveFont(FontSize size, bool white) const {
    const std::string face = white ? "fonts/ui_font_white" : "fonts/ui_font";
    if (fontSuffixes.contains(size))
        return face + fontSuffixes.at(size) + ".fnt";
    logFailure();
    return face + ".fnt";
}

Color3B CommonUtils::getColor3B(ColorType color) const {
    if (colors.contains(color))
        return colors.at(color);
    logFailure();
    return Color3B::BLACK;
}

float CommonUtils::getWidthFactor(Corner corner) const {
    if (cornerFactors.contains(corner))
        return cornerFactors.at(corner).x;
    logFailure();
    // With the same fallback in getHeightFactor(), an unknown corner counts as the bottom left
    // one.
    return 0;
}

float CommonUtils::getHeightFactor(Corner corner) const {
    if (cornerFactors.contains(corner))
        return cornerFactors.at(corner).y;
    logFailure();
    return 0;
}

void CommonUtils::openReviewUrl() const { Application::openUrl(APP_STORE_URL); }

void CommonUtils::openNumberGameUrl() const { Application::openUrl(OTHER_APP_STORE_URL); }
