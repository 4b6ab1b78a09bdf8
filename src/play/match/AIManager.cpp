/*
 * Decides by chance whether the computer opponent reacts to a situation, and with which emoticon.
 * OnAwake reads one rate per situation from the config tables; GetEmoticon then rolls against that
 * rate and draws from the situation's list. Until OnAwake has run there are no rates, and a
 * request gives kNoReaction.
 */
#include "play/match/AIManager.h"

#include <string_view>
#include <vector>

#include "base/Random.h"
#include "core/account/UserManager.h"
#include "core/tables/TableManager.h"

namespace {

using enum AIManager::AI_EMOTICON_TYPE;
using enum Enum_Emoticon;

struct Reaction {
  std::string_view rateKey;
  // Needs at least one entry, since GetEmoticon draws an index without testing for an empty list.
  std::vector<Enum_Emoticon> emoticons;
};

const std::map<AIManager::AI_EMOTICON_TYPE, Reaction> kReactions{
    {LOW_WIND_AI, {"LowWindAIRate", {Smile, Love, Fright, Praise}}},
    {LOW_WIND_PLAYER, {"LowWindPlayerRate", {Angry, Cry, Fright}}},
    {HIGH_WIND_AI, {"HighWindAIRate", {Smile, Love, Fright, Praise}}},
    {HIGH_WIND_PLAYER, {"HighWindPlayerRate", {Angry, Love, Cry, Fright}}},
    {SET_END_AI, {"SetEendAIRate", {Smile, Love, Fright, Praise}}},
    {SET_END_PLAYER, {"SetEndPlayerRate", {Angry, Cry, Fright}}},
    {SET_END_DRAW, {"SetEndDrawRate", {Smile, Angry, Love, Cry, Fright, Praise}}},
    {RETURN_EMOTICON, {"ReturnEmoticon", {Smile, Angry, Love, Cry, Fright, Praise}}},
    {RESULT_AI, {"ResultAI", {Smile, Angry, Fright, Praise}}},
    {RESULT_PLAYER, {"ResultPlayer", {Angry, Cry, Fright, Praise}}},
};

constexpr float kShortestDelay = 1;
constexpr float kLongestDelay = 3;

}  // namespace

void AIManager::OnAwake() {
  for (const auto& [type, reaction] : kReactions) m_rates[type] = TableManager::GetConfigValue<int>(reaction.rateKey);
}

int AIManager::GetEmoticon(AI_EMOTICON_TYPE type) const {
  if (!m_bEmoticon || UserManager::Instance().IsBlockedEmoticon) return kNoReaction;
  const auto rate = m_rates.find(type);
  // NONE has no entry in kReactions, so it has no rate and ends here. A rate that is found also
  // proves that kReactions.at below has the key.
  if (rate == m_rates.end() || Random::Range(0, 100) > rate->second) return kNoReaction;

  const std::vector<Enum_Emoticon>& choices = kReactions.at(type).emoticons;
  return static_cast<int>(choices[Random::Range(0, static_cast<int>(choices.size()))]);
}

float AIManager::GetDelayTime() const { return Random::Range(kShortestDelay, kLongestDelay); }
