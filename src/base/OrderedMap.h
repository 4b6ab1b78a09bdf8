#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

// A map that is walked in the order in which its keys were added. It is used like std::map, but as with a vector,
// adding or erasing invalidates references and iterators. Keys must not be changed through an iterator.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) emplace(key, value);
  }

  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }

  bool contains(const Key& key) const { return m_positions.contains(key); }
  iterator find(const Key& key) { return begin() + PositionOf(key); }
  const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
  Value& at(const Key& key) { return m_entries[m_positions.at(key)].second; }
  const Value& at(const Key& key) const { return m_entries[m_positions.at(key)].second; }
  Value& operator[](const Key& key) { return emplace(key).first->second; }

  // The value under the key, or null.
  Value* TryGet(const Key& key) { return contains(key) ? &at(key) : nullptr; }
  const Value* TryGet(const Key& key) const { return contains(key) ? &at(key) : nullptr; }

  // Leaves a key that is already there alone, and says so with false.
  template <class... Args>
  std::pair<iterator, bool> emplace(const Key& key, Args&&... args) {
    if (const iterator found = find(key); found != end()) return {found, false};
    m_entries.emplace_back(key, Value(std::forward<Args>(args)...));
    m_positions.emplace(m_entries.back().first, m_entries.size() - 1);
    return {end() - 1, true};
  }

  iterator erase(const_iterator entry) {
    const size_t position = entry - m_entries.cbegin();
    m_positions.erase(entry->first);
    for (auto& [key, other] : m_positions) {
      if (other > position) --other;
    }
    return m_entries.erase(entry);
  }

  bool erase(const Key& key) {
    if (!contains(key)) return false;
    erase(find(key));
    return true;
  }

  void clear() {
    m_entries.clear();
    m_positions.clear();
  }

  bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

 private:
  size_t PositionOf(const Key& key) const {
    const auto found = m_positions.find(key);
    return found == m_positions.end() ? size() : found->second;
  }

  std::vector<value_type> m_entries;
  std::map<Key, size_t> m_positions;
};
