#pragma once

#include "services/Common.h"

/// The first screen of every run: plays the logo once and gives way to the title.
class CompanyLogoScene : public Layer {
public:
    static Scene* createScene() { return Scene::createWith(create()); }
    static CompanyLogoScene* create() { return make<CompanyLogoScene>(); }
    bool init() override;

    /// Plays the effect that a "sound" event of the logo names.
    void actorCustomEvent(const TrackEntry& entry, const SkeletonEvent& event);

private:
    void addLogo();
};
