#pragma once

#include <string>

/// The rule of Word Coaster: a word must begin with the chain's tail, the last character of the word before it.
namespace wordChain {

/// Whole UTF-8 characters; empty for an empty word.
std::string firstCharacter(const std::string& word);
std::string lastCharacter(const std::string& word);

/// Any word connects to the empty tail.
bool connects(const std::string& tail, const std::string& word);
/// False when the word ends in "ん", with which no word begins.
bool canBeFollowed(const std::string& word);

} // namespace wordChain
