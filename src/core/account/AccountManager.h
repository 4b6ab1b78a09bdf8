#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

// Who the player is to the account web API.
class AccountManager : public Singleton<AccountManager> {
 public:
  // Kept on the device; 0 before the first login.
  std::int64_t PID() const;
  void SetPID(std::int64_t pid);

  std::string LinkedDeviceID;  // empty while the account is bound to no device
  int CurrentTutorialStep = 0;
};
