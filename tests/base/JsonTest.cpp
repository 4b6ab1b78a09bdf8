/*
 * Checks the JSON parser and writer on their own, then the mapping between JSON and records that
 * list their fields. Round trips are compared as text, which also fixes the order of members and
 * the way numbers are written.
 */
#include "base/Json.h"

#include <gmock/gmock.h>

#include <chrono>

#include "base/Format.h"
#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace {

ENUM(Outcome, Refused = -96, Fine = 0);

struct Gear {
  // Not zero, so that a field left at its default can be told from one that was read as zero.
  int16_t wear = 7;
  float weight = 0;
  FIELDS(wear, weight);
};

struct Account {
  int64_t id = 0;
  Outcome outcome = Outcome::Fine;
  std::optional<std::string> name;
  DateTime seen;
  std::vector<Gear> gear;
  OrderedMap<int, bool> owned;
  FIELDS(id, outcome, name, seen, gear, owned);
};

TEST(Json, KeepsOrderAndExactIntegers) {
  // -9007199254740993 is one beyond what a double holds exactly, so integers must not pass through
  // one.
  const std::string text = R"({"z":9223372036854775807,"a":[-9007199254740993,0.1,true,null,{}],"é":"\"\\\n\u0001"})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.ToString(), text);
  EXPECT_EQ(json["z"].AsInt64(), INT64_MAX);
  EXPECT_THROW(json["z"].AsInt(), JsonError);
  // Looking up a missing member gives null, and so does looking further into that null.
  EXPECT_TRUE(json["missing"]["deeper"].IsNull());
}

TEST(Json, AlwaysWritesValidText) {
  Json json;
  json.Set("text", 1);
  json.Set("number", NAN);
  // Setting a member again keeps its first place. The byte FF is not UTF-8 and becomes the
  // replacement character, as NaN becomes null, because JSON can hold neither.
  json.Set("text", "\xFF");
  EXPECT_EQ(json.ToString(), "{\"text\":\"\uFFFD\",\"number\":null}");
}

TEST(Json, RefusesBrokenAndHostileText) {
  // A parser that calls itself for each bracket without a limit would run out of stack here.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{", "{} x", "{'a':1}", "1e999", deep}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
  }
}

TEST(Json, ReadsAWideObjectInLinearTimeAndKeepsTheLastOfTwoMembers) {
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":[3]})").ToString(), R"({"a":[3],"b":2})");

  // Looking each member up among those before it took minutes for this.
  constexpr int kMembers = 200'000;
  std::string text = "{";
  for (int i = 0; i < kMembers; ++i) text += Format("\"m{0}\":{0},", i);
  // Overwrites the comma after the last member.
  text.back() = '}';
  const auto start = std::chrono::steady_clock::now();
  const Json json = Json::Parse(text);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  ASSERT_EQ(json.Members().size(), kMembers);
  EXPECT_EQ(json.Members().back().second.AsInt(), kMembers - 1);
}

TEST(JsonMapping, WritesARecordInFieldOrderAndReadsItBack) {
  const Account account{5,           Outcome::Refused,           std::nullopt, DateTime::UnixEpoch(),
                        {{3, 0.1f}}, {{501, true}, {101, false}}};
  const std::string text = ToJson(account).ToString();
  EXPECT_EQ(text, R"({"id":5,"outcome":-96,"name":null,"seen":"1970-01-01T00:00:00.0000000Z",)"
                  R"("gear":[{"wear":3,"weight":0.1}],"owned":{"501":true,"101":false}})");
  EXPECT_EQ(ToJson(FromJson<Account>(Json::Parse(text))).ToString(), text);
}

TEST(JsonMapping, ConvertsWhatItCanAndNamesWhatItCannot) {
  const auto read = [](const char* text) { return FromJson<Account>(Json::Parse(text)); };
  // An unknown member is passed over, numbers and texts convert into each other, an enum is read
  // by name, and null leaves wear at 7.
  const Account account = read(R"({"other":1,"name":12,"id":"34","outcome":"Refused","gear":[{"wear":null}]})");
  EXPECT_EQ(account.name, "12");
  EXPECT_EQ(account.id, 34);
  EXPECT_EQ(account.outcome, Outcome::Refused);
  EXPECT_EQ(account.gear.at(0).wear, 7);

  // An array in place of a record, a text that is no number, an unknown enum name and a key that
  // is no integer.
  for (const char* text : {"[]", R"({"id":"x"})", R"({"outcome":"Maybe"})", R"({"owned":{"bow":true}})"}) {
    EXPECT_THROW(read(text), JsonError) << text;
  }
  // 40000 is above 32767, the most an int16_t holds. The message leads with the path to the field.
  EXPECT_THAT([&] { read(R"({"gear":[{"wear":40000}]})"); },
              testing::ThrowsMessage<JsonError>(testing::StartsWith("gear: wear: ")));
}

}  // namespace
