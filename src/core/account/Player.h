#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Checked.h"
#include "base/DateTime.h"
#include "base/Fields.h"
#include "core/CommonDefines.h"
#include "core/ObjType.h"
#include "core/account/GameItem.h"
#include "core/account/PlayerEffects.h"
#include "core/account/PlayerMatchState.h"

// One participant: profile, wallet and equipment. Its item effects and its match state are the two bases.
class Player : public PlayerEffects, public PlayerMatchState {
 public:
  // Profile
  std::int64_t SessionID = 0;  // the player's identity everywhere
  std::string Country;
  std::string FamilyName;
  std::string FBUserID;
  int Level = 0;
  int Exp = 0;
  int AILevel = 0;    // above 0 for a computer opponent
  int TeamIndex = 0;  // the lower one shoots first
  CommonDefines::AccountLevel AccountLevel() const { return static_cast<CommonDefines::AccountLevel>(m_accountLevel); }
  // The session id stands in for a missing name.
  std::string NickName() const;
  void SetNickName(std::string name) { m_nickName = std::move(name); }

  // Wallet. The setters refresh the open profile widgets.
  std::int64_t Chip() const { return m_chip; }
  void SetChip(std::int64_t chip);
  std::int64_t Cash() const { return m_cash; }
  void SetCash(std::int64_t cash);

  // What the screens show. A match withholds chips and arrows from it until it has animated them.
  void SetDisplayChip(int withheld) { m_withheldChips = withheld; }
  void ClearDisplayChip() { m_withheldChips = 0; }
  std::int64_t GetDisplayChipValue() const {
    return Checked::Subtract<std::int64_t>(m_chip, m_withheldChips, "the chips shown");
  }
  std::string GetDisplayChip() const;
  std::string GetDisplayCash() const;
  std::string GetDisplayStamina() const;
  void SetDisplayUIArrowCount(int withheld) { m_withheldArrows = withheld; }
  void ClearDisplayUIArrowCount() { m_withheldArrows = 0; }
  int GetDisplayUIArrowCount() const;

  // Tickets, the stamina of versus play
  int Stamina = 0;
  DateTime StaminaTime;  // the next ticket's cycle counts from here
  // True, once, when the server should be asked for a ticket that is due.
  bool NeedStaminaUpdate();

  // Hearts, the stamina of the saga. They live in the saga record.
  bool IsHeartMax() const;
  bool NeedHeartUpdate() const;
  // Adds the hearts that are due and uploads the record.
  void UpdateHeart();
  // Refills all hearts.
  void AddHeart();
  // The number of cleared saga stages.
  int GetStage() const;

  // Owned items: always the local user's, whichever player is asked.
  // Sets the amount; it does not add to it.
  void AddItem(int tableId, int amount);
  int GetCount(int tableId) const;
  // "id,amount,id,amount" of all owned equipment.
  std::string GetEquipmentItems() const;
  int GetConsumeItemDurablePoint(Enum_EffectType type) const;
  int SetConsumeItemDurablePoint(Enum_EffectType type, int count);

  // Equipment
  std::vector<int> EquipIdList;  // as the server knows it
  void MakeEquipNew(GameItemList items);
  // Equips the items that EquipIdList names; stops with an error line at the first that is not among `owned`.
  void MakeEquipGameList(const GameItemList& owned);
  void MakeEquipGameList(const std::vector<std::pair<int, std::shared_ptr<GameItem>>>& owned);
  void SetDefaultGameItem();
  // Fills empty slots from the owned items.
  void ValidateItems();
  void ChangeEquipItem(const TableHeader_ItemBase& row);
  bool IsChangeItem() const { return m_isItemChanged; }

  // For the local player the inventory entry, which carries the live amount. May be none.
  std::shared_ptr<GameItem> GetEquipGameItem(Enum_EquipType type) const;
  int GetEquipId(Enum_EquipType type) const;
  std::vector<int> GetEquipGameItemIds() const;
  const GameItemList& GetEquipGameItemEnumerable() const { return m_equipped; }
  // The models to load for this player.
  std::vector<std::pair<ObjType, std::string>> GetEquipResources() const;
  // Whether the equipped item of that kind is running out.
  bool GetDurableEquipItem(Enum_EquipType type) const;
  // The id of the first item of that kind on that shelf of the shop; 0 when there is none.
  int GetDefaultGameItem(Enum_EquipType type, Enum_EquipClass shelf) const;

  // Wears the equipment after a local shot.
  void ReduceDurability();
  // Applies the effects of the equipment anew.
  void CalcEquipGameItemEffects();
  // Wipes the match state and all item effects.
  void ClearPlayInfos();

 private:
  std::int8_t m_accountLevel = 0;
  std::string m_nickName;
  std::int64_t m_chip = 0;
  std::int64_t m_cash = 0;
  std::int64_t m_withheldChips = 0;
  int m_withheldArrows = 0;
  GameItemList m_equipped;
  bool m_isItemChanged = false;

  // Messages carry these three amounts in both widths; the game reads only the other one.
  int m_chip32 = 0;
  int m_cash32 = 0;
  std::int64_t m_exp64 = 0;

 public:
  // Only the profile travels, so a message that arrives mid-match leaves the match alone.
  FIELDS(SessionID, m_accountLevel, Country, m_nickName, Level, Exp, m_chip32, m_cash32, Stamina, StaminaTime,
         EquipIdList, AILevel, TeamIndex, FBUserID, m_exp64, m_chip, m_cash);
  static constexpr auto kLayers = [] {
    using enum ePackableLayer;
    return std::array{Default, Simple, Simple, Simple, Simple, Simple, Simple, Simple, Simple,
                      Simple,  Simple, Detail, Detail, Detail, Simple, Simple, Simple};
  }();
};
