/*
 * Keeps the scenes as children of one root object and calls the hooks of the components in them.
 * Running components are listed in m_running and get OnStart before their first update; one that
 * stops leaves a null in its slot, so that loops by index survive whatever the hooks do.
 * Destruction is put off in a similar way: condemned things are removed in FinishFrame, which also
 * frees the dead and closes the gaps, and so must not be called from a hook.
 */
#include "engine/scene/runtime/World.h"

#include <algorithm>

#include "base/PerRun.h"
#include "engine/scene/runtime/CopyTree.h"
#include "engine/scene/runtime/Guard.h"

World& World::Get() { return PerRun<World>(); }

// m_root is declared before both pointers, so it already exists when AddEmptyScene adds to it.
World::World() : m_lastingScene(&AddEmptyScene()), m_activeScene(&AddEmptyScene()) {}

World::~World() = default;

SceneObject* World::FindScene(std::string_view name) const { return name.empty() ? nullptr : m_root.FindChild(name); }

void World::AddScene(const SceneObject& original) { Fill(AddEmptyScene(), original); }

void World::ReplaceScenes(const SceneObject& original) {
  // A copy of the name, since its scene is destroyed before the event is raised.
  const std::string previous = m_activeScene->name;
  m_activeScene = &AddEmptyScene();  // whatever the destroy hooks create must have somewhere to live
  DestroyScenesBut(m_lastingScene, m_activeScene);
  Fill(*m_activeScene, original);
  activeSceneChanged(previous, original.name);
}

SceneObject& World::AddEmptyScene() {
  SceneObject& scene = m_root.Adopt(std::make_unique<SceneObject>());
  scene.m_isScene = scene.m_isActiveInHierarchy = true;
  return scene;
}

void World::Fill(SceneObject& scene, const SceneObject& original) {
  scene.name = original.name;
  // Only the children of the copied root move over; the root itself is dropped on return, as
  // `scene` takes its place.
  std::unique_ptr<SceneObject> copy = CopyTree(original);
  for (SceneObject* top : copy->Children()) scene.Adopt(top->Detach());
  scene.RefreshActivity();
}

void World::DestroyScenesBut(const SceneObject* first, const SceneObject* second) {
  // AllScenes returns a list of its own, so scenes can leave m_root during the loop.
  for (SceneObject* scene : AllScenes()) {
    if (scene != first && scene != second) scene->DestroyNow();
  }
}

void World::AddRunning(Component& component) {
  component.m_runningIndex = static_cast<int>(m_running.size());
  m_running.push_back(&component);
  // A component that is enabled again after its OnStart is not queued a second time.
  if (!component.m_isStarted) m_unstarted.emplace_back(component);
}

// The component must be in m_running, since its index is used unchecked. Erasing the slot instead
// would shift the others, and a loop in progress would skip one of them.
void World::RemoveRunning(Component& component) { m_running[std::exchange(component.m_runningIndex, -1)] = nullptr; }

void World::RunStarts() {
  // An OnStart may enable further components. They land in the emptied list and get their turn in
  // the next round.
  while (!m_unstarted.empty()) {
    for (Component* component : std::exchange(m_unstarted, {})) {
      // Skips references that have become null, components disabled since, and those queued twice.
      // The order of the tests matters: a disabled component is not marked as started, so
      // AddRunning queues it again later.
      if (!component || component->m_runningIndex < 0 || std::exchange(component->m_isStarted, true)) continue;
      Guard(*component, "OnStart", [&] { component->OnStart(); });
    }
  }
}

void World::RunFixedSteps() { RunOnStarted(&Component::OnFixedStep, "OnFixedStep"); }
void World::RunUpdates() { RunOnStarted(&Component::OnUpdate, "OnUpdate"); }
void World::RunLateUpdates() { RunOnStarted(&Component::OnLateUpdate, "OnLateUpdate"); }

void World::RunOnStarted(void (Component::*hook)(), const char* hookName) {
  RunStarts();
  // Components that a hook enables lie beyond `count` and wait for the next pass.
  for (size_t i = 0, count = m_running.size(); i < count; ++i) {
    Component* component = m_running[i];
    if (component && component->m_isStarted) Guard(*component, hookName, [&] { (component->*hook)(); });
  }
}

void World::ReportPause(bool paused) {
  TellCreated("OnAppPause", [paused](Component& component) {
    if (component.Node().IsActiveInHierarchy()) component.OnAppPause(paused);
  });
}

void World::ReportFocus(bool focused) {
  TellCreated("OnAppFocus", [focused](Component& component) {
    if (component.Node().IsActiveInHierarchy()) component.OnAppFocus(focused);
  });
}

void World::TellCreated(const char* hookName, const Delegate<void(Component&)>& tell) {
  for (Component* component : m_root.ComponentsOfTree()) {
    // Tested right before each call, because an earlier hook may have retired a component further
    // on in the list.
    if (component->m_isCreated && !component->m_isRetired) Guard(*component, hookName, [&] { tell(*component); });
  }
}

void World::Quit() {
  TellCreated("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
  // Managers go last, because the destroy hooks of everything else still call them.
  m_activeScene = m_lastingScene;
  DestroyScenesBut(m_lastingScene, nullptr);
  // A fresh scene takes over before the lasting one is destroyed, so that objects created by its
  // destroy hooks have somewhere to go.
  m_activeScene = m_lastingScene = &AddEmptyScene();
  DestroyScenesBut(m_lastingScene, nullptr);
  for (SceneObject* latecomer : m_lastingScene->Children()) latecomer->DestroyNow();
  FinishFrame();
}

void World::FinishFrame() {
  // Removing one thing may condemn others, so this repeats until both lists stay empty. Each list
  // is exchanged for an empty one first, so that it can be added to during the loop.
  while (!m_condemnedObjects.empty() || !m_condemnedComponents.empty()) {
    for (Component* component : std::exchange(m_condemnedComponents, {})) {
      if (component) Remove(*component);
    }
    for (SceneObject* object : std::exchange(m_condemnedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
  // Ended work goes before the dead components are freed, since its owner references may still
  // point at them.
  m_scheduler.Sweep();
  // Without gaps the indexes still match the positions, and nothing needs renumbering.
  if (std::erase(m_running, nullptr) > 0) {
    for (int index = 0; Component * component : m_running) component->m_runningIndex = index++;
  }
  // Taken out of the member before being freed, so that a destructor that adds to the list does
  // not touch a vector in the middle of being cleared.
  std::exchange(m_deadComponents, {});
  std::exchange(m_deadObjects, {});
}

void World::Remove(Component& component) {
  component.Retire();
  component.Expire();
  auto& siblings = component.Node().m_components;
  // Looked up only after Retire, which may have changed the list of siblings.
  const auto held = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  m_deadComponents.push_back(std::move(*held));
  siblings.erase(held);
  component.Node().MarkTreeChanged();
}
