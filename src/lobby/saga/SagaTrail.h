#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "lobby/saga/SagaGrades.h"
#include "lobby/saga/SagaLayout.h"

class ScrollView;

// The road of the saga map: a node for each stage under this object, named by its number. Only the nodes near the view
// hold a road line and a stage icon, which they borrow from two pools.
class SagaTrail final : public Component {
 public:
  // Once, before anything else.
  void Build();

  // With `isOpening` the current stage looks locked, and no icon takes taps, until Open and FinishOpening.
  void SetStages(SagaGrades grades, Delegate<void()> actionStart, bool isOpening);
  const SagaGrades& Grades() const { return list_saga; }
  // Null for a stage that the map lacks.
  SceneObject* NodeOf(int stage) const;

  // Scrolls to the current stage.
  void MoveLastStage();
  // Lends to the nodes in view, and takes back from those that have left it.
  void ComputeAreaMemoryPool();

  // Plays the unlocking of the current stage, and gives its length in seconds.
  float Open();
  void FinishOpening();

 private:
  struct Stop {
    int stage;
    Ref<SceneObject> node;
    SagaLayout::Road road;
  };
  struct Pool {
    std::string_view path;      // of the template
    std::string_view itemName;  // of its copies
    std::deque<Ref<SceneObject>> idle = {};
  };

  void OnLateUpdate() override;
  void OnScrolled() { m_isPassDue = true; }

  void Fill(Pool& pool, int count);
  SceneObject& Lend(Pool& pool, SceneObject& node);
  void TakeBack(Pool& pool, const SceneObject& node);
  void ShowRoad(const Stop& stop);
  void ShowIcon(const Stop& stop);
  bool IsAwaitingOpening(int stage) const { return m_isOpening && stage == list_saga.CurrentStage(); }

  Ref<ScrollView> scrollViewMap;
  Ref<SceneObject> objPool;  // inactive; the idle lines and icons wait in it

  std::vector<Stop> m_list_stage;
  Pool m_mempool_road{"UI/ItemChallengeLoadLine", "RoadLine"};
  Pool m_mempool_challenge{"UI/ItemChallengeStage", "ItemChallengeStage"};
  SagaGrades list_saga;
  Delegate<void()> m_actionStart;
  bool m_isOpening = false;
  bool m_isPassDue = false;

  COMPONENT(SagaTrail, Component, scrollViewMap, objPool);
};
