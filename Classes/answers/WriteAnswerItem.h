#pragma once

#include "answers/AnswerItem.h"

/// A letter made of mini balloons, the stroke elements, which the child pops stroke by stroke. It is answered when the
/// last one pops, and right when none popped before its turn. The stroke set must be loaded before it is created.
class WriteAnswerItem : public AnswerItem {
public:
    static WriteAnswerItem* create(ItemType type, const std::string& letter) {
        return make<WriteAnswerItem>(type, letter);
    }
    bool init(ItemType type, const std::string& letter);

    void spawn() override;
    void preloadAudioFile() override { preloadLetterVoice(answerString); }
    /// Queues the balloons under `point`, in points of the window, that the writing order lets pop.
    bool checkHit(Vec2 point) override;
    /// Pops the queued balloons, and moves on when that finishes the stroke.
    void onHit(int combo) override;
    bool isAnswerCorrect(std::string) override { return isTracedInOrder; }
    void removeShell() override { hideShell(); }
    /// The whole letter dissolves in small clouds.
    void removeItem(Layer* layer) override;

    // A balloon is live while it is shown: it belongs to the active stroke and has not popped.

    int getElementIndex(int stroke, int index) const;
    Sprite* getElement(int stroke, int index) const { return strokeElements.at(getElementIndex(stroke, index)); }
    /// Counted from the start of the active stroke.
    int getElementIndexInStroke(const Sprite* element) const;
    void showElement(int stroke, int index) { setElementOpacity(stroke, index, 255); }
    void hideElement(int stroke, int index) { setElementOpacity(stroke, index, 0); }
    void showStroke(int stroke);
    void hideStroke(int stroke);
    void showActiveStrokeOnly();
    /// Sends pulses along the stroke, in the direction of writing.
    void waveStroke(int stroke);
    void incrementActiveStroke();
    /// The index of the active stroke's first live balloon; the stroke's length when there is none.
    int getNextIndexInStroke() const;
    bool isActiveStrokeFinished() const { return getNextIndexInStroke() == getActiveStrokeLength(); }

    /// The active stroke must have at least two points.
    void updateStrokeStartArrowPos();
    void showStrokeStartArrow() { strokeStartArrow->setOpacity(255); }
    void hideStrokeStartArrow() { strokeStartArrow->setOpacity(0); }

    virtual int getNumStroke() const { return numStroke; }
    virtual void setNumStroke(int count) { numStroke = count; }
    virtual int getActiveStroke() const { return activeStroke; }
    virtual void setActiveStroke(int stroke) { activeStroke = stroke; }
    virtual bool getIsAnswerCorrect() const { return isTracedInOrder; }
    virtual void setIsAnswerCorrect(bool isCorrect) { isTracedInOrder = isCorrect; }
    /// Set by the hit that finishes a stroke; the scene clears it.
    virtual bool getIsStrokeFinished() const { return isStrokeFinished; }
    virtual void setIsStrokeFinished(bool isFinished) { isStrokeFinished = isFinished; }
    virtual std::vector<int> getNumPointsInStroke() const { return numPointsInStroke; }
    virtual void setNumPointsInStroke(const std::vector<int>& counts) { numPointsInStroke = counts; }
    virtual Sprite* getStrokeStartArrow() const { return strokeStartArrow; }
    virtual void setStrokeStartArrow(Sprite* arrow) { strokeStartArrow = arrow; }

private:
    static constexpr int poolSize = 5;
    using ParticlePool = std::array<Retained<ParticleSystem>, poolSize>;

    void addStrokeElements();
    void addStrokeStartArrow();
    void addParticlePools();
    void beginActiveStroke();
    void setElementOpacity(int stroke, int index, std::uint8_t opacity);

    // These take an index in the active stroke.
    int getActiveStrokeLength() const { return numPointsInStroke.at(activeStroke); }
    bool isLive(int index) const { return getElement(activeStroke, index)->getOpacity() > 0; }
    Vec2 getWorldPosition(int index) const;
    bool mustWait(int index) const;
    void queueHit(int index);
    void pop(int index);

    /// How many live balloons just before a touched one do not hold it back.
    int traceTolerance = 0;
    int numStroke = 0, activeStroke = 0;
    bool isTracedInOrder = true, isStrokeFinished = false;
    std::vector<int> numPointsInStroke;
    std::vector<Retained<Sprite>> strokeElements, hitQueue;
    Retained<Sprite> strokeStartArrow;

    ParticlePool balloonParticles, blastParticles, failParticles;
    int popParticleIndex = 0, failParticleIndex = 0;
};
