#pragma once

#include "services/GameTypes.h"

/// A full card earns the gold medal.
inline constexpr int stampsPerCard = 20;

/// The best medal that so many stamps have earned.
MedalType medalForStamps(int count);
/// The empty string for no medal.
std::string medalPicture(MedalType medal);
