/*
 * Checks how the field list of a record is cut into names and how a visitor receives each name
 * together with its value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Fields.h"

namespace {

struct Reward {
  int ID = 0;
  std::string Name;
  float Weight = 0;
  FIELDS(ID, Name, Weight);
};

// Relies on TakeName shortening the view it is given, as the loop ends when nothing is left. A
// trailing comma and space must not yield an empty name.
std::vector<std::string> NamesOf(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) names.emplace_back(TakeName(list));
  return names;
}

TEST(FieldsTest, NamesComeOffTheListInOrderWhateverTheSpacing) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(NamesOf("ID, Name, Weight"), (Names{"ID", "Name", "Weight"}));
  EXPECT_EQ(NamesOf("ID,Name ,  Weight, "), (Names{"ID", "Name", "Weight"}));
  EXPECT_EQ(NamesOf("ID"), Names{"ID"});
  EXPECT_EQ(NamesOf(""), Names{});
}

TEST(FieldsTest, ARecordIsVisitedByNameAndValueInDeclarationOrder) {
  Reward reward{.ID = 7, .Name = "Quiver", .Weight = 1.5f};
  std::string seen;
  reward.VisitFields([&](std::string_view name, const auto& value) {
    seen += std::string(name) + "=" + ::testing::PrintToString(value) + ";";
  });
  EXPECT_EQ(seen, "ID=7;Name=\"Quiver\";Weight=1.5;");
}

}  // namespace
