// The 3D view's logic without a window: the receiver feed into the cursor, the read-out lines,
// the title of the current model and the model files listed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Enumerations/StyleEnumerations.h"
#include "Guidance/ReceiverInput.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "Screens/SurfaceScreens/CKP4SurfaceListModel.h"
#include "Screens/SurfaceScreens/SurfacePositionFeed.h"
#include "Screens/SurfaceScreens/SurfaceRenderer.h"
#include "Screens/SurfaceScreens/SurfaceSamplePile.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"
#include "Screens/SurfaceScreens/SurfaceViewTexts.h"
#include "SurfaceTestDoubles.h"
#include "Utils/Paths/FolderRoots.h"

namespace {

namespace fs = std::filesystem;

// Tests the view's logic on an engine with a fake environment, without a window. Receiver states
// go through a position feed into the engine's cursor and heading, and from there the engine's
// measurement and the status become read-out lines. The fixture tests change a setting or the
// receiver state, run an update and look at the engine. The remaining tests need no fixture: they
// cover the drawing of the lines, the freshness of a received position and the model files on
// disk.
class SurfaceViewLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.values["Stng/Surface/SimulatedGPS"] = L"off";
    env_.values["Stng/Surface/UseOnlyRTKFixedSol"] = L"off";
    env_.values["Stng/Surface/BladeSettings/Width"] = L"3";
    env_.values["Stng/Surface/BladeSettings/Height"] = L"1";
    env_.values["Stng/Surface/MarkerType"] = L"Arrow";
    env_.values["Stng/Surface/Measurement"] = L"OnRequest";
    ASSERT_TRUE(engine_.ApplySurfaceSettings());
    const std::vector<double> pile = MakeSurfaceSamplePile(50);
    ASSERT_EQ(engine_.AddPoints(pile.data(), 50), SurfaceOk);
    // The pile's first point serves as a receiver position that is sure to lie at the model.
    origin_ = {pile[0], pile[1], pile[2]};
  }
  // The callback reads state_ at the time of the update, so a test moves the receiver just by
  // writing the field. It holds the fixture's address, so a feed must not outlive the test.
  SurfacePositionFeed Feed() {
    return SurfacePositionFeed([this](SurfaceReceiverState& s) { s = state_; });
  }
  std::vector<std::string> Lines(int status) {
    std::vector<std::string> texts;
    for (const SurfaceViewLine& line : ComposeSurfaceViewTexts(engine_, status)) texts.push_back(line.text);
    return texts;
  }

  SurfaceTest::FakeEnvironment env_;
  SurfaceEngine engine_{env_};
  SurfaceReceiverState state_;
  std::array<double, 3> origin_{};
};

TEST_F(SurfaceViewLogicTest, SimulatedReceiverCirclesTheOriginOnlyWhenMeasuringContinuously) {
  env_.values["Stng/Surface/SimulatedGPS"] = L"on";
  env_.values["Stng/Surface/Measurement"] = L"Continuously";
  ASSERT_TRUE(engine_.ApplySurfaceSettings());
  // The angle is shared by all feeds, so it is set to 0 here instead of relying on what ran
  // before.
  SurfacePositionFeed::SimulatedAngle() = 0.0;
  SurfacePositionFeed feed = Feed();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(feed.Update(engine_, false), 4);
  // A hundred updates reach 0.5 radians, so one step is 0.005. The heading is that angle in
  // degrees plus a quarter turn: 28.65 + 90 = 118.65.
  EXPECT_NEAR(SurfacePositionFeed::SimulatedAngle(), 0.5, 1e-9);
  EXPECT_TRUE(engine_.IsCursorValid());
  EXPECT_NEAR(engine_.Heading(), 0.5 * 57.29577951471995 + 90.0, 1e-6);
  // A gesture holds the marker still.
  feed.Update(engine_, true);
  EXPECT_NEAR(SurfacePositionFeed::SimulatedAngle(), 0.5, 1e-9);

  env_.values["Stng/Surface/Measurement"] = L"OnRequest";
  ASSERT_TRUE(engine_.ApplySurfaceSettings());
  feed.Update(engine_, false);
  // On request, the simulated receiver stands still: the angle keeps its value and the heading
  // falls back to 0.
  EXPECT_NEAR(SurfacePositionFeed::SimulatedAngle(), 0.5, 1e-9);
  EXPECT_EQ(engine_.Heading(), 0.0);
}

TEST_F(SurfaceViewLogicTest, FixedOnlyFilterHidesTheMarkerAndEndsTheMeasurement) {
  // 3 is the float solution, a less exact position than the fixed one, 4. Only the filter decides
  // whether it counts.
  state_.status = 3;
  state_.position = origin_;
  SurfacePositionFeed feed = Feed();
  EXPECT_EQ(feed.Update(engine_, false), 3);
  EXPECT_TRUE(engine_.IsCursorValid()) << "float is a position while the filter is off";

  // No ApplySurfaceSettings follows: the next update already goes by the new value.
  env_.values["Stng/Surface/UseOnlyRTKFixedSol"] = L"on";
  engine_.SetMeasurementMode(2);
  feed.Update(engine_, false);
  EXPECT_FALSE(engine_.IsCursorValid());
  EXPECT_EQ(engine_.Measurement().mode, 0);
  // The filter hides the marker but not the status, so the line still says which solution there
  // is. "No position" is kept for status 0.
  EXPECT_EQ(Lines(feed.GetStatus()), std::vector<std::string>{"RTK Float"});

  state_.status = 0;
  env_.values["Stng/Surface/UseOnlyRTKFixedSol"] = L"off";
  feed.Update(engine_, false);
  EXPECT_FALSE(engine_.IsCursorValid());
  EXPECT_EQ(Lines(feed.GetStatus()), std::vector<std::string>{"No position"});
}

TEST_F(SurfaceViewLogicTest, HeadingFollowsTheMotionAboveOneMetrePerSecondElseTheFreshDirection) {
  state_.status = 4;
  state_.position = origin_;
  SurfacePositionFeed feed = Feed();
  feed.Update(engine_, false);
  EXPECT_EQ(engine_.Heading(), 0.0) << "no direction: heading 0";

  state_.directionFresh = true;
  // Equal parts along both axes make 45 degrees, and the quarter turn added to it gives 135.
  state_.direction = {1.0, 1.0, 0.0, 0.0};
  feed.Update(engine_, false);
  EXPECT_NEAR(engine_.Heading(), 45.0 + 90.0, 1e-6);

  // 2 m/s along the local north: the heading comes from the motion, not from the direction.
  const SurfaceLocalFrame& frame = engine_.Model().frame;
  for (size_t a = 0; a < 3; ++a) state_.velocity[a] = 2.0 * frame.north[a];
  feed.Update(engine_, false);
  // The fresh direction is still set and would give 135 again, so a clear move away from it shows
  // that the speed of 2 m/s took over.
  EXPECT_GT(std::abs(engine_.Heading() - 135.0), 1.0);
}

TEST_F(SurfaceViewLogicTest, ReadOutsShowTheMeasurementAndTheStatusesThatNeedSaying) {
  // 4 and 2 add no line. 1 does, as do 3 and 0 in the filter test above.
  EXPECT_TRUE(Lines(4).empty());
  EXPECT_TRUE(Lines(2).empty());
  EXPECT_EQ(Lines(1), std::vector<std::string>{"Standalone"});

  // A reference into the engine, so the writes below take effect at once without a real
  // measurement.
  SurfaceMeasurement& m = engine_.Measurement();
  m.mode = 2;
  m.status = SurfaceMeasurement::Valid;
  m.value = 12.3456;
  m.remaining = 0.0;
  // The value is rounded to three decimals: 12.3456 becomes "12.346".
  EXPECT_EQ(Lines(4), (std::vector<std::string>{"Distance", "12.346"}));
  m.mode = 1;
  EXPECT_EQ(Lines(4), (std::vector<std::string>{"Vertical offset", "12.346"}));
  // A remaining distance other than 0 changes the caption whatever the mode says, and adds the
  // second number with six decimals.
  m.remaining = 6.0;
  EXPECT_EQ(Lines(4), (std::vector<std::string>{"Curved distances to ends", "12.346 : 6.000000"}));
  m.status = SurfaceMeasurement::NoPosition;
  EXPECT_TRUE(Lines(4).empty());
}

TEST(SurfaceViewTextsTest, ReadOutsStandAtFixedWindowPixelsCaptionsSpacedLessThanValues) {
  const auto drawn = [](float viewLeft) {
    CGfxWrapRecorder gfx;
    CFntWrapRecorder fonts(&gfx);
    for (const wchar_t* font : {L"FNT_19_BOLD", L"FNT_25_BOLD"})
      fonts.LoadFont(FontResource_t_FromString(font), "", 19, 0);
    // True marks a caption and false a value. A caption moves the next line down by 25 pixels,
    // from 70 to 95 and 120, a value by 35, from 120 to 155. The lines start at x 50 unless the
    // view begins further right.
    DrawSurfaceViewTexts(gfx, fonts, {{"RTK Float", true}, {"Distance", true}, {"12.345", false}, {"Volume", true}},
                         viewLeft);
    std::vector<std::string> texts;
    for (const std::string& call : gfx.GetCalls()) {
      if (call.rfind("Text ", 0) != 0) continue;
      // "Text <font> <x> <y> <text>": the font id is the theme's.
      texts.push_back(call.substr(call.find(' ', 5) + 1));
    }
    return texts;
  };
  EXPECT_EQ(drawn(40), (std::vector<std::string>{"50 70 RTK Float", "50 95 Distance", "50 120 12.345", "50 155 Volume"}));
  // The screen's view begins at x 56: the read-outs begin there too, off the icon column.
  EXPECT_EQ(drawn(56), (std::vector<std::string>{"56 70 RTK Float", "56 95 Distance", "56 120 12.345", "56 155 Volume"}));
}

TEST_F(SurfaceViewLogicTest, BladeMarkerOnlyWhenZoomedInBeyondOneAndAHalf) {
  env_.values["Stng/Surface/MarkerType"] = L"Blade";
  ASSERT_TRUE(engine_.ApplySurfaceSettings());
  engine_.FitView(false);
  ASSERT_GT(engine_.Zoom(), 1.5f) << "a heap 20 m across fills the view";
  SurfaceMarkerChoice near = ChooseSurfaceMarker(engine_);
  EXPECT_TRUE(near.blade);
  EXPECT_EQ(near.model, &engine_.BladeModel());
  // The scale's order is height first, then width, matching the fixture's settings of 1 and 3.
  EXPECT_FLOAT_EQ(near.scale[1], 3.0f) << "the blade's width";
  EXPECT_FLOAT_EQ(near.scale[0], 1.0f) << "the blade's height";

  // A kilometre across: zoomed out, the arrow at a constant size on the screen.
  SurfaceEngine wide(env_);
  ASSERT_TRUE(wide.ApplySurfaceSettings());
  const double points[6] = {origin_[0], origin_[1], origin_[2], origin_[0] + 1000.0, origin_[1], origin_[2]};
  ASSERT_EQ(wide.AddPoints(points, 2), SurfaceOk);
  wide.FitView(false);
  ASSERT_LE(wide.Zoom(), 1.5f);
  SurfaceMarkerChoice far = ChooseSurfaceMarker(wide);
  EXPECT_FALSE(far.blade);
  EXPECT_EQ(far.model, &wide.ArrowModel());
  // Multiplied by the zoom, the scale is 0.5 whatever the zoom, which keeps the arrow's size on
  // the screen constant.
  EXPECT_FLOAT_EQ(far.scale[0], 0.5f / wide.Zoom());
}

// One fixed "PV" record is the position for the reads it stays fresh; then the view has none
// (the marker goes and "No position" shows) instead of holding the last fix for ever.
TEST(SurfaceReceiverFeed, APositionThatIsNoLongerFreshIsNoPosition) {
  Guidance::PvBody body{};
  body.x = 4027894.0;
  body.y = 307045.0;
  body.z = 4919474.0;
  body.solutionType = 4;
  // 02D is 45 in hexadecimal, the number of body bytes appended next. They are copied straight
  // from memory, so the struct's layout has to match the record's.
  std::string frame = "PV02D";
  frame.append(reinterpret_cast<const char*>(&body), 45);
  frame.push_back('\0');
  boost::intrusive_ptr<WQRM::IGnssMessage> message(WQRM::GnssMessagePool::Instance().Acquire());
  message->SetData(frame.data(), static_cast<int>(frame.size()));
  Guidance::ReceiverInput::Instance().PvListener().OnMessage(message);
  SurfaceReceiverState state;
  // The one record is good for ten reads. The eleventh must set the status to 0 itself, since
  // state still holds 4 from the tenth.
  for (int read = 0; read < 10; ++read) {
    ReadGuidanceReceiver(state);
    ASSERT_EQ(state.status, 4) << read;
    EXPECT_EQ(state.position[2], 4919474.0);
  }
  ReadGuidanceReceiver(state);
  EXPECT_EQ(state.status, 0);
}

TEST(SurfaceScreensFiles, TitleAndModelListFollowTheFilesOnDisk) {
  char pattern[] = "/tmp/yq-surface-files-XXXXXX";
  const fs::path folder = ::mkdtemp(pattern);
  // Besides one plain model there are an extension in capitals, a foreign file, a doubled
  // extension and, below, a folder named like a model. Only the plain and the doubled one are
  // listed, so the extension is compared with its case; the title drops both extensions of
  // "Twice".
  for (const char* name : {"Pile.yq3d", "Upper.YQ3D", "notes.txt", "Twice.yq3d.yq3d"}) std::ofstream(folder / name) << "x";
  fs::create_directory(folder / "Sub.yq3d");

  EXPECT_EQ(SurfaceScreens::ModelTitle((folder / "Pile.yq3d").wstring()), L"Pile");
  EXPECT_EQ(SurfaceScreens::ModelTitle((folder / "Twice.yq3d.yq3d").wstring()), L"Twice");
  EXPECT_EQ(SurfaceScreens::ModelTitle(L""), L"");

  std::vector<std::wstring> names;
  for (const std::wstring& path : CKP4SurfaceListModel::ListModelFiles(folder.wstring()))
    names.push_back(fs::path(path).filename().wstring());
  // A directory is read in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Pile.yq3d", L"Twice.yq3d.yq3d"}));

  // The setting holds the device's path: the title finds the file where that path lands.
  const char* const nand = std::getenv("YQ_NAND_ROOT");
  // Copied into a string, because setenv may make the pointer from getenv invalid. The old value,
  // or its absence, is restored below.
  const std::string savedNand = nand != nullptr ? nand : "";
  ::setenv("YQ_NAND_ROOT", folder.c_str(), 1);
  // The roots are kept between calls, so a changed variable counts only after a reload. "\Mounted
  // Volume\" then leads to the temporary folder.
  Util::ReloadFolderRoots();
  EXPECT_EQ(SurfaceScreens::ModelTitle(L"\\Mounted Volume\\Pile.yq3d"), L"Pile");
  EXPECT_EQ(SurfaceScreens::ModelTitle(L"\\Mounted Volume\\Sub.yq3d"), L"") << "a folder is no model";
  if (nand != nullptr) ::setenv("YQ_NAND_ROOT", savedNand.c_str(), 1); else ::unsetenv("YQ_NAND_ROOT");
  Util::ReloadFolderRoots();

  fs::remove(folder / "Pile.yq3d");
  EXPECT_EQ(SurfaceScreens::ModelTitle((folder / "Pile.yq3d").wstring()), L"");
  // A folder that doesn't exist gives an empty list, not an exception.
  EXPECT_TRUE(CKP4SurfaceListModel::ListModelFiles((folder / "missing").wstring()).empty());
  fs::remove_all(folder);
}

}  // namespace
