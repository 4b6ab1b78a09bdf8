/*
 * Keeps the two key indexes behind a table, one for int IDs and one for text IDs, each giving a
 * row's position.
 */
#include "core/tables/Table.h"

#include "base/Format.h"

namespace {

void Insert(auto& keys, const auto& key, size_t index, TableType type) {
  // emplace leaves an existing key alone, so the first row keeps its place when this throws.
  if (!keys.emplace(key, index).second) throw TableError(Format("{0} has two rows with the ID {1}", type, key));
}

std::optional<size_t> Lookup(const auto& keys, const auto& key) {
  const auto found = keys.find(key);
  return found == keys.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void TableDataForm::AddKey(int key, size_t index) { Insert(m_numberKeys, key, index, m_type); }
void TableDataForm::AddKey(const std::string& key, size_t index) { Insert(m_textKeys, key, index, m_type); }

std::optional<size_t> TableDataForm::IndexOf(int key) const { return Lookup(m_numberKeys, key); }
// The map's std::less<> lets a string_view be looked up without building a string.
std::optional<size_t> TableDataForm::IndexOf(std::string_view key) const { return Lookup(m_textKeys, key); }
