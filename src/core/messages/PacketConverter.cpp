/*
 * Turns the basic kinds of value into bytes and back, while the templates in the header walk the
 * records and call these functions for the leaves. Reading and writing must stay mirror images,
 * because a body holds no field names or type tags that could reveal a mismatch.
 */
#include "core/messages/PacketConverter.h"

#include <bit>
#include <cstring>

#include "base/Format.h"

// On a big-endian machine the raw copies below would reverse the byte order of the format, so the
// build stops there.
static_assert(std::endian::native == std::endian::little, "Numbers are copied into messages as they lie in memory");

namespace PacketConverter {

void WriteBytes(const void* number, std::size_t size, Message& message) {
  message.Write({static_cast<const std::uint8_t*>(number), size});
}

void ReadBytes(void* number, std::size_t size, Message& message) {
  // Read throws before anything is copied, so a short body leaves the number as it was. The copy
  // also works where the bytes are not aligned for the number's type.
  std::memcpy(number, message.Read(size).data(), size);
}

void WriteCount(std::size_t count, Message& message) { ToMessage(static_cast<std::uint32_t>(count), message); }

std::size_t ReadCount(Message& message) {
  // The width must match the cast in WriteCount.
  const auto count = ToPacket<std::uint32_t>(message);
  // Every item takes at least a byte.
  if (count > message.Remaining()) {
    // Checking first keeps a bad count from starting a long loop: a count of 1000 with 12 bytes
    // left fails at once.
    throw MessageError(Format("Message body announces {0} items with {1} bytes left", count, message.Remaining()));
  }
  return count;
}

// The count is in bytes, not characters, and no terminating zero is written.
void StringToMessage(std::string_view text, Message& message) {
  WriteCount(text.size(), message);
  WriteBytes(text.data(), text.size(), message);
}

std::string MessageToString(Message& message) {
  const auto bytes = message.Read(ReadCount(message));
  return {bytes.begin(), bytes.end()};
}

// Any byte other than 0 reads as true. Copying the raw byte into a bool would be undefined for
// values other than 0 and 1.
bool MessageToBool(Message& message) { return ToPacket<std::uint8_t>(message) != 0; }

DateTime MessageToDateTime(Message& message) {
  const DateTime time(ToPacket<std::int64_t>(message));
  // Both limits are themselves accepted.
  if (time < DateTime::MinValue() || time > DateTime::MaxValue()) {
    throw MessageError(Format("Message body holds a time outside the calendar: {0}", time.Ticks()));
  }
  return time;
}

}  // namespace PacketConverter
