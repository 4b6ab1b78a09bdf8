/*
 * Turns text into insets: "1 2 3 4" gives a `low` of (1, 4) and a `high` of (3, 2), and `value` is
 * written only once a parse has succeeded.
 */
#include "engine/widgets/layout/Insets.h"

#include "engine/scene/ParseValue.h"

bool ParseValue(std::string_view text, Insets& value) {
  if (Vec2 both; ParseValue(text, both)) {
    value = {both, both};
    return true;
  }
  Vec4 sides;
  if (!ParseValue(text, sides)) return false;
  value = {.low = {sides.x, sides.w}, .high = {sides.z, sides.y}};
  return true;
}
