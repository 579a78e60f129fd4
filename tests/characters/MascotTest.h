/*
 * Puts a mascot on the test stage and records what it does: the sound files it requests with their
 * times, and the number of completed main actions. Skeleton events come back through answer(),
 * which calls the mascot again, so speech goes on as the stage time advances. The skeleton() and
 * track() helpers read from the current mascot, which summon() can exchange in mid-test.
 */
#pragma once

#include "characters/AnswerActor.h"
#include "characters/Pemoro.h"
#include "characters/PemoroFlying.h"
#include "services/RandomGenerator.h"
#include "support/StageTest.h"

using Names = std::vector<std::string>;

inline std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& name) {
    return SkeletonData::load("animations/" + name + ".json", "animations/" + name + ".atlas");
}

/// A mascot with the real animation data on an empty stage, whose speech events are answered as the games answer them.
template <class Mascot>
class MascotTest : public StageTest {
protected:
    struct Voice {
        std::string file;
        double time;
    };

    MascotTest() {
        Files::getInstance()->addSearchPath("images");
        // A fixed seed makes the random variants repeat from run to run. It is set before
        // summon(), so draws made while a mascot is created follow it too.
        RandomGenerator::getInstance()->setEngine(RandomGenerator::Engine(1));
        Audio::getInstance()->setObserver([this](const SoundRequest& request) {
            voices.push_back({request.file, Clock::now()});
        });
        summon();
    }

    /// Replaces the mascot by a new one.
    void summon() {
        // The constructor's call finds no mascot yet. Later calls take the old skeleton off the
        // stage first, so that two never stand there together.
        if (mascot)
            skeleton()->removeFromParent();
        mascot = Mascot::create();
        mascot->setPosition(0.5f, 0.2f);
        show(skeleton())->setEventListener([this](const TrackEntry&, const SkeletonEvent& event) { answer(event); });
    }
    Skeleton* skeleton() const { return mascot->getAnimation(); }
    Names track(int index) const { return skeleton()->getAnimationNames(index); }

    bool finishMainAction() {
        // before is copied when the lambda is made, so only a completion after this call counts,
        // not an earlier one.
        return runUntil([&, before = completions] { return completions > before; }, 10);
    }
    /// The voice files played so far, without folder and extension.
    Names heard() const {
        Names names;
        for (const Voice& voice : voices)
            names.push_back(std::filesystem::path(voice.file).stem());
        return names;
    }

    Retained<Mascot> mascot;
    std::vector<Voice> voices;
    int completions = 0;

private:
    // The order of the tests matters. A voice event goes to the mascot whatever its text, and the
    // table is asked before the prefix: "read word continuous" also starts with "read " and would
    // otherwise be spelled letter by letter.
    void answer(const SkeletonEvent& event) {
        static const std::map<std::string, PemoroSubActionType> linesOnFoot = {
            {"speak where is", PemoroSubActionType::SPEAK_WHERE_IS},
            {"speak search whac item comment", PemoroSubActionType::SPEAK_SEARCH_WHAC_ITEM_COMMENT},
            {"speak select coaster item comment", PemoroSubActionType::SPEAK_SELECT_COASTER_ITEM_COMMENT},
            {"read word continuous", PemoroSubActionType::SPEAK_ACTIVE_STRING_CONTINUOUS},
        };
        const std::string& text = event.stringValue;
        if (event.name == "voice")
            mascot->voiceEventHandler(text);
        else if (text == "animation complete")
            ++completions;
        else if (linesOnFoot.contains(text))
            mascot->runSubAction(linesOnFoot.at(text));
        else if (event.name == "action" && text.starts_with("read "))
            mascot->speakActiveStringSeparate();
    }
};
