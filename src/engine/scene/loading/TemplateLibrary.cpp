/*
 * Lists the .xml resources once, then finds templates by path or file name, and styles by name.
 * Names are turned into paths for ByPath, which loads a file on first use and keeps it.
 */
#include "engine/scene/loading/TemplateLibrary.h"

#include "base/Format.h"
#include "base/PerRun.h"
#include "engine/archives/Resources.h"

TemplateLibrary& TemplateLibrary::Get() { return PerRun<TemplateLibrary>(); }

TemplateLibrary::TemplateLibrary() {
  // "ui/Button" is filed under "Button"; without a slash, npos + 1 is 0 and the whole path is the
  // name. Files that share a name are all kept.
  for (const std::string& path : Resources::List(".xml")) m_pathsByName.emplace(path.substr(path.rfind('/') + 1), path);
}

const Template& TemplateLibrary::ByPath(const std::string& path, const DataNode& user) {
  std::shared_ptr<Template>& loaded = m_loaded[path];
  if (!loaded) loaded = Resources::Load<Template>(path);
  if (!loaded) user.Fail(Format("there is no template \"{0}\"", path));
  return *loaded;
}

const Template& TemplateLibrary::ByName(const std::string& name, const DataNode& user) {
  const size_t count = m_pathsByName.count(name);
  if (count == 0) user.Fail(Format("<{0}> is neither a component class nor a template", name));
  if (count > 1) user.Fail(Format("several templates are called {0}; write <Instance of=\"path\">", name));
  return ByPath(m_pathsByName.find(name)->second, user);
}

const DataNode& TemplateLibrary::Style(std::string_view name, const DataNode& user) {
  const auto [first, last] = m_pathsByName.equal_range("Styles");
  // The first match wins, with the sheets in the order they were listed.
  for (auto sheet = first; sheet != last; ++sheet) {
    for (const DataNode& style : ByPath(sheet->second, user).Document().children) {
      if (style.Require<std::string>("name") == name) return style;
    }
  }
  user.Fail(Format("there is no style \"{0}\"", name));
}
