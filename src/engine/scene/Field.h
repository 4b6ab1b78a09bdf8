#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Fields.h"
#include "base/Ref.h"
#include "engine/archives/Asset.h"
#include "engine/scene/ParseValue.h"

// A Ref that a layout may leave out. Leaving out any other is an error.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

class FieldList;

// What the template loader knows about one C++ type. Each kind fills only its own operations.
struct FieldType {
  enum class Kind { Value, Asset, Reference, List, Record };

  Kind kind = Kind::Value;
  void (*assign)(void* to, const void* from) = nullptr;                          // Value, Asset
  bool (*parse)(void* value, std::string_view text) = nullptr;                   // Value
  bool (*setAsset)(void* value, const std::shared_ptr<Asset>& asset) = nullptr;  // Asset
  std::string_view target = {};                                                  // Reference: the class pointed at
  bool isOptional = false;                                                       // Reference
  const FieldType* item = nullptr;                                               // List
  size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, size_t size) = nullptr;
  void* (*at)(void* list, size_t index) = nullptr;
  void (*listFields)(void* record, FieldList& fields) = nullptr;  // Record
};

// Fields may be: whatever ParseValue reads, Ref, OptionalRef, a shared_ptr to an Asset, a record with FIELDS, and a
// vector of any of these.
template <class T>
inline constexpr FieldType kFieldType{
    .assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    .parse = [](void* value, std::string_view text) { return ParseValue(text, *static_cast<T*>(value)); },
};

struct Field {
  std::string_view name;
  void* value;
  const FieldType* type;
};

// The fields of one object, in declaration order.
class FieldList {
 public:
  template <class T>
  void operator()(std::string_view name, T& value) {
    Add({name, &value, &kFieldType<T>});
  }

  const std::vector<Field>& All() const { return m_fields; }
  // "text" also finds "m_text".
  const Field* Find(std::string_view name) const;

 private:
  void Add(const Field& field);

  std::vector<Field> m_fields;
};

template <class T>
inline constexpr FieldType kFieldType<Ref<T>>{.kind = FieldType::Kind::Reference, .target = TypeName<T>()};

template <class T>
inline constexpr FieldType kFieldType<OptionalRef<T>>{
    .kind = FieldType::Kind::Reference, .target = TypeName<T>(), .isOptional = true};

template <class T>
inline constexpr FieldType kFieldType<std::shared_ptr<T>>{
    .kind = FieldType::Kind::Asset,
    .assign =
        [](void* to, const void* from) {
          *static_cast<std::shared_ptr<T>*>(to) = *static_cast<const std::shared_ptr<T>*>(from);
        },
    .setAsset =
        [](void* value, const std::shared_ptr<Asset>& asset) {
          return bool(*static_cast<std::shared_ptr<T>*>(value) = std::dynamic_pointer_cast<T>(asset));
        },
};

template <class T>
inline constexpr FieldType kFieldType<std::vector<T>>{
    .kind = FieldType::Kind::List,
    .item = &kFieldType<T>,
    .size = [](const void* list) { return static_cast<const std::vector<T>*>(list)->size(); },
    .resize = [](void* list, size_t size) { *static_cast<std::vector<T>*>(list) = std::vector<T>(size); },
    .at = [](void* list, size_t index) -> void* { return &(*static_cast<std::vector<T>*>(list))[index]; },
};

template <Record T>
inline constexpr FieldType kFieldType<T>{
    .kind = FieldType::Kind::Record,
    .listFields = [](void* record, FieldList& fields) { static_cast<T*>(record)->VisitFields(fields); },
};
