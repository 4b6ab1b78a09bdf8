/*
 * Checks whole-file reads, writes and appends on a real disk, and that a failed or refused write
 * leaves no stray file beside its target.
 */
#include "base/Files.h"

#include <gtest/gtest.h>

#include "support/base/TemporaryHome.h"

TEST(Files, WritesReplacesAndAppends) {
  const TemporaryHome home;
  const std::filesystem::path file = home.Path() / "new/folder/file";
  Files::Write(file, "a longer text");
  // Three zero bytes over a longer text show that no tail of the old content stays and that zeros
  // do not end the text.
  Files::Write(file, std::string(3, '\0'));
  Files::Append(file, "end");
  EXPECT_EQ(Files::Read(file), std::string(3, '\0') + "end");
}

TEST(Files, AFailureIsReportedAndLeavesNothingBehind) {
  const TemporaryHome home;
  const std::filesystem::path folder = home.Path() / "folder";
  std::filesystem::create_directory(folder);
  EXPECT_THROW(Files::Write(folder, "text"), std::system_error);
  EXPECT_THROW(Files::Read(folder), std::system_error);
  EXPECT_FALSE(Files::TryRead(folder / "missing"));
  // The one entry is the folder itself, so the failed write left no draft next to it.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(home.Path())), 1);
}

// Two copies of the game that make the same file at once: the second finds the first's and keeps its hands off.
TEST(Files, CreateNeverReplacesAFileThatIsThere) {
  const TemporaryHome home;
  const std::filesystem::path file = home.Path() / "new/id";
  EXPECT_TRUE(Files::Create(file, "first"));
  EXPECT_FALSE(Files::Create(file, "second"));
  EXPECT_EQ(Files::Read(file), "first");
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1) << "no draft is left";
}
