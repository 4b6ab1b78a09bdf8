/*
 * Checks that iteration follows insertion order through edits and removals.
 */
#include "base/OrderedMap.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsItsOrderThroughChanges) {
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  EXPECT_FALSE(map.emplace("a", 9).second);
  EXPECT_TRUE(map.erase("c"));
  EXPECT_FALSE(map.erase("c"));
  EXPECT_EQ(map.TryGet("c"), nullptr);
  // An erased key comes back at the end, while changing "b" leaves it in place.
  map["c"] = 4;
  map["b"] += 10;
  EXPECT_THAT(map, ElementsAre(Pair("a", 2), Pair("b", 13), Pair("c", 4)));
  EXPECT_THROW(map.at("d"), std::out_of_range);
}
