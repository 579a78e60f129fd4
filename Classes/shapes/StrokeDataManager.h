#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

/// One dot of a stroke, in points from the letter's origin, y up.
struct StrokePoint {
    float x = 0;
    float y = 0;
    /// 1 where the stroke runs back over or beside itself: such a dot waits until all before it are popped. Else 0.
    float tag = 0;

    bool operator==(const StrokePoint&) const = default;
};

/// Dots in the direction of writing; at least one.
using Stroke = std::vector<StrokePoint>;

/// The shift that keeps a tall or hanging letter on the screen while it is traced.
struct StrokeOffset {
    float dx = 0;
    float dy = 0;
};

/// How each letter is written. Holds one case at a time, and none before the first load.
/// The keys are "A" to "Z" in both cases; a key that is not loaded throws std::out_of_range.
class StrokeDataManager {
public:
    static StrokeDataManager* getInstance();

    void loadUppercaseLetters();
    void loadLowercaseLetters();

    /// The letter's strokes in writing order, without its offset.
    std::vector<Stroke> getStrokeData(const std::string& letter) const { return strokeDataMap.at(letter); }
    StrokeOffset getStrokeOffsetData(const std::string& letter) const { return strokeOffsetDataMap.at(letter); }

private:
    struct Glyph {
        std::string letter;
        StrokeOffset offset;
        std::vector<Stroke> strokes;
    };

    // _1 stores A to O, _2 stores P to Z.
    void initWithUppercaseLetters_1();
    void initWithUppercaseLetters_2();
    void initWithLowercaseLetters_1();
    void initWithLowercaseLetters_2();

    static std::span<const Glyph> uppercaseGlyphs();
    static std::span<const Glyph> lowercaseGlyphs();
    void store(std::span<const Glyph> glyphs);

    std::unordered_map<std::string, std::vector<Stroke>> strokeDataMap;
    std::unordered_map<std::string, StrokeOffset> strokeOffsetDataMap;
};
