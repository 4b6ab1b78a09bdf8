#include "online/session/MessageBindings.h"

#include "base/Format.h"

void MessageBindings::Add(Table& table, eMethodSequence sequence, MethodForm form) {
  const RmiID key = form.Key;
  if (table[key].emplace(sequence, std::move(form)).second) return;
  throw std::logic_error(Format("Duplicated Method Sequence : {0} : {1}", sequence, key));
}
