/*
 * Lends arrows from a queue and takes them back. GetArrow takes the front one, making one first if
 * the queue is empty, and Free clears an arrow and queues it at the back. Flown arrows are also
 * kept in m_listActivated, which ClearArrows and Get go by. Display arrows are not in it, so
 * whoever borrowed one has to hand it to Free.
 */
#include "play/shooting/ArrowManager.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"

void ArrowManager::InitPool(int count) {
  if (!m_queuePool.empty()) return;
  for (int made = 0; made < count; ++made) CreateArrow();
}

void ArrowManager::CreateArrow() {
  SceneObject& arrow = objArrow->Instantiate(&Node());
  arrow.SetActive(false);
  m_queuePool.emplace_back(arrow.GetComponent<ArrowObject>());
}

ArrowObject* ArrowManager::GetArrow(int id, bool use_alternative, bool is_display_mode,
                                    ArrowObject::ShapeCallback callback) {
  // Looked up before the queue is touched, so an unknown id takes no arrow out of it.
  const auto row = TableManager::GetItemShapeData<TableHeader_ArrowResource>(id);
  if (!row) {
    Debug::LogError(Format("Not Exist Arrow Data >> {0}", id));
    return nullptr;
  }
  if (m_queuePool.empty()) CreateArrow();
  const Ref<ArrowObject> arrow = m_queuePool.front();
  m_queuePool.pop_front();
  if (!is_display_mode) m_listActivated.push_back(arrow);
  arrow->Load(row, std::move(callback), use_alternative);
  return arrow;
}

ArrowObject* ArrowManager::GetDisplayArrow(int id, bool use_alternative, ArrowObject::ShapeCallback callback) {
  return GetArrow(id, use_alternative, true, std::move(callback));
}

void ArrowManager::Free(ArrowObject* arrow) {
  // An arrow that is already queued is left alone; queued twice, it would be lent to two borrowers
  // at once.
  if (!arrow || std::ranges::count(m_queuePool, arrow, &Ref<ArrowObject>::Get) > 0) return;
  arrow->Clear(&Node());
  std::erase(m_listActivated, arrow);
  m_queuePool.emplace_back(arrow);
}

void ArrowManager::ClearArrows() {
  // The member list is emptied before the loop, because Free erases from it and would break an
  // iteration over it.
  for (const Ref<ArrowObject>& arrow : std::exchange(m_listActivated, {})) Free(arrow);
}

ArrowObject* ArrowManager::Get(const SceneObject& part) const {
  const auto found = std::ranges::find_if(
      m_listActivated, [&](const Ref<ArrowObject>& arrow) { return arrow && part.IsWithin(arrow->Node()); });
  return found == m_listActivated.end() ? nullptr : found->Get();
}
