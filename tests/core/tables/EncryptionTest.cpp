/*
 * Checks table packs against the zip and openssl commands, in both directions, and then with
 * damaged or awkward input. A pack is a salt of 16 bytes, a vector of 16 bytes and an enciphered
 * zip archive whose entries become the tables. Packs are built with BuildPack or ProcessEncryption
 * and read back into memory or into files.
 */
#include "core/tables/pack/Encryption.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "support/base/TemporaryHome.h"

namespace {

using Encryption::Tables;

class EncryptionTest : public testing::Test {
 protected:
  // The first failing command ends the script, so a broken step shows as false and not as a wrong
  // result later on.
  bool Shell(const std::string& commands) {
    return std::system(Format("set -e; cd '{0}'; {1}", folder.string(), commands).c_str()) == 0;
  }

  // The arguments of "openssl enc" for this salt and vector.
  static std::string CipherArguments(std::string_view salt, std::string_view iv) {
    // The key is 16 bytes from PBKDF2 with SHA-1 and 1000 rounds. openssl prints it with colons
    // between the bytes, which tr removes because -K takes plain digits.
    return Format(
        "-aes-128-cbc -iv {1} -K $(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:secret -kdfopt hexsalt:{0} "
        "-kdfopt iter:1000 PBKDF2 | tr -d :)",
        Hex::Encode(salt), Hex::Encode(iv));
  }

  TemporaryHome home;
  const std::filesystem::path folder = home.Path();
};

TEST_F(EncryptionTest, ReadsAPackMadeByZipAndOpenssl) {
  const std::string salt = "sixteen of salt.", iv = "sixteen more too";
  Files::Write(folder / "Reward.bytes", "1;a;");
  // Both texts are exactly 16 characters long, as the layout demands, and the ciphertext is
  // appended behind them.
  Files::Write(folder / "made.res", salt + iv);
  ASSERT_TRUE(Shell("zip -q t.zip Reward.bytes; openssl enc -in t.zip " + CipherArguments(salt, iv) + " >> made.res"));

  EXPECT_EQ(Encryption::ProcessDecryptionOfFile(folder / "made.res", "secret"), (Tables{{"Reward", "1;a;"}}));
}

TEST_F(EncryptionTest, BuildsAPackThatOpensslAndUnzipRead) {
  Files::Write(folder / "in/Reward.bytes", "1;a;");
  Files::Write(folder / "in/notes.txt", "left out");
  // The extension given last replaces the one in the name, so "ours.old" becomes ours.res.
  ASSERT_TRUE(Encryption::ProcessEncryption(folder / "in", folder, "ours.old", "secret", ".res"));

  const std::string pack = Files::Read(folder / "ours.res");
  // tail counts from 1, so +33 skips the 32 bytes of salt and vector. unzip prints all entries
  // together, so notes.txt would show up in the result if it had been packed.
  ASSERT_TRUE(Shell("tail -c +33 ours.res | openssl enc -d -out t.zip " +
                    CipherArguments(pack.substr(0, 16), pack.substr(16, 16)) + "; unzip -p t.zip > all"));
  EXPECT_EQ(Files::Read(folder / "all"), "1;a;");
  EXPECT_FALSE(Encryption::ProcessEncryption(folder / "missing", "ours", "secret", ""));
}

TEST_F(EncryptionTest, DamageGivesNoTablesOrTheRightOnes) {
  const std::string pack = Encryption::BuildPack({{"Reward.bytes", "1;a;2;b;"}}, "secret");
  EXPECT_FALSE(Encryption::ProcessDecryption(pack, "wrong"));
  // Tries every seventh position, starting with an empty pack.
  for (size_t at = 0; at < pack.size(); at += 7) {
    EXPECT_FALSE(Encryption::ProcessDecryption(pack.substr(0, at), "secret")) << "cut at " << at;

    std::string damaged = pack;
    damaged[at] ^= 0x20;
    // A flipped bit may hit a part that does not affect the contents, such as the entry's name.
    // Tables may then come back, but their text must be intact.
    if (const auto tables = Encryption::ProcessDecryption(damaged, "secret")) {
      EXPECT_THAT(*tables, testing::Each(testing::Pair(testing::_, "1;a;2;b;"))) << "flipped at " << at;
    }
  }
}

// A table's name drops the folder and the extension, so both entries would become "ItemBase", and
// neither is preferred.
TEST_F(EncryptionTest, TwoEntriesOfOneNameSpoilThePack) {
  const std::string pack = Encryption::BuildPack({{"ItemBase.bytes", "a"}, {"old/ItemBase.txt", "b"}}, "secret");
  EXPECT_FALSE(Encryption::ProcessDecryption(pack, "secret"));
}

// First means first in the archive and not by name. Empty input gives no value, while text that is
// no archive throws.
TEST_F(EncryptionTest, UnzipsTheFirstEntryAlone) {
  EXPECT_EQ(Encryption::UnzipDataOneFile(Zip::Pack({{"b", "first"}, {"a", "second"}})), "first");
  EXPECT_FALSE(Encryption::UnzipDataOneFile(""));
  EXPECT_THROW(Encryption::UnzipDataOneFile("no archive"), ZipError);
}

TEST_F(EncryptionTest, WritesEntriesOnlyInsideThePacksFolder) {
  const auto unpack = [&](const std::string& name) {
    // A proper entry comes first, so the check below that it was not written shows that all names
    // are tested before any file is created.
    Files::Write(folder / "pack/p.res", Encryption::BuildPack({{"first", "1"}, {name, "2"}}, "secret"));
    Encryption::ProcessDecryptionToFile(folder / "pack/p.res", "secret");
  };
  // The three ways out of the folder: straight up, up after going down, and an absolute path.
  for (const std::string& name : {std::string("../x"), std::string("a/../../x"), (folder / "x").string()}) {
    EXPECT_THROW(unpack(name), ZipError) << name;
  }
  EXPECT_FALSE(exists(folder / "x"));
  EXPECT_FALSE(exists(folder / "pack/first"));

  unpack("inner/x");
  EXPECT_EQ(Files::Read(folder / "pack/inner/x"), "2");
}

}  // namespace
