/*
 * Maps element tags to the functions that read them, in a table created on first use so that
 * static ElementReader objects can fill it.
 */
#include "engine/scene/ElementReader.h"

#include <unordered_map>

namespace {

std::unordered_map<std::string_view, ElementReader::Function>& Readers() {
  static std::unordered_map<std::string_view, ElementReader::Function> readers;
  return readers;
}

}  // namespace

// A later reader for the same tag replaces the earlier one.
ElementReader::ElementReader(std::string_view tag, Function read) { Readers()[tag] = read; }

ElementReader::Function ElementReader::Find(std::string_view tag) {
  const auto found = Readers().find(tag);
  return found == Readers().end() ? nullptr : found->second;
}
