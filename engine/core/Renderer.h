#pragma once
// What the director needs of a renderer. The drawing layer derives the real one from this and
// the drawable nodes talk to that; the core only starts and finishes frames.
#include "engine/core/Types.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const Color4B& clearColor) = 0;
    // A full-screen rectangle of one colour (scene fades).
    virtual void fillScreen(const Color4B& color) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
