/*
 * Turns XML text into a tree of DataNode values that own their strings, and words the errors for
 * bad content. Parse has pugixml read the text, then Converter copies the elements recursively and
 * gives each its line number. Later lookups work on the copy, so the pugixml document can go. The
 * Fail methods all end in one DataError that starts with the place.
 */
#include "engine/scene/DataNode.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Format.h"
#include "base/Text.h"

namespace {

class Converter {
 public:
  Converter(std::string_view xml, std::string_view file) : m_file(file) {
    // Newline offsets are gathered in rising order, which the binary search in LineAt needs.
    for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) m_lineEnds.push_back(at);
  }

  int LineAt(ptrdiff_t offset) const {
    return int(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin()) + 1;
  }

  DataNode Convert(const pugi::xml_node& element) const {
    DataNode node;
    node.tag = element.name();
    node.text = element.text().get();
    // File and line are set before the attributes are read, since Fail reports them.
    node.file = m_file;
    node.line = LineAt(element.offset_debug());
    for (const pugi::xml_attribute& attribute : element.attributes()) {
      // pugixml accepts repeated attributes, so they are caught here, by looking among those
      // already copied.
      if (node.Find(attribute.name())) node.Fail(Format("{0} is given twice", attribute.name()));
      node.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : element.children()) {
      // Text and other non-element nodes do not become children.
      if (child.type() == pugi::node_element) node.children.push_back(Convert(child));
    }
    return node;
  }

 private:
  std::string_view m_file;
  std::vector<ptrdiff_t> m_lineEnds;
};

}  // namespace

DataNode DataNode::Parse(std::string_view xml, std::string_view file) {
  // Made before parsing, so that a syntax error's offset can be turned into a line as well.
  const Converter converter(xml, file);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw DataError(Format("{0}:{1}: {2}", file, converter.LineAt(result.offset), result.description()));
  return converter.Convert(document.document_element());
}

// The pointer leads into `attributes` and holds until that vector changes or the node goes.
const std::string* DataNode::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void DataNode::Allow(std::string_view names) const {
  const std::vector<std::string> allowed = Text::Words(names);
  for (const Attribute& attribute : attributes) {
    // Names must match exactly, case included; the first unknown one throws.
    if (std::ranges::count(allowed, attribute.name) == 0) Fail(Format("<{0}> has no \"{1}\"", tag, attribute.name));
  }
}

std::string DataNode::Where() const { return Format("{0}:{1}", file, line); }

void DataNode::Fail(std::string_view what) const { throw DataError(Format("{0}: {1}", Where(), what)); }

void DataNode::FailValue(std::string_view attribute, std::string_view value) const {
  Fail(Format("cannot read {0}=\"{1}\"", attribute, value));
}

void DataNode::FailMissing(std::string_view attribute) const { Fail(Format("<{0}> needs \"{1}\"", tag, attribute)); }
