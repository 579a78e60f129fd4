/*
 * Takes the end characters of a word by splitting it as UTF-8, with empty words caught first, and
 * tests links by comparing strings.
 */
#include "answers/WordChain.h"

#include "engine/core/Utf8.h"

namespace wordChain {

std::string firstCharacter(const std::string& word) { return word.empty() ? "" : engine::splitUtf8(word).front(); }

std::string lastCharacter(const std::string& word) { return word.empty() ? "" : engine::splitUtf8(word).back(); }

bool connects(const std::string& tail, const std::string& word) { return word.starts_with(tail); }

bool canBeFollowed(const std::string& word) { return !word.ends_with("ん"); }

} // namespace wordChain
