#pragma once

#include <string>
#include <vector>

/// The animations among which an action draws. Each entry is as likely as the next, so a favourite is listed twice.
struct Variants {
    std::string prefix;
    std::vector<std::string> endings;

    /// The prefix and one of the endings. A single ending takes no number from the random generator.
    std::string draw() const;
};

/// Variants that change with a level, such as the tension or the mistakes in a row.
struct VariantsByLevel {
    struct Row {
        int fromLevel;
        std::vector<std::string> endings;
    };
    std::string prefix;
    std::vector<Row> rows; ///< by rising level; the first also serves the levels below it

    std::string draw(int level) const;
};
