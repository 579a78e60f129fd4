#pragma once

#include "services/Common.h"

/// The first screen.
class CompanyLogoScene : public Layer {
public:
    static Scene* createScene() { return Scene::createWith(make<CompanyLogoScene>()); }
};
