/*
 * Fixed tables that turn a medal or a score into the sound to play. The medal table starts at
 * bronze with index 0, while the two score tables are indexed by the score itself, from 0 to 16.
 * Score 0 holds None in both, which keeps every other entry at its own number. Plain indexing
 * checks no bounds, so a caller must keep within them.
 */
#pragma once

#include <array>

#include "core/AttachedSoundData.h"

// The sounds that call a medal and a score.
namespace CommonDefines {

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
// Runs parallel to SOUND_SCORE_SE, so score 7 finds VO_7POINT here and VO_7 there.
inline constexpr std::array SOUND_POINTSCORE_SE = {
    AttachedSoundData::None,       AttachedSoundData::VO_1POINT,  AttachedSoundData::VO_2POINT,
    AttachedSoundData::VO_3POINT,  AttachedSoundData::VO_4POINT,  AttachedSoundData::VO_5POINT,
    AttachedSoundData::VO_6POINT,  AttachedSoundData::VO_7POINT,  AttachedSoundData::VO_8POINT,
    AttachedSoundData::VO_9POINT,  AttachedSoundData::VO_10POINT, AttachedSoundData::VO_11POINT,
    AttachedSoundData::VO_12POINT, AttachedSoundData::VO_13POINT, AttachedSoundData::VO_14POINT,
    AttachedSoundData::VO_15POINT, AttachedSoundData::VO_16POINT};

}  // namespace CommonDefines
