#pragma once

#include <string>

#include "base/DateTime.h"
#include "shell/startup/ComponentObject.h"
#include "shell/startup/WWWManager.h"

class Label;
class Picture;
class Sprite;
class Texture;

// A card of the group offer: one product of the group, with its price, countdown and the covers for sold out and
// expired.
class UIObjectMultiHotdealItem final : public ComponentObject {
 public:
  static constexpr float kCheckInterval = 0.1f;

  void SetData(int StoreTableID, const std::string& ImgID, int HotdealType, const std::string& strDayOfWeek);
  void UpdateBtnDisplay();
  // After a purchase: a product that is gone turns the card sold out.
  void CheckState();
  void Clear();

  int StoreTableID() const { return m_StoreTableID; }
  int PlayType() const { return m_playType; }
  bool IsBuyOK() const { return m_IsBuyOk; }

  Ref<SceneObject> btnBuy;

 private:
  void OnDestroy() override;
  Sequence IvkCheckTimeState();
  // False once the card can no longer be bought.
  bool CheckTimeState();
  void ShowCover(bool isSoldOut, std::string_view term);
  void OnWWWCallback(const WWWManager::WWWObject& request);

  Ref<Label> labelPackageName;
  Ref<Label> labelRemainingTime;
  Ref<Label> labelPrice;
  Ref<Sprite> sprMoneyType;
  Ref<Picture> texImage;
  Ref<SceneObject> goCoverPurchased;
  Ref<SceneObject> goCoverTimeout;

  int m_StoreTableID = 0;
  std::string m_DayOfWeek;
  std::string m_url;
  std::string m_productID;
  DateTime m_EndTime;
  bool m_hasEndTime = false;
  std::shared_ptr<Texture> m_defaultTex;
  int m_playType = 0;
  bool m_IsBuyOk = false;
  bool m_isChecking = false;

  COMPONENT(UIObjectMultiHotdealItem, ComponentObject, btnBuy, labelPackageName, labelRemainingTime, labelPrice,
            sprMoneyType, texImage, goCoverPurchased, goCoverTimeout);
};
