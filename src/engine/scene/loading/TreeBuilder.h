#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/loading/Blueprint.h"

// The second half of loading: turns a blueprint into objects, fills their fields and wires their references.
class TreeBuilder {
 public:
  std::unique_ptr<SceneObject> Build(Blueprint& root);

 private:
  using Origin = Blueprint::Origin;

  // The passes, each over the whole tree.
  void CreateObjects(Blueprint& node, SceneObject& object);
  void ReadDescriptions(Blueprint& node);
  void FillFields(Blueprint& node);

  void ApplySetting(Blueprint& node, Blueprint::Setting& setting, bool valuesOnly);
  void ReadRecords(Blueprint& node);
  void ReadRecord(Blueprint& node, const FieldType& type, void* record, Origin origin);
  void Assign(Blueprint& node, const Field& field, const std::string& text, Origin origin);
  void AssignAsset(const Field& field, const std::string& text, Origin origin);
  void WireByName(Blueprint& node, const Field& field, Origin origin);

  std::map<std::pair<Blueprint::Scope, std::string>, std::shared_ptr<Asset>> m_assetsById;
  std::set<const void*> m_writtenFields;
};
