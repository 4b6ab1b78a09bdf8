#include "online/session/PlayerKey.h"

#include "base/Base64.h"
#include "base/Cipher.h"
#include "core/DeviceCipher.h"
#include "core/LocalData.h"

namespace PlayerKey {
namespace {

constexpr size_t kIvSize = 8;  // stored in front of the ciphertext

}  // namespace

void Save(std::string_view key) {
  const std::string iv = Cipher::RandomBytes(kIvSize);
  if (const auto ciphertext = Utility::EncryptTextToMemory(key, iv)) {
    LocalData::SaveString(LocalData::DataType::PlayerKey, Base64::Encode(iv + *ciphertext));
  }
}

std::string Load() {
  try {
    const std::string stored = Base64::Decode(LocalData::LoadString(LocalData::DataType::PlayerKey));
    if (stored.size() <= kIvSize) return {};
    return Utility::DecryptTextFromMemory(stored.substr(kIvSize), stored.substr(0, kIvSize)).value_or("");
  } catch (const std::invalid_argument&) {
    return {};
  }
}

}  // namespace PlayerKey
