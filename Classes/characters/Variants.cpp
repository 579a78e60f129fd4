/*
 * Builds an animation name from a level: first the row is chosen, then one of its endings at
 * random.
 */
#include "characters/Variants.h"

#include "services/RandomGenerator.h"

std::string Variants::draw() const {
    const int last = static_cast<int>(endings.size()) - 1;
    return prefix + " " + endings[randomInt(0, last)];
}

std::string VariantsByLevel::draw(int level) const {
    const Row* reached = &rows.front();
    // The last row reached wins, so the rows have to rise.
    for (const Row& row : rows)
        if (level >= row.fromLevel)
            reached = &row;
    return Variants{prefix, reached->endings}.draw();
}
