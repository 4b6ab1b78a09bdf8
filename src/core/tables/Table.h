#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "core/tables/TableType.h"

// A table that cannot be loaded.
class TableError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A loaded table, whatever its rows are: knows where each key is.
class TableDataForm {
 public:
  virtual ~TableDataForm() = default;

  TableType Type() const { return m_type; }

 protected:
  explicit TableDataForm(TableType type) : m_type(type) {}

  // Throw TableError for a key that is already there.
  void AddKey(int key, size_t index);
  void AddKey(const std::string& key, size_t index);
  std::optional<size_t> IndexOf(int key) const;
  std::optional<size_t> IndexOf(std::string_view key) const;

 private:
  TableType m_type;
  std::unordered_map<int, size_t> m_numberKeys;
  std::map<std::string, size_t, std::less<>> m_textKeys;
};

// What a row's ID is looked up with: an int or a text.
template <class Row>
using RowKey = std::conditional_t<std::is_same_v<decltype(Row::ID), int>, int, std::string_view>;

// Rows in table order, found by their ID.
template <class Row>
class Table final : public TableDataForm {
 public:
  Table() : TableDataForm(Row::kTable) {}

  void Add(RowPtr<Row> row) {
    AddKey(row->ID, m_rows.size());
    m_rows.push_back(std::move(row));
  }

  RowPtr<Row> Find(RowKey<Row> key) const {
    const std::optional<size_t> index = IndexOf(key);
    return index ? m_rows[*index] : nullptr;
  }

  std::span<const RowPtr<Row>> Rows() const { return m_rows; }

 private:
  std::vector<RowPtr<Row>> m_rows;
};
