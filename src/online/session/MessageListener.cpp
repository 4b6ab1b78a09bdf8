#include "online/session/MessageListener.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/Debug.h"
#include "online/session/ClientMethodFormCache.h"
#include "online/session/MessageBindings.h"
#include "online/session/SessionManager.h"

namespace {

std::string ClassOf(const IMessageListener& listener) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(listener).name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : typeid(listener).name();
}

std::shared_ptr<const MessageBindings> BindingsOf(const IMessageListener& owner) {
  if (auto cached = ClientMethodFormCache::GetMethodsForm(typeid(owner))) {
    Debug::LogWarning(Format("_GenerateMethodForm name : {0}", ClassOf(owner)));
    return cached;
  }
  const auto bindings = std::make_shared<MessageBindings>();
  owner.BindMessages(*bindings);
  ClientMethodFormCache::AddMethodsForm(typeid(owner), bindings);
  return bindings;
}

const MessageListener::MethodList* Find(const MessageBindings::Table& table, RmiID key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

void MessageListener::Initialize(IMessageListener& owner) {
  if (m_owner) throw std::logic_error("This listener already has an owner");
  m_bindings = BindingsOf(owner);
  m_owner = &owner;
  AddListener();
}

void MessageListener::AddListener() {
  RequireOwner();
  SessionManager::Instance().AddListener(*m_owner);
}

void MessageListener::RemoveListener() {
  RequireOwner();
  if (SessionManager* session = SessionManager::Instance_noneCreate()) session->RemoveListener(*m_owner);
}

void MessageListener::Finalization() {
  if (m_owner) SessionManager::Instance().RemoveListener(*m_owner);
}

const MessageListener::MethodList* MessageListener::GetMethodList(RmiID command) const {
  return m_bindings ? Find(m_bindings->Methods(), command) : nullptr;
}

const MessageListener::MethodList* MessageListener::GetRelayMethodList(int relayCommand) const {
  return m_bindings ? Find(m_bindings->RelayMethods(), relayCommand) : nullptr;
}

void MessageListener::Invoke(RmiID command, const MethodForm& form, const Message& message) {
  InvokeMessage = message;
  Debug::LogWarning(Format("Invoke [Cmd:{2}][{1}][{0}]", form.className, ClassOf(*m_owner), command));
  try {
    form.Method(*m_owner, InvokeMessage, command);
  } catch (const std::exception& error) {
    LogFailure(command, error);
  }
}

void MessageListener::LogFailure(RmiID command, const std::exception& error) {
  Debug::LogError(Format("cmd :{0}\n{1}", command, error.what()));
}

void MessageListener::RequireOwner() const {
  if (!m_owner) throw std::logic_error("This listener has no owner");
}
