/*
 * Decides which fields of a record belong to a requested layer and raises the errors for bad
 * layers and null fields. The templates in the header call CheckLayer once per walk and then
 * IsInLayer for each field, by its index in FIELDS.
 */
#include "core/messages/Packable.h"

#include <algorithm>
#include <stdexcept>

#include "base/Format.h"

namespace Packable {

void CheckLayer(ePackableLayer layer, std::span<const ePackableLayer> marks) {
  if (layer >= ePackableLayer::Last) throw std::out_of_range("No such packable layer");
  // The layer None ignores the marks, so several Default marks are an error only when a real layer
  // is asked for.
  if (layer != ePackableLayer::None && std::ranges::count(marks, ePackableLayer::Default) > 1) {
    throw std::logic_error("Default Layer Allowed Just 1Row");
  }
}

bool IsInLayer(ePackableLayer layer, std::span<const ePackableLayer> marks, std::size_t fieldIndex) {
  if (layer == ePackableLayer::None) return true;
  // Fields without a mark count as None and are left out of every real layer.
  const int mark = fieldIndex < marks.size() ? static_cast<int>(marks[fieldIndex]) : 0;
  // All bits of the mark must be in the layer. Simple (3) takes marks 1 and 3 but not Detail,
  // since 3 & 5 is 1, not 5.
  return mark != 0 && (static_cast<int>(layer) & mark) == mark;
}

void ThrowNullField(std::string_view record, std::string_view field) {
  throw std::invalid_argument(
      Format("Packable GetMessage NullReference Not Allowed Check this [object : {0}][filed : {1}]", record, field));
}

}  // namespace Packable
