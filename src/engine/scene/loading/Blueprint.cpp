/*
 * Searches a blueprint tree by id and scope, depth first and a node before its children. The
 * results point into the tree, so they last only while its child vectors stay unchanged.
 */
#include "engine/scene/loading/Blueprint.h"

#include <algorithm>

namespace {

void Gather(Blueprint& node, std::string_view id, Blueprint::Scope scope, std::vector<Blueprint*>& found) {
  const auto matches = [&](const Blueprint::Word& word) { return word.origin.scope == scope && word.text == id; };
  if (std::ranges::any_of(node.ids, matches)) found.push_back(&node);
  for (Blueprint& child : node.children) Gather(child, id, scope, found);
}

}  // namespace

std::vector<Blueprint*> Blueprint::FindAll(std::string_view id, Scope scope) {
  std::vector<Blueprint*> found;
  Gather(*this, id, scope, found);
  return found;
}

std::vector<Blueprint*> Blueprint::FindInside(std::string_view id) {
  std::vector<Blueprint*> found;
  // From the outermost instance inwards; the first scope with a match ends the search.
  for (auto origin = origins.rbegin(); origin != origins.rend() && found.empty(); ++origin) {
    found = FindAll(id, origin->scope);
  }
  return found;
}
