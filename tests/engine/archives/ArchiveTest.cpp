/*
 * Covers how archives are read, fetched and cached, and how loaded resources are shared. Downloads
 * are polled to their end against a local server or a file, and the cache is then examined
 * directly to see what was kept, dropped or replaced.
 */
#include "engine/archives/Archive.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Zip.h"
#include "engine/archives/ArchiveDownload.h"
#include "engine/archives/DownloadCache.h"
#include "engine/archives/Resources.h"
#include "engine/archives/TextAsset.h"
#include "engine/scene/Template.h"
#include "support/base/LoopbackServer.h"
#include "support/engine/Driver.h"

namespace {

using ArchiveTest = Driver;
using From = ArchiveDownload::From;

// Blocks until the download has finished; the result is empty if it failed.
std::shared_ptr<Archive> Fetch(const std::string& location, From from) {
  ArchiveDownload download(location, 1, from);
  while (!download.Poll()) std::this_thread::yield();
  return download.archive;
}

TEST_F(ArchiveTest, AFaultNamesTheSourceFile) {
  // The .origins entry maps a packed name to its source path, which the error must cite instead of
  // the packed name.
  Archive archive(Zip::Pack({{".origins", "Oak.xml,data/models/Oak.xml\n"}, {"Oak.xml", "<Node>\n<Oops></Node>"}}));
  EXPECT_THAT([&] { archive.Load("Oak"); },
              testing::ThrowsMessage<DataError>(testing::StartsWith("data/models/Oak.xml:2")));
}

TEST_F(ArchiveTest, OnePathGivesOneObjectOfEachKindWhileItIsHeld) {
  Resources::Add("Probe/Twin.txt", "text");
  Resources::Add("Probe/Twin.xml", "<Node/>");
  const auto text = Resources::Load<TextAsset>("Probe/Twin");
  const std::weak_ptr<Template> tree = Resources::Load<Template>("Probe/Twin");
  EXPECT_EQ(tree.lock()->name, "Twin");

  // The text is still held and must survive, while the template has just a weak reference and must
  // go.
  Resources::UnloadUnused();
  EXPECT_TRUE(tree.expired());
  EXPECT_EQ(Resources::Load<TextAsset>("Probe/Twin"), text);
}

TEST_F(ArchiveTest, TheCacheDropsWhatWasUsedLongestAgo) {
  DownloadCache::SetLimit(10);
  DownloadCache::Store("a", 1, "1234");
  DownloadCache::Store("a", 2, "1234");
  // Three entries of 4 bytes exceed the limit of 10, so one must go. This touch makes version 1
  // more recent than version 2, although it was stored earlier.
  DownloadCache::MarkUsed("a", 1);
  DownloadCache::Store("b", 1, "1234");
  EXPECT_TRUE(DownloadCache::Has("a", 1));
  EXPECT_FALSE(DownloadCache::Has("a", 2));
  EXPECT_TRUE(DownloadCache::Has("b", 1));
}

TEST_F(ArchiveTest, ADamagedCachedCopyIsReplaced) {
  LoopbackServer server;
  const std::string zip = Zip::Pack({{"Note.txt", "hello"}});
  server.Answer("/notes.zip", zip);
  // A copy cut off after 30 bytes cannot be opened, so the fetch must go to the server and
  // overwrite it.
  DownloadCache::Store(server.Url("/notes.zip"), 1, zip.substr(0, 30));

  EXPECT_TRUE(Fetch(server.Url("/notes.zip"), From::Network));
  EXPECT_EQ(DownloadCache::Read(server.Url("/notes.zip"), 1), zip);
}

TEST_F(ArchiveTest, OnlyAShippedArchiveMayBeALocalFileAndItIsNotCopied) {
  // The space checks that a file location works without being escaped.
  const std::filesystem::path file = m_home.Path() / "my notes.zip";
  Files::Write(file, Zip::Pack({{"Note.txt", "hello"}}));
  EXPECT_FALSE(Fetch("file://" + file.string(), From::Network));
  EXPECT_TRUE(Fetch("file://" + file.string(), From::Shipped));
  EXPECT_FALSE(DownloadCache::Has("file://" + file.string(), 1));
}

}  // namespace
