// A parcel surveyed from the action screen on the default SQL stores, on a static board with an
// RTK fixed solution: three vertices, each started and stopped there, then ended with the parcel
// tile and its question's "End Parcel". Another connection to the current map's file (sqlite3)
// sees each vertex and its link once the Start tile is back (the stop stores the vertex before
// the survey counts as stopped), and the parcel once the question is answered, while the program
// still runs. The tile alone only asks: until "End Parcel" the shape stays an open polyline, and
// a program that ends with the question unanswered ends the parcel on its way out.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

class ParcelSurveyScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Value(const std::string& control, const std::string& property) {
    return session_->Value(control, property);
  }
  bool WaitForValue(const std::string& control, const std::string& property,
                    const std::function<bool(const std::string&)>& done, int seconds) {
    return session_->WaitForValue(control, property, done, seconds);
  }
  bool Shown(const char* tile, int seconds) {
    return WaitForValue(tile, "IsVisible", [](const std::string& v) { return !v.empty(); }, seconds);
  }
  std::string Tool(const std::string& arguments) {
    const std::string data = session_->DataFolder().string();
    return E2e::E2eSession::ToolOutput(session_->DeviceRoot(), "maps --data '" + data + "' " + arguments);
  }
  // One query through a connection of its own, as another program on the device would read.
  std::string Sql(const std::string& statement) {
    std::string out =
        E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database_.string() + "' \"" + statement + "\"");
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }
  // The shown screen, asked until it is the one wanted; bounded.
  bool WaitForScreen(int id, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (session_->CurrentScreenId() == id) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }

  std::unique_ptr<E2e::E2eSession> session_;
  std::filesystem::path database_;
};

constexpr int kActionScreen = 2;
constexpr int kMessageScreen = 208;

// The vertices linked to the survey's open polyline or to its parcel.
const char kLinkedVertices[] =
    "SELECT count(*) FROM ObjectSets s JOIN GeometryObjects p ON p.ID = s.SetID "
    "JOIN GeometryObjects v ON v.ID = s.ObjID WHERE p.OType IN (5, 6) AND v.OType = 1";

TEST_F(ParcelSurveyScenario, EachVertexAndTheParcelAreCommittedAsTheSurveyStoresThem) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/Survey/Actions/ActionType=ParcelSurvey",
                      "Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  const std::string current = Tool("--current");
  const std::string map = current.substr(0, current.find('\n'));
  ASSERT_FALSE(map.empty()) << "no current map";
  database_ = session_->DataFolder() / "Maps" / map / "data.db";
  ASSERT_TRUE(std::filesystem::exists(database_)) << database_;
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kActionScreen);
  ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60))
      << Value("RTK - Short", "AccuracyType");
  for (int vertex = 1; vertex <= 3; ++vertex) {
    ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok()) << vertex;
    // A tap that met a refresh rebuilding the tile makes no click: tapped once more. The start can
    // also come just as the wait ends, its refresh replacing Start by Stop before the second tap,
    // which then finds no control: its answer is not judged, only whether Stop comes.
    if (!Shown("SurveyManaging - Stop", 30)) (void)session_->Tap("SurveyManaging - Start");
    ASSERT_TRUE(Shown("SurveyManaging - Stop", 60)) << "vertex " << vertex << " did not start";
    ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                             [](const std::string& v) { return std::atoi(v.c_str()) >= 5; }, 60))
        << "vertex " << vertex << " took no five epochs";
    ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok()) << vertex;
    ASSERT_TRUE(Shown("SurveyManaging - Start", 30)) << "Start is not back after vertex " << vertex;
    // Stored and linked while the program runs, not at its end.
    ASSERT_EQ(Sql(kLinkedVertices), std::to_string(vertex))
        << "vertex " << vertex << " is not committed: " << Sql("SELECT OType, Name FROM GeometryObjects");
  }
  ASSERT_TRUE(session_->Tap("SurveyManaging - Parcel").Ok());
  ASSERT_TRUE(WaitForScreen(kMessageScreen, 30)) << "the parcel tile asks first: " << session_->CurrentScreenObject();
  EXPECT_EQ(Sql("SELECT group_concat(OType) FROM GeometryObjects WHERE OType IN (5, 6)"), "5")
      << "asked, not yet ended";
  // The question's "End Parcel" is to the right of the focused "Continue Parcel".
  ASSERT_TRUE(Run("PressHardwareKey(RIGHT)").Ok());
  (void)Run("PressHardwareKey(ACTION)");
  ASSERT_TRUE(WaitForScreen(kActionScreen, 30)) << session_->CurrentScreenObject();
  ASSERT_EQ(Sql("SELECT group_concat(OType) FROM GeometryObjects WHERE OType IN (5, 6)"), "6")
      << "the parcel is not committed: " << Sql("SELECT OType, Name FROM GeometryObjects");
  EXPECT_EQ(Sql("SELECT group_concat(ObjNum) FROM (SELECT s.ObjNum FROM ObjectSets s JOIN GeometryObjects p "
                "ON p.ID = s.SetID WHERE p.OType = 6 ORDER BY s.ObjNum)"),
            "0,1,2")
      << "the parcel's members are the three vertices in order";
  EXPECT_EQ(Sql("SELECT count(*) FROM GeometryObjects g WHERE g.OType = 1 AND g.ID NOT IN (SELECT ObjID FROM ObjectSets)"),
            "0")
      << "no lone point";
  EXPECT_EQ(Sql("SELECT count(*) FROM Coords c JOIN ObjectSets s ON s.ObjID = c.GeomObjID WHERE c.CoordsType = 2"), "3")
      << "one measured row a vertex";
}

}  // namespace
