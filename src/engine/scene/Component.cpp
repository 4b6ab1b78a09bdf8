/*
 * Keeps the register of component classes and runs each component's life cycle. SyncHooks compares
 * the state a component should be in with the hooks it has had, and calls those still owed;
 * SetEnabled and Retire both go through it. Sequences and invocations are handed to the world's
 * scheduler with the component as their owner, which is how Retire can end them together.
 */
#include "engine/scene/Component.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "engine/scene/runtime/Guard.h"
#include "engine/scene/runtime/World.h"

namespace {

// A local static exists from its first use, so classes can register during static initialization
// in whatever order their files come. The keys are views: names must outlive the map, as the
// literals from COMPONENT do.
std::unordered_map<std::string_view, ComponentClass::Factory>& Factories() {
  static std::unordered_map<std::string_view, ComponentClass::Factory> factories;
  return factories;
}

Scheduler& Timers() { return World::Get().Timers(); }

}  // namespace

ComponentClass::ComponentClass(std::string_view name, Factory factory) {
  if (Factories().emplace(name, factory).second) return;
  std::fprintf(stderr, "Two component classes are called %s\n", std::string(name).c_str());
  std::abort();
}

bool ComponentClass::Exists(std::string_view name) { return Factories().contains(name); }

// An abstract class is registered too, but its factory returns null, so Exists can be true where
// Create gives null.
std::unique_ptr<Component> ComponentClass::Create(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second();
}

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (std::exchange(m_enabled, enabled) != enabled) MarkShownChanged();
  // Before OnCreate the flag is merely stored; the first SyncHooks on an active object reads it.
  if (m_isCreated) SyncHooks();
}

void Component::MarkShownChanged() {
  if (m_node) m_node->MarkTreeChanged();
}

void Component::DestroyComponent() { World::Get().Condemn(*this); }

SequenceHandle Component::StartSequence(Sequence sequence) { return StartSequence({}, std::move(sequence)); }

SequenceHandle Component::StartSequence(std::string_view name, Sequence sequence) {
  // The object must be active, but the component itself may be disabled.
  if (m_node->IsActiveInHierarchy() && !m_isRetired) return Timers().StartSequence(*this, name, std::move(sequence));
  Log::Info(Format("No sequence starts on the inactive \"{0}\"", m_node->name));
  return {};
}

void Component::StopSequence(std::string_view name) { Timers().StopSequences(*this, name); }
void Component::StopAllSequences() { Timers().StopSequences(*this); }

void Component::Invoke(Delegate<void()> call, float delay) {
  // Refused from the start of Retire on, so no call can be queued after the final
  // CancelAllInvokes. No interval means a single call.
  if (!m_isRetired) Timers().AddInvocation(*this, std::move(call), delay, std::nullopt);
}

void Component::InvokeRepeating(Delegate<void()> call, float delay, float interval) {
  if (!m_isRetired) Timers().AddInvocation(*this, std::move(call), delay, interval);
}

void Component::CancelInvoke(const Delegate<void()>& call) { Timers().CancelInvocations(*this, &call); }
void Component::CancelAllInvokes() { Timers().CancelInvocations(*this); }
bool Component::IsInvoking(const Delegate<void()>& call) const { return Timers().IsInvoking(*this, call); }

void Component::ListFields(FieldList& fieldList) { fieldList("enabled", m_enabled); }

// Runs whichever hooks are owed. Each hook may change anything, so every step looks at the state afresh.
void Component::SyncHooks() {
  if (!m_node->IsActiveInHierarchy()) {
    // Deactivating the object ends its sequences; merely disabling the component does not.
    StopAllSequences();
  } else if (!m_isRetired && !std::exchange(m_isCreated, true)) {
    Guard(*this, "OnCreate", [this] { OnCreate(); });
  }
  // Worked out after OnCreate, which may have disabled the component or deactivated its object.
  const bool shouldRun = IsActiveAndEnabled() && !m_isRetired;
  if (shouldRun == (m_runningIndex >= 0)) return;
  if (shouldRun) {
    // The list changes before the hook, so a nested SyncHooks from within OnEnable finds the
    // component already running and can stop it.
    World::Get().AddRunning(*this);
    Guard(*this, "OnEnable", [this] { OnEnable(); });
  } else {
    World::Get().RemoveRunning(*this);
    Guard(*this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::Retire() {
  // Set first: SyncHooks then skips OnCreate and sees a component that should not run, so
  // OnDisable comes before OnDestroy. A second call does nothing.
  if (std::exchange(m_isRetired, true)) return;
  SyncHooks();
  if (m_isCreated) Guard(*this, "OnDestroy", [this] { OnDestroy(); });
  StopAllSequences();
  CancelAllInvokes();
}
