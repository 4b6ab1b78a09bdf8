// The table pack as the version server sends it. The fuzzer writes the archive inside, and the target seals it as the
// content build does, so that what it tries reaches the tables instead of stopping at the cipher.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "base/Cipher.h"
#include "base/Settings.h"
#include "core/tables/TableManager.h"
#include "core/tables/pack/Encryption.h"

namespace {

// As the pack's header describes them.
constexpr int kKeyIterations = 1000;
constexpr size_t kKeySize = 16;
const std::string kSalt(16, 's');
const std::string kIv(16, 'v');

std::string& Key() {
  static std::string key;
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Key() = Cipher::DeriveKey(Settings::Get("table_pack_password"), kSalt, kKeyIterations, kKeySize);
  // A pack of no tables must open, or every input would stop at the cipher.
  if (!Encryption::ProcessDecryption(kSalt + kIv + Cipher::EncryptAes(Zip::Pack({}), Key(), kIv),
                                     Settings::Get("table_pack_password"))) {
    __builtin_trap();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  // Now and then the pack itself, as it may come cut short or damaged.
  const bool isSealed = input.Pick(16) != 0;
  const std::string pack =
      isSealed ? kSalt + kIv + Cipher::EncryptAes(input.Rest(), Key(), kIv) : std::string(input.Rest());
  TableManager::Clear();
  try {
    TableManager::LoadTables(pack);
  } catch (const TableError&) {
  }
  return 0;
}
