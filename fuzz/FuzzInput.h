#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The bytes that libFuzzer hands a target, taken off the front: a few choices first, then the input itself.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

  // 0 once the bytes have run out.
  uint8_t Byte() {
    if (m_rest.empty()) return 0;
    const auto byte = static_cast<uint8_t>(m_rest.front());
    m_rest.remove_prefix(1);
    return byte;
  }

  // One of `count` choices.
  size_t Pick(size_t count) { return Byte() % count; }

  int64_t Int64() {
    int64_t value = 0;
    const size_t size = std::min(sizeof value, m_rest.size());
    std::memcpy(&value, m_rest.data(), size);
    m_rest.remove_prefix(size);
    return value;
  }

  std::string_view Rest() const { return m_rest; }

 private:
  std::string_view m_rest;
};
