/*
 * Handles the strings and what happens when a balloon is popped. A hit is counted at once, but
 * judged only when a trace has run down the string to the mascot; until then isTraceStringActive
 * holds back the end of the question. Strings are redrawn from the current positions in each
 * frame. Invisible anchors, matched to balloons by tag, take over as lower ends once the mascot
 * falls.
 */
#include "games/FlyGameScene.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace {

constexpr const char* anchorPicture = "common/particle_anchor.png";
constexpr float stringWidth = 6;
constexpr float smokeSecondsPerWrongBalloon = 0.5f;

} // namespace

void FlyGameScene::addStringLineAnchors() {
    for (const AnswerItem* balloon : answerItemManager->getAnswerItems()) {
        Sprite* anchor = addAt(background, Sprite::create(anchorPicture), getSeatPoint());
        anchor->setTag(balloon->getTag());
        anchor->setVisible(false); // it would peep out from under the swaying mascot
        stringLineAnchors.emplace_back(anchor);
    }
}

Sprite* FlyGameScene::findStringLineAnchor(const AnswerItem& balloon) const {
    const auto found = std::ranges::find(stringLineAnchors, balloon.getTag(), &Node::getTag);
    return found == stringLineAnchors.end() ? nullptr : found->get();
}

void FlyGameScene::removeAllStringLineAnchors() {
    // The exchange empties the member first, while the temporary list keeps the anchors alive
    // through the loop.
    for (Sprite* anchor : std::exchange(stringLineAnchors, {}))
        anchor->removeFromParent();
}

void FlyGameScene::drawStringLines() {
    const auto tie = [this](const Node* from, const Node* to) {
        // Both nodes must be children of the background, as their positions are used without
        // conversion.
        drawNode->drawLine(from->getPosition(), to->getPosition(), Color3B::WHITE.withAlpha(1), stringWidth);
    };
    drawNode->clear();
    for (const AnswerItem* balloon : answerItemManager->getAnswerItems()) {
        // A popped balloon loses its string here, and the trace gets one of its own below.
        if (balloon->getIsAnswered())
            continue;
        if (gameState == GameState::INTRODUCTION || gameState == GameState::QUESTION)
            tie(actor->getAnimation(), balloon);
        else if (gameState == GameState::REACT_TO_FAIL && findStringLineAnchor(*balloon))
            tie(findStringLineAnchor(*balloon), balloon);
    }
    for (const Sprite* trace : particleAnchors)
        tie(actor->getAnimation(), trace);
}

void FlyGameScene::popBalloonAt(Vec2 location) {
    if (!answerItemManager->checkHit(background->convertToNodeSpace(location)))
        return;
    actor->runSubAction(Sub::READ_HIT_LETTER);
    const bool isCorrect = answerItemManager->getIsAnswerCorrect();
    // Counting now, not on arrival, lets the deciding pop block further taps while its trace is
    // still on the way.
    ++(isCorrect ? numCorrectAnswers : numWrongAnswers);
    // Three wrong balloons make the smoke particles live 1.5 seconds longer; ascend() sets this
    // back.
    if (!isCorrect)
        damageSmokeParticle->setLife(damageSmokeParticle->getLife() + smokeSecondsPerWrongBalloon);
    isAnswerEnabled = !isQuestionDecided();
    sendTrace(answerItemManager->getHitAnswerItem()->getPosition(), isCorrect);
}

void FlyGameScene::sendTrace(Vec2 from, bool isCorrect) {
    Sprite* trace = addAt(background, Sprite::create(anchorPicture), from);
    // As a child of the trace, the burst travels with it.
    addBurst(trace,
             isCorrect ? "particles/fly_balloon_string_trace_particle_correct.plist"
                       : "particles/fly_balloon_string_trace_particle_wrong.plist",
             trace->getContentSize().center());
    // The duration is the same from any distance, so traces arrive in the order of the pops.
    // Judging comes before endTrace, which may clear the flag that keeps the question open.
    trace->run(sequence(moveTo(0.7f, getLapPoint()), call([this, isCorrect] { judgeTrace(isCorrect); }),
                        call([this, trace] { endTrace(trace); })));
    particleAnchors.emplace_back(trace);
    isTraceStringActive = true;
}

void FlyGameScene::judgeTrace(bool isCorrect) {
    variationManager->addAnswerResult(isCorrect ? AnswerResult::CORRECT : AnswerResult::WRONG);
    CommonUtils::getInstance()->addLetterResult(getWantedLetter(), isCorrect);

    PemoroFlying* mascot = getMascot();
    if (isCorrect) {
        mascot->runSubAction(Sub::CORRECT);
        // The level counts the correct traces of this question, as ascend() resets it.
        mascot->setCorrectLevel(CorrectLevel(int(mascot->getCorrectLevel()) + 1));
        addBurst(background, "particles/fly_answer_item_correct.plist", getLapPoint());
    } else {
        mascot->runSubAction(Sub::BOMB);
        mascot->setBombLevel(BombLevel(int(mascot->getBombLevel()) + 1));
        addBurst(background, "particles/fly_answer_item_wrong.plist", getLapPoint());
    }
}

void FlyGameScene::endTrace(Sprite* trace) {
    removeParticleAnchor(trace);
    // Other traces may still be travelling, so the flag falls only with the last one.
    isTraceStringActive = !particleAnchors.empty();
    if (numWrongAnswers > 0) {
        damageSmokeParticle->restart();
        damageSmokeParticle->setVisible(true);
    }
}

void FlyGameScene::removeParticleAnchor(Sprite* anchor) {
    // Has to precede the erasure, which gives up the list's hold on the anchor; afterwards the
    // pointer may no longer be valid.
    anchor->removeFromParent();
    if (std::erase_if(particleAnchors, [anchor](const Sprite* trace) { return trace == anchor; }) == 0)
        logFailure();
}
