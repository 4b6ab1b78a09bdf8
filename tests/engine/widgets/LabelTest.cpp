/*
 * Checks text from layout to screen: how lines wrap, shrink and are cut, which face supplies a
 * glyph, how markup and links are read, and how terms follow the language. The layout and font
 * tests call those classes directly, while the others show labels through the widget driver and
 * read back their text, width or links. The language and the imported terms are reached through
 * static calls and not through a label, so a change there must reach labels already shown. The
 * last tests cover missing names, refused in a layout but reported by the audit when they come
 * from code.
 */
#include "engine/widgets/Label.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/scene/DataNode.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ScreenAudit.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/Typeface.h"
#include "support/engine/WidgetDriver.h"

namespace {

using LabelTest = WidgetDriver;
using testing::HasSubstr;

// The lines as they would be read, joined by "|".
std::string Read(const TextLayout& layout) {
  std::u32string text;
  // Compares each glyph's pen height with that of the one before; a difference means a new line.
  // An empty line holds no glyphs and so leaves no mark.
  for (const TextLayout::PlacedGlyph* last = nullptr; const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
    if (last && last->pen.y != glyph.pen.y) text += U'|';
    text += glyph.letter.character;
    last = &glyph;
  }
  return Text::Encode(text);
}

TEST_F(LabelTest, TextWrapsThenShrinksAndOnlyThenIsCut) {
  // In a room of 160 without wrapping, the three words fit once the size drops from 30. At 90 not
  // even the smallest size of 20 is enough, so the text ends in an ellipsis. A limited height has
  // the same effect when wrapping is on, and a single long word can only shrink. The Chinese
  // characters break without spaces.
  const struct {
    const char* text;
    Vec2 room;
    bool wrap;
    const char* lines;
    bool isShrunk;
  } kCases[] = {
      {"one two three", {130, kInfinity}, true, "one two|three", false},
      {"one\ntwo  ", {500, kInfinity}, false, "one|two", false},
      {"one two three", {160, kInfinity}, false, "one two three", true},
      {"one two three", {160, 36}, true, "one two three", true},
      {"Championship", {160, kInfinity}, true, "Championship", true},
      {"one two three", {90, kInfinity}, false, "one two…", true},
      {"one two three four", {90, 30}, true, "one two…", true},
      {"弓弓弓弓弓", {95, kInfinity}, true, "弓弓弓|弓弓", false},
      {"양궁 Лук", {500, kInfinity}, false, "양궁 Лук", false},
      {"", {0, 0}, true, "", false},
  };
  for (const auto& [text, room, wrap, lines, isShrunk] : kCases) {
    const TextLayout layout = TextLayout::Of(RichText::Plain(text), *Font::Find("Lato-Bold"),
                                             {.fontSize = 30, .minFontSize = 20, .room = room, .wrap = wrap});
    EXPECT_EQ(Read(layout), lines);
    EXPECT_EQ(layout.fontSize < 30, isShrunk) << text;
    // The flag and the ellipsis must agree, so no cut goes unmarked.
    EXPECT_EQ(layout.isCut, Text::Contains(lines, "…")) << text;
    EXPECT_LE(layout.size.x, room.x) << text;
    // Index 0 is the glyph a font shows for a character it lacks.
    for (const auto& placed : layout.glyphs) EXPECT_NE(placed.glyph.index, 0u) << text;
  }
}

TEST_F(LabelTest, CentredLinesAreBalanced) {
  const RichText text = RichText::Plain("one two one two");
  TextLayout::Options options{.room = {170, kInfinity}, .wrap = true};
  // Lines are first filled as far as they go, which leaves one word alone; centred, the same text
  // is split evenly.
  EXPECT_EQ(Read(TextLayout::Of(text, *Font::Find("Lato-Bold"), options)), "one two one|two");
  options.align = 0.5f;
  EXPECT_EQ(Read(TextLayout::Of(text, *Font::Find("Lato-Bold"), options)), "one two|one two");
}

// The Korean face lists Chinese characters that it leaves blank, so those must come from the next one.
TEST_F(LabelTest, EachScriptIsDrawnByAFaceThatHasIt) {
  const Font& latin = *Font::Find("Lato-Bold");
  const Typeface* own = latin.GlyphFor(U'A').face;
  const Typeface* korean = Font::Find("NanumSquareB")->GlyphFor(U'\uD55C').face;
  const Typeface* other = Font::Find("DroidSansFallbackFull")->GlyphFor(U'\u4E2D').face;
  // If both names led to the same face, the checks below could not tell which of them had
  // answered.
  ASSERT_NE(korean, other);
  const std::pair<char32_t, const Typeface*> kFaces[] = {
      {U' ', own}, {U'\uD55C', korean}, {U'\u4E2D', other}, {U'\u8A9E', other}};
  for (const auto& [character, face] : kFaces) {
    const Font::Glyph glyph = latin.GlyphFor(character);
    EXPECT_EQ(glyph.face, face) << static_cast<uint32_t>(character);
    EXPECT_NE(glyph.index, 0u) << static_cast<uint32_t>(character);
  }
}

TEST_F(LabelTest, AFontOpenedFromItsFileDrawsAsOneKeptInMemory) {
  const std::string file = Paths::Content() / "resources/Fonts/Lato-Bold.ttf";
  // One typeface is given the bytes and the other only the path, as its last argument. Both must
  // find the same glyphs and render the same coverage.
  const Typeface kept(AssetFile{"Lato-Bold", file, Files::Read(file)});
  const Typeface opened(AssetFile{"Lato-Bold", file, "", nullptr, file});
  EXPECT_EQ(opened.CapHeight(), kept.CapHeight());
  for (const char32_t character : {U'A', U'g', U'7', U'\u00E9'}) {
    const uint32_t glyph = kept.Find(character).index;
    ASSERT_NE(glyph, 0u);
    EXPECT_EQ(opened.Find(character).index, glyph);
    EXPECT_EQ(opened.Render(glyph, 40, 0.25f, 2).coverage, kept.Render(glyph, 40, 0.25f, 2).coverage);
  }
  EXPECT_THROW(Typeface(AssetFile{"Gone", "Gone.ttf", "", nullptr, file + ".gone"}), std::runtime_error);
}

TEST_F(LabelTest, ColoursNestAndOtherBracketsAreText) {
  // The first [-] returns from green to red, the second ends the red, and the third has nothing
  // left to end and still does not appear as text. What remains is a, b, c and the four characters
  // of "[x][", seven letters in all.
  const RichText text = RichText::Parse("[FF0000]a[00ff00]b[-]c[-][-][x][");
  ASSERT_EQ(text.letters.size(), 7u);
  EXPECT_EQ(text.letters[1].color, Color::Rgb(0x00FF00));
  EXPECT_EQ(text.letters[2].color, Color::Rgb(0xFF0000));
  EXPECT_FALSE(text.letters[3].color);
}

TEST_F(LabelTest, ALinkIsFoundUnderTheFinger) {
  Show(R"(<Label id="text" at="100 200" text="Please read [url=https://a.test/x]our terms[/url]"/>)");
  const Label& label = Get<Label>("text");
  // The link ends the line, so 0.4 of the width to the right of the middle falls on it and the
  // same distance to the left falls on "Please". The last point is level with the link but 80
  // above it.
  EXPECT_EQ(label.LinkAt(PointOf("text") + Vec2(label.Width() * 0.4f, 0)), "https://a.test/x");
  EXPECT_EQ(label.LinkAt(PointOf("text") - Vec2(label.Width() * 0.4f, 0)), "");
  EXPECT_EQ(label.LinkAt(PointOf("text") + Vec2(label.Width() * 0.4f, 80)), "");
}

TEST_F(LabelTest, TermsFollowTheLanguageAndTextFromCodeIsNeverATerm) {
  // The term Two has a quoted comma, a written \n that becomes a line break, and no German text,
  // so it is read in English further down.
  ASSERT_TRUE(Localization::ImportCsv("Key,English,German\nBow,Bow,Bogen\nTwo,\"a,\\nb\",\n"));
  Show(R"(<Label id="term" text="$Bow"/><Label id="name"/>)");
  Get<Label>("name").SetText("$Bow");
  const float width = Get<Label>("term").Width();

  Localization::SetLanguage("German");
  // A language that is not in the table leaves German in force.
  Localization::SetLanguage("Elvish");
  EXPECT_EQ(TextOf("term"), "Bogen");
  EXPECT_GT(Get<Label>("term").Width(), width);
  EXPECT_EQ(TextOf("name"), "$Bow");
  EXPECT_EQ(Localization::Get("Two"), "a,\nb");
  EXPECT_EQ(Localization::Get("Bow", "English"), "Bow");

  // A refused import must leave the earlier terms in place, which the last line of the test
  // checks.
  for (const char* damaged : {"", "Bow,x\n", "Key,German\nBow,x\nTwo,a,b\n", "Key,German\nBow,\"x"}) {
    EXPECT_FALSE(Localization::ImportCsv(damaged)) << damaged;
  }
  EXPECT_EQ(TextOf("term"), "Bogen");
}

TEST_F(LabelTest, ACountClimbsFromTheNumberShownAndAlwaysEndsOnItsTarget) {
  Show(R"(<Label id="points" text="10"/><Label id="other" text="Bow"/>)");
  Label& points = Get<Label>("points");
  points.CountTo(110, 1);
  EXPECT_EQ(points.GetText(), "10");
  Run(0.5f);
  const int halfway = *Text::TryParse<int>(points.GetText());
  // Half-way from 10 to 110 is 60; the wide limits leave the pace of the climb open.
  EXPECT_GT(halfway, 40);
  EXPECT_LT(halfway, 80);
  Run(0.6f);
  EXPECT_EQ(points.GetText(), "110");

  points.CountTo(200, 1);  // hidden half-way, it shows where it was going
  Run(0.3f);
  Object("points").SetActive(false);
  EXPECT_EQ(points.GetText(), "200");
  points.CountTo(300, 1);  // and a hidden label does not count
  EXPECT_EQ(points.GetText(), "300");

  // The label has to be visible again, since a hidden one would jump straight to 400.
  Object("points").SetActive(true);
  points.CountTo(400, 1);  // text from code takes over
  Run(0.3f);
  points.SetText("7");
  // Runs past the end of the count, which would have written 400 if SetText had not stopped it.
  Run(1);
  EXPECT_EQ(points.GetText(), "7");

  Get<Label>("other").CountTo(5, 1);  // a word counts as nothing
  EXPECT_EQ(Get<Label>("other").GetText(), "0");
}

TEST_F(LabelTest, ALayoutThatNamesWhatIsMissingIsRefused) {
  EXPECT_THROW(Spawn(R"(<Label text="$NoSuchTerm"/>)"), DataError);
  EXPECT_THROW(Spawn(R"(<Label font="NoSuchFont"/>)"), DataError);
  EXPECT_THROW(Spawn(R"(<Sprite sprite="NoSuchSprite"/>)"), DataError);
}

TEST_F(LabelTest, TheAuditReportsWhatAPlayerWouldNotice) {
  // Two labels are here to be passed over: one parked far away and one further down inside a
  // scroll view. ElementsAre allows no extra findings, so reporting either would fail the test.
  Show(R"(<Label id="cut" text="Far too long for this" width="80" at="0 300"/>
          <Label id="edge" text="Over the edge" at="350 0"/>
          <Label id="under" text="Under"/><Label id="over" text="Over"/>
          <Label text="Parked" at="-100000 0"/>
          <ScrollView size="200" at="0 -400"><Label text="Further down" at="0 -900"/></ScrollView>
          <Sprite id="icon"/>)");
  // Set from code, because a layout that names a missing sprite is refused outright.
  Get<Sprite>("icon").SetSpriteName("NoSuchSprite");
  // Asking for a missing term returns no text, but it is noted and turns up as the last finding.
  EXPECT_EQ(Localization::Get("NoSuchTerm"), "");
  EXPECT_THAT(ScreenAudit::Findings(),
              testing::ElementsAre(HasSubstr("cut text"), HasSubstr("off screen"), HasSubstr("overlaps"),
                                   HasSubstr("NoSuchSprite"), HasSubstr("NoSuchTerm")));
}

}  // namespace
