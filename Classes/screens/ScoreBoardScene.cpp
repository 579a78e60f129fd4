/*
 * Draws the report card and blanks it on request. Init lays a title, a grid of letter cells and a
 * clear row down one panel, each step starting from the height the one before it returned.
 * Availability and ratios are read from CommonUtils when a cell is built; clearing then changes
 * the opacity of the labels and faces kept in the two vectors instead of building the grid again.
 */
#include "screens/ScoreBoardScene.h"

#include "screens/ScreenParts.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace {

constexpr int lettersPerRow = 5;
constexpr std::uint8_t unjudgedOpacity = 50;

// Both limits are strict: a ratio of 2 in 3 is 0.667 and gets the normal face, while 1 in 3 is
// 0.333 and gets the bad one.
const char* facePicture(float correctRatio) {
    if (correctRatio > 0.67f)
        return "score_board_face_good.png";
    return correctRatio > 0.34f ? "score_board_face_normal.png" : "score_board_face_bad.png";
}

} // namespace

bool ScoreBoardScene::init() {
    if (!initScreen("ScoreBoardScene"))
        return false;
    const float windowHeight = getContentSize().height, footHeight = getPanelFootHeight();
    Node* panel = addAssembledPanel(7, 0.2f * windowHeight + footHeight);
    const float titleHeight = addPanelTitle(panel, createText("REPORT CARD"));
    float y = addLetterGrid(panel, titleHeight) - 0.6f * footHeight;
    addClearButton(menuText(MenuString::CLEAR_ALL_RECORDS), panel, &y);
    setListHeight(0.4f * windowHeight + panel->getContentSize().height);
    return true;
}

float ScoreBoardScene::addLetterGrid(Node* panel, float rowHeight) {
    const Size size = panel->getContentSize();
    Vec2 place;
    for (int index = 0; index < std::ssize(alphabetLetters); ++index) {
        const int row = index / lettersPerRow, column = index % lettersPerRow;
        // Index 7 falls in row 1, column 2: 0.49 of the width across and 3.5 row heights below the
        // top edge. The place is worked out anew for each letter, so the lowering done by
        // addLetterResult matters just for the last one.
        place = {(0.15f + 0.17f * column) * size.width, size.height - (2.5f + row) * rowHeight};
        addLetterResult(static_cast<Alphabet>(index), panel, &place.x, &place.y);
    }
    return place.y;
}

void ScoreBoardScene::addLetterResult(Alphabet letter, Node* parent, float* x, float* y) {
    const CommonUtils* utils = CommonUtils::getInstance();
    const std::string& name = alphabetLetters.at(static_cast<std::size_t>(letter));
    Sprite* cell = addAt(parent, Sprite::create(uiPart("score_board_background_small.png")), {*x, *y});
    const Size size = cell->getContentSize();
    Label* label = addAt(cell, createText(CommonUtils::inDisplayCase(name)), size.at(0.28f, 0.5f));
    label->setScale(0.7f);
    letterLabels.emplace_back(label);
    if (utils->getLetterResultAvailability(name)) {
        Sprite* face = Sprite::create(uiPart(facePicture(utils->getLetterResultCorrectRatio(name))));
        faceSprites.emplace_back(addAt(cell, face, size.at(0.78f, 0.5f)));
    } else {
        label->setOpacity(unjudgedOpacity);
    }
    *y -= size.height;
}

void ScoreBoardScene::addClearButton(const std::string& text, Node* parent, float* y) {
    setClearScoreHandler(call([this] { clearScore(); }));
    addClearRow(text, MenuString::CONFIRM_CLEAR_RECORDS, clearScoreHandler, parent, y);
}

void ScoreBoardScene::clearScore() {
    CommonUtils::getInstance()->clearAllLetterResults();
    for (Label* label : letterLabels)
        label->setOpacity(unjudgedOpacity);
    // Only judged letters have a face, so positions in this vector don't match those in
    // letterLabels.
    for (Sprite* face : faceSprites)
        face->setOpacity(0);
    notify(MenuString::RECORDS_CLEARED);
}
