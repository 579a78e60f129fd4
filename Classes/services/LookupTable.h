#pragma once

#include <map>

/// A map whose `[]` only reads: a missing key gives an empty value and adds no entry.
template <class Key, class Value>
struct LookupTable : std::map<Key, Value> {
    using std::map<Key, Value>::map;

    Value operator[](const Key& key) const { return this->contains(key) ? this->at(key) : Value{}; }
};
