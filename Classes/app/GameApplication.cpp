/*
 * Prepares the screen, pictures and settings at launch, runs the first scene, and pauses and
 * resumes the app as it is left and returned to. The order at launch matters: the screen comes
 * first, then the search paths and shared textures, and the settings are in the store before a
 * scene is created. Default settings are written only while a flag in the store is unset, whereas
 * the launch count rises each time.
 */
#include "app/GameApplication.h"

#include "screens/CompanyLogoScene.h"
#include "screens/TitleScene.h"
#include "services/AppInfo.h"
#include "services/CommonUtils.h"

#include <climits>
#include <cmath>

namespace {

constexpr Size designResolution{1920, 1024};
constexpr float smallestTabletInches = 6.5f;
constexpr float tabletContentScale = 1.4f;

float diagonalInches(const View& view) {
    // The frame is measured in pixels: 2048 by 1536 at 264 dpi has a diagonal of 2560 pixels,
    // which is about 9.7 inches and so a tablet.
    const auto [width, height] = view.frameSize;
    return std::sqrt(width * width + height * height) / static_cast<float>(view.dpi);
}

void setUpScreen(Director* director) {
    // A view that has already been set is kept.
    if (!director->getView())
        director->setView({.title = APP_TITLE});
    director->setAnimationInterval(1 / 60.0f);
    director->setDesignResolution(designResolution);

    const float inches = diagonalInches(*director->getView());
    logDebug("screen size is %f inch", inches);
    // The limit itself counts as a tablet. The result sets both the screen type, which other code
    // asks for when it picks a particle file, and the content scale.
    const bool isTablet = inches >= smallestTabletInches;
    CommonUtils::getInstance()->setScreenType(isTablet ? ScreenType::TABLET : ScreenType::PHONE);
    director->setContentScaleFactor(isTablet ? tabletContentScale : 1);
}

void writeDefaults(Store* store) {
    using namespace settingKey;
    // defaultValueAssigned is among these keys. It keeps recordLaunch from coming here again,
    // which would set the stamp counts back to 0.
    for (const char* key : {defaultValueAssigned, bgm, soundEffect})
        store->setBoolForKey(key, true);
    for (const char* key : {numTimesPlayed, numStampsAiueoGame, numStampsFlyGame, numStampsWhacGame, numStampsWordGame,
                            numStampsWriteGame})
        store->setIntegerForKey(key, 0);
    for (const char* key : letterEnabled)
        store->setBoolForKey(key, true);
    store->setBoolForKey(checkTraceOrder, true);
}

/// Pictures that are drawn one after another share a texture: a balloon's base, shade and letter; a mole's hole,
/// body and face.
void shareTextures() {
    std::vector<std::string> balloons{"fonts/letter_font.png"};
    // Six kinds with two layers each make 12 names, such as common/balloon_mini_normal_shade.png;
    // the letter font is the thirteenth picture of the group.
    for (const char* kind : {"normal", "water", "heart", "cloud", "fly", "mini_normal"})
        for (const char* layer : {"base", "shade"})
            balloons.push_back(std::string("common/balloon_") + kind + "_" + layer + ".png");
    Texture::shareGpuTexture(balloons);
    Texture::shareGpuTexture({"common/whac_game/hole_base.png", "common/whac_game/hole_cover.png",
                              "common/whac_game/whac_item_base.png", "MoleEye.png", "MolePupil.png", "MoleNose.png",
                              "MoleWhiskerLeft.png", "MoleWhiskerRight.png"});
}

void recordLaunch(Store* store) {
    // Written at each launch, whatever the store held before.
    store->setStringForKey(settingKey::language, "en");
    if (!store->getBoolForKey(settingKey::defaultValueAssigned))
        writeDefaults(store);
    // Read after the defaults, so that a first launch finds 0 and stores 1. The cap is applied
    // before adding: a count of INT_MAX becomes INT_MAX - 1 and then INT_MAX again, without
    // overflow.
    const int launches = store->getIntegerForKey(settingKey::numTimesPlayed);
    store->setIntegerForKey(settingKey::numTimesPlayed, std::min(launches, INT_MAX - 1) + 1);
}

} // namespace

void GameApplication::initGLContextAttrs() {
    View::contextAttrs = {.redBits = 8,
                          .greenBits = 8,
                          .blueBits = 8,
                          .alphaBits = 8,
                          .depthBits = 24,
                          .stencilBits = 8,
                          .multisamplingCount = 0};
}

bool GameApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    setUpScreen(director);
    // shareTextures names its pictures without these folders, so the paths are added before it
    // runs.
    Files::getInstance()->addSearchPath("images");
    Files::getInstance()->addSearchPath("animations");
    shareTextures();
    recordLaunch(Store::getInstance());
    director->runWithScene(opensWordCoaster ? TitleScene::createSceneLeadingTo(game_serial_id::COASTER_GAME)
                                            : CompanyLogoScene::createScene());
    return true;
}

// applicationWillEnterForeground undoes these three calls one by one, so anything else paused here
// needs its counterpart there.
void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    Audio::getInstance()->pauseMusic();
    Audio::getInstance()->pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    Audio::getInstance()->resumeMusic();
    Audio::getInstance()->resumeAllEffects();
}
