#pragma once

class InGameManager;

// What is noted about a match as it ends. Ask before it is cleared.
namespace PlayReport {

// The stage last lost and the number of plays, for each mode. Offers are chosen by them.
void SavePlayHistoryInLocal(const InGameManager& match);
void SendEndEventAnalytics(const InGameManager& match);

}  // namespace PlayReport
