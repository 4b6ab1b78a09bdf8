/*
 * Tests the Subversion helper with the real svn tools on a small repository created for each test.
 * SetUp builds two revisions of one file and moves the process into the working copy, so the tests
 * can use relative names.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Paths.h"
#include "services/versioncontrol/SystemCommand.h"
#include "support/engine/Driver.h"

namespace {

namespace fs = std::filesystem;

// Runs inside a working copy of two revisions, whose one file looks like an option.
class SystemCommandTest : public Driver {
 protected:
  // Spaces and quotes would break a carelessly built shell command. The same name is written out
  // again in the script below, and both must match.
  static constexpr char kFile[] = "-r 'odd' name.txt";

  void SetUp() override {
    fs::create_directories(Paths::Data());
    fs::current_path(Paths::Data());
    ASSERT_EQ(std::system(R"(svnadmin create repo && svn checkout -q "file://$PWD/repo" copy && cd copy &&
                             echo 1 > "-r 'odd' name.txt" && svn add -q -- * && svn commit -qm one &&
                             echo 2 > "-r 'odd' name.txt" && svn commit -qm two)"),
              0);
    fs::current_path("copy");
  }

  void TearDown() override { fs::current_path(m_before); }

  // Taken at construction, before SetUp changes the directory, so TearDown can return there.
  const fs::path m_before = fs::current_path();
};

TEST_F(SystemCommandTest, MovesAFileBetweenRevisions) {
  EXPECT_TRUE(SystemCommand::UpdateSvnRevision(kFile, 1));
  EXPECT_EQ(SystemCommand::GetSvnRevision(kFile), 1);
  // 0 asks for the newest revision, which is 2 here.
  EXPECT_TRUE(SystemCommand::UpdateSvnRevision(kFile, 0));
  EXPECT_EQ(SystemCommand::GetSvnRevision(kFile), 2);

  ExpectError("E160006");
  // Revision 57 does not exist, so svn's own error is logged and the call fails. A file svn does
  // not know gives -1.
  EXPECT_FALSE(SystemCommand::UpdateSvnRevision(kFile, 57));
  EXPECT_EQ(SystemCommand::GetSvnRevision("missing"), -1);
}

TEST_F(SystemCommandTest, ReadsMoreThanAPipeHolds) {
  // 500 new names of over 200 characters give more than 100,000 bytes of status. A pipe commonly
  // holds 64 KiB, so output must be read while svn is still writing, or both sides would wait
  // forever.
  for (int i = 0; i < 500; ++i) std::ofstream(std::string(200, 'x') + std::to_string(i));
  EXPECT_GT(SystemCommand::CheckSvnStatusNormal(".").size(), 100'000u);
}

}  // namespace
