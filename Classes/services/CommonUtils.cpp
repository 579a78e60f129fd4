/*
 * Creates the shared CommonUtils on first use, which also fills its word and letter tables, and
 * measures the time between taps.
 */
#include "services/CommonUtils.h"

CommonUtils* CommonUtils::getInstance() {
    if (!_instance)
        _instance = new CommonUtils;
    return _instance;
}

CommonUtils::CommonUtils() {
    initWordTables();
    initStringToAlphabetTable();
    initStringToPronounceVectorTalbe();
}

bool CommonUtils::isTablet() { return getInstance()->getScreenType() >= ScreenType::TABLET; }

double CommonUtils::getElapsedTime() { return Clock::now() - std::exchange(lastElapsedTime, Clock::now()); }
