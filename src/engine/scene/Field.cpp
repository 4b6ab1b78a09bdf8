/*
 * Collects an object's fields in the order they are added and finds them by name.
 */
#include "engine/scene/Field.h"

// The first match wins. The pointer leads into the list, so a later Add can invalidate it.
const Field* FieldList::Find(std::string_view name) const {
  for (const Field& field : m_fields) {
    if (field.name == name || (field.name.starts_with("m_") && field.name.substr(2) == name)) return &field;
  }
  return nullptr;
}

void FieldList::Add(const Field& field) { m_fields.push_back(field); }
