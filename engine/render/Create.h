#pragma once
// Factories of the drawing layer: allocate without throwing, initialise, hand back autoreleased.
#include <new>

namespace engine {

// For factories that always give an object (a missing picture gives an empty one).
template <class T, class Init>
T* createWith(Init&& init) {
    T* object = new (std::nothrow) T();
    if (!object) return nullptr;
    init(*object);
    object->autorelease();
    return object;
}

// nullptr when the initialiser answers false.
template <class T, class Init>
T* createOrNull(Init&& init) {
    T* object = new (std::nothrow) T();
    if (!object || !init(*object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
