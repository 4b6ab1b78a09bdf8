#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/loading/Blueprint.h"

// The first half of loading: spells out parameters, conditions, repeats, styles, instances and slots. The blueprint
// points into the expander, which must outlive it.
class Expander {
 public:
  using Attributes = std::vector<DataNode::Attribute>;

  // The file with its parameters, conditions and repeats spelled out. Takes what fills a parameter out of `given`.
  static DataNode FillIn(const Template& source, Attributes& given, const DataNode* user);

  Blueprint Expand(const Template& source);

 private:
  Blueprint ExpandFile(const Template& source, Attributes& given, const DataNode* user);
  Blueprint ExpandElement(const DataNode& element, Blueprint::Scope scope);
  void AddChildren(Blueprint& node, const DataNode& element, Blueprint::Scope scope);

  std::deque<DataNode> m_documents;  // one for each scope
  int m_depth = 0;
};
