/*
 * Fixes the names and numbers that the game's parts agree on, as enumerations first and tuning
 * constants after them. A name without a number of its own takes the previous one plus one, so a
 * name inserted in the middle renumbers those behind it up to the next explicit number. Code that
 * stores or sends such a number depends on that order.
 */
#pragma once

#include "base/Delegate.h"
#include "base/Enum.h"

// The enumerations and constants that the whole game shares. Beside them, in the same namespace: core/AppInfo.h,
// core/ServerAddresses.h, core/ItemIcons.h, core/ScoreSounds.h, core/ColliderTags.h, core/ShootoffDistance.h,
// core/tables/CellText.h and the session's rules in core/session/CommonRules.h.
namespace CommonDefines {

// Where the player is
ENUM(Scenes, PreSplash, Splash, Main);
ENUM(Phase, None, MainMenu, StageSelect, PvPSelect, HuntingSelect, PvPMatcting, Play, Tutorial, Saga, BingoSelect,
     SingleSelect);
// GlobalData::IsNetPlay counts Offline and Tutorial as play without the net and every other value
// as net play, None included, so a new offline mode must be added there too.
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
// Has no None: a value-initialised ResultType reads as Win, so set it before it is used.
ENUM(ResultType, Win, Lose, Draw);
ENUM(MatchEndType, None, HasWinner, Draw, NoPlay);
ENUM(WindPower, None, Weak, Strong);
ENUM(TimeoutWarningLevel, None, Level1, Level2, Level3, Level4);
ENUM(EmoticonStateType, Normal, Limit, Blocked);
// The count jumps from OnRoundEnd, which is 5, to OnRoundStart at 9, and OnPull follows as 10.
ENUM(RelayProtocol, None, OnFire, OnTimeOut, OnNextShot, OnChangeTeam, OnRoundEnd, OnRoundStart = 9, OnPull);
ENUM(TargetObjAniState, idle, reaction, hit, death);
// Flags combine by OR: a trap that revives is 1 | 8 = 9. A new flag needs an explicit 16, because
// left to count on it would become 9 and overlap two others.
ENUM(TargetAttribs, None, IsTrap, IsInactiveInDeath, IsPenetrative = 4, IsDeathRevival = 8);  // bits
// GetMatIndex compares these names with the tags letter by letter, so renaming one here breaks the
// match. None, being 0, is also its answer for an unknown tag.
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
// Starts at 1, which leaves 0 free of any meaning. Max is 7, one past the last real type.
ENUM(ESocialType, Share = 1, InviteSocialFriend, GiftChip, GiftChipByRequest, RequestChip, RequestChipByFake, Max);
ENUM(ESocialPlatformType, None, FaceBook, Twitter);
ENUM(ESocialShareType, None, BuyEquipItem, WinClassicMatch, WinRushMatch, ClearChallenge, ClearTimeRace);
ENUM(ServerGroup, Orvane, Dev, QA, Brackwell, Review, Release);

using VoidDelegate = Delegate<void()>;
using Int1Delegate = Delegate<void(int)>;

// A shot without item effects
inline constexpr float CAM_IDLE_FOV = 50;
// A smaller field of view than the idle one magnifies the scene.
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

}  // namespace CommonDefines
