#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ParseValue.h"

// A fault in a content file. Its text begins with the file and the line.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// One element of an XML file, which remembers where it was written.
struct DataNode {
  struct Attribute {
    std::string name;
    std::string value;
  };

  static DataNode Parse(std::string_view xml, std::string_view file);

  // Null when the attribute is absent.
  const std::string* Find(std::string_view attribute) const;

  template <class T>
  T Get(std::string_view attribute, T fallback) const {
    const std::string* value = Find(attribute);
    if (value && !ParseValue(*value, fallback)) FailValue(attribute, *value);
    return fallback;
  }

  template <class T>
  T Require(std::string_view attribute) const {
    if (!Find(attribute)) FailMissing(attribute);
    return Get(attribute, T{});
  }

  // Fails on any attribute that is not one of these space-separated names, so that a typing slip is never silent.
  void Allow(std::string_view names) const;

  std::string Where() const;
  [[noreturn]] void Fail(std::string_view what) const;
  [[noreturn]] void FailValue(std::string_view attribute, std::string_view value) const;
  [[noreturn]] void FailMissing(std::string_view attribute) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<DataNode> children;
  std::string text;
  std::string file;
  int line = 0;
};
