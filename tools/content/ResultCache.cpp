/*
 * Finds a result by the SHA-256 of its inputs, or makes and stores it.
 */
#include "content/ResultCache.h"

#include <system_error>

#include "base/Cipher.h"
#include "base/Files.h"
#include "base/Hex.h"

std::string ResultCache::Get(std::string_view inputs, const std::function<std::string()>& make) const {
  const std::filesystem::path file = m_folder / Hex::Encode(Cipher::Sha256(inputs));
  if (std::optional<std::string> cached = Files::TryRead(file)) return std::move(*cached);

  // When this throws, nothing is stored, so the next build tries again.
  std::string result = make();
  try {
    Files::Write(file, result);
  } catch (const std::system_error&) {
    // A cache that cannot be written only costs time.
  }
  return result;
}
