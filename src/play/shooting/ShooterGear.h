#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "engine/scene/SceneObject.h"

class AimController;
class Animation;
class ArrowObject;
class Player;

// What an archer holds: bow, scope, arm and the nocked arrow. The models arrive in any order and are fitted together
// as they come. Bow and arm always play the same clip.
class ShooterGear final : public Trackable {
 public:
  static constexpr std::array kKinds{Enum_EquipType::Bow, Enum_EquipType::Arrow, Enum_EquipType::Crosshair,
                                     Enum_EquipType::Arm};

  ShooterGear(SceneObject& bowRoot, AimController& aim);
  ~ShooterGear();

  // Two archers who share a target get arrows that can be told apart.
  static bool IsNeedAlternativeArrow(const std::shared_ptr<Player>& player,
                                     const RowPtr<TableHeader_ArrowResource>& row);

  void UpdateEquip(const std::shared_ptr<Player>& player, Enum_EquipType type);
  void ClearEquip(Enum_EquipType type);
  void Clear();

  // Clips
  void Play(std::string_view clip);
  // Runs "pull" on at its speed, which the caller has turned round, and then "idle".
  void LetDown();
  void SetClipSpeed(std::string_view clip, float speed);
  // Back to the first pose of "idle", with the arrow on the string.
  void Rest();
  float ClipLength(std::string_view clip) const;
  float DefaultPullSpeed() const { return m_fDefaultPullAniSpeed; }
  bool IsFullyDrawn() const;

  void Show();
  void HideArrow();
  // On the HUD, and only the local player's.
  void ShowScope(bool isShown) const;

  bool IsAnimated() const { return bool(m_animBow); }
  bool IsCrossHairEquiped() const { return bool(m_transCrosshairPos); }
  bool IsAlternativeApplied() const { return m_isAlternativeApplied; }
  Ref<SceneObject> Scope() const { return m_transScopePos; }
  Ref<SceneObject> ArrowNode() const { return m_transArrowPos; }
  Ref<ArrowObject> Arrow() const { return m_arrowOnBow; }

 private:
  struct Loaders;

  void LoadBow(int itemId);
  void LoadCrosshair(int itemId);
  void LoadArm(int itemId);
  void LoadArrow(const std::shared_ptr<Player>& player, int itemId);
  void OnResCallbackBow(RowPtr<TableHeader_BowResource> row, SceneObject* model);
  void OnResCallbackCrosshair(RowPtr<TableHeader_CrosshairResource> row, SceneObject* model);
  void OnResCallbackArm(RowPtr<TableHeader_ArmResource> row, SceneObject* model);
  void OnResCallbackArrow(ArrowObject& arrow);

  void Hold(SceneObject& model);
  void SeatArrow();
  void SeatCrosshair();
  void PlayIdle();
  std::vector<Animation*> Players() const;

  Ref<SceneObject> m_bowRoot;
  Ref<AimController> m_aim;
  std::unique_ptr<Loaders> m_loaders;
  bool m_isLocal = false;

  Ref<SceneObject> m_activatedBow;
  Ref<Animation> m_animBow;
  Ref<SceneObject> m_transCrosshairPos;
  Ref<SceneObject> m_transArrowPos;
  Ref<SceneObject> m_activatedCrosshair;
  Ref<SceneObject> m_transScopePos;
  Ref<SceneObject> m_activatedArm;
  Ref<Animation> m_aniArm;
  Ref<ArrowObject> m_arrowOnBow;
  bool m_isAlternativeApplied = false;
  float m_fDefaultPullAniSpeed = 1;
};

// The clips of every bow and arm.
namespace BOW_ANI {

inline constexpr std::string_view kIdle = "idle";
inline constexpr std::string_view kPull = "pull";
inline constexpr std::string_view kShoot = "shoot";

}  // namespace BOW_ANI
