/*
 * Holds the score of a game and the level that follows from it. Answers come in through
 * addAnswerResult, and the getters give out the totals, the current runs and the level. The level
 * has its own pair of run counters, apart from the public runs, so that a level change can restart
 * them without touching what the getters report.
 */
#pragma once

#include "services/Common.h"

// NONE stands for no previous answer; passing it to addAnswerResult logs a failure and counts
// nothing.
enum class AnswerResult { CORRECT, WRONG, NONE };

enum GameLevel : int { LEVEL_0, LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4, LEVEL_5, LEVEL_6, LEVEL_7, LEVEL_8, LEVEL_9 };

/// Counts a game's answers, and moves its level up after a right one and down after a wrong one, within bounds.
class VariationManager : public Ref {
public:
    static VariationManager* create() { return autoreleased<VariationManager>(); }

    void addAnswerResult(AnswerResult result);
    // Leaves the level's own counter and the previous result alone, so the next right answer makes
    // this run 1.
    void clearNumContinuousCorrectAnswers() { numContinuousCorrectAnswers = 0; }
    /// Forgets the answers and keeps the level.
    void resetAnswerResult();
    void adjustGameLevel();

    virtual int getGameLevel() const { return gameLevel; }
    // Stored without a check against the bounds, which apply only when adjustGameLevel moves the
    // level.
    virtual void setGameLevel(int level) { gameLevel = level; }
    virtual int getMaxGameLevel() const { return maxGameLevel; }
    virtual void setMaxGameLevel(int level) { maxGameLevel = level; }
    virtual int getMinGameLevel() const { return minGameLevel; }
    virtual void setMinGameLevel(int level) { minGameLevel = level; }
    virtual int getNumTotalAnswers() const { return numTotalAnswers; }
    virtual int getNumCorrectAnswers() const { return numCorrectAnswers; }
    virtual int getNumWrongAnswers() const { return numWrongAnswers; }
    virtual int getChangeLevelThreshould() const { return changeLevelThreshould; }
    virtual int getNumContinuousCorrectAnswers() const { return numContinuousCorrectAnswers; }
    virtual int getNumContinuousWrongAnswers() const { return numContinuousWrongAnswers; }
    virtual AnswerResult getPrevAnswerResult() const { return prevAnswerResult; }

private:
    int levelUpCount = 0, levelDownCount = 0;
    // The run needed for a change. At 1, each right answer moves the level up by one and each
    // wrong answer down by one, until a bound stops it.
    int changeLevelThreshould = 1;
    int gameLevel = GameLevel::LEVEL_0;
    int minGameLevel = GameLevel::LEVEL_0, maxGameLevel = GameLevel::LEVEL_9;
    int numTotalAnswers = 0, numCorrectAnswers = 0, numWrongAnswers = 0;
    int numContinuousCorrectAnswers = 0, numContinuousWrongAnswers = 0;
    AnswerResult prevAnswerResult = AnswerResult::NONE;
};
