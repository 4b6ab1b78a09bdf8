#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/archives/Asset.h"

// The content that ships beside the program, by path without extension: "UI/PanelLoading", "Default/bow".
// One path gives one object for as long as anyone holds it.
namespace Resources {

// Every asset with this path; a picture and a template may share one.
std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path);

// Null when there is no such asset of that kind.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  for (const std::shared_ptr<Asset>& asset : LoadAll(path)) {
    if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
  }
  return nullptr;
}

// The text of a .txt, .json, .csv or .glsl file.
std::optional<std::string> LoadText(std::string_view path);

// The paths of all files, or of those with this extension (".xml"), sorted.
std::vector<std::string> List(std::string_view extension = {});

// Adds or replaces a file for the rest of this run, as tests do:  Resources::Add("UI/Probe.xml", "<Node/>")
void Add(const std::string& file, std::string bytes);

// Whether this path's file shipped damaged and is left out, as one that the game can do without: a sound is silent.
bool IsDoneWithout(std::string_view path);

// Forgets the assets that nobody else holds.
void UnloadUnused();

}  // namespace Resources
