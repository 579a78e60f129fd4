/*
 * Deletes objects when their last reference goes, and keeps the pool of references to be dropped
 * later.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref*>& autoreleasePool() {
    static auto* pool = new std::vector<Ref*>;
    return *pool;
}

} // namespace

void Ref::release() {
    if (--referenceCount == 0)
        delete this;
}

void Ref::autorelease() { autoreleasePool().push_back(this); }

void Ref::drainAutoreleasePool() {
    // The pool is emptied first: a destructor run here may autorelease more objects, which then
    // wait for the next drain instead of disturbing this loop.
    for (Ref* object : std::exchange(autoreleasePool(), {}))
        object->release();
}

} // namespace engine
