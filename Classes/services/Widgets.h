#pragma once

#include "services/Common.h"

/// A picture at the centre of the window, scaled up by the content scale so that it fills a tablet too.
Sprite* createBackground(const std::string& picture);
/// The home button, placed in the window's top right corner. It has no callback yet.
Button* createHomeButton();
/// Adds a particle effect that removes itself when it is over.
void addBurst(Node* parent, const std::string& file, Vec2 position, int z = 0);

/// Places `child`, adds it to `parent` and returns it.
template <class T>
T* addAt(Node* parent, T* child, Vec2 position, int z = 0) {
    child->setPosition(position);
    parent->addChild(child, z);
    return child;
}
