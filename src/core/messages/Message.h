#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// A body that does not hold what its reader was promised.
class MessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The body of one socket message: bytes that the codec appends to and reads from in order.
class Message {
 public:
  Message() = default;
  explicit Message(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

  void Write(std::span<const std::uint8_t> bytes);
  // The next `count` bytes, valid until the next write. Throws MessageError when fewer are left.
  std::span<const std::uint8_t> Read(std::size_t count);
  // Lets the next listener read the body from its start.
  void Rewind() { m_position = 0; }

  std::size_t Remaining() const { return m_bytes.size() - m_position; }
  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

 private:
  std::vector<std::uint8_t> m_bytes;
  std::size_t m_position = 0;
};
