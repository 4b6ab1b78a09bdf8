/*
 * Builds scene objects from short XML texts and checks what comes out: fields filled, styles and
 * parameters applied, slots taken, references wired, and faulty texts refused. The fixture
 * registers the shared templates and styles when it is constructed, so a test can use a name such
 * as Rack as an element. A test spawns its text, finds the objects by id path or child index, and
 * compares their fields with what the text asked for.
 */
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

#include "Probe.h"
#include "engine/archives/Resources.h"
#include "support/engine/Driver.h"

class Quiver : public Component {
 public:
  NESTED_ENUM(Side, Left, Right);
  // A pocket needs its lid: a bare pockets element is refused. The depth may be left out and then
  // stays 1.
  struct Pocket {
    Ref<SceneObject> lid;
    int depth = 1;
    FIELDS(lid, depth);
  };

  // This reference must resolve, to an object that has a Probe; otherwise the load fails. The
  // OptionalRef below may be left out, as Rack does.
  Ref<Probe> strap;
  std::vector<Ref<SceneObject>> arrows;
  std::vector<Pocket> pockets;
  std::vector<Vec2> rivets;
  OptionalRef<SceneObject> spare;
  Side side = Side::Left;
  Color tint;
  // Layouts write this field as "motto", without the prefix.
  std::string m_motto;

  COMPONENT(Quiver, Component, strap, arrows, pockets, rivets, spare, side, tint, m_motto);
};

namespace {

class Templates : public Driver {
 protected:
  Templates() {
    // Styles build on each other: "proud" brings the gold tint and the right side by way of
    // "golden", and adds a motto.
    Resources::Add("Test/Styles.xml", R"(<Styles><Style name="golden" tint="gold" side="Right"/>
                                                 <Style name="proud" style="golden" motto="styled"/></Styles>)");
    // Only {word} names a parameter, so {0} must come through as it is written. The lid node
    // exists only when the lid parameter is given. The nameless slot takes children that name no
    // slot, while "foot" has content of its own for when nobody fills it.
    Resources::Add("Test/Rack.xml", R"(<Quiver motto="{word} {0}" layer="UI">
                                         <Param name="word" default="plain"/><Param name="lid"/>
                                         <Probe id="strap"/>
                                         <Node id="lid" if="{lid}"/>
                                         <Node id="shelf"><Slot/></Node>
                                         <Slot name="foot"><Node id="plainFoot"/></Slot>
                                       </Quiver>)");
    Resources::Add("Test/Loop.xml", "<Node><Loop/></Node>");
  }
};

TEST_F(Templates, FieldsAreFilledAndEveryCopyPointsIntoItself) {
  SceneObject& first = Spawn(R"(<Quiver style="proud" motto="own" rivets="1 2 | 3 4" spare="Test/Rack">
                                  <Probe id="strap"/>
                                  <Repeat count="3"><Node id="arrows[{i}]" at="{i} 0"/></Repeat>
                                  <pockets lid="strap"/><pockets lid="self" depth="4"/>
                                </Quiver>)");
  // The copy is what gets tested: references carried over unchanged would still point into the
  // first object.
  SceneObject& copy = first.Instantiate();
  const Quiver& quiver = *copy.GetComponent<Quiver>();
  EXPECT_EQ(quiver.m_motto, "own");
  EXPECT_EQ(quiver.side, Quiver::Side::Right);
  EXPECT_EQ(quiver.tint, Color::Rgb(0xFFC23C));
  EXPECT_THAT(quiver.rivets, testing::ElementsAre(Vec2(1, 2), Vec2(3, 4)));
  EXPECT_EQ(quiver.strap->Node().Parent(), &copy);
  ASSERT_EQ(quiver.arrows.size(), 3u);
  EXPECT_EQ(quiver.arrows[2].Get(), copy.FindChild("arrows[2]"));
  EXPECT_EQ(quiver.arrows[2]->LocalPosition().x, 2);
  // "self" means the object that holds the component, so in the copy it must be the copy.
  EXPECT_EQ(quiver.pockets.at(1).lid.Get(), &copy);
  EXPECT_EQ(quiver.pockets.at(1).depth, 4);

  EXPECT_FALSE(quiver.spare->IsActiveInHierarchy()) << "a template stays asleep";
  EXPECT_TRUE(quiver.spare->Instantiate().IsActiveInHierarchy());
}

TEST_F(Templates, InstancesTakeParametersOverridesAndSlotsAndKeepTheirIds) {
  // The outer Probe reaches into the second instance by "second.strap", and strap.updates sets a
  // field on an object inside it.
  SceneObject& root = Spawn(R"(<Probe other="second.strap">
                                 <Rack id="first"><Probe id="strap"/></Rack>
                                 <Rack id="second" word="bold" lid="true" side="Right" strap.updates="true">
                                   <Node id="foot" slot="foot"/>
                                 </Rack>
                               </Probe>)");
  const Quiver& first = *root.Child(0).GetComponent<Quiver>();
  const Quiver& second = *root.Child(1).GetComponent<Quiver>();
  EXPECT_EQ(first.m_motto, "plain {0}");
  EXPECT_EQ(second.m_motto, "bold {0}");
  // The first Rack holds two objects called strap, its own and the one passed in, which lands
  // under shelf. The field must keep to its own.
  EXPECT_EQ(&first.strap->Node(), root.FindChild("first/strap"));
  EXPECT_EQ(root.GetComponent<Probe>()->other.Get(), second.strap.Get());
  EXPECT_TRUE(second.strap->updates && !first.strap->updates);
  EXPECT_EQ(root.FindChild("first/shelf/strap")->layer, Layer::UI);
  EXPECT_TRUE(root.FindChild("second/lid") && !root.FindChild("first/lid"));
  EXPECT_TRUE(root.FindChild("first/plainFoot") && root.FindChild("second/foot") &&
              !root.FindChild("second/plainFoot"));
}

TEST_F(Templates, RepeatedGroupsWireToTheirNearestIds) {
  // Both groups use the same id, so a search over the whole tree would find two straps or the
  // wrong one.
  SceneObject& root = Spawn(R"(<Node><Repeat count="2"><Quiver><Probe id="strap"/></Quiver></Repeat></Node>)");
  for (SceneObject* group : root.Children()) EXPECT_EQ(group->GetComponent<Quiver>()->strap->Node().Parent(), group);
}

TEST_F(Templates, AFaultNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Node></Nod>", "mismatch"},
      {"<Nothing/>", "neither a component class nor a template"},
      {"<Node component='Nothing'/>", "no component class Nothing"},
      {"<Probe colour='gold'/>", "no field colour"},
      {"<Probe updates='often'/>", "cannot read updates"},
      {"<Node at='1 two'/>", "cannot read at"},
      {"<Node style='shabby'/>", "no style"},
      {"<Quiver/>", "no object has the id \"strap\""},
      {"<Quiver><Node id='strap'/></Quiver>", "needs a Probe"},
      {"<Quiver><Probe id='strap'/><Probe id='strap'/></Quiver>", "several objects"},
      {"<Quiver strap='none'><pockets/></Quiver>", "needs \"lid\""},
      {"<Rack><Node slot='roof'/></Rack>", "no slot"},
      {"<Rack roof.at='1'/>", "no inner id"},
  };
  for (const auto& [xml, complaint] : cases) {
    const auto load = [xml] {
      Template::Parse("Faulty", std::string("<Node>\n") + xml + "</Node>", "Faulty.xml")->Root();
    };
    EXPECT_THAT(load, testing::ThrowsMessage<DataError>(
                          testing::AllOf(testing::StartsWith("Faulty.xml:2: "), testing::HasSubstr(complaint))));
  }
  // Loop contains itself, so building it must end in an error and not in endless nesting.
  EXPECT_THROW(Spawn("<Loop/>"), DataError);
}

}  // namespace
