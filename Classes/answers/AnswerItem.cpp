/*
 * Supplies the parts that answer items share: label, front picture, tint and particles. An item
 * must add its label before `showAnswer` and its front sprite before `hideShell`, as these use
 * them at once.
 */
#include "answers/AnswerItem.h"

#include "services/CommonUtils.h"
#include "services/Widgets.h"

void AnswerItem::setColorType(ColorType type) {
    colorType = type;
    setColor(CommonUtils::getInstance()->getColor3B(type));
}

std::string AnswerItem::kindName(ItemType type) {
    constexpr const char* names[] = {"normal", "water", "heart", "cloud"};
    // The cast turns a negative value into a huge one, so this single test catches both ends.
    if (static_cast<std::size_t>(type) < std::size(names))
        return names[static_cast<std::size_t>(type)];
    logFailure();
    return names[0];
}

void AnswerItem::addQuestionLabel(const std::string& font) {
    setQuestionLabel(addAt(this, Label::create(font), getContentSize().at(0.5f, 0.6f)));
}

void AnswerItem::addFrontSprite(const std::string& picture) {
    setFrontSprite(addAt(this, Sprite::create(picture), {}));
    frontSprite->setAnchorPoint({0, 0});
}

void AnswerItem::showAnswer(const std::string& text) {
    // The text is kept as given, because answers are compared exactly; only the label follows the
    // case mode.
    answerString = text;
    questionLabel->setString(CommonUtils::getInstance()->inDisplayCase(text));
}

void AnswerItem::hideShell() {
    // Making the item invisible would hide its children too, and the label has to stay.
    setOpacity(0);
    frontSprite->setVisible(false);
}

ParticleSystem* AnswerItem::createTintedParticles(const std::string& file) const {
    const Color4F color = CommonUtils::getInstance()->getColor3B(colorType).withAlpha(1);
    auto* particles = ParticleSystem::create(file);
    particles->setStartColor(color);
    particles->setEndColor(color);
    return particles;
}

void AnswerItem::preloadLetterVoice(const std::string& letter) {
    CommonUtils::getInstance()->preloadAudioFile("letter_voices/" + letter, SoundType::VOICE);
}
