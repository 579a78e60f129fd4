#pragma once

#include "services/Common.h"

class AnswerActor;

/// How excited the mascot is. It only rises during a game.
enum class TensionLevel { TENSION_01, TENSION_02, TENSION_03, TENSION_04, TENSION_05 };

/// What the two mascots share: a skeleton with a fixed layout of tracks, speech, a hit box and the games' counters.
/// It is not a node: a scene holds the actor and adds `getAnimation()` to its layer.
class Actor : public Ref {
public:
    enum Track {
        MAIN_TRACK = 0,
        FIRST_SUB_TRACK = 1, ///< sub actions take turns on these, so that they can overlap
        LAST_SUB_TRACK = 12,
        COASTER_TRACK = 14,
        COASTER_SUB_TRACK = 15,
        PRONOUNCE_SCALE_TRACK = 16,
        MOUTH_TRACK = 17,
        FIRST_ATTACHMENT_TRACK = 18, ///< one for each accessory; nothing clears them
    };

    virtual bool init() { return true; }

    /// Queues animations on the main track and sets `isBusy`. The last of them sends "animation complete", also for an
    /// unknown id, which is logged.
    virtual void runMainAction(unsigned id) = 0;
    /// Plays a face, speech or accessory beside the main action. An unknown id is logged.
    virtual void runSubAction(unsigned id) = 0;
    template <class ActionType, class = std::enable_if_t<std::is_enum_v<ActionType>>>
    void runMainAction(ActionType type) {
        runMainAction(static_cast<unsigned>(type));
    }
    template <class ActionType, class = std::enable_if_t<std::is_enum_v<ActionType>>>
    void runSubAction(ActionType type) {
        runSubAction(static_cast<unsigned>(type));
    }
    void initializeAction(bool attachment, bool drawOrder, bool rotateTranslation);

    void clearMainTrack() { animation->clearTrack(MAIN_TRACK); }
    void clearCoasterTrack() { animation->clearTrack(COASTER_TRACK); }
    void clearCoasterSubTrack() { animation->clearTrack(COASTER_SUB_TRACK); }
    /// Leaves the main track, the mouth and the accessories.
    void clearSubTracks();

    // Speech

    /// The upper-case letter or word that the next speak operation says. Speech under way is not changed.
    void setActiveString(const std::string& text) { activeString = text; }
    const std::string& getActiveString() const { return activeString; }
    /// Says the active string as one word, and then empties it. Returns the mouth track.
    int speakActiveStringContinuous();
    /// Mouths the active string letter by letter; each letter is heard on its "read letter" event. Returns the mouth
    /// track.
    int speakActiveStringSeparate();
    /// Whether the mouth track holds speech, which new speech would cut off. It ends with only its closing animation.
    bool isSpeaking() const { return animation->getAnimationNames(MOUTH_TRACK).size() > 1; }
    /// Plays the line for a "voice" event of the skeleton. An unknown name is logged.
    void voiceEventHandler(const std::string& name);

    // Place

    /// In fractions of the window.
    void setPosition(float fx, float fy);
    /// `point` is in the space of the skeleton's parent. The hit box stands on the mascot's feet.
    bool checkHit(Vec2 point) const;

    /// The word object that the mascot gazes at. Not retained.
    void setActiveAnswerActor(AnswerActor* answerActor) { activeAnswerActor = answerActor; }
    /// One step up; the top level stays.
    void incrementTensionLevel();

    virtual Skeleton* getAnimation() const { return animation; }
    virtual void setAnimation(Skeleton* skeleton) { animation = skeleton; }
    virtual ParticleSystem* getCorrectParticle() const { return correctParticle; }
    virtual void setCorrectParticle(ParticleSystem* particle) { correctParticle = particle; }
    virtual ParticleSystem* getTensionUpParticle() const { return tensionUpParticle; }
    virtual void setTensionUpParticle(ParticleSystem* particle) { tensionUpParticle = particle; }
    virtual bool getIsBusy() const { return isBusy; }
    virtual void setIsBusy(bool busy) { isBusy = busy; }
    virtual int getContinuousCorrectCount() const { return continuousCorrectCount; }
    virtual void setContinuousCorrectCount(int count) { continuousCorrectCount = count; }
    virtual int getContinuousWrongCount() const { return continuousWrongCount; }
    virtual void setContinuousWrongCount(int count) { continuousWrongCount = count; }
    virtual int getSearchCount() const { return searchCount; }
    virtual void setSearchCount(int count) { searchCount = count; }
    virtual int getPemoroCount() const { return pemoroCount; }
    virtual void setPemoroCount(int count) { pemoroCount = count; }
    virtual TensionLevel getTensionLevel() const { return tensionLevel; }
    virtual void setTensionLevel(TensionLevel level) { tensionLevel = level; }

    /// The hit box, in points.
    float hitWidth = 0, hitHeight = 0;

protected:
    /// Makes the skeleton of "animations/NAME.json" fill `windowShare` of the window's height. `body` is the hit box in
    /// skeleton units.
    void loadSkeleton(const std::string& name, double windowShare, Size body);
    void loadParticles();

    /// On the main track, behind what it holds.
    void queue(const std::string& name) { animation->addAnimation(MAIN_TRACK, name); }
    /// In place of what the track holds.
    void play(int track, const std::string& name) { animation->setAnimation(track, name); }
    /// Queues the animation that ends the track's use.
    void close(int track) { animation->addAnimation(track, "SF clear track"); }
    /// The sub track whose turn it is; the next call gives the next one.
    int takeSubTrack();
    /// The reaction to a tap on the mascot. Every third is a different one.
    void showTappedFace(int track);

    std::string activeString;
    AnswerActor* activeAnswerActor = nullptr;
    Retained<Skeleton> animation;
    Retained<ParticleSystem> correctParticle, tensionUpParticle;
    bool isBusy = false;
    int continuousCorrectCount = 0, continuousWrongCount = 1;
    int searchCount = 0, pemoroCount = 0;
    TensionLevel tensionLevel = TensionLevel::TENSION_01;

private:
    void moveMouth(const std::vector<std::string>& shapes);
    void readNextLetter();

    /// The active string as it was when the spelling began.
    std::string spelledString;
    std::size_t readLetterIndex = 0;
    int subTrackCursor = FIRST_SUB_TRACK;
};
