/*
 * Converts the stage grades between comma-joined text and numbers.
 */
#include "core/JSONSaga.h"

#include "base/Text.h"

std::vector<int> JSONSaga::Grades() const {
  std::vector<int> grades;
  for (std::string_view rest = sagadata; !rest.empty();) {
    // An unreadable entry keeps its place as 0, so the grades after it stay with their stages.
    grades.push_back(Text::TryParse<int>(Text::TakeUntil(rest, ',')).value_or(0));
  }
  return grades;
}

void JSONSaga::SetGrades(const std::vector<int>& grades) {
  std::vector<std::string> entries;
  for (const int grade : grades) entries.push_back(std::to_string(grade));
  sagadata = Text::Join(entries, ",");
}
