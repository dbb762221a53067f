#pragma once
// The engine's two-stage making of an object built to a size: allocate without throwing, keep the
// size (and whatever `setup` gives it), run the initialiser, and hand the object back
// autoreleased, or null when allocation or initialisation fails.
#include <new>

#include "engine/core/Types.h"

template <class T, class Setup>
T* create_sized(const engine::Size& size, Setup&& setup) {
    auto* object = new (std::nothrow) T();
    if (!object) return nullptr;
    object->size = size;
    setup(*object);
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

template <class T>
T* create_sized(const engine::Size& size) {
    return create_sized<T>(size, [](T&) {});
}
