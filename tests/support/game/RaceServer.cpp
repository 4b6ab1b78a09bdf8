/*
 * Answers the client's race and ranking requests from a small state of its own: season, medals,
 * and the start and end of one run. The constructor hooks the handlers into the peer and sends the
 * first history. A start opens the run, cleared stages add medals, and the last missing medal
 * closes it. The public fields steer the answers and are read at the time of each request, so a
 * test can change them between two messages.
 */
#include "support/game/RaceServer.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/Packable.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"

namespace {

namespace From = C2GSProtocol;
namespace To = GS2CProtocol;
// Times are in ticks of 100 nanoseconds, ten million to the second, so a minute is 600,000,000.
constexpr std::int64_t kWeek = 7LL * 24 * 3600 * 10'000'000;
constexpr std::int64_t kMinute = 60LL * 10'000'000;

std::int64_t ServerNow() { return GlobalData::Instance().GetServerTime().Ticks(); }

}  // namespace

RaceServer::RaceServer(ScriptedPeer& peer) : m_peer(peer) {
  m_history._type = static_cast<std::uint8_t>(Enum_SinglePlayType::Challenge);
  const auto preset = TableManager::GetData<TableHeader_ChallengePreset>(kPreset);
  // One empty medal for each challenge of the preset: the ids "4,5,6" give three zeros. Without
  // the preset row there are no slots, and no stage end can score.
  m_history.RewardEnumerable.assign(preset ? Text::Split(preset->ChallengeIds, ',').size() : 0, 0);
  // The handlers keep a pointer to this object, so it has to live as long as the peer may receive
  // messages.
  peer.On(From::RankProperties, [this](Message&) {
    m_peer.Send(To::RankPropertiesResult,
                Pack_RankProperty{.presetID = kPreset, .isAvailableInThisVersion = true, .nowProperty = Seasons()});
  });
  peer.On(From::PeriodRankInfos, [this](Message& body) {
    const auto asked = PacketConverter::ToPacket<Pack_RankInfo>(body);
    m_peer.Send(
        To::PeriodRankInfosResult,
        Pack_RankRecord{.rankType = asked.rankType, .periodNumber = asked.periodNumber, .list = Rows(asked.rankType)});
  });
  peer.On(From::SingleStart, [this](Message& body) { OnSingleStart(body); });
  peer.On(From::SingleEndResult, [this](Message& body) { OnSingleEnd(body); });
  SendHistory();
}

void RaceServer::NewSeason() {
  ++season;
  // Clears the medals but keeps their number, which stands for the number of stages.
  std::ranges::fill(m_history.RewardEnumerable, 0);
  // Zero means "no run yet" for the start and "not finished" for the end.
  m_runStart = m_runEnd = 0;
  SendHistory();
}

void RaceServer::SendHistory() { m_peer.SendBody(To::SingleHistoryData, Packable::GetMessage(m_history)); }

std::vector<RankProperty> RaceServer::Seasons() const {
  // Without a set end, each request gets one a week from the current server time, so the season
  // never runs out by itself.
  const std::int64_t end = seasonEnd != 0 ? seasonEnd : ServerNow() + kWeek;
  std::vector<RankProperty> seasons;
  for (const auto type : {Enum_RankingType::WinningChipsMyLeague, Enum_RankingType::WinningChipsFriend,
                          Enum_RankingType::WinningChipsNational, Enum_RankingType::WinningChipsGlobal}) {
    seasons.push_back({.rankType = type, .endDateTicks = end, .periodNumber = season, .detailIdList = {1, 2, 3}});
  }
  seasons.push_back(
      {.rankType = Enum_RankingType::Challenge, .endDateTicks = end, .periodNumber = season, .detailIdList = {11}});
  return seasons;
}

std::vector<RankUserItem> RaceServer::Rows(Enum_RankingType type) const {
  std::vector<RankUserItem> rows;
  for (int i = 0; i < rivals; ++i) {
    RankUserItem row;
    row.SessionID = 1000 + i;
    row.NickName = Format("Archer {0}", i + 1);
    row.Level = static_cast<std::int16_t>(10 + i % 40);
    row.Nation = i % 3 == 0 ? "kr" : i % 3 == 1 ? "fr" : "";
    row.PeriodKey = season;
    row.Chip = 100'000 - i * 50;
    // Rival i took 25 + i minutes: the first started 30 minutes ago and finished 5 minutes ago.
    // The rows are therefore in order by time as well as by chips.
    row.SetStartTimeTicks(ServerNow() - (i + 30) * kMinute);
    row.SetEndTimeTicks(ServerNow() - 5 * kMinute);
    rows.push_back(row);
  }
  RankUserItem mine;
  mine.SessionID = UserManager::LocalPlayer()->SessionID;
  mine.NickName = UserManager::LocalPlayer()->NickName();
  mine.PeriodKey = season;
  mine.SubLeagueID = 1;
  mine.Chip = 60'000;
  if (type == Enum_RankingType::Challenge) {
    // A player with neither a finished run nor a given best time has no place in this ranking, so
    // only the rivals are returned.
    if (m_runEnd == 0 && rankedTicks == 0) return rows;
    // A run finished in this test takes precedence over the given time, which is laid so that it
    // ends now.
    mine.SetStartTimeTicks(m_runEnd != 0 ? m_runStart : ServerNow() - rankedTicks);
    mine.SetEndTimeTicks(m_runEnd != 0 ? m_runEnd : ServerNow());
  }
  // The player's place is fixed in the middle and does not follow from the values: with 20 rivals
  // it is index 10, and with none it is the only row.
  rows.insert(rows.begin() + rows.size() / 2, mine);
  return rows;
}

void RaceServer::OnSingleStart(Message& body) {
  m_stage = PacketConverter::ToPacket<Pack_SingleStart>(body).id;
  // Reading the flag also clears it, so just one start is refused. The new history goes out before
  // the error, and the refused start opens no run.
  if (std::exchange(changesSeason, false)) {
    NewSeason();
    return m_peer.Send(To::SingleStartResult, Pack_ErrCode{ErrCode::RankProperty_period_Changed});
  }
  // Only the first start sets the clock; later stages and retries count towards the same run.
  if (m_runStart == 0) m_runStart = ServerNow();
  m_peer.Send(To::SingleStartResult, Pack_ErrCode{});
}

void RaceServer::OnSingleEnd(Message& body) {
  const bool isClear = PacketConverter::ToPacket<Pack_SingleEndResult>(body).flag;
  // The error is used up by this answer. It returns before the medal is noted, so the stage stays
  // as it was.
  if (const ErrCode error = std::exchange(endError, ErrCode::ErrorNone); error != ErrCode::ErrorNone) {
    return m_peer.Send(To::SingleEndResult, Pack_SingleResult{.errCode = error});
  }
  // Stages count from 1 and slots from 0; the check keeps a foreign stage number out of the array.
  if (isClear && m_stage >= 1 && m_stage <= m_history.GetTotalStage()) {
    m_history.RewardEnumerable[m_stage - 1] = static_cast<std::uint8_t>(Enum_SingleRewardType::Gold);
    SendHistory();
  }
  // The end is set once, so replaying a stage after the last medal does not lengthen the run.
  if (m_history.GetChallengeAllClear() && m_runEnd == 0) m_runEnd = ServerNow();
  m_peer.Send(To::SingleEndResult, Pack_SingleResult{.startTicks = m_runStart, .endTicks = m_runEnd});
}
