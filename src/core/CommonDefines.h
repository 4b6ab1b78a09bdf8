#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "core/AttachedSoundData.h"
#include "core/tables/TableEnums.h"

// The enumerations, constants and small rules that the whole game shares.
namespace CommonDefines {

// Where the player is
ENUM(Scenes, PreSplash, Splash, Main);
ENUM(Phase, None, MainMenu, StageSelect, PvPSelect, HuntingSelect, PvPMatcting, Play, Tutorial, Saga, BingoSelect,
     SingleSelect);
ENUM(GameMode, None, Stage, PvP_Match, PvP_Bingo, PvP_ShootingRace, Offline, Tutorial, Saga);
ENUM(PhasePlayEndType, None, RetryGame, NextStage, ToSelectModePhase, NextHunting, ToPvPMatchingPhase, ToPvPSelectPhase,
     Finish);
ENUM(TutorialType, None, Normal, MultiTouch, AimSensitivity);

// Matches
ENUM(PlayRules, None, MatchPoints = 99, Bingo = 999, Stage = 9999, Saga = 99999, ShootingRace, RandomMatch_Classic,
     RandomMatch_Rush, Single);
ENUM(ScoreGrade, None, Bronze, Silver, Gold);
ENUM(FireType, None, Normal, SetEnd, GameEnd, TimeOut);
ENUM(ScoreUpdateArgument, None, TimeOut, X10);
ENUM(ResultType, Win, Lose, Draw);
ENUM(MatchEndType, None, HasWinner, Draw, NoPlay);
ENUM(WindPower, None, Weak, Strong);
ENUM(TimeoutWarningLevel, None, Level1, Level2, Level3, Level4);
ENUM(EmoticonStateType, Normal, Limit, Blocked);
ENUM(RelayProtocol, None, OnFire, OnTimeOut, OnNextShot, OnChangeTeam, OnRoundEnd, OnRoundStart = 9, OnPull);
ENUM(TargetObjAniState, idle, reaction, hit, death);
ENUM(TargetAttribs, None, IsTrap, IsInactiveInDeath, IsPenetrative = 4, IsDeathRevival = 8);  // bits
ENUM(EnvMaterials, None, ground, rock, wood, Max);  // named as the colliders' tags

// Screens
ENUM(TopLayerDepth, Normal, OpponentResponseFloating, FloatingPopup, LoadProcessing = 5, TouchDefense = 10,
     NetError = 20);
ENUM(MessageType, OK, OKCANCEL);
ENUM(DefaultProfileType, Normal, Facebook_Man, Facebook_Woman);

// The account and the servers
ENUM(RewardType, LevelUp, Single, Cheat, Rank, Period, Roulette, FaceBook, Gift, PushGift, ComeBackDormancy,
     FirstPurchase, TapjoyOfferwall, ProgressiveVideoAD, Tool = 100, None);
ENUM(NotifyType, Stats, ItemUpdated, ItemAdded, HistoryClear);
ENUM(AccountLevel, User, Dev = 99);
ENUM(EPlayerStat, None, Chip, Cash, Stamina, Max);
ENUM(EUserConfigType, EnableNotifyMyOnlineState, EnableNotifySocialFriendOnlineState, Max);
ENUM(EFriendBattleStep, Waiting, AcceptByRequestedUser, FinalAcceptByRequester, Max);
ENUM(EChangeServerType, FriendBattle, GlobalMatching);
ENUM(ESocialType, Share = 1, InviteSocialFriend, GiftChip, GiftChipByRequest, RequestChip, RequestChipByFake, Max);
ENUM(ESocialPlatformType, None, FaceBook, Twitter);
ENUM(ESocialShareType, None, BuyEquipItem, WinClassicMatch, WinRushMatch, ClearChallenge, ClearTimeRace);
ENUM(ServerGroup, Orvane, Dev, QA, Brackwell, Review, Release);

using VoidDelegate = Delegate<void()>;
using Int1Delegate = Delegate<void(int)>;

// Seconds left on the turn clock
inline constexpr float TIMEOUT_WARNING_TIME = 5;
inline constexpr float TIMEOUT_WARNING_DEEP_RATE = 2;
inline constexpr float TIMEOUT_WARNING_RUSH_TIME = 10;
inline constexpr float TIMEOUT_WARNING_RSUH_DEEP_RATE = 5;
inline constexpr float TIMEOUT_WARNING_RUSH_END = 1;

// A shot without item effects
inline constexpr float CAM_IDLE_FOV = 50;
inline constexpr float CAM_ZOOM_FOV = 38;
inline constexpr float AIMING_SPEED = 1.2f;
inline constexpr float ARROW_SPEED = 72;
inline constexpr float DEFAULT_WIND_RATE = 1;
inline constexpr float WIND_CORRECTION = 0.055f;
inline constexpr float WIND_CENTER_POWER = 1.5f;

// How many values a match draws in advance
inline constexpr int MAX_RANDOM_RANGE_FACTOR = 5;
inline constexpr int MAX_RANDOM_RANGE_WIND = 50;
inline constexpr int MAX_RANDOM_RANGE_SHOOTPOS = 20;

inline constexpr int MAX_FRIEND_GIFT_COUNT = 50;
inline constexpr int MAX_EMOTICON_COUNT = 20;
inline constexpr float ITEM_GAUGE_MAX = 6;

inline constexpr char ATTACHED_VERSION_FILENAME[] = "attached";
inline constexpr char TARGET_COL_TAG[] = "target";
inline constexpr char NULL_DOC_STRING[] = "none";  // an empty table cell

inline constexpr char DEFAULT_BOW_ICON[] = "IconBowBig";
inline constexpr char DEFAULT_BOW_ICON_SMALL[] = "IconBow";
inline constexpr char DEFAULT_ARROW_ICON[] = "IconArrowBig";
inline constexpr char DEFAULT_ARROW_ICON_SMALL[] = "IconArrow";
inline constexpr char DEFAULT_SCOPE_ICON[] = "IconScopeBig";
inline constexpr char DEFAULT_SCOPE_ICON_SMALL[] = "IconScope";
inline constexpr char DEFAULT_ARM_ICON[] = "IconArmBig";
inline constexpr char DEFAULT_ARM_ICON_SMALL[] = "IconArm";
inline constexpr char DEFAULT_WIND_ICON[] = "IconWindBig";
inline constexpr char DEFAULT_WIND_ICON_SMALL[] = "IconWind";
inline constexpr char DEFAULT_TARGET_CLOSE_ICON[] = "IconZoomBig";
inline constexpr char DEFAULT_TARGET_CLOSE_ICON_SMALL[] = "IconZoom";
inline constexpr char DEFAULT_CHIP_ICON[] = "IconChipBig";
inline constexpr char DEFAULT_CHIP_ICON_SMALL[] = "IconChip";
inline constexpr char DEFAULT_CASH_ICON[] = "IconCashBig";
inline constexpr char DEFAULT_CASH_ICON_SMALL[] = "IconCash";
inline constexpr char DEFAULT_HEART_ICON[] = "IconHeartBig";
inline constexpr char DEFAULT_HEART_ICON_SMALL[] = "IconHeart";
inline constexpr char DEFAULT_TICKET_ICON[] = "IconTicketBig";
inline constexpr char DEFAULT_TICKET_ICON_SMALL[] = "IconTicket";
inline constexpr char DEFAULT_PACKAGE_SMALL_ICON[] = "PackageSmall";

// Bronze, silver, gold
inline constexpr std::array SOUND_GRADE_SE = {AttachedSoundData::SE_BRONZEMEDALCLEAR,
                                              AttachedSoundData::SE_SILVERMEDALCLEAR,
                                              AttachedSoundData::SE_GOLDMEDALCLEAR};
// The voice that calls a score, by score
inline constexpr std::array SOUND_SCORE_SE = {
    AttachedSoundData::None,  AttachedSoundData::VO_1,  AttachedSoundData::VO_2,  AttachedSoundData::VO_3,
    AttachedSoundData::VO_4,  AttachedSoundData::VO_5,  AttachedSoundData::VO_6,  AttachedSoundData::VO_7,
    AttachedSoundData::VO_8,  AttachedSoundData::VO_9,  AttachedSoundData::VO_10, AttachedSoundData::VO_11,
    AttachedSoundData::VO_12, AttachedSoundData::VO_13, AttachedSoundData::VO_14, AttachedSoundData::VO_15,
    AttachedSoundData::VO_16};
inline constexpr std::array SOUND_POINTSCORE_SE = {
    AttachedSoundData::None,       AttachedSoundData::VO_1POINT,  AttachedSoundData::VO_2POINT,
    AttachedSoundData::VO_3POINT,  AttachedSoundData::VO_4POINT,  AttachedSoundData::VO_5POINT,
    AttachedSoundData::VO_6POINT,  AttachedSoundData::VO_7POINT,  AttachedSoundData::VO_8POINT,
    AttachedSoundData::VO_9POINT,  AttachedSoundData::VO_10POINT, AttachedSoundData::VO_11POINT,
    AttachedSoundData::VO_12POINT, AttachedSoundData::VO_13POINT, AttachedSoundData::VO_14POINT,
    AttachedSoundData::VO_15POINT, AttachedSoundData::VO_16POINT};

inline constexpr std::array ServerGroupString = {"orvane", "dev", "qa", "brackwell", "review", "release"};

// The base addresses of the account and the analytics web APIs; empty when they are off.
std::string ServerURL();
std::string LogServerURL();

// True for "" and for "none".
bool IsEmptyString(std::string_view data);
// Reads "id,count,id,count". None for an empty text and for "0"; throws FormatError for what is no number.
std::optional<std::vector<std::pair<int, int>>> GetItemIDandCounts(std::string_view data);

// Sprite names; empty where there is no icon.
std::string GetDefaultItemIconName(Enum_ProductFamily type);
std::string GetDefaultItemIconName(Enum_ItemType type, Enum_EquipType equipType);
std::string GetDefaultItemIconName(Enum_EffectType effectType);
std::string GetDefaultItemSmallIconName(Enum_ProductFamily type);
std::string GetDefaultItemSmallIconName(Enum_ItemType type, Enum_EquipType equipType);
std::string GetDefaultItemSmallIconName(Enum_EffectType effectType);

// The EnvMaterials value of a collider's tag, or 0.
uint8_t GetMatIndex(std::string_view tag);
// Unpacks a shoot-off distance from the 16 bits in which it travels.
float GetShootoffDistance(uint16_t length);

// The "file://" address of the shipped packs, with its final separator.
std::string GetStreamingAssetResourceFolder();
std::string MarketType();
// Empty when the device has no id.
std::string DeviceID();
constexpr bool isAppleLogin() { return false; }
std::string GetVersionString();

// These follow the mode being played.
float GetTimeoutWarningTime();
float GetTimeoutWarningDeepRate();
// The version of the privacy popup for the player's country; 0 for none.
int ShowPolicy();

}  // namespace CommonDefines
