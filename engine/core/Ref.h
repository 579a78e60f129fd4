#pragma once

#include <new>
#include <utility>

namespace engine {

/// A reference-counted object. It starts with one reference, which `make` hands to the autorelease pool: the object
/// dies at the end of the frame unless a parent node or a `Retained` holds it by then.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++referenceCount; }
    void release();
    void autorelease();
    int getReferenceCount() const { return referenceCount; }

    /// Drops the references handed to `autorelease`. The director does this once a frame.
    static void drainAutoreleasePool();

private:
    int referenceCount = 1;
};

/// Holds one reference for as long as it lives. Reads like a plain pointer.
template <class T>
class Retained {
public:
    Retained(T* object = nullptr) : object(object) {
        if (object)
            object->retain();
    }
    Retained(const Retained& other) : Retained(other.object) {}
    Retained(Retained&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Retained& operator=(Retained other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~Retained() {
        if (object)
            object->release();
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    T* object;
};

/// Constructs an autoreleased object that needs no second phase.
template <class T, class... Arguments>
T* autoreleased(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: allocates a T, runs its public `init(arguments...)` and autoreleases it. Null on failure.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new (std::nothrow) T;
    if (!object || !object->init(std::forward<Arguments>(arguments)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
