#pragma once

#include "engine/render/Canvas.h"

#include <map>

/// By name.
using Figures = std::map<std::string, double>;

double millisecondsOf(const std::function<void()>& work);
double percentile(std::vector<double> values, int percent);
/// How many windows' worth of pixels drawing the canvas touches, about.
double coveredArea(const engine::Canvas& canvas);

double residentMegabytes();
double peakResidentMegabytes();

/// From starting the real program, which lies beside this one, until it has shown its first frame. The middle of three.
double firstFrameMilliseconds();
