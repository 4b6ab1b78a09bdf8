#pragma once

// The turn clock's warning and the privacy popup, which follow the session.
namespace CommonDefines {

// Seconds left on the turn clock
inline constexpr float TIMEOUT_WARNING_TIME = 5;
inline constexpr float TIMEOUT_WARNING_DEEP_RATE = 2;
inline constexpr float TIMEOUT_WARNING_RUSH_TIME = 10;
inline constexpr float TIMEOUT_WARNING_RSUH_DEEP_RATE = 5;
inline constexpr float TIMEOUT_WARNING_RUSH_END = 1;

// These follow the mode being played.
float GetTimeoutWarningTime();
float GetTimeoutWarningDeepRate();
// The version of the privacy popup for the player's country; 0 for none.
int ShowPolicy();

}  // namespace CommonDefines
