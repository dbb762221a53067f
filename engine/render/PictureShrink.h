#pragma once
// Shrinks a picture to a smaller size with an area filter: each pixel is the average of the
// source pixels its square covers (parts of pixels at its edges counted by their share), colours
// weighted by their opacity, so transparent pixels bring no dark fringe into an edge. For a
// picture shown much smaller than its file: decoded once at the size it is drawn, it holds a share
// of the pixels and looks as a scaled draw of the whole file does, without the shimmer a bilinear
// draw gives below half size. Any thread.
struct SDL_Surface;

namespace engine {

// A new surface of w x h (the renderer's pixel format) from a 32-bit source at least as large on
// each side; nullptr when the sizes do not fit or memory is short. The source is not changed.
SDL_Surface* shrinkPicture(SDL_Surface* source, int w, int h);

}  // namespace engine
