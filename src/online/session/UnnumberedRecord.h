#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// The record that the next message fills: the one whose ID is still 0, appended when there is none.
template <class T>
std::shared_ptr<T> UnnumberedRecord(std::vector<std::shared_ptr<T>>& records) {
  const auto found = std::ranges::find(records, 0, &T::ID);
  return found != records.end() ? *found : records.emplace_back(std::make_shared<T>());
}
