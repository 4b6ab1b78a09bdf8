#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/assets/AssetTypes.h"

class Template;

// The stand-ins from the resources folder that show while an archive is on its way.
class DefaultAssets {
 public:
  // The path in the resources folder; empty for a kind without a default.
  static std::string GetDefaultObjectName(ObjType type, int arg);

  void LoadDefaultData();
  void Clear();

  std::shared_ptr<Texture> Image(const std::string& path) const;
  std::shared_ptr<Template> Model(const std::string& path) const;

 private:
  std::map<std::string, std::shared_ptr<Texture>> m_images;
  std::map<std::string, std::shared_ptr<Template>> m_models;
};
