#pragma once

#include "screens/PanelScreen.h"

/// The report card: a face beside each letter shows how well the child has known it lately, in the current case mode.
class ScoreBoardScene : public PanelScreen {
public:
    static Scene* createScene() { return Scene::createWith(create()); }
    static ScoreBoardScene* create() { return make<ScoreBoardScene>(); }
    bool init() override;

    /// Adds the letter's cell at (`*x`, `*y`) and lowers `*y` by its height. With too few answers to judge by, the
    /// letter is dimmed and has no face.
    void addLetterResult(Alphabet letter, Node* parent, float* x, float* y);
    void addClearButton(const std::string& text, Node* parent, float* y);
    /// Empties the records of the current case mode, blanks the card and says so.
    void clearScore();

    virtual CallAction* getClearScoreHandler() const { return clearScoreHandler; }
    virtual void setClearScoreHandler(CallAction* handler) { clearScoreHandler = handler; }

private:
    /// Returns the height one cell below the last letter.
    float addLetterGrid(Node* panel, float rowHeight);

    std::vector<Retained<Label>> letterLabels;
    std::vector<Retained<Sprite>> faceSprites;
    Retained<CallAction> clearScoreHandler;
};
