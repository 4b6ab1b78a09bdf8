/*
 * Lays out one node for each stop, then lends road lines and icons to the nodes near the scroll
 * view's window and takes them back from nodes a little farther out. Scrolling and MoveLastStage
 * only raise a flag, and the late update answers it with one pass, however many scroll events the
 * frame brought. Build has to come first, since it fills the two pools and the node list. What
 * SetStages stores shows on the map only when the next pass dresses the nodes.
 */
#include "lobby/saga/SagaTrail.h"

#include <algorithm>
#include <array>

#include "engine/archives/Resources.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "lobby/saga/UIObjectChallenge.h"

namespace {

constexpr int kPoolSize = 30;
constexpr int kPoolRefill = 10;
constexpr int kFirstStageToCentre = 3;

constexpr float kOuterMargin = 340;  // a node farther out is left as it is
constexpr float kInnerMargin = 100;
constexpr float kWideInnerMargin = 250;
constexpr std::array kStagesWithWideMargin{31, 41, 51, 78, 89};

constexpr Color kOpenRoad{0.258f, 0.87f, 0.925f, 1};
constexpr Color kLockedRoad{0.117f, 0.117f, 0.121f, 1};

// The margin counts twice on the right, since a node's road reaches back to the left.
bool IsNear(const Rect& window, float x, float margin) {
  // For a window from 0 to 1000 and a margin of 100, x from -100 to 1200 is near, both ends
  // included.
  return x + margin >= window.Min().x && x - 2 * margin <= window.Max().x;
}

float InnerMarginOf(int stage) {
  return std::ranges::count(kStagesWithWideMargin, stage) > 0 ? kWideInnerMargin : kInnerMargin;
}

}  // namespace

void SagaTrail::Build() {
  scrollViewMap->moved += {this, &SagaTrail::OnScrolled};
  Fill(m_mempool_road, kPoolSize);
  Fill(m_mempool_challenge, kPoolSize);

  const std::optional<std::string> layout = Resources::LoadText("Default/SagaInfo");
  // Without a layout the node list stays empty: passes then do nothing and NodeOf gives null.
  if (!layout) return;
  for (const SagaLayout::Stop& stop : SagaLayout::Parse(*layout)) {
    SceneObject& node = SceneObject::Create(stop.name, &Node());
    node.layer = Node().layer;
    node.SetLocalPosition(Vec3(stop.position, 0));
    // The stage number is the place in the list plus one, whatever the stop's name says. NodeOf
    // relies on this when it reads index stage - 1.
    m_list_stage.push_back({static_cast<int>(m_list_stage.size()) + 1, node, stop.road});
  }
}

void SagaTrail::SetStages(SagaGrades grades, Delegate<void()> actionStart, bool isOpening) {
  list_saga = std::move(grades);
  m_actionStart = std::move(actionStart);
  m_isOpening = isOpening;
}

SceneObject* SagaTrail::NodeOf(int stage) const {
  return stage >= 1 && stage <= std::ssize(m_list_stage) ? m_list_stage[stage - 1].node.Get() : nullptr;
}

void SagaTrail::MoveLastStage() {
  // A current stage of 1 or 2 scrolls to stage 3 instead. If the map lacks the node, nothing
  // moves, but a pass still follows.
  if (const SceneObject* node = NodeOf(std::max(list_saga.CurrentStage(), kFirstStageToCentre))) {
    scrollViewMap->StopMotion();
    // With the window's centre at 500 and the node at 800, the move is -300 along x; y stays.
    scrollViewMap->MoveRelative({scrollViewMap->WindowIn(Node()).Center().x - node->LocalPosition().x, 0});
  }
  m_isPassDue = true;
}

void SagaTrail::OnLateUpdate() {
  // The flag drops before the pass runs, so a request raised during the pass is kept for the next
  // frame.
  if (std::exchange(m_isPassDue, false)) ComputeAreaMemoryPool();
}

void SagaTrail::ComputeAreaMemoryPool() {
  const Rect window = scrollViewMap->WindowIn(Node());
  for (const Stop& stop : m_list_stage) {
    const float x = stop.node->LocalPosition().x;
    if (IsNear(window, x, InnerMarginOf(stop.stage))) {
      ShowRoad(stop);
      ShowIcon(stop);
    } else if (IsNear(window, x, kOuterMargin)) {
      // Only nodes outside their inner margin get here. For a window from 0 to 1000 and an inner
      // margin of 100, that means x from -340 up to -100, or above 1200 up to 1680.
      TakeBack(m_mempool_road, *stop.node);
      TakeBack(m_mempool_challenge, *stop.node);
    }
  }
}

void SagaTrail::ShowRoad(const Stop& stop) {
  // A line already in place keeps its colour, unlike an icon, which is dressed anew on each pass.
  // That is why Open recolours the line itself.
  if (stop.node->FindChild(m_mempool_road.itemName)) return;
  const SagaLayout::Road& road = stop.road;
  SceneObject& line = Lend(m_mempool_road, *stop.node);
  line.SetActive(road.isShown);
  line.SetLocalPosition(Vec3(road.position, 0));
  line.SetLocalScale(Vec3(road.scale, 1));
  line.SetLocalEulerAngles({0, 0, road.angle});

  Sprite& sprite = *line.GetComponent<Sprite>();
  sprite.SetPivot(static_cast<Pivot>(road.pivot));
  sprite.SetSpriteName(road.sprite);
  sprite.SetSize(road.size);
  // While stage 12 awaits its opening, the roads to 1 to 11 are open and those from 12 on are
  // locked.
  sprite.SetColor(stop.stage > list_saga.CurrentStage() || IsAwaitingOpening(stop.stage) ? kLockedRoad : kOpenRoad);
}

void SagaTrail::ShowIcon(const Stop& stop) {
  SceneObject* object = stop.node->FindChild(m_mempool_challenge.itemName);
  if (!object) object = &Lend(m_mempool_challenge, *stop.node);

  UIObjectChallenge& icon = *object->GetComponent<UIObjectChallenge>();
  icon.Init();
  icon.SetDate(stop.stage, list_saga);
  icon.SetStartAction(m_actionStart);
  // This and SetClear must come after SetDate, which releases the button lock and sets the number,
  // medal and sprite.
  icon.SetLock(m_isOpening);
  if (IsAwaitingOpening(stop.stage)) icon.SetClear();
}

float SagaTrail::Open() {
  const SceneObject* node = NodeOf(list_saga.CurrentStage());
  UIObjectChallenge* icon = node ? node->GetComponentInChildren<UIObjectChallenge>() : nullptr;
  // A node away from the view may hold no icon. There is then nothing to play, and the length is
  // 0.
  if (!icon) return 0;
  icon->PlayClearAnimation();
  if (SceneObject* line = node->FindChild(m_mempool_road.itemName)) line->GetComponent<Sprite>()->SetColor(kOpenRoad);
  return icon->GetAnimationTime();
}

void SagaTrail::FinishOpening() {
  m_isOpening = false;
  // With the flag down, this pass gives the icons near the view their usual look and lets them
  // take taps again.
  ComputeAreaMemoryPool();
}

void SagaTrail::Fill(Pool& pool, int count) {
  const std::shared_ptr<Template> original = Resources::Load<Template>(pool.path);
  for (int i = 0; i < count; ++i) {
    SceneObject& copy = original->Instantiate(objPool);
    // Lent copies are found again by this name, as children of their node, so it must stay as it
    // is.
    copy.name = pool.itemName;
    pool.idle.emplace_back(copy);
  }
}

SceneObject& SagaTrail::Lend(Pool& pool, SceneObject& node) {
  // An empty pool grows by ten first, so there is always a front item to take.
  if (pool.idle.empty()) Fill(pool, kPoolRefill);
  SceneObject& item = *pool.idle.front();
  pool.idle.pop_front();
  item.SetParent(&node, Keep::LocalPose);
  return item;
}

void SagaTrail::TakeBack(Pool& pool, const SceneObject& node) {
  SceneObject* item = node.FindChild(pool.itemName);
  // Nodes that were emptied by an earlier pass come here again. Leaving early keeps an item from
  // entering the idle queue twice.
  if (!item) return;
  item->SetParent(objPool, Keep::LocalPose);
  pool.idle.emplace_back(item);
}
