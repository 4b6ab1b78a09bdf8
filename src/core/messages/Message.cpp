/*
 * Appends bytes at the end of a message body and hands them out again from a read position that
 * only moves forward here.
 */
#include "core/messages/Message.h"

#include "base/Format.h"

void Message::Write(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

std::span<const std::uint8_t> Message::Read(std::size_t count) {
  // The check comes before the position moves, so a failed read consumes nothing.
  if (count > Remaining()) {
    throw MessageError(Format("Message body too short: {0} bytes wanted, {1} left", count, Remaining()));
  }
  const auto bytes = std::span(m_bytes).subspan(m_position, count);
  m_position += count;
  return bytes;
}
