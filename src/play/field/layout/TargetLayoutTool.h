#pragma once

#include <vector>

#include "core/VolatileComponentSingleton.h"
#include "core/tables/FieldRows.h"

// Gathers the rows of the targets that a designer has placed in a scene.
class TargetLayoutTool final : public VolatileComponentSingleton<TargetLayoutTool> {
 public:
  void SetTargetData(TableHeader_TargetData data) { targetData.push_back(std::move(data)); }
  const std::vector<TableHeader_TargetData>& GetTargetData() const { return targetData; }
  // Starts a new collection; the object is not looked at.
  std::vector<TableHeader_TargetData>& GetTargetData(const SceneObject*) { return targetData = {}; }
  void OnOut() { targetData.clear(); }

 private:
  std::vector<TableHeader_TargetData> targetData;

  COMPONENT(TargetLayoutTool, Component);
};
