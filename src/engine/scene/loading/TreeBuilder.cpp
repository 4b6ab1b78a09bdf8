/*
 * Builds the object tree in passes over the whole blueprint: objects and components with their
 * plain values, then the elements that have readers, then the remaining fields, and validation at
 * the end. The order matters, since a reference may point to an object anywhere in the tree and an
 * asset may be declared below the place that uses it. Fields are filled from settings and records;
 * references of components that are still unwritten are matched to ids by field name. An Origin
 * goes along with the text, its scope saying which file's ids count and its element taking the
 * blame.
 */
#include "engine/scene/loading/TreeBuilder.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/archives/Resources.h"
#include "engine/scene/ElementReader.h"
#include "engine/scene/loading/TemplateLibrary.h"

namespace {

using Kind = FieldType::Kind;
using Origin = Blueprint::Origin;

bool IsNone(std::string_view text) { return text.empty() || text == "none"; }

template <class Visit>
void ForEachNode(Blueprint& node, const Visit& visit) {
  visit(node);
  for (Blueprint& child : node.children) ForEachNode(child, visit);
}

// Gives any other error the file and line of the element.
template <class Work>
void BlameOn(const DataNode& element, const Work& work) {
  try {
    work();
  } catch (const DataError&) {
    throw;
  } catch (const std::exception& error) {
    element.Fail(error.what());
  }
}

template <class T>
T Read(const Blueprint::Setting& setting, T value) {
  if (!ParseValue(setting.value, value)) setting.origin.element->FailValue(setting.name, setting.value);
  return value;
}

// Comes before the components' fields, so the plain name "tag" means the object's own; "Label.tag"
// reaches that of a component.
bool ApplyToObject(SceneObject& object, const Blueprint::Setting& setting) {
  if (setting.name == "at") {
    object.SetLocalPosition(Read(setting, Vec3(0)));
  } else if (setting.name == "rotation") {
    object.SetLocalRotation(Read(setting, Quat()));
  } else if (setting.name == "scale") {
    object.SetLocalScale(Read(setting, Vec3(1)));
  } else if (setting.name == "active") {
    object.SetActive(Read(setting, true));
  } else if (setting.name == "layer") {
    object.layer = Read(setting, Layer::Default);
  } else if (setting.name == "tag") {
    object.tag = setting.value;
  } else {
    return false;
  }
  return true;
}

// "color" in every component of the object, or "Label.color" in one.
std::vector<Field> FieldsNamed(const SceneObject& object, std::string_view name) {
  // TakeUntil also cuts the class off the name, so "Label.color" leaves "color" to look for.
  // Without a dot, the base class lets each component match.
  const std::string_view className = Text::Contains(name, ".") ? Text::TakeUntil(name, '.') : "Component";
  std::vector<Field> found;
  for (const auto& component : object.Components()) {
    FieldList fields;
    if (component->IsA(className)) component->ListFields(fields);
    if (const Field* field = fields.Find(name)) found.push_back(*field);
  }
  return found;
}

// Decides in which file's scope a component is wired: the one that asked for its class, be it the
// template or the instance. A component that the class list does not name counts as the outermost
// instance's.
Origin OriginOf(const Blueprint& node, const Component& component) {
  const auto written = std::ranges::find(node.classes, component.ClassName(), &Blueprint::Word::text);
  return written == node.classes.end() ? node.origins.back() : written->origin;
}

Blueprint* Only(const std::vector<Blueprint*>& found, std::string_view id, Origin origin) {
  if (found.size() > 1) origin.element->Fail(Format("several objects here have the id \"{0}\"", id));
  return found.empty() ? nullptr : found.front();
}

// Under the node, then in the templates that it instances, then ever further out in its own file.
Blueprint* FindNearest(Blueprint& node, std::string_view id, Origin origin) {
  // Duplicates matter only at the first place with a match: one "icon" below the node hides two
  // further out, while two below it are an error.
  std::vector<Blueprint*> found = node.FindAll(id, origin.scope);
  if (found.empty()) found = node.FindInside(id);
  for (Blueprint* outer = node.parent; outer && found.empty(); outer = outer->parent) {
    found = outer->FindAll(id, origin.scope);
  }
  return Only(found, id, origin);
}

SceneObject& FindTarget(Blueprint& node, const std::string& text, Origin origin) {
  // A slash means a template file, and the reference then points into that template's prototype.
  // Building it from here is how files that refer to each other in a circle come to fail in Root.
  if (Text::Contains(text, "/")) return TemplateLibrary::Get().ByPath(text, *origin.element).Root();
  std::string_view path = text;
  // "panel.title" finds panel from here, then title inside the templates that panel instances.
  // "self" starts at the node; a step that finds nothing ends the loop and fails below.
  const std::string_view first = Text::TakeUntil(path, '.');
  Blueprint* target = first == "self" ? &node : FindNearest(node, first, origin);
  while (target && !path.empty()) target = Only(target->FindInside(Text::TakeUntil(path, '.')), text, origin);
  if (!target) origin.element->Fail(Format("no object has the id \"{0}\"", text));
  return *target->object;
}

const Trackable* FindComponent(const SceneObject& object, std::string_view className) {
  for (const auto& component : object.Components()) {
    if (component->IsA(className)) return component.get();
  }
  return nullptr;
}

AnyRef& RefOf(const Field& field) { return *static_cast<AnyRef*>(field.value); }

void PointAt(const Field& field, const SceneObject& object, Origin origin) {
  const std::string_view wanted = field.type->target;
  RefOf(field) = AnyRef(wanted == "SceneObject" ? &object : FindComponent(object, wanted));
  if (RefOf(field).Target()) return;
  origin.element->Fail(Format("{0} needs a {1}, and \"{2}\" has none", field.name, wanted, object.name));
}

Field ItemOf(const Field& list, size_t index) { return {list.name, list.type->at(list.value, index), list.type->item}; }

}  // namespace

std::unique_ptr<SceneObject> TreeBuilder::Build(Blueprint& root) {
  auto object = std::make_unique<SceneObject>();
  CreateObjects(root, *object);
  ForEachNode(root, [this](Blueprint& node) { ReadDescriptions(node); });
  ForEachNode(root, [this](Blueprint& node) { FillFields(node); });
  ForEachNode(root, [](Blueprint& node) {
    for (const auto& component : node.object->Components()) {
      BlameOn(*node.origins.back().element, [&] { component->Validate(); });
    }
  });
  return object;
}

void TreeBuilder::CreateObjects(Blueprint& node, SceneObject& object) {
  node.object = &object;
  object.name = node.name;
  for (const auto& [className, origin] : node.classes) {
    std::unique_ptr<Component> component = ComponentClass::Create(className);
    if (!component) origin.element->Fail(Format("there is no component class {0}", className));
    // A class named by both a template and its instance is attached once.
    if (!FindComponent(object, className)) object.Attach(std::move(component));
  }
  // In list order, so that of two settings with the same name the later wins, such as an
  // instance's over its template's.
  for (Blueprint::Setting& setting : node.settings) {
    setting.isApplied = ApplyToObject(object, setting);
    // Plain values only. References and assets wait until the whole tree and its assets exist, and
    // a name that matches no field is no error yet: FillFields tries it again after the element
    // readers have had the object.
    if (!setting.isApplied) ApplySetting(node, setting, true);
  }
  for (Blueprint& child : node.children) {
    child.parent = &node;
    CreateObjects(child, SceneObject::Create({}, &object));
  }
}

void TreeBuilder::ReadDescriptions(Blueprint& node) {
  for (const auto& [element, scope] : node.descriptions) {
    const ElementReader::Function read = ElementReader::Find(element->tag);
    if (!read) continue;
    std::shared_ptr<Asset> asset;
    BlameOn(*element, [&] { asset = read(*element, *node.object); });
    // Keyed by scope as well, so that two files can use one id for different assets.
    if (const std::string* id = element->Find("id"); id && asset) m_assetsById[{scope, *id}] = asset;
  }
}

void TreeBuilder::FillFields(Blueprint& node) {
  for (Blueprint::Setting& setting : node.settings) {
    if (!setting.isApplied) ApplySetting(node, setting, false);
    if (!setting.isApplied) setting.origin.element->Fail(Format("\"{0}\" has no field {1}", node.name, setting.name));
  }
  ReadRecords(node);
  for (const auto& component : node.object->Components()) {
    FieldList fields;
    component->ListFields(fields);
    for (const Field& field : fields.All()) {
      // A field that a setting has written is left alone, even if it was set to "none": it stays
      // empty instead of being wired by name.
      if (!m_writtenFields.contains(field.value)) WireByName(node, field, OriginOf(node, *component));
    }
  }
}

void TreeBuilder::ApplySetting(Blueprint& node, Blueprint::Setting& setting, bool valuesOnly) {
  const std::vector<Field> fields = FieldsNamed(*node.object, setting.name);
  const auto isValue = [](const Field& field) { return field.type->kind == Kind::Value; };
  // A name can match fields in several components. If even one of them is no plain value, the
  // whole setting is put off.
  if (fields.empty() || (valuesOnly && !std::ranges::all_of(fields, isValue))) return;
  for (const Field& field : fields) {
    Assign(node, field, setting.value, setting.origin);
    m_writtenFields.insert(field.value);
  }
  setting.isApplied = true;
}

void TreeBuilder::ReadRecords(Blueprint& node) {
  std::map<std::string, std::vector<Origin>> itemsByField;
  for (const Origin& origin : node.descriptions) {
    // Grouped by tag: two "step" elements from a template and one from its instance make a list of
    // three, the template's first.
    if (!ElementReader::Find(origin.element->tag)) itemsByField[origin.element->tag].push_back(origin);
  }
  for (const auto& [name, items] : itemsByField) {
    const std::vector<Field> fields = FieldsNamed(*node.object, name);
    if (fields.empty()) items.front().element->Fail(Format("\"{0}\" has no field {1}", node.name, name));
    // A setting goes to every match, but a record only to the first component that has the field.
    const Field& field = fields.front();
    const bool isList = field.type->kind == Kind::List;
    if (isList) field.type->resize(field.value, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const Field item = isList ? ItemOf(field, i) : field;
      ReadRecord(node, *item.type, item.value, items[i]);
    }
  }
}

void TreeBuilder::ReadRecord(Blueprint& node, const FieldType& type, void* record, Origin origin) {
  const DataNode& element = *origin.element;
  if (type.kind != Kind::Record) element.Fail(Format("{0} holds no records; write it as an attribute", element.tag));
  FieldList fields;
  type.listFields(record, fields);
  for (const auto& [name, value] : element.attributes) {
    const Field* field = fields.Find(name);
    if (!field) element.Fail(Format("<{0}> has no field {1}", element.tag, name));
    Assign(node, *field, value, origin);
  }
  // Records within records are child elements too.
  std::map<std::string, std::vector<Origin>> itemsByField;
  for (const DataNode& child : element.children) itemsByField[child.tag].push_back({&child, origin.scope});
  for (const auto& [name, items] : itemsByField) {
    const Field* field = fields.Find(name);
    if (!field) items.front().element->Fail(Format("<{0}> has no field {1}", element.tag, name));
    const bool isList = field->type->kind == Kind::List;
    if (isList) field->type->resize(field->value, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const Field item = isList ? ItemOf(*field, i) : *field;
      ReadRecord(node, *item.type, item.value, items[i]);
    }
  }
  for (const Field& field : fields.All()) {
    const bool isRequired = field.type->kind == Kind::Reference && !field.type->isOptional;
    // An empty required reference is an error here, because wiring by name covers the components'
    // own fields and not those of records. Writing "none" passes, since the attribute is there.
    if (isRequired && !RefOf(field).Target() && !element.Find(field.name)) element.FailMissing(field.name);
  }
}

void TreeBuilder::Assign(Blueprint& node, const Field& field, const std::string& text, Origin origin) {
  switch (field.type->kind) {
    case Kind::Value:
      if (!field.type->parse(field.value, text)) origin.element->FailValue(field.name, text);
      return;
    case Kind::Asset: return AssignAsset(field, text, origin);
    case Kind::Reference:
      RefOf(field) = {};
      if (!IsNone(text)) PointAt(field, FindTarget(node, text, origin), origin);
      return;
    case Kind::List: {
      // With a bar, items may hold spaces: "1 2 3|4 5 6" makes two items, while "1 2 3" makes
      // three.
      const std::vector<std::string> items = Text::Contains(text, "|") ? Text::Split(text, '|') : Text::Words(text);
      field.type->resize(field.value, items.size());
      for (size_t i = 0; i < items.size(); ++i)
        Assign(node, ItemOf(field, i), std::string(Text::Trim(items[i])), origin);
      return;
    }
    case Kind::Record: origin.element->Fail(Format("{0} is a record; write it as an element", field.name));
  }
}

void TreeBuilder::AssignAsset(const Field& field, const std::string& text, Origin origin) {
  // Stores the asset and tells whether it suits the field, so the search below stops at the first
  // one that does, with the field already set.
  const auto take = [&](const std::shared_ptr<Asset>& asset) { return field.type->setAsset(field.value, asset); };
  take(nullptr);
  if (IsNone(text)) return;
  // Assets declared in the same file come before the resources; one that does not suit the field
  // falls through to them.
  const auto local = m_assetsById.find({origin.scope, text});
  if (local != m_assetsById.end() && take(local->second)) return;
  if (std::ranges::any_of(Resources::LoadAll(text), take)) return;
  if (Resources::IsDoneWithout(text)) return;  // its file is damaged, and the field stays empty: a sound is silent
  origin.element->Fail(Format("there is no asset \"{0}\" that suits {1}", text, field.name));
}

void TreeBuilder::WireByName(Blueprint& node, const Field& field, Origin origin) {
  const FieldType& type = *field.type;
  const auto find = [&](const std::string& id) {
    // For a field m_title, the id "m_title" is tried in all places first, then "title".
    Blueprint* found = FindNearest(node, id, origin);
    return found || !id.starts_with("m_") ? found : FindNearest(node, id.substr(2), origin);
  };

  if (type.kind == Kind::List && type.item->kind == Kind::Reference && type.size(field.value) == 0) {
    // A list m_rows takes rows[0], rows[1] and so on up to the first gap: if 0, 1 and 3 exist, two
    // are wired. Finding none leaves the list empty, which is no error.
    std::vector<Blueprint*> items;
    while (Blueprint* item = find(Format("{0}[{1}]", field.name, items.size()))) items.push_back(item);
    type.resize(field.value, items.size());
    for (size_t i = 0; i < items.size(); ++i) PointAt(ItemOf(field, i), *items[i]->object, origin);
  } else if (type.kind == Kind::Reference && !RefOf(field).Target()) {
    // Once an id matches, its object must have the wanted component, even if the field is
    // optional.
    if (const Blueprint* target = find(std::string(field.name))) return PointAt(field, *target->object, origin);
    if (type.isOptional) return;
    // The last resort for a required reference is a fitting component on the same object.
    RefOf(field) = AnyRef(FindComponent(*node.object, type.target));
    if (!RefOf(field).Target()) origin.element->Fail(Format("no object has the id \"{0}\"", field.name));
  }
}
