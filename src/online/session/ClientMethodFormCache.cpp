/*
 * Holds a single map from listener class to bindings and hands out shared, read-only pointers to
 * them.
 */
#include "online/session/ClientMethodFormCache.h"

#include <map>

#include "base/PerRun.h"

namespace ClientMethodFormCache {

using Forms = std::map<std::type_index, std::shared_ptr<const MessageBindings>>;

void AddMethodsForm(std::type_index listenerClass, std::shared_ptr<const MessageBindings> bindings) {
  PerRun<Forms>().emplace(listenerClass, std::move(bindings));
}

// Null means that nothing has been added for the class yet, so the caller has to build the
// bindings.
std::shared_ptr<const MessageBindings> GetMethodsForm(std::type_index listenerClass) {
  const Forms& forms = PerRun<Forms>();
  const auto found = forms.find(listenerClass);
  return found == forms.end() ? nullptr : found->second;
}

}  // namespace ClientMethodFormCache
