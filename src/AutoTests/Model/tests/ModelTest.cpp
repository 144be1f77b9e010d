// The automation object model on plain kit objects: identifiers, base properties, the property
// text, method invocation, the screen views and the tap at a control's centre.

#include <gtest/gtest.h>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "AutoTests/Model/AutoTestScreenMethods.h"
#include "AutoTests/Model/FormatPropertyValues.h"
#include "AutoTests/Model/InputInjection.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Input/ScriptedEventSource.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Telvarin/RemoteCommandRequest.h"

namespace ModelTests {

// The smallest class that has both bases, so the cast in ToGuiObject succeeds and the default
// identifier and properties can be read.
class Plain : public CGUIObject, public AutoTests::AutoTestIdentifiableBase {
 public:
  Plain(CGUICompositeObject* parent, float x, float y, float w, float h, int id) : CGUIObject(parent, x, y, w, h, id) {}
};

// A subclass that tries to replace a base property and adds one of its own.
class Labelled : public Plain {
 public:
  using Plain::Plain;
  AutoTests::PropertyMap GetAutoTestProperties() const override {
    AutoTests::PropertyMap properties = Plain::GetAutoTestProperties();
    // The base table already holds "Type", so this emplace does nothing and the class name stays.
    properties.emplace("Type", "mine");
    // The flag 0 keeps this entry out of ViewUserInterface, while ViewAll still shows it.
    properties.emplace(AutoTests::PropertyKey("Hidden", 0), "x");
    return properties;
  }
};

// The id 16800096 gives (16800096 - 97) % 10000 = 9999, so this screen answers to "Control 9999"
// in the requests below.
class Screen : public CGUICompositeObject, public AutoTests::AutoTestIdentifiableBase, public AutoTests::IAutoTestObjectSource {
 public:
  Screen() : CGUICompositeObject(nullptr, 0, 0, 800, 480, 16800096) {}
  // Lists the screen itself and its direct children, without going deeper. A child that is no
  // automation object casts to null, which AddAutoTestObject ignores.
  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override {
    AutoTests::AddAutoTestObject(objects, this);
    for (std::size_t i = 0; i < GetNumberOfChildren(); ++i)
      AutoTests::AddAutoTestObject(objects, dynamic_cast<AutoTests::IAutoTestIdentifiable*>(GetChild(i)));
  }
  // The base click stays at index 0 and the screen methods follow it; the tests below pick methods
  // by these positions.
  AutoTests::MethodList GetAutoTestMethods() const override {
    return AutoTests::ScreenAutoTestMethods(AutoTestIdentifiableBase::GetAutoTestMethods());
  }
};

// Parameters keep the order given. The callers pass the object's id and the method name first,
// because the count check includes both.
Telvarin::RemoteCommandRequest Request(const std::vector<std::string>& parameters) {
  Telvarin::RemoteCommandRequest request("ExecuteControlMethod");
  for (const auto& p : parameters) request.AddParameter(p);
  return request;
}

TEST(AutoTestIdentity, DefaultNumbersExplicitIdsAndFirstWins) {
  // The cases cover the first number, the wrap after 10000 ids, an id below 97 that keeps its
  // minus sign, and a plain one: 1234 - 97 = 1137.
  const std::pair<int, std::string> cases[] = {{97, "Control 0"}, {10097, "Control 0"}, {96, "Control -1"},
                                                {1234, "Control 1137"}};
  for (const auto& c : cases) {
    Plain plain(nullptr, 0, 0, 1, 1, c.first);
    EXPECT_EQ(plain.GetAutoTestId(), c.second) << c.first;
  }
  Plain a(nullptr, 0, 0, 1, 1, 97), b(nullptr, 0, 0, 1, 1, 98);
  a.SetAutoTestId("Group:1");
  EXPECT_EQ(a.GetAutoTestId(), "Group:1");
  // Both objects now share one identifier, so the second insertion must leave the map's entry
  // pointing at the first object.
  b.SetAutoTestId("Group:1");
  AutoTests::AutoTestObjectMap map;
  AutoTests::AddAutoTestObject(map, &a);
  AutoTests::AddAutoTestObject(map, &b);
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map["Group:1"], &a);
  // Setting an empty identifier brings the default back: 97 gives number 0 again.
  a.SetAutoTestId("");
  EXPECT_EQ(a.GetAutoTestId(), "Control 0");
}

// An automation object that is no kit object cannot be tapped: the cast fails with the text the
// tools read.
TEST(AutoTestIdentity, AnObjectOutsideTheKitIsABadCast) {
  // Implements the interface alone, without CGUIObject as a base, so the dynamic_cast in
  // ToGuiObject yields null and the function throws.
  struct Outside : AutoTests::IAutoTestIdentifiable {
    std::string GetAutoTestId() const override { return "Outside"; }
    void SetAutoTestId(const std::string&) override {}
    AutoTests::PropertyMap GetAllPropertyValues() const override { return {}; }
    AutoTests::MethodList GetAllMethods() const override { return {}; }
    std::string GetDefaultAutoTestId() const override { return "Outside"; }
    AutoTests::PropertyMap GetAutoTestProperties() const override { return {}; }
    AutoTests::MethodList GetAutoTestMethods() const override { return {}; }
  } outside;
  // Catching std::bad_cast rather than NoKitObject also pins the base class that callers may rely
  // on.
  try {
    AutoTests::ToGuiObject(outside);
    ADD_FAILURE() << "no exception";
  } catch (const std::bad_cast& error) {
    EXPECT_STREQ(error.what(), "bad cast");
  }
}

TEST(AutoTestProperties, BaseTableInByteOrderAndSubclassesCannotReplaceIt) {
  // The parent's offset of 0.5 shows that the rectangle is absolute: left is 0.5 + 10 = 10.5 and
  // right is 10.5 + 100 = 110.5, while top 20 and height 40 end at 60.
  CGUICompositeObject parent(nullptr, 0.5f, 0, 800, 480);
  Labelled control(&parent, 10, 20, 100, 40, 97);
  control.SetInvisible(true);
  const AutoTests::PropertyMap properties = control.GetAllPropertyValues();
  std::vector<std::string> names;
  for (const auto& entry : properties) names.push_back(entry.first.Name);
  // The names come out sorted by byte value, not in the order they were added: "Hidden" was added
  // last but stands second.
  EXPECT_EQ(names, (std::vector<std::string>{"BoundingRectAbs", "Hidden", "IsActive", "IsVisible", "Type"}));
  EXPECT_EQ(properties.at("BoundingRectAbs"), "10.5, 20, 110.5, 60");
  EXPECT_EQ(properties.at("IsVisible"), "False");
  EXPECT_EQ(properties.at("IsActive"), "True");
  EXPECT_EQ(properties.at("Type"), "class ModelTests::Labelled");
  EXPECT_EQ(properties.find("Hidden")->first.IsUserInterface, 0);
  Plain full(nullptr, 0, 0, 800, 480, 97);
  // Whole numbers are written without a decimal point or trailing zeros.
  EXPECT_EQ(full.GetAllPropertyValues().at("BoundingRectAbs"), "0, 0, 800, 480");
}

TEST(PropertyText, MultiLineValuesStartOnTheirOwnLineOneIndentDeeper) {
  // Only B holds a line break, so only its value moves to a line of its own; A stays beside its
  // name.
  AutoTests::PropertyMap map{{"A", "x"}, {"B", "p\r\nq"}};
  EXPECT_EQ(AutoTests::FormatPropertyValues(map, ""), "A : x\r\nB : \r\np\r\nq");
  // The lines of B carry two tabs, one for the property's own indent and one for the deeper level.
  EXPECT_EQ(AutoTests::FormatPropertyValues(map, "\t"), "\tA : x\r\n\tB : \r\n\t\tp\r\n\t\tq");
  EXPECT_EQ(AutoTests::FormatPropertyValues({}, "\t"), "");
  // A marker byte already in the value goes through the second pass only, so it becomes a line
  // break with a single indent. The literal is split because "b" would otherwise be read as
  // another hex digit of the escape.
  EXPECT_EQ(AutoTests::FormatPropertyValues({{"C", std::string("a\x8A" "b")}}, "\t"), "\tC : a\r\n\tb");
}

// Methods are run through InvokeAutoTestMethod, as it is the count check there that turns away the
// request with an extra parameter.
TEST(AutoTestMethods, ParameterCheckRefusesAndViewsDescribeTheScreen) {
  Screen screen;
  auto* label = new Labelled(&screen, 0, 0, 10, 10, 98);
  label->SetAutoTestId("Label");
  const AutoTests::MethodList methods = screen.GetAllMethods();
  std::vector<std::string> names;
  for (const auto& m : methods) names.push_back(m->GetName() + m->GetUsage());
  EXPECT_EQ(names, (std::vector<std::string>{"ClickAtControlCenter()", "ViewAll() - shows all screen content",
                                              "ViewUserInterface() - shows screen content", "ClickAtPos(x, y)"}));
  // ViewAll expects exactly two parameters, so a third is refused just as a missing one would be.
  auto tooMany = Request({"Control 9999", "ViewAll", "extra"});
  AutoTests::InvokeAutoTestMethod(*methods[1], &screen, &tooMany);
  EXPECT_EQ(tooMany.GetResult(), "Invalid parameters");
  EXPECT_EQ(tooMany.GetErrorCode(), 1);

  auto userInterface = Request({"Control 9999", "ViewUserInterface"});
  AutoTests::InvokeAutoTestMethod(*methods[2], &screen, &userInterface);
  EXPECT_EQ(userInterface.GetErrorCode(), 0);
  const std::string& view = userInterface.GetResult();
  // rfind with position 0 tests for a prefix. The screen comes first because the map sorts
  // "Control 9999" before "Label".
  EXPECT_EQ(view.rfind("Control 9999\r\n\tBoundingRectAbs : 0, 0, 800, 480\r\n", 0), 0u) << view;
  // The leading line break is the separator between two objects' descriptions.
  EXPECT_NE(view.find("\r\nLabel\r\n\tBoundingRectAbs : 0, 0, 10, 10"), std::string::npos) << view;
  EXPECT_EQ(view.find("Hidden"), std::string::npos);
  auto all = Request({"Control 9999", "ViewAll"});
  AutoTests::InvokeAutoTestMethod(*methods[1], &screen, &all);
  EXPECT_NE(all.GetResult().find("\tHidden : x"), std::string::npos);
}

// The first call runs with no clicker installed and must report an error. The second uses the same
// request again, so it also shows that a success overwrites the earlier text and error code.
TEST(AutoTestMethods, ClickWithoutAClickerAndNumbersThatAreNoNumbers) {
  Plain plain(nullptr, 0, 0, 1, 1, 97);
  auto request = Request({"Control 0", "ClickAtControlCenter"});
  AutoTests::InvokeAutoTestMethod(*plain.GetAllMethods().at(0), &plain, &request);
  EXPECT_EQ(request.GetResult(), "Can't click on control");
  AutoTests::RpcCommandHandlers::ClickAutoTestMethod::SetClicker([](const std::string& id) { return id == "Control 0"; });
  AutoTests::InvokeAutoTestMethod(*plain.GetAllMethods().at(0), &plain, &request);
  EXPECT_EQ(request.GetResult(), "Ok");
  EXPECT_EQ(request.GetErrorCode(), 0);
  // The clicker is shared by the whole process, so it is removed here to keep it from reaching
  // tests that run later.
  AutoTests::RpcCommandHandlers::ClickAutoTestMethod::SetClicker(nullptr);
  EXPECT_EQ(AutoTests::ParseIntOrMinusOne("10"), 10);
  EXPECT_EQ(AutoTests::ParseIntOrMinusOne("-3"), -3);
  EXPECT_EQ(AutoTests::ParseIntOrMinusOne("abc"), -1);
  // A leading space makes the whole text invalid; it is not skipped.
  EXPECT_EQ(AutoTests::ParseIntOrMinusOne(" 1"), -1);
}

TEST(InputInjection, TapsTheCentreAsPressAndReleaseClampedAtZero) {
  CGUIInputWindowsEx* media = CGUIInputWindowsEx::CreateInstance(
      nullptr, new InputEventProcessing::InputEventProcessor(InputEventProcessing::CreateKeyMap(3)),
      std::make_unique<ScriptedEventSource>());
  // The media is the process's: the next test (or this one repeated) makes its own.
  struct DeleteMedia {
    ~DeleteMedia() { CGUIInputMedia::DeleteInstance(); }
  } deleteMedia;
  // The centre of control is 100 + 20.5 = 120.5 across, cut to 120, and 50 + 10 = 60 down. That of
  // leftOf is -50 + 10 = -40 across, raised to 0, and 10 + 10 = 20 down.
  CGUICompositeObject parent(nullptr, 100, 50, 200, 200);
  CGUIObject control(&parent, 0, 0, 41, 20);
  CGUIObject leftOf(nullptr, -50, 10, 20, 20);
  AutoTests::ClickObjectCentre(control);
  AutoTests::ClickObjectCentre(leftOf);
  std::vector<std::tuple<int, int, int, bool>> seen;
  // Takes events until none is left. The clicks above only queue them, so nothing is seen before
  // this loop. If the assertion inside returns early, deleteMedia still removes the media.
  while (auto event = media->GetEvent(0)) {
    const auto* mouse = dynamic_cast<const CGUIMouseEvent*>(event.get());
    ASSERT_NE(mouse, nullptr);
    seen.emplace_back(mouse->GetType(), mouse->GetX(), mouse->GetY(), mouse->IsLeftPressed());
  }
  // Each press must come directly before its own release at the same point, and only the press
  // reports the left button as held.
  EXPECT_EQ(seen, (std::vector<std::tuple<int, int, int, bool>>{
                      {ET_LBUTTONDOWN, 120, 60, true}, {ET_LBUTTONUP, 120, 60, false},
                      {ET_LBUTTONDOWN, 0, 20, true}, {ET_LBUTTONUP, 0, 20, false}}));
  EXPECT_FALSE(media->HasPendingEvents());
}

}  // namespace ModelTests
