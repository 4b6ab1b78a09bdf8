#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>

// A source file that is well-formed XML; the constructor throws ContentError for any other.
class XmlSource {
 public:
  explicit XmlSource(std::filesystem::path file);

  const std::string& Text() const { return m_text; }
  pugi::xml_node Root() const { return m_document.document_element(); }
  [[noreturn]] void Fail(pugi::xml_node node, const std::string& what) const;

 private:
  [[noreturn]] void FailAt(std::ptrdiff_t offset, const std::string& what) const;

  std::filesystem::path m_file;
  std::string m_text;
  pugi::xml_document m_document;
};
