/*
 * Keeps the totals and the runs of equal answers, and turns those runs into level changes. Each
 * answer goes through addAnswerResult, which updates the counts, lets adjustGameLevel act on them
 * and only then remembers the result for the next comparison.
 */
#include "games/VariationManager.h"

#include <algorithm>

void VariationManager::addAnswerResult(AnswerResult result) {
    // Reads prevAnswerResult before it is overwritten below. Right, right, wrong, right gives runs
    // of 1, 2, 1, 1.
    const auto extendRun = [&](int& count) { count = result == prevAnswerResult ? count + 1 : 1; };
    if (result == AnswerResult::CORRECT) {
        ++numCorrectAnswers;
        numContinuousWrongAnswers = 0;
        extendRun(numContinuousCorrectAnswers);
        extendRun(levelUpCount);
    } else if (result == AnswerResult::WRONG) {
        ++numWrongAnswers;
        numContinuousCorrectAnswers = levelUpCount = 0;
        extendRun(numContinuousWrongAnswers);
        extendRun(levelDownCount);
    } else {
        logFailure();
    }
    adjustGameLevel();
    prevAnswerResult = result;
    numTotalAnswers = numCorrectAnswers + numWrongAnswers;
}

void VariationManager::resetAnswerResult() {
    numTotalAnswers = numCorrectAnswers = numWrongAnswers = 0;
    numContinuousCorrectAnswers = numContinuousWrongAnswers = 0;
    // With NONE here the next answer starts its run at 1, whatever the level counts still hold.
    prevAnswerResult = AnswerResult::NONE;
}

void VariationManager::adjustGameLevel() {
    if (levelUpCount >= changeLevelThreshould) {
        levelUpCount = 0;
        // At level 9 with a maximum of 9 this gives min(10, 9), so the level stays.
        gameLevel = std::min(gameLevel + 1, maxGameLevel);
    }
    if (levelDownCount >= changeLevelThreshould) {
        levelDownCount = 0;
        gameLevel = std::max(gameLevel - 1, minGameLevel);
    }
}
