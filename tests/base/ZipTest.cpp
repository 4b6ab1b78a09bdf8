/*
 * Packs entries into a Zip archive and unpacks them, to check that they come back unchanged and
 * that damaged, empty or oversized input raises ZipError.
 */
#include "base/Zip.h"

#include <gtest/gtest.h>

TEST(Zip, KeepsOrderAndBytes) {
  const std::vector<Zip::Entry> entries = {{"z.bytes", std::string(200'000, '\0')}, {"empty", ""}, {"in/é.txt", "a"}};
  const std::string archive = Zip::Pack(entries);
  EXPECT_LT(archive.size(), 1000u);
  EXPECT_TRUE(Zip::Unpack(archive) == entries);
  EXPECT_TRUE(Zip::Unpack(Zip::Pack({})).empty());
}

TEST(Zip, RefusesDamageAndBombs) {
  const std::string archive = Zip::Pack({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
  // The second argument caps the unpacked total: 600 + 600 bytes fit in 1200 but not in 1199.
  EXPECT_NO_THROW(Zip::Unpack(archive, 1200));
  EXPECT_THROW(Zip::Unpack(archive, 1199), ZipError);
  EXPECT_THROW(Zip::Unpack(archive.substr(0, archive.size() / 2)), ZipError);
  EXPECT_THROW(Zip::Unpack(""), ZipError);

  constexpr size_t kInsideFirstFile = 33;
  std::string flipped = archive;
  flipped[kInsideFirstFile] ^= 1;
  EXPECT_THROW(Zip::Unpack(flipped), ZipError);
}
