/*
 * Turns a template document into a blueprint by walking it recursively. ExpandFile has FillIn
 * settle parameters, conditions and repeats, stores the result as a new scope and hands its root
 * to ExpandElement, which goes back to ExpandFile for elements that stand for other templates.
 * What the user of a template wrote is then laid over the template's root: attributes first,
 * through Apply, then children, through slots. Attributes are taken out of the list as they are
 * used, so only what is left reaches Apply.
 */
#include "engine/scene/loading/Expander.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/ElementReader.h"
#include "engine/scene/loading/TemplateLibrary.h"

namespace {

using Attributes = std::vector<DataNode::Attribute>;
using Values = std::map<std::string, std::string>;  // by "{name}"
using SlotContents = std::map<std::string, std::vector<Blueprint>>;

constexpr int kMaxDepth = 24;

std::string Substitute(std::string text, const Values& values) {
  if (text.find('{') == text.npos) return text;
  for (const auto& [key, value] : values) text = Text::Replace(text, key, value);
  return text;
}

bool IsYes(std::string_view value) { return !value.empty() && value != "false" && value != "0" && value != "none"; }

// Appends what the element stands for once its parameters are known: nothing, itself, or repeats of its children.
void Resolve(const DataNode& element, const Values& values, std::vector<DataNode>& out) {
  if (element.tag == "Param") return;
  DataNode copy{element.tag, {}, {}, Substitute(element.text, values), element.file, element.line};
  for (const auto& [name, written] : element.attributes) {
    // Conditions are not copied. With if="0", IsYes gives false, which differs from true, and the
    // element is dropped with its children; with unless="0", false equals false and it stays.
    std::string value = Substitute(written, values);
    if (name != "if" && name != "unless") {
      copy.attributes.push_back({name, std::move(value)});
    } else if (IsYes(value) != (name == "if")) {
      return;
    }
  }
  if (element.tag != "Repeat") {
    for (const DataNode& child : element.children) Resolve(child, values, copy.children);
    return out.push_back(std::move(copy));
  }
  copy.Allow("count from as");
  // A copy, so that the counter is known only to the children. A count of 3, from 1 and as "n" put
  // them out three times with {n} as 1, 2 and 3, straight into the parent's list; a count of 0 or
  // less gives nothing.
  Values inner = values;
  for (int i = 0, count = copy.Require<int>("count"); i < count; ++i) {
    inner["{" + copy.Get<std::string>("as", "i") + "}"] = std::to_string(copy.Get("from", 0) + i);
    for (const DataNode& child : element.children) Resolve(child, inner, out);
  }
}

// Takes every attribute of that name out, and gives the last one's value.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
  std::optional<std::string> value;
  for (const DataNode::Attribute& attribute : attributes) {
    if (attribute.name == name) value = attribute.value;
  }
  std::erase_if(attributes, [&](const DataNode::Attribute& attribute) { return attribute.name == name; });
  return value;
}

// The attributes with their styles spelled out in front, so that they win over them.
Attributes WithStyles(Attributes own, const DataNode& user, int depth = 0) {
  if (depth > kMaxDepth) user.Fail("a style is based on itself");
  Attributes all;
  for (const std::string& name : Text::Words(Take(own, "style").value_or(""))) {
    Attributes style = TemplateLibrary::Get().Style(name, user).attributes;
    // Left in, the style's own name would rename the object in Apply.
    Take(style, "name");
    std::ranges::move(WithStyles(std::move(style), user, depth + 1), std::back_inserter(all));
  }
  std::ranges::move(own, std::back_inserter(all));
  return all;
}

void Apply(Blueprint& node, const DataNode::Attribute& attribute, Blueprint::Origin origin) {
  const auto& [name, value] = attribute;
  const size_t dot = name.find('.');
  if (name == "component") {
    for (const std::string& className : Text::Words(value)) node.classes.push_back({className, origin});
  } else if (name == "name") {
    node.name = value;
  } else if (dot == name.npos || ComponentClass::Exists(name.substr(0, dot))) {
    node.settings.push_back({name, value, origin});
  } else {
    // "title.color" sets color on what has the id title inside the instanced template. The rest
    // may hold further ids, as in "panel.title.color", which the next call resolves. The origin
    // stays that of the outer element, so ids in the value are looked up in the file that wrote
    // it.
    const std::vector<Blueprint*> inner = node.FindInside(name.substr(0, dot));
    if (inner.empty())
      origin.element->Fail(Format("\"{0}\" is no component class and no inner id", name.substr(0, dot)));
    for (const DataNode::Attribute& each : WithStyles({{name.substr(dot + 1), value}}, *origin.element)) {
      for (Blueprint* target : inner) Apply(*target, each, origin);
    }
  }
}

// Puts the contents where the slots of one scope stand. A slot that gets nothing keeps its own children.
void FillSlots(Blueprint& node, Blueprint::Scope scope, SlotContents& contents) {
  for (Blueprint& child : std::exchange(node.children, {})) {
    FillSlots(child, scope, contents);
    if (!child.slot || child.origins.back().scope != scope) {
      node.children.push_back(std::move(child));
      continue;
    }
    // Extracting empties the entry: of two slots with one name, the first reached is filled and
    // the other keeps its own children. What remains in contents tells the caller which names
    // found no slot.
    auto given = contents.extract(*child.slot);
    std::ranges::move(given ? given.mapped() : child.children, std::back_inserter(node.children));
  }
}

bool IsDescription(const DataNode& element) {
  return std::islower(static_cast<unsigned char>(element.tag[0])) || ElementReader::Find(element.tag);
}

}  // namespace

Blueprint Expander::Expand(const Template& source) {
  Attributes none;
  Blueprint root = ExpandFile(source, none, nullptr);
  SlotContents nothing;
  // Nobody fills the outermost file's slots, so their own children take their place.
  FillSlots(root, root.origins.back().scope, nothing);
  if (source.IsScene() && !root.classes.empty()) source.Document().Fail("a scene has no components of its own");
  return root;
}

DataNode Expander::FillIn(const Template& source, Attributes& given, const DataNode* user) {
  const DataNode& document = source.Document();
  Values values;
  for (const DataNode& parameter : document.children) {
    if (parameter.tag != "Param") continue;
    parameter.Allow("name default");
    const auto name = parameter.Require<std::string>("name");
    // A default may use the parameters declared above it, since values already holds those.
    const std::string fallback = Substitute(parameter.Get<std::string>("default", ""), values);
    // Taken out of given, so that ExpandElement does not also apply it to the root as a setting.
    values["{" + name + "}"] = Take(given, name).value_or(fallback);
  }
  std::vector<DataNode> resolved;
  Resolve(document, values, resolved);
  if (resolved.size() != 1) (user ? *user : document).Fail("a template needs exactly one root");
  return std::move(resolved.front());
}

Blueprint Expander::ExpandFile(const Template& source, Attributes& given, const DataNode* user) {
  if (++m_depth > kMaxDepth) source.Document().Fail("this template instances itself");
  // The scope is the index that the document is about to get, 0 for the first. A deque keeps
  // references to earlier documents valid while nested instances add more, and the origins point
  // into them.
  const auto scope = static_cast<Blueprint::Scope>(m_documents.size());
  const DataNode& element = m_documents.emplace_back(FillIn(source, given, user));
  Blueprint root = ExpandElement(element, scope);
  root.name = element.Get("name", source.name);
  --m_depth;
  return root;
}

Blueprint Expander::ExpandElement(const DataNode& element, Blueprint::Scope scope) {
  const Blueprint::Origin origin{&element, scope};
  Attributes attributes = WithStyles(element.attributes, element);
  const std::optional<std::string> id = Take(attributes, "id");
  Take(attributes, "slot");

  Blueprint node;
  node.name = element.tag;
  if (element.tag == "Slot") {
    node.slot = Take(attributes, "name").value_or("");
  } else if (ComponentClass::Exists(element.tag)) {
    node.classes.push_back({element.tag, origin});
  } else if (element.tag == "Instance") {
    const Template& source = TemplateLibrary::Get().ByPath(Take(attributes, "of").value_or(""), element);
    node = ExpandFile(source, attributes, &element);
  } else if (element.tag != "Node" && element.tag != "Scene") {
    node = ExpandFile(TemplateLibrary::Get().ByName(element.tag, element), attributes, &element);
  }
  if (id) {
    node.ids.push_back({*id, origin});
    node.name = *id;
  }
  for (const DataNode::Attribute& attribute : attributes) Apply(node, attribute, origin);
  AddChildren(node, element, scope);
  // Pushed last: until here the back of origins belongs to the instanced template, where Apply
  // looks for inner ids and whose slots AddChildren fills.
  node.origins.push_back(origin);
  return node;
}

void Expander::AddChildren(Blueprint& node, const DataNode& element, Blueprint::Scope scope) {
  SlotContents contents;
  for (const DataNode& child : element.children) {
    if (IsDescription(child)) {
      node.descriptions.push_back({&child, scope});
    } else {
      contents[child.Get<std::string>("slot", "")].push_back(ExpandElement(child, scope));
    }
  }
  if (!node.origins.empty()) FillSlots(node, node.origins.back().scope, contents);
  // Children that name no slot go to the nameless one if the template has it, else directly below
  // the node. Any other name left over fits no slot.
  for (auto& [slot, children] : contents) {
    if (!slot.empty()) element.Fail(Format("<{0}> has no slot \"{1}\"", element.tag, slot));
    std::ranges::move(children, std::back_inserter(node.children));
  }
}
