/*
 * Turns a stamp count into a medal and a medal into its picture through one table. The count
 * search takes the first row it reaches, so rows must run from most stamps to fewest: 16 fails 20,
 * then earns silver at 14.
 */
#include "services/Medals.h"

namespace {

constexpr struct {
    MedalType type;
    int stamps;
    const char* picture;
} medalsFromTheBest[] = {
    {MedalType::GOLD, stampsPerCard, "common/stamp_items/medal_gold.png"},
    {MedalType::SILVER, 14, "common/stamp_items/medal_silver.png"},
    {MedalType::BRONZE, 7, "common/stamp_items/medal_bronze.png"},
};

} // namespace

MedalType medalForStamps(int count) {
    for (const auto& medal : medalsFromTheBest)
        if (count >= medal.stamps)
            return medal.type;
    return MedalType::NONE;
}

std::string medalPicture(MedalType type) {
    for (const auto& medal : medalsFromTheBest)
        if (medal.type == type)
            return medal.picture;
    return "";
}
