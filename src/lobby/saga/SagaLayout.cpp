/*
 * Turns a JSON object into the list of stops, one for each member, in the order in which the
 * document yields them. Each number and flag goes through one reader that throws when it cannot be
 * had, and the single catch in Parse turns a JsonError into a log line and a shorter list.
 */
#include "lobby/saga/SagaLayout.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/Debug.h"

namespace SagaLayout {
namespace {

constexpr int kPivotCount = 9;

// A value may be written as itself or as a text.
template <class T>
T Read(const Json& member, std::string_view key) {
  const std::optional<T> value = member.Contains(key) ? Text::TryParse<T>(member[key].AsString()) : std::nullopt;
  // An absent key and a value that doesn't parse end in the same error, so no field quietly falls
  // back to a default.
  if (!value) throw JsonError(Format("\"{0}\" is missing or malformed", key));
  return *value;
}

Stop ReadStop(const std::string& name, const Json& member) {
  const int pivot = Read<int>(member, "pivot");
  // SagaTrail casts this number straight to a Pivot, so only 0 to 8 may pass.
  if (pivot < 0 || pivot >= kPivotCount) throw JsonError("\"pivot\" is out of range");
  return {.name = name,
          .position = {Read<float>(member, "tx"), Read<float>(member, "ty")},
          .road = {.position = {Read<float>(member, "x"), Read<float>(member, "y")},
                   .angle = Read<float>(member, "z"),
                   .scale = {Read<float>(member, "sx"), Read<float>(member, "sy")},
                   .size = {Read<int>(member, "dw"), Read<int>(member, "dh")},
                   .pivot = pivot,
                   .sprite = member["spritename"].AsString(),
                   .isShown = Read<bool>(member, "enable")}};
}

}  // namespace

std::vector<Stop> Parse(std::string_view json) {
  std::vector<Stop> stops;
  try {
    const Json document = Json::Parse(json);
    for (const auto& [name, member] : document.Members()) stops.push_back(ReadStop(name, member));
  } catch (const JsonError& error) {
    // If the fifth member fails, four stops are in the list and the log names stage 5. Those four
    // are still returned.
    Debug::LogError(Format("The saga map ends before stage {0}: {1}", stops.size() + 1, error.what()));
  }
  return stops;
}

}  // namespace SagaLayout
