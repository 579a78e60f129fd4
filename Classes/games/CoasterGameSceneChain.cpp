#include "answers/WordChain.h"
#include "games/CoasterGameScene.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace {

constexpr float cartCheckSeconds = 0.1f;
constexpr float passBySeconds = 2, closingUpSeconds = 1.4f;
constexpr int pointsPastWrongCart = 2 * pointsBetweenCarts;

/// From one point of a course to a later one, at an even pace.
std::vector<Waypoint> along(const Course& course, int from, int to, float seconds) {
    const int count = std::max(to - from, 1);
    std::vector<Waypoint> waypoints;
    for (int point = to - count + 1; point <= to; ++point)
        waypoints.push_back({placeOf(course.at(point)), slopeAt(course, point), seconds / count});
    return waypoints;
}

} // namespace

void CoasterGameScene::update(float seconds) {
    if ((cartCheckTimer += seconds) < cartCheckSeconds)
        return;
    cartCheckTimer = 0;
    for (CoasterAnswerItem* item : answerItemManager->findCoasterItems(CoasterAnsItemStatus::LANDED))
        replaceAnswerItemWithCart(item);
}

void CoasterGameScene::replaceAnswerItemWithCart(CoasterAnswerItem* item) {
    answeredCart = addAt(this, CoasterCart::create(item->getCottonType()), item->getPosition(), WORD_CART_Z);
    answeredCart->setRotation(slopeAt(nextCourse, findPointBeyond(item->getPosition().x) - 1));
    answeredCart->setString(item->answerString);
    addAt(answeredCart, ParticleSystem::create("particles/landing.plist"), answeredCart->getContentSize().at(0.5f, 0))
        ->setRemovesWhenFinished(true);
    CommonUtils::getInstance()->playSound("cart_hit_rail", SoundType::EFFECT);
    item->setVisible(false);
    item->setCartStatus(CoasterAnsItemStatus::REPLACED);
}

bool CoasterGameScene::checkLetterConnection(const std::string& word) const {
    return wordChain::connects(wordTail, word);
}

bool CoasterGameScene::updateAndCheckWordTail(const std::string& word) {
    wordTail = wordChain::lastCharacter(word);
    return wordChain::canBeFollowed(word);
}

int CoasterGameScene::findPointBeyond(float x) const {
    const int last = static_cast<int>(nextCourse.size()) - 1 - pointsPastWrongCart;
    int point = getLeadPointAtStop();
    while (point < last && nextCourse[point].x <= x)
        ++point;
    return point;
}

float CoasterGameScene::getRailHeightAt(float x) const {
    const int point = findPointBeyond(x);
    const CoursePoint &before = nextCourse[point - 1], &after = nextCourse[point];
    return std::lerp(before.y, after.y, std::min((x - before.x) / (after.x - before.x), 1.0f));
}

// The train follows the rail here too: its end may still be on the last slope, and its head reach the next.
void CoasterGameScene::passByAnsweredCart(bool isConnected, bool isChainContinued) {
    startWheels();
    const int leadPoint = getLeadPointAtStop(), cartPoint = findPointBeyond(answeredCart->getPosition().x);
    if (isConnected)
        coupleAnsweredCart(leadPoint, cartPoint, isChainContinued);
    else
        leaveAnsweredCart(leadPoint, cartPoint);
    answeredCart = nullptr;
    leadCart->run(repeat(sequence(call([this] { playRattle(); }), delay(passBySeconds / 4)), 4));
}

/// The new cart stands still. The older ones close up behind it, and the lead cart goes on to its front.
void CoasterGameScene::coupleAnsweredCart(int leadPoint, int cartPoint, bool isChainContinued) {
    std::vector<Action*> lead, camera;
    const auto rollLead = [&](int to, float seconds) {
        const auto waypoints = along(nextCourse, std::exchange(leadPoint, to), to, seconds);
        lead.push_back(rideThrough(waypoints));
        camera.push_back(rideAbove(waypoints, courseOrigin));
    };
    const bool isFirstCart = trainCarts.empty();
    if (!isFirstCart) {
        rollTrainCarts(leadPoint, cartPoint, closingUpSeconds);
        rollLead(cartPoint, closingUpSeconds);
        lead.push_back(call([this] {
            trainCarts.front()->wiggleWheels();
            showCoupling(-1);
        }));
    }
    trainCarts.emplace(trainCarts.begin(), answeredCart);
    trainPointIndex = cartPoint + pointsBetweenCarts;
    rollLead(trainPointIndex, isFirstCart ? passBySeconds : passBySeconds - closingUpSeconds);
    lead.push_back(call([this, isChainContinued] {
        showCoupling(1);
        reactToCoupling(isChainContinued);
        finishRun();
    }));
    leadCart->run(sequenceOf(lead));
    cameraAnchor->run(sequenceOf(camera));
}

void CoasterGameScene::leaveAnsweredCart(int leadPoint, int cartPoint) {
    leftBehindCarts.emplace_back(answeredCart);
    trainPointIndex = cartPoint + pointsPastWrongCart;
    const auto waypoints = along(nextCourse, leadPoint, trainPointIndex, passBySeconds);
    leadCart->run(sequence(rideThrough(waypoints), call([this] {
                               actor->runMainAction(Main::WRONG_CONNECTION);
                               finishRun();
                           })));
    cameraAnchor->run(rideAbove(waypoints, courseOrigin));
    rollTrainCarts(leadPoint, trainPointIndex, passBySeconds);
}

void CoasterGameScene::rollTrainCarts(int leadFrom, int leadTo, float seconds) {
    for (int behind = 0; CoasterCart * cart : trainCarts) {
        behind += pointsBetweenCarts;
        cart->run(rideThrough(along(nextCourse, leadFrom - behind, leadTo - behind, seconds)));
    }
}

void CoasterGameScene::showCoupling(float side) {
    const CoasterCart* cart = trainCarts.front();
    const Vec2 coupling = cart->getPosition() + cart->getContentSize().at(side / 2, 0);
    addAt(this, ParticleSystem::create("particles/hit_peeking_letter.plist"), coupling, TRACK_Z)
        ->setRemovesWhenFinished(true);
    CommonUtils::getInstance()->playSound("cart_combine", SoundType::EFFECT);
}

void CoasterGameScene::reactToCoupling(bool isChainContinued) {
    if (!isChainContinued)
        actor->runMainAction(Main::ISNT_IT_N);
    else if (numQuestionsSolved > 1)
        actor->runMainAction(Main::CORRECT_CONNECTION);
}
