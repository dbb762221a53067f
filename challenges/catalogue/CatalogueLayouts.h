#pragma once
// The layouts of each challenge type, by id; an empty list for an id the type does not hold.
#include <cstddef>

#include "challenges/catalogue/LayoutRows.h"

namespace catalogue {

Objects new_ball_layout(int id);
Objects time_layout(int id);
Objects score_layout(int id);
Objects bounce_layout(int id);
Objects no_aim_layout(int id);
Objects token_layout(int id);

// One type's layouts, indexed by id.
using LayoutBuilder = Objects (*)();

template <std::size_t N>
Objects build_layout(const LayoutBuilder (&builders)[N], int id) {
    return id >= 0 && static_cast<std::size_t>(id) < N ? builders[id]() : Objects{};
}

}  // namespace catalogue
