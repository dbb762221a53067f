#pragma once
// The layouts of each challenge type, by id; an empty list for an id the type does not hold.
#include "challenges/catalogue/LayoutRows.h"

namespace catalogue {

Objects new_ball_layout(int id);
Objects time_layout(int id);
Objects score_layout(int id);
Objects bounce_layout(int id);
Objects no_aim_layout(int id);
Objects token_layout(int id);

}  // namespace catalogue
