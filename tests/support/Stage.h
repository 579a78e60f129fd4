#pragma once

#include "engine/Engine.h"

/// The engine without window or sound device, on a clock stepped by hand. It starts from nothing, with an empty store
/// in memory, and records what is logged, played and opened. One exists at a time.
class Stage {
public:
    static constexpr double frameSeconds = 1 / 60.0;

    Stage();
    virtual ~Stage();

    /// One frame.
    virtual void step(double seconds = frameSeconds);
    void runFor(double seconds);
    /// Steps until `isDone`, and returns false when that takes longer than `seconds`.
    bool runUntil(const std::function<bool()>& isDone, double seconds);

    /// Presses for one frame, lets go, and steps one more.
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node) { tap(centerOf(node)); }
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    /// In points of the window.
    static engine::Vec2 centerOf(const engine::Node* node);

    /// The nodes of type T in the running scene that pass `test`, parents before their children.
    template <class T>
    std::vector<T*> findAll(const std::function<bool(T*)>& test = {}) const {
        std::vector<T*> found;
        forEachNode(director->getRunningScene(), [&](engine::Node* node) {
            if (T* match = dynamic_cast<T*>(node); match && (!test || test(match)))
                found.push_back(match);
        });
        return found;
    }
    /// The last of them, or null.
    template <class T>
    T* find(const std::function<bool(T*)>& test = {}) const {
        const auto found = findAll<T>(test);
        return found.empty() ? nullptr : found.back();
    }
    /// The last sprite or button whose picture is `fileName`, in whatever folder.
    engine::Sprite* findPicture(const std::string& fileName) const;
    engine::Label* findLabel(const std::string& text) const;

    /// Returns the errors logged so far and forgets them.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

    engine::Director* const director = engine::Director::getInstance();
    engine::Store* const store = engine::Store::getInstance();
    std::vector<std::string> errors, warnings, openedUrls;
    /// The files that were asked to play, music and effects, in order.
    std::vector<std::string> sounds;

private:
    static void forEachNode(engine::Node* node, const std::function<void(engine::Node*)>& visit);
};
