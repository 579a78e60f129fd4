/*
 * Plays the logo animation with its sounds and then replaces itself with the title. The skeleton's
 * events lead to actorCustomEvent, and its completion starts a short pause before showTitle runs.
 */
#include "screens/CompanyLogoScene.h"

#include "screens/TitleScene.h"
#include "services/CommonUtils.h"
#include "services/Widgets.h"

namespace {

// Keys are the string values of the logo's "sound" events, values the names of the effects to
// play.
const std::map<std::string, std::string> effectByEvent{
    {"inflate", "balloon_inflate"}, {"pop", "pop_up"}, {"kids laugh", "kids_laugh"}};

// Replacing the scene, rather than pushing, leaves no logo beneath the title to come back to.
void showTitle() { Director::getInstance()->replaceScene(TitleScene::createScene(), CrossFadeTransition::create(1)); }

} // namespace

bool CompanyLogoScene::init() {
    if (!Layer::init())
        return false;
    setName("CompanyLogoScene");
    Sprite* background = addAt(this, Sprite::create("common/CompanyLogoBackground.png"), getContentSize().center());
    background->setContentSize(getContentSize());
    addLogo();
    CommonUtils::getInstance()->preloadAudioFiles(SceneId::COMPANY_LOGO);
    return true;
}

void CompanyLogoScene::addLogo() {
    Skeleton* logo = addAt(this, Skeleton::create("CompanyLogo.json", "CompanyLogo.atlas"), getContentSize().center());
    logo->setTimeScale(1.4f);
    logo->addAnimation(0, "appear");
    logo->setEventListener(std::bind_front(&CompanyLogoScene::actorCustomEvent, this));

    const auto moveOn = [this] { run(sequence(delay(1.25f), call(showTitle))); };
    logo->setCompleteListener([moveOn](const TrackEntry&) { moveOn(); });
    if (logo->getAnimationNames(0).empty()) // a damaged logo never completes, and must not keep the child from playing
        moveOn();
}

// Events with other names are ignored, while a "sound" event with an unlisted value is logged and
// plays nothing.
void CompanyLogoScene::actorCustomEvent(const TrackEntry&, const SkeletonEvent& event) {
    if (event.name != "sound")
        return;
    if (const auto effect = effectByEvent.find(event.stringValue); effect != effectByEvent.end())
        CommonUtils::getInstance()->playSound(effect->second, SoundType::EFFECT);
    else
        logFailure();
}
