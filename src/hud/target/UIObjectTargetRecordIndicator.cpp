/*
 * Marks hits with pooled dots and writes how many arrows are left. SetUp stocks the spare dots,
 * AddHit moves one to the shown list, and ClearRecords hides the shown ones and puts them back.
 * Without a dot to copy or a label, that half does nothing.
 */
#include "hud/target/UIObjectTargetRecordIndicator.h"

#include <utility>

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kDotsInAdvance = 3;

constexpr Color kPlenty = Color::Rgb(0x082F72);
constexpr Color kFew = Color::Rgb(0xE3622A);
constexpr Color kLast = Color::Rgb(0xB80400);

}  // namespace

void UIObjectTargetRecordIndicator::ClearRecords() {
  for (SceneObject* dot : std::exchange(m_shownDots, {})) {
    dot->SetActive(false);
    m_spareDots.push_back(dot);
  }
}

void UIObjectTargetRecordIndicator::AddHit(bool myTeam, float rateX, float rateY) {
  if (!objHitRecord) return;
  SceneObject& dot = GetNewRecord();
  // A rate of 0.5 lands 33 units from the centre for a dot of scale 1, as CreateRecord makes them.
  // The dot keeps its depth.
  dot.SetLocalPosition({Vec2(rateX, rateY) * TARGET_RADIUS / Vec2(dot.LocalScale()), dot.LocalPosition().z});
  dot.GetComponent<Sprite>()->SetSpriteName(myTeam ? "PointDotMe" : "PointDotEnemy");
  dot.SetActive(true);
  m_shownDots.push_back(dot);
}

void UIObjectTargetRecordIndicator::UpdateData(int arrowsLeft, int totalCount, const RoundInfo* /*roundInfo*/,
                                               const std::shared_ptr<Player>& /*nextPlayer*/) {
  if (!labelCurrArrow) return;
  if (totalCount <= 0) return labelCurrArrow->SetText("");
  labelCurrArrow->SetText(Format("{0}/{1}", arrowsLeft, totalCount));
  // Three arrows or more count as plenty, two as few, and one or none as the last.
  labelCurrArrow->SetColor(arrowsLeft > 2 ? kPlenty : arrowsLeft == 2 ? kFew : kLast);
}

void UIObjectTargetRecordIndicator::SetUp() {
  if (!objHitRecord) return;
  for (int i = 0; i < kDotsInAdvance; ++i) CreateRecord();
}

void UIObjectTargetRecordIndicator::CreateRecord() {
  SceneObject& dot = objHitRecord->Instantiate(&Node());
  dot.SetActive(false);
  dot.SetLocalPosition(Vec3(0));
  dot.SetLocalRotation({});
  dot.SetLocalScale(Vec3(1));
  m_spareDots.push_back(dot);
}

SceneObject& UIObjectTargetRecordIndicator::GetNewRecord() {
  // The pool grows on demand: a fourth hit before a clear adds a dot.
  if (m_spareDots.empty()) CreateRecord();
  SceneObject& dot = *m_spareDots.front();
  m_spareDots.pop_front();
  return dot;
}
