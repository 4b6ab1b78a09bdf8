#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/DataNode.h"

class SceneObject;

// One object of a template after instances, styles and slots have been spelled out.
struct Blueprint {
  // Each use of a file is a scope of its own, so that its ids stay apart from everyone else's.
  using Scope = int;

  // Where something was written.
  struct Origin {
    const DataNode* element;
    Scope scope;
  };
  struct Word {
    std::string text;
    Origin origin;
  };
  struct Setting {
    std::string name;
    std::string value;
    Origin origin;
    bool isApplied = false;
  };

  // Those below it, and itself, that have this id in this scope.
  std::vector<Blueprint*> FindAll(std::string_view id, Scope scope);
  // The same, in the first of the templates that it instances to have any.
  std::vector<Blueprint*> FindInside(std::string_view id);

  std::string name;
  std::vector<Origin> origins;  // the innermost template's element first, the outermost instance's last
  std::vector<Word> ids;
  std::vector<Word> classes;
  std::vector<Setting> settings;
  std::vector<Origin> descriptions;  // elements that are no objects: meshes, clips, records
  std::vector<Blueprint> children;
  std::optional<std::string> slot;  // set while it only holds a place

  // Filled while the tree is built.
  Blueprint* parent = nullptr;
  SceneObject* object = nullptr;
};
