#pragma once

#include <string>

#include "core/ComponentSingleton.h"

// Tells whether the device is where consent must be asked, and keeps the agreements that are stored on it.
class GDPRManager final : public ComponentSingleton<GDPRManager> {
 public:
  static std::string GetCountryCode();
  static std::string GetLanguageCode();
  static bool IsGDPRCountry();

  static bool Is16Under();
  static void SetIs16Under(bool value);
  static bool IsPrivacyPolicyAgree();
  static void SetIsPrivacyPolicyAgree(bool value);
  static bool IsPrivacyNoticeAgree();
  static void SetIsPrivacyNoticeAgree(bool value);
  static bool IsRequireTermsAgree() { return !IsPrivacyPolicyAgree() || !IsPrivacyNoticeAgree(); }

  // No country has texts of its own.
  static std::string GetPPHtml() { return {}; }
  static std::string GetTOSHtml() { return {}; }
  static std::string GetTargetADHtml() { return {}; }
  static std::string GetPNHtml() { return {}; }

  static void Clear() {}

  COMPONENT(GDPRManager, Component);
};
