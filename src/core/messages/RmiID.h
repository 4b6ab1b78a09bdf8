/*
 * Names the numbers that identify socket messages, in four namespaces, one for each direction
 * between the client and a kind of server. A number means nothing without its namespace: 1303 is a
 * ping on its way to the game server and the PvP history on its way back. The answer to a request
 * cannot be computed from its number, because some pairs share one and others are shifted by
 * varying amounts. Sender and receiver must agree on the values, so changing one breaks peers that
 * still use the old number.
 */
#pragma once

#include <array>
#include <cstdint>

// The number of a socket message. Numbers are unique within one direction only; a request and its answer often share
// one.
using RmiID = std::int32_t;

// Client to version server.
namespace C2VSProtocol {
// The version server's numbers pair up exactly with those of VS2CProtocol: 5000 for the version,
// 5001 for the login and 10000 for the end.
inline constexpr RmiID VersionRequest = 5000;
inline constexpr RmiID AuthRequest = 5001;
// C2GSProtocol also has an EndRequest of 10000, so this number does not tell which server a
// message is for.
inline constexpr RmiID EndRequest = 10000;

// The array type is deduced from the entries, here two of them. It holds the first and the last
// number, and AuthRequest is not in it.
inline constexpr std::array RmiIDList{VersionRequest, EndRequest};
}  // namespace C2VSProtocol

// Version server to client.
namespace VS2CProtocol {
inline constexpr RmiID VersionResult = 5000;
inline constexpr RmiID AuthResult = 5001;
inline constexpr RmiID EndResult = 10000;

inline constexpr std::array RmiIDList{VersionResult, EndResult};
}  // namespace VS2CProtocol

// Client to game server.
namespace C2GSProtocol {
// The 1300 block covers registration and the account. Only 1300 and 1301 have their counterpart
// under the same number in GS2CProtocol.
inline constexpr RmiID RegistRequest = 1300;
inline constexpr RmiID DataRequest = 1301;
// Its counterpart is PongRequest, 1309, which in this direction is the number of
// PrivacyPolicyUpdateRequest.
inline constexpr RmiID PingRequest = 1303;
// The result comes as 1305, since 1304 is GameItemData on the way back.
inline constexpr RmiID ChangeNickName = 1304;
// The counterpart is ResultStamina, 1308, two higher.
inline constexpr RmiID RequestStamina = 1306;
inline constexpr RmiID AccountAttachFaceBook = 1307;
inline constexpr RmiID AccountAttachFaceBookVer2 = 1308;
inline constexpr RmiID PrivacyPolicyUpdateRequest = 1309;

// From here to RestorePurchaseItem, 1407, requests and results share their numbers. From 1408 on
// they do not: on the way back 1408 is NotifyPurchaseInfo.
inline constexpr RmiID PurchaseItem = 1400;
inline constexpr RmiID UseItem = 1401;
inline constexpr RmiID RecoverItem = 1402;
inline constexpr RmiID EquipItem = 1403;
inline constexpr RmiID AutoRecoverUpdate = 1404;
inline constexpr RmiID UseItemCancel = 1405;
inline constexpr RmiID RequestRoulette = 1406;
inline constexpr RmiID RestorePurchaseItem = 1407;
inline constexpr RmiID RequestRouletteWithVideoAd = 1408;
inline constexpr RmiID RequestInitializeFreeRouletteVideoAd = 1409;
// ServerGroupResult is not in this block but among the video ad numbers, as 1704.
inline constexpr RmiID ServerGroupRequest = 1410;

// The results are shifted by different amounts: RecvGiftResult is 1502, PeriodRewardResult 1504
// and RecvFirstPurchaseRewardResult 1505.
inline constexpr RmiID RecvGift = 1500;
inline constexpr RmiID RecvPeriodReward = 1501;
inline constexpr RmiID RecvFirstPurchaseReward = 1502;

// Its result is 1601, because 1600 on the way back is the notice that lists the conditions.
inline constexpr RmiID RequestHotdealConditionUpdate = 1600;

inline constexpr RmiID SingleStart = 1900;
// Has the same name and number in both directions, so the namespace must be written out where both
// are in reach.
inline constexpr RmiID SingleEndResult = 1902;
inline constexpr RmiID SAGAStart = 1903;
inline constexpr RmiID SAGAEnd = 1904;
// The Ver2 numbers stand beside SAGAStart and SAGAEnd instead of replacing them, so all four stay
// taken in this direction.
inline constexpr RmiID SAGAStartVer2 = 1905;
inline constexpr RmiID SAGAEndVer2 = 1906;
inline constexpr RmiID SingleStartWithVideoAd = 1907;
// Pairs by name with SAGAStartResultWithVideoAd, which is 1703 and not in the 1900 block.
inline constexpr RmiID SAGAStartWithVideoAd = 1908;

// Entering and cancelling, 2000 and 2001, have the same numbers in both directions. From 2002 on
// the numbers drift apart.
inline constexpr RmiID MatchEnterRequest = 2000;
inline constexpr RmiID MatchEnterCancel = 2001;
inline constexpr RmiID ReadyToMatch = 2002;
inline constexpr RmiID MatchLeave = 2003;
// On the way back 2004 is MatchStart; the shot comes to the players as HitAndTurnSync, 2006.
inline constexpr RmiID HitRequest = 2004;
inline constexpr RmiID ReMatchRequest = 2005;
inline constexpr RmiID StartCheckTimeOut = 2006;
// This confirms MatchVerifyConnection, which the server sends as 2009, while 2007 from the server
// is MatchEnd.
inline constexpr RmiID MatchVerifyConnectionOK = 2007;
inline constexpr RmiID RoundSync = 2008;
inline constexpr RmiID HitSingleRequest = 2009;
inline constexpr RmiID PvPStageUserCountRequest = 2010;
inline constexpr RmiID SelectBingoBlockRequest = 2020;
// The relay keeps 2099 in both directions.
inline constexpr RmiID RelayRequest = 2099;
inline constexpr RmiID MatchEnterRequestWithVideoAd = 2100;

// The three ranking requests share 2500 to 2502 with their results; the numbers from 2503 up exist
// only from the server.
inline constexpr RmiID RankProperties = 2500;
inline constexpr RmiID PeriodRankInfos = 2501;
inline constexpr RmiID MyRankItem = 2502;

inline constexpr RmiID NotifyExtendCheckPingTime = 3000;

inline constexpr RmiID NotifySocialFriendFBIDs = 3500;
inline constexpr RmiID SocialFriendInfoInPageReq = 3501;
inline constexpr RmiID NotifyRequestFriendBattle = 3502;
// Accepting and refusing are numbered differently on the way back: 3503 and 3504 correspond to
// 3506 and 3507, but the refusals 3505 and 3506 to 3504 and 3505.
inline constexpr RmiID NotifyAcceptFriendBattleByRequestedUser = 3503;
inline constexpr RmiID NotifyFinalAcceptFriendBattleByRequester = 3504;
inline constexpr RmiID NotifyRefuseFriendBattleByRequestedUser = 3505;
inline constexpr RmiID NotifyRefuseFriendBattleByRequester = 3506;
inline constexpr RmiID NotifyStartFriendBattle = 3507;
inline constexpr RmiID NotifyCompleteChangeFrontServer = 3508;
inline constexpr RmiID NotifyUpdateUserConfig = 3509;
// For this request and the next four the answer is 5 higher, so 3510 is answered by 3515 and 3514
// by 3519.
inline constexpr RmiID ShareFaceBookReq = 3510;
inline constexpr RmiID InviteSocialFriendReq = 3511;
inline constexpr RmiID GiftChipToSocialFriendReq = 3512;
inline constexpr RmiID RequestChipToSocialFriendReq = 3513;
inline constexpr RmiID RecvSocialGiftReq = 3514;
inline constexpr RmiID NotifyABTestGroupInfo = 3515;
inline constexpr RmiID NotifyClickOfferwall = 3516;
// The answer is RewardProgressiveVideoADAck, 2024, which lies in the match block.
inline constexpr RmiID RewardProgressiveVideoADReq = 3517;
inline constexpr RmiID NotifyRefreshProgressiveVideoADInfo = 3518;
// The three account requests that start here have answers 1 higher, 3520 to 3522.
inline constexpr RmiID CheckAttachedFacebookAccountReq = 3519;
inline constexpr RmiID CheckAttachedAppleAccountReq = 3520;
inline constexpr RmiID AttachAppleAccountReq = 3521;

inline constexpr RmiID Test = 9998;
inline constexpr RmiID Cheat = 9999;
inline constexpr RmiID EndRequest = 10000;

// Holds only 1300 and 10000, the lowest and highest numbers of this direction, so looking up
// another message such as HitRequest in it finds nothing.
inline constexpr std::array RmiIDList{RegistRequest, EndRequest};
}  // namespace C2GSProtocol

// Game server to client.
namespace GS2CProtocol {
inline constexpr RmiID RegistResult = 1300;
inline constexpr RmiID PlayerData = 1301;
inline constexpr RmiID PvPHistoryData = 1303;
inline constexpr RmiID GameItemData = 1304;
inline constexpr RmiID ChangeNickNameResult = 1305;
inline constexpr RmiID SingleHistoryData = 1306;
inline constexpr RmiID ResultStamina = 1308;
inline constexpr RmiID PongRequest = 1309;
inline constexpr RmiID AccountAttachResult = 1310;
inline constexpr RmiID DisconnectedNotify = 1311;
inline constexpr RmiID PrivacyPolicyNotify = 1312;
inline constexpr RmiID PrivacyPolicyUpdateResult = 1313;

inline constexpr RmiID PurchaseItemResult = 1400;
inline constexpr RmiID UseItemResult = 1401;
inline constexpr RmiID RecoverItemResult = 1402;
inline constexpr RmiID EquipItemResult = 1403;
inline constexpr RmiID AutoRecoverResult = 1404;
inline constexpr RmiID UseItemCancelResult = 1405;
inline constexpr RmiID ResultRoulette = 1406;
inline constexpr RmiID RestorePurchaseItemResult = 1407;
// First number of this block that is a notice and not the result of an item request.
inline constexpr RmiID NotifyPurchaseInfo = 1408;

inline constexpr RmiID RewardEventList = 1500;
inline constexpr RmiID GiftInfos = 1501;
inline constexpr RmiID RecvGiftResult = 1502;
inline constexpr RmiID PeriodRewardItemList = 1503;
inline constexpr RmiID PeriodRewardResult = 1504;
inline constexpr RmiID RecvFirstPurchaseRewardResult = 1505;
inline constexpr RmiID NotifyFirstPurchaseReward = 1506;

inline constexpr RmiID NotifyHotdealConditions = 1600;
inline constexpr RmiID ResultHotdealConditionUpdate = 1601;

inline constexpr RmiID NotifyVideoAdInfo = 1701;
inline constexpr RmiID VideoAdUpdateResult = 1702;
inline constexpr RmiID SAGAStartResultWithVideoAd = 1703;
inline constexpr RmiID ServerGroupResult = 1704;

inline constexpr RmiID SingleStartResult = 1900;
inline constexpr RmiID SingleTimerStartResult = 1901;
inline constexpr RmiID SingleEndResult = 1902;
inline constexpr RmiID SAGAStartResult = 1903;
inline constexpr RmiID SAGAEndResult = 1904;

inline constexpr RmiID MatchEnterResult = 2000;
inline constexpr RmiID MatchEnterCancel = 2001;
inline constexpr RmiID MatchCompetitorInfo = 2002;
inline constexpr RmiID MatchInfo = 2003;
inline constexpr RmiID MatchStart = 2004;
inline constexpr RmiID MatchPlayerLeave = 2005;
inline constexpr RmiID HitAndTurnSync = 2006;
inline constexpr RmiID MatchEnd = 2007;
inline constexpr RmiID ReMatchResult = 2008;
inline constexpr RmiID MatchVerifyConnection = 2009;
inline constexpr RmiID TimeOutPenalty = 2010;
inline constexpr RmiID MatchCompetitorHistory = 2011;
inline constexpr RmiID CompetitorReMatchrequested = 2012;
inline constexpr RmiID CompetitorEquipChanged = 2013;
inline constexpr RmiID RoundStart = 2014;
inline constexpr RmiID PvPStageUserCountResult = 2015;
inline constexpr RmiID NotifyRandomStageField = 2016;
inline constexpr RmiID NotifyBingoStageField = 2020;
inline constexpr RmiID NotifyBingoBlockInfo = 2021;
inline constexpr RmiID NotifyOpponentBingoBlockInfo = 2022;
// Though numbered after the bingo notices, this and the next one belong to the progressive video
// ads.
inline constexpr RmiID NotifyProgressiveVideoADInfo = 2023;
inline constexpr RmiID RewardProgressiveVideoADAck = 2024;
inline constexpr RmiID RelayResult = 2099;

inline constexpr RmiID RankPropertiesResult = 2500;
inline constexpr RmiID PeriodRankInfosResult = 2501;
inline constexpr RmiID MyRankItemResult = 2502;
inline constexpr RmiID PropertyUpdateAvailableInfo = 2503;
inline constexpr RmiID NotifyTopRankRecord = 2504;
inline constexpr RmiID NotifyMyRankRecord = 2505;
inline constexpr RmiID NotifyRankingPropertyGroup = 2506;

// The only Ack here with a number below that of its request, which is 3501.
inline constexpr RmiID SocialFriendInfoInPageAck = 3500;
inline constexpr RmiID NotifyErrorFriendBattle = 3501;
inline constexpr RmiID NotifyRequestedFriendBattleInfo = 3502;
inline constexpr RmiID NotifyRegistedFriendBattleInfo = 3503;
inline constexpr RmiID NotifyRefusedFriendBattleByRequestedUser = 3504;
inline constexpr RmiID NotifyRefusedFriendBattleByRequester = 3505;
inline constexpr RmiID NotifyAcceptedFriendBattleByRequestedUser = 3506;
inline constexpr RmiID NotifyFinalAcceptedFriendBattleByRequester = 3507;
inline constexpr RmiID NotifySocialFriendInfo = 3508;
inline constexpr RmiID NotifyRequestChangeFrontServer = 3509;
inline constexpr RmiID NotifyUserConfigInfo = 3510;
inline constexpr RmiID NotifyFriendBattleHistory = 3511;
inline constexpr RmiID NotifyUserSocialHistoryInfo = 3512;
inline constexpr RmiID NotifyUserPeriodicSocialCountInfo = 3513;
inline constexpr RmiID NotifyUserSocialGiftInfo = 3514;
inline constexpr RmiID ShareFaceBookAck = 3515;
inline constexpr RmiID InviteSocialFriendAck = 3516;
inline constexpr RmiID GiftChipToSocialFriendAck = 3517;
inline constexpr RmiID RequestChipToSocialFriendAck = 3518;
inline constexpr RmiID RecvSocialGiftAck = 3519;
inline constexpr RmiID CheckAttachedFacebookAccountAck = 3520;
inline constexpr RmiID CheckAttachedAppleAccountAck = 3521;
inline constexpr RmiID AttachAppleAccountAck = 3522;
inline constexpr RmiID EndResult = 10000;

// As in the other direction, the array holds just the two outer numbers, 1300 and 10000.
inline constexpr std::array RmiIDList{RegistResult, EndResult};
}  // namespace GS2CProtocol
