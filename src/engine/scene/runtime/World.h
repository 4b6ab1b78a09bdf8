#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/runtime/Scheduler.h"

// Owns the scenes and runs their components' hooks. The game sees it through Scenes, Engine and Component.
class World {
 public:
  static World& Get();

  World();
  ~World();

  // Scenes. Each is a hidden object whose children are its top objects.
  SceneObject& ActiveScene() const { return *m_activeScene; }
  SceneObject& LastingScene() const { return *m_lastingScene; }
  SceneObject* FindScene(std::string_view name) const;
  std::vector<SceneObject*> AllScenes() const { return m_root.Children(); }
  void AddScene(const SceneObject& original);
  void ReplaceScenes(const SceneObject& original);

  // Hooks
  void AddRunning(Component& component);
  void RemoveRunning(Component& component);
  void RunStarts();
  void RunFixedSteps();
  void RunUpdates();
  void RunLateUpdates();
  void ReportPause(bool paused);
  void ReportFocus(bool focused);
  void Quit();

  // Destruction. Memory is freed only at the end of a frame, since the destroyed thing is often what is running.
  void Condemn(SceneObject& object) { m_condemnedObjects.emplace_back(object); }
  void Condemn(Component& component) { m_condemnedComponents.emplace_back(component); }
  void Bury(std::unique_ptr<SceneObject> object) { m_deadObjects.push_back(std::move(object)); }
  void FinishFrame();

  Scheduler& Timers() { return m_scheduler; }

  std::optional<std::string> sceneToLoad;
  Event<void(const std::string&, const std::string&)> activeSceneChanged;

 private:
  SceneObject& AddEmptyScene();
  void Fill(SceneObject& scene, const SceneObject& original);
  void DestroyScenesBut(const SceneObject* first, const SceneObject* second);
  void Remove(Component& component);
  void RunOnStarted(void (Component::*hook)(), const char* hookName);
  void TellCreated(const char* hookName, const Delegate<void(Component&)>& tell);

  SceneObject m_root;
  SceneObject* m_lastingScene;
  SceneObject* m_activeScene;
  std::vector<Component*> m_running;  // in the order of enabling; null where one has left in this frame
  std::vector<Ref<Component>> m_unstarted;
  std::vector<Ref<SceneObject>> m_condemnedObjects;
  std::vector<Ref<Component>> m_condemnedComponents;
  std::vector<std::unique_ptr<SceneObject>> m_deadObjects;
  std::vector<std::unique_ptr<Component>> m_deadComponents;
  Scheduler m_scheduler;
};
