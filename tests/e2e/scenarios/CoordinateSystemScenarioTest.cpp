// Choosing a coordinate system as a user does: from the favourites to the catalogue, a WGS 84
// UTM zone picked by its id, its transformation from the tool, "Add to Favorites", and the new
// favourite selected; the favourites database then holds it as the selected system.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFavorites = 92, kCoordinateSystem = 61, kSelection = 62, kCompound = 57, kTransformation = 415;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

// The first string of a {"Values": [...]} document, empty without one.
std::string FirstValue(const std::string& json) {
  const std::size_t open = json.find('[');
  if (open == std::string::npos) return std::string();
  const std::size_t first = json.find('"', open);
  const std::size_t end = first == std::string::npos ? first : json.find('"', first + 1);
  return end == std::string::npos ? std::string() : json.substr(first + 1, end - first - 1);
}

class CoordinateSystemScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession() {
    session_ = std::make_unique<E2e::E2eSession>();
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string ScreenProperty(const std::string& property) {
    return Run("GetControlPropertyValue(\"" + session_->CurrentScreenObject() + "\", \"" + property + "\")").text;
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(CoordinateSystemScenario, AUtmZoneFromTheCatalogueEndsSelectedInTheFavourites) {
  StartSession();
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("SwitchToScreen(Favorites)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kFavorites);
  ASSERT_TRUE(session_->Tap("Add").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCoordinateSystem);
  session_->Shot("61-e2e");
  ASSERT_TRUE(session_->Tap("GRP_WGS84_UTM").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSelection);
  EXPECT_NE(ScreenProperty("Css").find("CSP_EPSG_32631_"), std::string::npos);
  session_->Shot("62-e2e-utm");
  const std::string screen = session_->CurrentScreenObject();
  ASSERT_TRUE(Run("ExecuteControlMethod(\"" + screen + "\", \"ClickAtCs\", \"CSP_EPSG_32631_\")").Ok());
  ASSERT_TRUE(Run("?").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCompound);
  session_->Shot("57-e2e-utm");
  ASSERT_TRUE(session_->Tap("Transformation").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kTransformation);
  // The tool answers on its own thread; each look is one more turn of the program's loop.
  std::string first;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (first.empty() && std::chrono::steady_clock::now() < deadline) first = FirstValue(ScreenProperty("Transformations"));
  ASSERT_FALSE(first.empty()) << "the tool listed no transformation";
  session_->Shot("415-e2e-utm");
  ASSERT_TRUE(session_->Tap(first).Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCompound);
  ASSERT_TRUE(session_->Tap("AddToFavorite").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kFavorites);

  const fs::path favorites = session_->DeviceRoot() / "Mounted Volume" / "GeoData" / "Favorites.db3";
  const std::string count =
      Output("sqlite3 '" + favorites.string() + "' \"select count(*) from CoordinateSystemsFavorites\"");
  ASSERT_FALSE(count.empty()) << favorites;
  // The new favourite is the last row of the list.
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" +
                  std::to_string(std::stoi(count) - 1) + "\")")
                  .Ok());
  session_->Shot("92-e2e-added");
  ASSERT_TRUE(session_->Tap("Select").Ok());
  EXPECT_EQ(Output("sqlite3 '" + favorites.string() +
                   "' \"select CoordinateSystemID from CoordinateSystemsFavorites where Selected=1\""),
            "CSP_EPSG_32631\n");
}

}  // namespace
