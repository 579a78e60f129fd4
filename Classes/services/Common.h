#pragma once

#include "engine/Engine.h"
#include "services/Failure.h"
#include "services/SettingKeys.h"

// The game speaks the engine's vocabulary on nearly every line.
using namespace engine;
