#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "base/Ref.h"
#include "core/messages/PackableLayer.h"
#include "core/messages/PacketConverter.h"

// Anything that can be the body of a message.
template <class T>
concept IPacket = Record<T>;

// Turns a whole record, or one layer of it, into a message body and back.
namespace Packable {

// Throws std::out_of_range for the layer Last and std::logic_error for more than one Default mark.
void CheckLayer(ePackableLayer layer, std::span<const ePackableLayer> marks);
bool IsInLayer(ePackableLayer layer, std::span<const ePackableLayer> marks, std::size_t fieldIndex);
[[noreturn]] void ThrowNullField(std::string_view record, std::string_view field);

// Visits the fields of one layer; for the layer None, all of them.
template <class T, class Visitor>
void VisitLayer(T& record, ePackableLayer layer, Visitor visitor) {
  std::span<const ePackableLayer> marks;
  if constexpr (requires { T::kLayers; }) marks = T::kLayers;
  CheckLayer(layer, marks);

  std::size_t index = 0;
  record.VisitFields([&](std::string_view name, auto& field) {
    if (IsInLayer(layer, marks, index++)) visitor(name, field);
  });
}

// In a layer no field may be absent: that throws std::invalid_argument.
template <IPacket T>
Message GetMessage(const T& record, ePackableLayer layer = ePackableLayer::None) {
  Message message;
  VisitLayer(record, layer, [&]<class Field>(std::string_view name, const Field& field) {
    if constexpr (PacketConverter::GetInternalType<Field>() == PacketConverter::eType::Nullable) {
      if (!field && layer != ePackableLayer::None) ThrowNullField(TypeName<T>(), name);
    }
    PacketConverter::ToMessage(field, message);
  });
  return message;
}

// Fills the fields that travel and leaves the others alone. A bad body throws MessageError and changes nothing.
template <IPacket T>
void SetMessage(T& record, Message& message, ePackableLayer layer = ePackableLayer::None) {
  Message rehearsal = message;
  VisitLayer(record, layer,
             [&]<class Field>(std::string_view, Field&) { PacketConverter::ToPacket<Field>(rehearsal); });
  VisitLayer(record, layer,
             [&]<class Field>(std::string_view, Field& field) { field = PacketConverter::ToPacket<Field>(message); });
}

}  // namespace Packable
