/*
 * Runs ContentBuild on a small tree of sources in a temporary home and reads back what lands in
 * the output folder. Put writes a source, Build converts the tree and returns its faults, so an
 * empty list means success, and Built reads one result. Some tests build again in the same
 * folders, to see that a later run follows what was changed or removed.
 */
#include "content/ContentBuild.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Text.h"
#include "base/Zip.h"
#include "content/pictures/Bitmap.h"
#include "support/base/TemporaryHome.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Every drawing measures 8 by 4 units, from which the atlas test's sizes follow.
std::string Svg(const std::string& attributes, const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" )" + attributes + ">" + body + "</svg>";
}

class ContentBuildTest : public testing::Test {
 protected:
  ContentBuildTest() { Put("attached.txt", "17,12\n"); }

  void Put(const std::string& file, const std::string& text) { Files::Write(folders.data / file, text); }
  std::string Built(const std::string& file) const { return Files::Read(folders.out / file); }
  std::vector<std::string> Build() const { return ContentBuild::Run(folders); }

  TemporaryHome home;
  ContentBuild::Folders folders{home.Path() / "data", home.Path() / "out", home.Path() / "results"};
};

TEST_F(ContentBuildTest, FilesGoWhereTheNearestPlaceSays) {
  Put("ui/place.ini", "resources = UI/");
  // The folders below a place.ini do not show in the result: lobby/Menu.xml becomes UI/Menu.xml.
  Put("ui/lobby/Menu.xml", "<Node/>");
  Put("ui/lobby/_notes.txt", "not shipped");
  // The nearer place.ini wins over the one in ui, so Star.txt goes to an archive and not to
  // resources.
  Put("ui/icons/place.ini", "archive = Icons");
  Put("ui/icons/Star.txt", "*");
  Put("trees/place.ini", "archive = Wood@*");
  Put("trees/Oak.xml", "<Node/>");
  ASSERT_THAT(Build(), IsEmpty());

  EXPECT_EQ(Built("resources/UI/Menu.xml"), "<Node/>");
  EXPECT_FALSE(fs::exists(folders.out / "resources/UI/_notes.txt"));
  EXPECT_EQ(Zip::Unpack(Built("streaming/aos/icons.zip")).back(), (Zip::Entry{"Star.txt", "*"}));
  EXPECT_EQ(Built("streaming/aos/12.av"),
            "12,icons.zip,Asset/AOS/12/icons.zip\n12,wood.zip,Asset/AOS/12/wood.zip\n"
            "12,wood@oak.zip,Asset/AOS/12/wood@oak.zip\n");

  // An archive whose source is gone must not outlive the next build.
  fs::remove(folders.data / "trees/Oak.xml");
  ASSERT_THAT(Build(), IsEmpty());
  EXPECT_FALSE(fs::exists(folders.out / "streaming/aos/wood@oak.zip"));
}

TEST_F(ContentBuildTest, AnAtlasIsDrawnTwiceAsLargeWithBledEdges) {
  Put("sprites/hud/Bar.svg", Svg(R"(data-border="1 0 2 1")", R"(<rect width="4" height="4" fill="red"/>)"));
  Put("sprites/flat/Blue.svg", Svg("", R"(<rect width="8" height="4" fill="blue"/>)"));
  ASSERT_THAT(Build(), IsEmpty());
  // Only a sprite that is one colour to its edges is noted so; Bar's clear half makes it a picture.
  EXPECT_THAT(Built("resources/flat.atlas"), testing::HasSubstr("\nBlue 4 4 16 8 0 0 0 0 flat 0000FFFF\n"));

  const std::string atlas = Built("resources/hud.atlas");
  const size_t gap = atlas.find("\n\n");
  // At density 2 Bar's 8 by 4 units become 16 by 8 pixels at 4, 4, and its border 1 0 2 1 becomes
  // 2 0 4 2. The sheet is 16 high: 4 above, 8 of sprite, 4 below.
  EXPECT_EQ(atlas.substr(0, gap), "atlas 64 16 2\nBar 4 4 16 8 2 0 4 2");
  const Bitmap sheet = Bitmap::FromPng(atlas.substr(gap + 2));
  // This corner lies outside Bar, which starts at 4, 4, and yet has the red of its edge.
  EXPECT_EQ(sheet.At(0, 0), (Bitmap::Pixel{255, 0, 0, 255}));
  // Bar's last column, in its clear half: alpha is 0 but the colour is still red, so smoothing at
  // the edge mixes in no black.
  EXPECT_EQ(sheet.At(19, 8), (Bitmap::Pixel{255, 0, 0, 0}));

  // A place may draw its sheet at another density; sizes and borders in units stay the same.
  Put("sprites/hud/place.ini", "resources = Atlases/\ndensity = 1");
  ASSERT_THAT(Build(), IsEmpty());
  const std::string coarse = Built("resources/Atlases/hud.atlas");
  EXPECT_EQ(coarse.substr(0, coarse.find("\n\n")), "atlas 64 12 1\nBar 4 4 8 4 1 0 2 1");
}

TEST_F(ContentBuildTest, AChangeToASharedFileConvertsItsUsersAgain) {
  Put("Dot.svg", Svg("", R"(<use href="_parts.svg#dot"/>)"));
  // Dot.svg stays the same in the second round. A build that looked only at Dot.svg itself would
  // keep the blue of 10.
  for (const int blue : {10, 200}) {
    Put("_parts.svg", Svg("", "<rect id='dot' width='8' height='4' fill='rgb(0,0," + std::to_string(blue) + ")'/>"));
    ASSERT_THAT(Build(), IsEmpty());
    EXPECT_EQ(Bitmap::FromPng(Built("resources/Dot.png")).At(1, 1).b, blue);
  }
}

TEST_F(ContentBuildTest, FaultsNameFileAndLineAndTheRestIsBuilt) {
  Put("Fine.txt", "fine");
  Put("Torn.xml", "<Node>\n\n<Open></Node>");
  Put("Odd.doc", "");
  Put("lost/place.ini", "resources = A/\narchiv = B");
  // Two atlases, but sprite names must differ across them, so the second Twin is a fault.
  Put("sprites/a/Twin.svg", Svg("", ""));
  Put("sprites/b/Twin.svg", Svg(R"(data-border="1 2")", ""));
  for (const std::string archive : {"x", "y"}) {
    Put(archive + "/place.ini", "archive = " + archive);
    Put(archive + "/Same.txt", "");
  }
  // Folders within an archive are flattened, so this one meets y/Same.txt, while x and y may each
  // hold a Same.txt.
  Put("y/deeper/Same.txt", "");

  const std::string faults = Text::Join(Build(), "\n");
  for (const char* fault :
       {"Torn.xml:3: ", "Odd.doc:1: no step", "lost/place.ini:2: ", "b/Twin.svg:1: has the same name",
        "b/Twin.svg:1: data-border", "deeper/Same.txt:1: has the same name"}) {
    EXPECT_THAT(faults, HasSubstr(fault));
  }
  EXPECT_THAT(faults, Not(HasSubstr("x/Same.txt"))) << "each archive may hold one of a name";
  EXPECT_EQ(Built("resources/Fine.txt"), "fine");
}

}  // namespace
