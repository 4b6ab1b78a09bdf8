#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "economy/schedule/RuleData.h"

// Decides when event stages and offers are shown. A rule text has one rule on each line, and all must hold:
//
//   Period=2019-06-01~2019-06-30     Day=Fri~Mon     Time=10:00,15:00     ConditionClear=1d 12h
class ExposureRule : public Singleton<ExposureRule> {
 public:
  using Rules = std::vector<std::unique_ptr<RuleData>>;

  static Rules ParseData(std::string_view data);

  // A key keeps the rules of its first text until Clear.
  void LoadData(const std::string& key, std::string_view data);
  void Clear() { m_dicRules.clear(); }

  // A key that was never loaded is not active.
  bool IsActivated(const std::string& key, bool useUtc) const;
  bool IsActivated(const std::string& key, std::string_view data, bool useUtc);
  // Until the first of the key's windows ends; zero when there is nothing to count down.
  TimeSpan GetRemainTime(const std::string& key, bool useUtc) const;

 private:
  std::map<std::string, Rules> m_dicRules;
};
