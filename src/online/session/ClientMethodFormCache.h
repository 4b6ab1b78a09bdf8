#pragma once

#include <memory>
#include <typeindex>

class MessageBindings;

// The bindings of each listener class, built once and shared by all its objects.
namespace ClientMethodFormCache {

// A class that is already known keeps what it has.
void AddMethodsForm(std::type_index listenerClass, std::shared_ptr<const MessageBindings> bindings);
std::shared_ptr<const MessageBindings> GetMethodsForm(std::type_index listenerClass);

}  // namespace ClientMethodFormCache
