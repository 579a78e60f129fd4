/*
 * Loads the strokes and screen offsets of one letter case into two maps, which the getters read.
 * Each load stores its glyph table in two parts and overwrites the case held before. A case must
 * be loaded before the first lookup.
 */
#include "shapes/StrokeDataManager.h"

namespace {
// This is 15, so first takes entries 0 to 14, A to O, and subspan the rest. The tables must
// therefore be in alphabetical order.
constexpr std::size_t indexOfP = 'P' - 'A';
}

StrokeDataManager* StrokeDataManager::getInstance() {
    static StrokeDataManager instance;
    return &instance;
}

// Both sets have the same 26 keys, so a load leaves nothing of the set before it.
void StrokeDataManager::loadUppercaseLetters() {
    initWithUppercaseLetters_1();
    initWithUppercaseLetters_2();
}

void StrokeDataManager::loadLowercaseLetters() {
    initWithLowercaseLetters_1();
    initWithLowercaseLetters_2();
}

void StrokeDataManager::initWithUppercaseLetters_1() { store(uppercaseGlyphs().first(indexOfP)); }
void StrokeDataManager::initWithUppercaseLetters_2() { store(uppercaseGlyphs().subspan(indexOfP)); }
void StrokeDataManager::initWithLowercaseLetters_1() { store(lowercaseGlyphs().first(indexOfP)); }
void StrokeDataManager::initWithLowercaseLetters_2() { store(lowercaseGlyphs().subspan(indexOfP)); }

// The array is static because the returned span only points at it; a local one would be gone on
// return.
std::span<const StrokeDataManager::Glyph> StrokeDataManager::uppercaseGlyphs() {
    static const Glyph glyphs[] = {
#include "shapes/UppercaseStrokes.inc"
    };
    return glyphs;
}

std::span<const StrokeDataManager::Glyph> StrokeDataManager::lowercaseGlyphs() {
    static const Glyph glyphs[] = {
#include "shapes/LowercaseStrokes.inc"
    };
    return glyphs;
}

void StrokeDataManager::store(std::span<const Glyph> glyphs) {
    for (const Glyph& glyph : glyphs) {
        strokeDataMap[glyph.letter] = glyph.strokes;
        strokeOffsetDataMap[glyph.letter] = glyph.offset;
    }
}
