// The user's settings.ini, read over the shipped one as the game reads it, and the values that the ciphers take as
// their keys and vectors put to use.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "base/Cipher.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/PerRun.h"
#include "base/Settings.h"
#include "core/DeviceCipher.h"
#include "core/studio/StudioCiphers.h"

namespace {

// The settings that the code below the game reads as keys, vectors and passwords, and one that is not declared.
constexpr const char* kKeys[] = {"account_url",   "saga_record_iv",      "studio_scrambler_key", "studio_aes_key",
                                 "studio_aes_iv", "table_pack_password", "extra_ca_file",        "no_such_setting"};

constexpr char kOverride[] = "RAVELIN_STUDIO_AES_KEY";
constexpr char kOverrideValue[] = "0123456789abcdef";

// A value is one line, without white space around it.
void Check(const std::string& value) {
  if (value.find('\n') != std::string::npos) __builtin_trap();
  if (!value.empty() && (std::isspace(static_cast<unsigned char>(value.front())) ||
                         std::isspace(static_cast<unsigned char>(value.back()))))
    __builtin_trap();
}

void UseTheCiphers() {
  Utility::EncryptTextToMemory("a saga record", Settings::Get("saga_record_iv"));
  try {
    const std::string text = "{\"resultCode\":0}";
    if (ZelmoCommon::TS_APIEncryptor::Decrypt(ZelmoCommon::TS_APIEncryptor::Encrypt(text)) != text) __builtin_trap();
  } catch (const CipherError&) {  // an empty key
  }
  try {
    const std::string text = "push";
    if (ZelmoCommon::PushEncryptor::Decrypt(ZelmoCommon::PushEncryptor::Encrypt(text)) != text) __builtin_trap();
  } catch (const std::exception&) {  // a key or vector of the wrong size, or a vector that is no hex
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // ./check fuzz hands every target a home of its own; the saves are kept in memory.
  if (!std::getenv("XDG_CONFIG_HOME")) setenv("XDG_CONFIG_HOME", std::filesystem::temp_directory_path().c_str(), 1);
  setenv("XDG_DATA_HOME", "/dev/null/fuzz", 1);
  std::filesystem::create_directories(Paths::Config());
  Log::SetPrintLevel(Log::Level::Exception);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  // Sometimes the environment overrides one of them as well, and wins.
  const bool isOverridden = input.Pick(4) == 0;
  if (isOverridden) setenv(kOverride, kOverrideValue, 1);
  Files::Write(Paths::Config() / "settings.ini", input.Rest());
  RunState::Reset();

  for (const char* key : kKeys) Check(Settings::Get(key));
  if (!Settings::Get("no_such_setting").empty()) __builtin_trap();
  if (isOverridden && Settings::Get("studio_aes_key") != kOverrideValue) __builtin_trap();
  UseTheCiphers();
  unsetenv(kOverride);
  return 0;
}
