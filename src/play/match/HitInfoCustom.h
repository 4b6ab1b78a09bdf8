#pragma once

#include "core/messages/HitInfo.h"

// The used mark of a shot result entry. The arrow skips used entries, and a score that has been booked marks its own.
namespace HitInfoCustom {

inline void ClearUsedData(HitInfo& info) { info.MarkSpent(); }
inline bool IsDataUsed(const HitInfo& info) { return info.IsSpent(); }

}  // namespace HitInfoCustom
