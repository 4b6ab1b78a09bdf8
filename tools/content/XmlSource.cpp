/*
 * Loads and parses an XML file, and turns byte offsets into line numbers for its errors.
 */
#include "content/XmlSource.h"

#include <algorithm>

#include "base/Files.h"
#include "content/ContentError.h"

// m_text is read through m_file, as `file` has been moved from; m_file must stay declared first.
XmlSource::XmlSource(std::filesystem::path file) : m_file(std::move(file)), m_text(Files::Read(m_file)) {
  const pugi::xml_parse_result result = m_document.load_buffer(m_text.data(), m_text.size());
  if (!result) FailAt(result.offset, result.description());
}

void XmlSource::Fail(pugi::xml_node node, const std::string& what) const { FailAt(node.offset_debug(), what); }

void XmlSource::FailAt(std::ptrdiff_t offset, const std::string& what) const {
  const auto breaks = std::ranges::count(std::string_view(m_text).substr(0, offset), '\n');
  throw ContentError(m_file, static_cast<int>(breaks) + 1, what);
}
