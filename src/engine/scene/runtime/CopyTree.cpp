/*
 * Copies a tree of objects in two passes. The first walks the original depth first, builds a
 * counterpart for each object and component, and notes every pair in a map. The second goes over
 * the component pairs and copies their fields, looking each reference up in that map. The passes
 * cannot be merged, because a field may point at something that the walk reaches only later.
 */
#include "engine/scene/runtime/CopyTree.h"

#include <unordered_map>

#include "base/Format.h"
#include "engine/scene/Component.h"

namespace {

class Copier {
 public:
  void CopyObject(const SceneObject& from, SceneObject& to) {
    m_copies[&from] = &to;
    to.name = from.name;
    to.tag = from.tag;
    to.layer = from.layer;
    to.SetActive(from.IsActiveSelf());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (const auto& component : from.Components()) CopyComponent(*component, to);
    for (int i = 0; i < from.ChildCount(); ++i) CopyObject(from.Child(i), SceneObject::Create({}, &to));
  }

  // Last, when every object that a field can point at has its copy.
  void CopyAllFields() const {
    for (const auto& [from, to] : m_components) {
      FieldList fromFields, toFields;
      from->ListFields(fromFields);
      to->ListFields(toFields);
      CopyFields(fromFields, toFields);
    }
  }

 private:
  void CopyComponent(Component& from, SceneObject& to) {
    std::unique_ptr<Component> copy = ComponentClass::Create(from.ClassName());
    // An exact match of types is needed because CopyFields pairs the two field lists by index. A
    // class that merely inherits ClassName would get a copy of its base type here, with a
    // different list.
    if (!copy || typeid(*copy) != typeid(from)) {
      throw std::logic_error(Format("A component of \"{0}\" lacks COMPONENT, so it cannot be copied", to.name));
    }
    // Noted before the move below, which leaves `copy` empty; the component itself keeps its
    // address.
    m_copies[&from] = copy.get();
    m_components.emplace_back(&from, &to.Attach(std::move(copy)));
  }

  void CopyFields(const FieldList& from, const FieldList& to) const {
    for (size_t i = 0; i < from.All().size(); ++i) {
      CopyValue(*from.All()[i].type, from.All()[i].value, to.All()[i].value);
    }
  }

  void CopyValue(const FieldType& type, void* from, void* to) const {
    switch (type.kind) {
      case FieldType::Kind::Value:
      case FieldType::Kind::Asset: return type.assign(to, from);
      case FieldType::Kind::Reference: {
        const Trackable* target = static_cast<const AnyRef*>(from)->Target();
        // A target outside the tree has no entry, nor has null, so both are taken over unchanged.
        const auto copy = m_copies.find(target);
        *static_cast<AnyRef*>(to) = AnyRef(copy == m_copies.end() ? target : copy->second);
        return;
      }
      case FieldType::Kind::List:
        // Resized first, so that every index written below exists. Items are copied one by one
        // because they may themselves be references, lists or records.
        type.resize(to, type.size(from));
        for (size_t i = 0; i < type.size(from); ++i) CopyValue(*type.item, type.at(from, i), type.at(to, i));
        return;
      case FieldType::Kind::Record: {
        FieldList fromFields, toFields;
        type.listFields(from, fromFields);
        type.listFields(to, toFields);
        return CopyFields(fromFields, toFields);
      }
    }
  }

  std::unordered_map<const Trackable*, const Trackable*> m_copies;
  std::vector<std::pair<Component*, Component*>> m_components;
};

}  // namespace

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
  auto copy = std::make_unique<SceneObject>();
  Copier copier;
  copier.CopyObject(original, *copy);
  copier.CopyAllFields();
  return copy;
}
