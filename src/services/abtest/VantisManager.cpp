/*
 * Turns the trial groups that a web service assigns to the player into integer test values.
 * InitVantisData fills m_dicVantisResult, and GetABTestValue joins it with two tables: the default
 * row names the trial, and the group row holds the value. Until the fetch has succeeded no group
 * is found, so lookups fall back to the default row.
 */
#include "services/abtest/VantisManager.h"

#include "base/Json.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/account/UserManager.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/TableManager.h"
#include "shell/startup/UrlData.h"

namespace {

// Anything but text, a number or a bool becomes empty text. An empty group name later counts as no
// group, so that test keeps its default.
std::string TextOf(const Json& value) {
  return value.IsString() || value.IsNumber() || value.IsBool() ? value.AsString() : "";
}

RowPtr<TableHeader_ABTest_DefaultDefine> DefaultRow(Enum_ABTest test) {
  return TableManager::GetData<TableHeader_ABTest_DefaultDefine>(VantisManager::GetEnumToIndex(test));
}

}  // namespace

void VantisManager::InitVantisData() {
  const std::string url = UrlData::GetVantisUrl(UserManager::Instance().LocalUser()->ID());
  // A failed request and a body that does not parse both end as an empty Json, which the array
  // check below turns away.
  const std::string body = DoGET(url, {}, {{"apikey", Settings::Get("ab_test_api_key")}}).value_or("");
  const Json answer = Json::TryParse(body).value_or(Json());
  if (!answer["trials"].IsArray()) return;

  for (const Json& entry : answer["trials"].Items()) {
    const std::string trial = TextOf(entry["trial-name"]);
    // The first group stored for a trial wins. That also holds for a second fetch, unless Clear
    // runs in between.
    const bool isNew = m_dicVantisResult.emplace(trial, TextOf(entry["group-name"])).second;
    if (!isNew) Debug::LogError("Vantis : Same Key " + trial);
  }
}

int VantisManager::GetABTestValue(Enum_ABTest test) const {
  const auto defaults = DefaultRow(test);
  if (!defaults) return 0;
  const std::string group = GetGroupName(defaults->Trial_Name);
  if (group.empty()) return defaults->DefineValue;

  for (const auto& row : TableManager::GetRows<TableHeader_ABTest_GroupDefine>()) {
    if (row->Trial_name == defaults->Trial_Name && row->Group_name == group) return row->Group_name_Value;
  }
  return 0;
}

std::map<std::string, int> VantisManager::GetResultData() const {
  std::map<std::string, int> values;
  for (const Enum_ABTest test : EnumValues<Enum_ABTest>()) {
    const std::string trial = GetTrialName(test);
    if (test == Enum_ABTest::Max || trial.empty()) continue;
    values.emplace(trial, GetABTestValue(test));
    Debug::Log(Format("VantisManager >> {0}:{1}", trial, values.at(trial)));
  }
  return values;
}

bool VantisManager::IsMyTestGroupForHotDealNew(Enum_ABTest test, int value) const {
  // The caller passes the test's number plus the variant: for ChallengeHeart, which is 30, a value
  // of 31 asks for variant 1.
  return GetABTestValue(test) == value - static_cast<int>(test);
}

std::string VantisManager::GetGroupName(const std::string& trial) const {
  const auto group = m_dicVantisResult.find(trial);
  return group == m_dicVantisResult.end() ? "" : group->second;
}

std::string VantisManager::GetTrialName(Enum_ABTest test) {
  const auto defaults = DefaultRow(test);
  return defaults ? defaults->Trial_Name : "";
}

int VantisManager::GetEnumToIndex(Enum_ABTest test) {
  std::string digits = std::to_string(static_cast<int>(test));
  // Removes each zero digit, so 10 becomes row 1 and 50 becomes row 5. Tests need numbers that
  // stay distinct after this: 10 and 100 would share a row.
  std::erase(digits, '0');
  return Text::TryParse<int>(digits).value_or(0);
}

std::optional<std::string> VantisManager::DoGET(const std::string& url, const HttpFields& query,
                                                const HttpFields& headers) {
  HttpRequest request = HttpRequest::Get(query.empty() ? url : url + "?" + Http::EncodeForm(query));
  request.headers = headers;
  const HttpResponse response = Http::Send(request);
  if (!response.Ok() && response.body.empty()) return std::nullopt;
  return response.body;
}
