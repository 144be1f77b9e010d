// The view creators of the view tables, run through recording factories and a recording
// translator: what is registered, the order of the calls, and the views they build.
#include <gtest/gtest.h>

#include <boost/function.hpp>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "CatalogueData.h"
#include "Quillet/Quillet.h"
#include "TableViewCreators.h"
#include "TableViewsFixture.h"

namespace Quillet::Testing {
namespace {

// The setup, units, map setup, antenna, camera, CoGo, common and code groups.
bool InFirstGroups(const std::string& id) {
  // Entries ending in a slash take a whole group, while the three without one match as bare
  // prefixes: Stng/Common/ConnectionMode is taken, and so would be any longer id that starts with
  // it. Stng/Common/RadioConnectionMode needs its own entry because matching starts at the first
  // character.
  static const char* const kGroups[] = {"Stng/Setup/",
                                        "Stng/Units/",
                                        "Stng/MapSetup/",
                                        "Stng/Antenna/",
                                        "Stng/Camera/",
                                        "Stng/Cogo/",
                                        "Stng/Common/ConnectionMode",
                                        "Stng/Common/DeviceModelType",
                                        "Stng/Common/RadioConnectionMode",
                                        "Stng/Common/DebugLogging/",
                                        "Stng/Common/System/",
                                        "Stng/Common/Survey/",
                                        "Stng/Common/StakeOut/",
                                        "Stng/Common/ReviewEditScreen/"};
  for (const char* group : kGroups)
    if (id.rfind(group, 0) == 0) return true;
  // The three exclusions compare the whole id, so Symbol, AttrName and AttrValue of the prototype
  // are left out while AttrName_4 would still count.
  const std::string prototype = "Stng/Prototype/ShapeDescription/";
  return id.rfind(prototype, 0) == 0 && id != prototype + "Symbol" && id != prototype + "AttrName" &&
         id != prototype + "AttrValue";
}

TEST_F(TableViews, RegistrationsOfTheFirstGroupsPerKind) {
  // Counts the catalogue's own data, not the registrations in views_. A kind gets an entry only
  // when a view of it is met, so the map comparison fails on an unexpected kind as well as on a
  // wrong number; the expected counts add up to 639 views.
  std::map<int, int> perKind;
  for (const auto& key : Catalogue::kKeys)
    for (const auto& view : key.views)
      if (view.source == Catalogue::ViewSource::Table && InFirstGroups(key.id)) ++perKind[view.kind];
  const std::map<int, int> expected = {{2, 250},  {4, 189},  {8, 42},    {16, 8},   {64, 7},
                                       {128, 74}, {256, 25}, {4096, 20}, {8192, 24}};
  EXPECT_EQ(perKind, expected);
}

// One creator serving many ids registers one function; the symbol settings each have their own.
TEST_F(TableViews, SharedCreatorsAreOneFunction) {
  // ids is the number of distinct keys the filter must find, creators the number of distinct
  // functions behind them. Checking ids too keeps a filter that matches nothing from going
  // unnoticed. The leading slash in /Lat demands the whole last part of the id, while CodeName
  // without one also takes F5_CodeName.
  const struct {
    const char* ending;
    int kind;
    std::size_t ids;
    std::size_t creators;
  } cases[] = {
      {"/Lat", 128, 31, 1},
      {"/CS", 2, 31, 1},
      {"CodeName", 2, 16, 1},
      {"CodeNumber", 4096, 16, 1},
      {"CodeDescription", 256, 16, 1},
      {"AttrValue_3", 2, 16, 1},
      {"Comment", 256, 9, 1},
      {"Symbol", 8, 16, 16},
  };
  for (const auto& testCase : cases) {
    std::set<std::string> ids;
    std::set<Settings::SettingViewCreator> creators;
    const std::string ending = testCase.ending;
    for (const auto& registration : views_.registrations) {
      const std::string& id = registration.id;
      // The length test must come before compare: for an id shorter than the ending the unsigned
      // subtraction would wrap and compare would throw. For Stng/Cogo/Inverse/Point1/Lat, 28
      // characters long, the last 4 are compared from position 24.
      if (registration.kind != testCase.kind || id.size() < ending.size() ||
          id.compare(id.size() - ending.size(), ending.size(), ending) != 0)
        continue;
      // Other groups use these key names too, with views of their own.
      if ((ending == "/Lat" || ending == "/CS") && id.rfind("Stng/Cogo/", 0) != 0) continue;
      if (id.rfind("Stng/Prototype/", 0) == 0 && id.rfind("Stng/Prototype/ShapeDescription/", 0) != 0)
        continue;
      // This one is left out of the 16 symbol settings, as InFirstGroups leaves it out of the
      // counts per kind.
      if (id == "Stng/Prototype/ShapeDescription/Symbol") continue;
      ids.insert(id);
      creators.insert(registration.creator);
    }
    EXPECT_EQ(ids.size(), testCase.ids) << testCase.ending;
    EXPECT_EQ(creators.size(), testCase.creators) << testCase.ending;
  }
  // The name view serves the four survey groups and the prototype, not the other groups' names.
  const auto name = CreatorOf("Stng/Prototype/ShapeDescription/Name", 2);
  EXPECT_EQ(CreatorOf("Stng/Common/Survey/StopAndGoSurvey/Name", 2), name);
  EXPECT_NE(CreatorOf("Stng/Common/Survey/ParcelSurvey/Name", 2), name);
}

TEST_F(TableViews, PlainViewCallsInOrder) {
  // The returned view is destroyed at the end of this statement, but the log belongs to views_ and
  // stays. SetKind, called by Make, writes no log line, so the expected list holds only what the
  // creator did. The caption goes through the translator; the empty format and the short name do
  // not.
  Make("Stng/Setup/SetupName", 2);
  const CallLog expected = {"CreateView", "Translate(Setup Name|Stng::Setup::SetupName)",
                            "SetCaption(Setup Name)", "SetFormat()", "SetShortName(Name)"};
  EXPECT_EQ(views_.calls, expected);
}

TEST_F(TableViews, ChoicesViewCallsInOrder) {
  // An empty caption is still translated, and for each item the empty parent caption is translated
  // before the item's own. With two items that makes 1 + 2 * 2 = 5 translations, the sum CheckSpot
  // uses for its count. No short name is set in this view.
  Make("Stng/MapSetup/Orientation", 8);
  const CallLog expected = {"CreateView",
                            "Translate(|Stng::MapSetup::Orientation)",
                            "SetCaption()",
                            "SetFormat()",
                            "SetColumnCount(1)",
                            "SetColumnWidth(1)",
                            "Translate(|Stng::MapSetup::Orientation)",
                            "Translate(NorthUp|Stng::MapSetup::Orientation)",
                            "CreateValueEnumerator(NorthUp,0,NorthUp,)",
                            "AddItem(NorthUp)",
                            "Translate(|Stng::MapSetup::Orientation)",
                            "Translate(DirectionUp|Stng::MapSetup::Orientation)",
                            "CreateValueEnumerator(DirectionUp,0,DirectionUp,)",
                            "AddItem(DirectionUp)"};
  EXPECT_EQ(views_.calls, expected);
}

TEST_F(TableViews, ValueListCallsInOrder) {
  Make("Stng/Camera/BottomCamera/TakePicture", 16);
  const char* context = "|Stng::Camera::BottomCamera::TakePicture)";
  CallLog expected = {"CreateView", "SetFormat()"};
  // Each item adds four calls, so three items after the two opening calls give 14 entries. Unlike
  // the kind 8 view there is no caption translation and no column call; the name, such as -2.0,
  // goes untranslated into the enumerator and the log.
  for (const auto& [name, caption] : {std::pair<std::string, std::string>{"-2.0", "None"},
                                      {"-1.0", "Once at Start"},
                                      {"0.0", "At Start & End"}}) {
    expected.push_back(std::string("Translate(") + context);
    expected.push_back("Translate(" + caption + context);
    expected.push_back("CreateValueEnumerator(" + name + ",0," + caption + ",)");
    expected.push_back("AddItem(" + name + ")");
  }
  EXPECT_EQ(views_.calls, expected);
}

// Each row is built afresh by CheckSpot, with the log cleared first. The items column holds just
// the first, second and last entry, and the count after it covers the rest: AverageTime of kind 8
// lists three of its 30 items and must make 1 + 2 * 30 = 61 translations, of kind 16 only 60.
// Where one creator serves many ids, the context is the shared one, so Stng/Cogo/B_D/Point2/North
// expects Stng::Cogo::Prototype::Point::North.
TEST_F(TableViews, SpotViews) {
  // clang-format off
  const SpotView cases[] = {
      {"Stng/Units/Distance", 8, L"", L"", L"", 1, 1.0, "Stng::Units::Distance",
       {L"LENGTH_METRIC=LENGTH_METRIC@0", L"LENGTH_US_FEET=LENGTH_US_FEET@0",
       L"LENGTH_INT_FEET=LENGTH_INT_FEET@0"}, 3},
      {"Stng/Antenna/CableType", 8, L"", L"", L"", 1, 1.0, "Stng::Antenna::CableType", {L"RG174/U=RG174/U@0",
       L"RG316/U=RG316/U@0", L"RG213/U=RG213/U@0"}, 4},
      {"Stng/Antenna/measured_height_offset", 8192, L"Height Offset", L"Vertical Height Offset",
       L"VER01:#0.0##", 1, 1.0, "Stng::Antenna::measured_height_offset", {}, 0},
      {"Stng/Antenna/external/L1offset/Deg90", 4, L"90 Deg", L"90 Deg", L"", 1, 1.0,
       "Stng::Antenna::external::L1offset::Deg90", {}, 0},
      {"Stng/Antenna/external/L2offset/DegAll/North", 4, L"L2 North", L"L2 North", L"", 1, 1.0,
       "Stng::Antenna::external::L2offset::DegAll::North", {}, 0},
      {"Stng/Antenna/Calibration/External/GLN_L3", 8192, L"External Antenna", L"GLONASS L3", L"VER01:#0.0", 1,
       1.0, "Stng::Antenna::Calibration::External::GLN_L3", {}, 0},
      {"Stng/Camera/TopCamClbDist", 64, L"Distance to grid", L"Distance to grid, mm", L"", 1, 1.0,
       "Stng::Camera::TopCamClbDist", {}, 0},
      {"Stng/Camera/BottomCamera/Resolution", 8, L"Bottom Resolution", L"", L"", 4, 0.24,
       "Stng::Camera::BottomCamera::Resolution", {L"2048x1536=2048x1536@0", L"1600x1200=1600x1200@0",
       L"854x480=854x480@0"}, 16},
      {"Stng/Camera/FrontCamera/Resolution", 16, L"", L"", L"", 1, 1.0,
       "Stng::Camera::FrontCamera::Resolution", {L"2048x1536=2048x1536@0", L"1600x1200=1600x1200@0",
       L"854x480=854x480@0"}, 16},
      {"Stng/Camera/FrontCamera/TakePicture", 8, L"Front Picture", L"", L"", 3, 0.32,
       "Stng::Camera::FrontCamera::TakePicture", {L"-2.0=None@0", L"-1.0=Once at Start@0",
       L"0.0=At Start & End@0"}, 3},
      {"Stng/Cogo/Hinge/S", 8192, L"S,%", L"S", L"VER01:##0.0##;minValue=0;maxValue=100", 1, 1.0,
       "Stng::Cogo::Hinge::S", {}, 0},
      {"Stng/Cogo/StakeoutLine/PointIncrement", 4, L"Point Increment", L"PI", L"", 1, 1.0,
       "Stng::Cogo::StakeoutLine::PointIncrement", {}, 0},
      {"Stng/Cogo/B_D/Point2/North", 4, L"Point North", L"North", L"VER01:########0.0###", 1, 1.0,
       "Stng::Cogo::Prototype::Point::North", {}, 0},
      {"Stng/Cogo/SurfaceGetPoint/Point/CS", 2, L"Point CS", L"CS", L"", 1, 1.0,
       "Stng::Cogo::Prototype::Point::CS", {}, 0},
      {"Stng/Common/System/NavigationProvider", 8, L"", L"", L"", 1, 1.0,
       "Stng::Common::System::NavigationProvider", {L"Nearest=Nearest@0", L"FirstLast=FirstLast@0",
       L"Dummy=Dummy@0"}, 3},
      {"Stng/Common/System/Thresholds/OverheatMessage", 2, L"Alarm Message", L"Overheat Message", L"", 1, 1.0,
       "Stng::Common::System::Thresholds::OverheatMessage", {}, 0},
      {"Stng/Common/System/Thresholds/Temperature_WINCE", 64, L"Max WinCE Temperature", L"", L"", 1, 1.0,
       "Stng::Common::System::Thresholds::Temperature_WINCE", {}, 0},
      {"Stng/Common/Survey/AverageTime", 8, L"AverageTime", L"", L"", 6, 0.16,
       "Stng::Common::Survey::AverageTime", {L"10=10 Sec@7", L"15=15 Sec@7", L"1209600=14 Days@7"}, 30},
      {"Stng/Common/Survey/AverageTime", 16, L"", L"", L"", 1, 1.0, "Stng::Common::Survey::AverageTime",
       {L"10=10 Sec@7", L"15=15 Sec@7", L"1209600=14 Days@7"}, 30},
      {"Stng/Common/Survey/delta_distance", 8, L"Delta Distance", L"", L"", 4, 0.24,
       "Stng::Common::Survey::delta_distance", {L"0=0 m@11", L"1=1 m@11", L"100=100 m@11"}, 12},
      {"Stng/Common/Survey/FavouriteCodes/F5_CodeName", 2, L"Code Name", L"Name", L"", 1, 1.0,
       "Stng::Prototype::ShapeDescription::CodeName", {}, 0},
      {"Stng/Common/Survey/PointDraw/CodeDescription", 256, L"Code Description", L"Description", L"", 1, 1.0,
       "Stng::Prototype::ShapeDescription::CodeDescription", {}, 0},
      {"Stng/Common/Survey/AutoStopAndGoSurvey/Name", 2, L"Setup Name", L"Name", L"", 1, 1.0,
       "Stng::Prototype::ShapeDescription::Name", {}, 0},
      {"Stng/Common/Survey/FixedBaseStation/AttrName_4", 2, L"Attribute Name 4", L"", L"", 1, 1.0,
       "Stng::Prototype::ShapeDescription::AttrName_4", {}, 0},
      {"Stng/Common/Survey/TrajectorySurvey/Comment", 256, L"Setup Comment", L"", L"", 1, 1.0,
       "Stng::Prototype::ShapeDescription::Comment", {}, 0},
      {"Stng/Common/Survey/TrajectorySurvey/Name", 2, L"Setup Name", L"Trajectory Name", L"", 1, 1.0,
       "Stng::Common::Survey::TrajectorySurvey::Name", {}, 0},
      {"Stng/Common/Survey/FavouriteCodes/F3_Symbol", 8, L"Symbol", L"", L"", 6, 0.16,
       "Stng::Prototype::ShapeDescription::Symbol", {L"1=1@0", L"2=2@0", L"x=x@0"}, 30},
      {"Stng/Common/StakeOut/Position/Y", 4, L"Enter Position", L"Enter Lon", L"", 1, 1.0,
       "Stng::Common::StakeOut::Position::Y", {}, 0},
      {"Stng/Common/StakeOut/Position/EA", 8, L"Estimated Accuracy", L"", L"", 4, 0.24,
       "Stng::Common::StakeOut::Position::EA", {L"1=1 mm@13", L"2=2 mm@13", L"0=unknown@13"}, 23},
      {"Stng/Common/ReviewEditScreen/Type", 8, L"Type", L"", L"", 4, 0.24,
       "Stng::Common::ReviewEditScreen::Type", {L"Stake=Stake@0", L"Point=Point@0", L"Misc.=Misc.@0"}, 20},
      {"Stng/Common/ReviewEditScreen/Layer", 16, L"", L"", L"", 1, 1.0,
       "Stng::Common::ReviewEditScreen::Layer", {L"1=Layer 0@0", L"2=Layer 1@0", L"10=Layer 9@0"}, 10},
  };
  // clang-format on
  for (const SpotView& spot : cases) CheckSpot(spot);
}

TEST_F(TableViews, ChoicesCompareNamesExactly) {
  const ViewPtr symbols = Make("Stng/Common/ReviewEditScreen/Symbol", 8);
  ASSERT_NE(symbols->FindItem(L"x"), nullptr);
  EXPECT_EQ(symbols->FindItem(L"y"), nullptr);
  EXPECT_EQ(symbols->FindItem(L"X"), nullptr);
  const ViewPtr accuracy = Make("Stng/Common/StakeOut/Position/EA", 16);
  // Stops here when the item is absent, because the next line dereferences the result. The name
  // 1000 carries the caption 1 m, so lookups go by name, not by the text shown.
  ASSERT_NE(accuracy->FindItem(L"1000"), nullptr);
  EXPECT_STREQ(accuracy->FindItem(L"1000")->GetCaption(), L"1 m");
  EXPECT_EQ(accuracy->FindItem(L"90"), nullptr);
}

TEST_F(TableViews, ACreatorBuildsANewEqualViewEachCall) {
  // Both ids use the one Lat creator. The first view is still alive when the second is made, so
  // the addresses must differ; had it been freed, the allocator could hand out the same one again.
  const ViewPtr first = Make("Stng/Cogo/Inverse/Point1/Lat", 128);
  const ViewPtr second = Make("Stng/Cogo/Diagonals/Point4/Lat", 128);
  EXPECT_NE(first.get(), second.get());
  EXPECT_STREQ(first->GetCaption(), second->GetCaption());
  EXPECT_STREQ(first->GetShortName(), L"Latitude");
  EXPECT_STREQ(second->GetShortName(), L"Latitude");
}

TEST_F(TableViews, CaptionsAndParentCaptionsComeFromTheTranslator) {
  // The translator writes to this separate log, while the view's own setters still write to
  // views_.calls.
  CallLog log;
  const ViewPtr view = Make("Stng/Camera/BottomCamera/TakePicture", 8, RecordingTranslator(&log, L"de:"));
  EXPECT_STREQ(view->GetCaption(), L"de:Bottom Picture");
  EXPECT_STREQ(view->GetItem(1)->GetCaption(), L"de:Once at Start");
  // The source is empty, so the bare prefix shows that even an empty parent caption passes through
  // the translator.
  EXPECT_STREQ(view->GetItem(1)->GetParentCaption(), L"de:");
  EXPECT_STREQ(view->GetItem(1)->GetName(), L"-1.0");  // names are never translated
  // The short name keeps its source text without the prefix. The temporary view lives until the
  // comparison has finished, so the pointer into it stays valid.
  EXPECT_STREQ(Make("Stng/Setup/SetupName", 2, RecordingTranslator(&log, L"de:"))->GetShortName(), L"Name");
}

// A translator that fails fails the request: its exception leaves the creator and no view is
// returned. The item view translates nothing, so an empty translator still gives it.
TEST_F(TableViews, AFailingTranslatorLeavesTheCreatorWithItsException) {
  const Settings::SettingsTranslator empty;
  try {
    Make("Stng/Common/Survey/AverageTime", 8, empty);
    // Reached only if nothing was thrown; the try block is used so that the message can be checked
    // along with the type.
    ADD_FAILURE() << "an empty translator gave a view";
  } catch (const boost::bad_function_call& error) {
    EXPECT_STREQ(error.what(), "call to empty boost::function");
  }
  int calls = 0;
  // Lets three calls through: the view's caption, then the first item's parent caption and
  // caption. The fourth call, for the second item's parent caption, throws, so the failure comes
  // when the view is already partly built.
  const Settings::SettingsTranslator failsLater = [&calls](const wchar_t* source,
                                                           const wchar_t*) -> Dll::ITString<wchar_t>* {
    if (++calls > 3) throw std::runtime_error("no language file");
    return new Dll::TString<wchar_t>(source);
  };
  EXPECT_THROW(Make("Stng/Common/Survey/AverageTime", 8, failsLater), std::runtime_error);
  const ViewPtr item = Make("Stng/Units/Coordinates/ANGLE_DMS", 1, empty);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetKind(), 1);
}

TEST_F(TableViews, TheEmptyValueListSetsOnlyTheEmptyFormat) {
  Make("Stng/Common/StakeOut/Position/CS", 16);
  // These are the two opening calls of a value list with no items after them. The extra
  // parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(views_.calls, (CallLog{"CreateView", "SetFormat()"}));
}

// The creators test none of their inputs for null: the program's translator always gives a text
// object and the factory is kept before any creator can run, so a null of either is a caller's
// fault that surfaces at once instead of an empty view that hides it.
TEST(TableViewBuilder, ANullFactoryOrTextObjectIsNotTestedFor) {
  // Runs each death test in a freshly started copy of the test program, which repeats this test up
  // to that statement, instead of only forking the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  RecordingViewFactory views;
  const Views::ViewCreatorSpec plain{Views::ViewShape::Plain, L"Name", L"N", L"", 1, 1.0, L"Stng::Name", 0, 0};
  const Settings::SettingsTranslator noText = [](const wchar_t*, const wchar_t*) -> Dll::ITString<wchar_t>* {
    return nullptr;
  };
  const Settings::SettingsTranslator translate = [](const wchar_t* source, const wchar_t*) -> Dll::ITString<wchar_t>* {
    return new Dll::TString<wchar_t>(source);
  };
  // The empty pattern matches any error output, so only the death itself is checked. The two cases
  // each spoil one input and keep the other good.
  EXPECT_DEATH(Views::BuildTableView(plain, nullptr, translate), "");
  EXPECT_DEATH(delete Views::BuildTableView(plain, &views, noText), "");
  // The same spec with both inputs present builds a view, which ties the two deaths to the nulls
  // rather than to the spec.
  std::unique_ptr<Settings::ISettingView> view(Views::BuildTableView(plain, &views, translate));
  ASSERT_NE(view, nullptr);
  EXPECT_STREQ(view->GetCaption(), L"Name");
}

}  // namespace
}  // namespace Quillet::Testing
