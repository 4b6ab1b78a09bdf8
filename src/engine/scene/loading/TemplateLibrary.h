#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"

// The templates and styles of the resources folder that other files refer to. It keeps them for the whole run, since
// fields point into them.
class TemplateLibrary {
 public:
  static TemplateLibrary& Get();

  TemplateLibrary();

  // Each fails at `user` when there is no such thing.
  const Template& ByPath(const std::string& path, const DataNode& user);
  const Template& ByName(const std::string& name, const DataNode& user);
  const DataNode& Style(std::string_view name, const DataNode& user);

 private:
  std::multimap<std::string, std::string> m_pathsByName;
  std::map<std::string, std::shared_ptr<Template>> m_loaded;
};
