// yq-tool screens: the registry listing, and the gallery drawn by the program itself headless
// over a temporary device root.

#include "ToolProcess.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "GuiKit/Images/CxImage.h"
#include "ScreenGallery.h"
#include "ScreenShooter.h"

namespace {

using YqToolTest::ToolProcessTest;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Width and height from a PNG's header; 0 x 0 for anything else.
std::pair<unsigned, unsigned> PngSize(const std::filesystem::path& path) {
  const std::string png = ReadFile(path);
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0 || png.compare(12, 4, "IHDR") != 0) return {0, 0};
  const auto word = [&](std::size_t at) {
    return unsigned(std::uint8_t(png[at])) << 24 | unsigned(std::uint8_t(png[at + 1])) << 16 |
           unsigned(std::uint8_t(png[at + 2])) << 8 | unsigned(std::uint8_t(png[at + 3]));
  };
  return {word(16), word(20)};
}

class ScreensGroupTest : public ToolProcessTest {};

TEST_F(ScreensGroupTest, ListNamesEveryRegisteredScreenWithItsTitle) {
  std::string out;
  ASSERT_EQ(Run(std::string(YQ_TOOL_PROGRAM) + " screens list", &out), 0);
  EXPECT_NE(out.find("168\tHome\n"), std::string::npos) << out;
  EXPECT_NE(out.find("208\tMessage Screen\n"), std::string::npos) << out;
  EXPECT_LT(out.find("168\t"), out.find("208\t")) << "by id";
}

TEST_F(ScreensGroupTest, ShootDrawsEveryScreenAndStateIntoAPictureAndTheGallery) {
  const std::filesystem::path folder = root / "gallery";
  std::string out;
  const int code = Run(std::string(YQ_TOOL_PROGRAM) + " screens shoot --out '" + folder.string() + "'", &out);
  for (const char* file : {"168-initial.png", "168-support-alert.png", "208-initial.png", "208-question.png"})
    EXPECT_EQ(PngSize(folder / file), std::make_pair(800u, 480u)) << file;
  const std::string index = ReadFile(folder / "index.html");
  EXPECT_NE(index.find("<img src=\"168-initial.png\""), std::string::npos);
  EXPECT_NE(index.find("<td>208</td><td>Message Screen</td><td>initial</td></tr>"), std::string::npos);
  EXPECT_NE(index.find("<td>208</td><td>Message Screen</td><td>question</td>"), std::string::npos);
  EXPECT_NE(out.find("index " + (folder / "index.html").string()), std::string::npos);
  // The state draws something else than the first look.
  EXPECT_NE(ReadFile(folder / "208-initial.png"), ReadFile(folder / "208-question.png"));
  // Home's tiles are drawn, and its Support alert is another picture.
  EXPECT_EQ(out.find("168\tinitial\t168-initial.png\tblank frame"), std::string::npos) << out;
  EXPECT_NE(ReadFile(folder / "168-initial.png"), ReadFile(folder / "168-support-alert.png"));
  EXPECT_EQ(code, index.find("class=\"error\"") == std::string::npos ? 0 : 1) << out;
  EXPECT_EQ(out.find("208\tinitial\t208-initial.png\t"), std::string::npos) << "208 drew without a fault: " << out;
}

TEST_F(ScreensGroupTest, AnUnknownIdFailsAndIsListedWithTheReasonBadArgumentsAreRefused) {
  const std::filesystem::path folder = root / "one";
  std::string out;
  EXPECT_EQ(Run(std::string(YQ_TOOL_PROGRAM) + " screens shoot --ids 208,99999 --out '" + folder.string() + "'", &out), 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "208-initial.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "168-initial.png")) << "only the listed ids";
  EXPECT_NE(ReadFile(folder / "index.html").find("no screen is registered under this id"), std::string::npos);
  for (const char* arguments : {"shoot --ids", "shoot --ids 1,x", "shoot --ids ,", "shoot --colour red", "list extra", ""})
    EXPECT_EQ(Run(std::string(YQ_TOOL_PROGRAM) + " screens " + arguments), 2) << arguments;
}

TEST_F(ScreensGroupTest, OnTheSimulatedBoardEditorsOpenOnTheirSettingAndOnlyTheToolsLinesAreWritten) {
  const std::filesystem::path folder = root / "live";
  std::string out;
  // The action screen reads the board, the editors are opened on their settings, 296 runs the
  // network services and Home the update and Internet checks.
  const int code = Run(std::string(YQ_TOOL_PROGRAM) + " screens shoot --ids 2,29,168,296,312,410,442 --out '" + folder.string() + "'", &out);
  EXPECT_EQ(code, 0) << out;
  for (const char* file : {"2-initial.png", "29-initial.png", "296-initial.png", "312-initial.png", "410-initial.png"})
    EXPECT_EQ(PngSize(folder / file), std::make_pair(800u, 480u)) << file;
  EXPECT_FALSE(std::filesystem::exists(folder / "29-distance-units.png")) << "the state would repeat the first look";
  // Standard output holds the picture lines and the index line, nothing any service wrote.
  std::istringstream lines(out);
  std::string line;
  int pictures = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("index ", 0) == 0) continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << "not the tool's line: " << line;
    EXPECT_NO_THROW(std::stoi(line.substr(0, tab))) << line;
    ++pictures;
  }
  EXPECT_GE(pictures, 7);
  // A state that draws as its screen's first look leaves no picture of its own, and is no failure.
  std::map<std::string, std::string> firstLooks;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::size_t dash = name.find('-');
    if (entry.path().extension() == ".png" && name.compare(dash, std::string::npos, "-initial.png") == 0)
      firstLooks[name.substr(0, dash)] = ReadFile(entry.path());
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::size_t dash = name.find('-');
    if (entry.path().extension() != ".png" || name.compare(dash, std::string::npos, "-initial.png") == 0) continue;
    EXPECT_NE(ReadFile(entry.path()), firstLooks[name.substr(0, dash)]) << name << " repeats the first look";
  }
  std::istringstream again(out);
  while (std::getline(again, line)) {
    if (line.find("\tdraws as initial") != std::string::npos) {
      EXPECT_NE(line.find("\t-\t"), std::string::npos) << line;
    }
  }
}

TEST_F(ScreensGroupTest, TheServiceScreensAreDrawnInTheExtendedModeAndTheScreensAfterThemWithout) {
  const std::filesystem::path folder = root / "service";
  std::string out;
  // 183 (the log manager) needs the extended mode; 402 after it lists more entries in that mode,
  // which is its state "extended": with the mode left on, that state would repeat its first look.
  EXPECT_EQ(Run(std::string(YQ_TOOL_PROGRAM) + " screens shoot --ids 183,402 --out '" + folder.string() + "'", &out), 0)
      << out;
  EXPECT_EQ(PngSize(folder / "183-initial.png"), std::make_pair(800u, 480u)) << out;
  EXPECT_EQ(out.find("refused"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists(folder / "402-extended.png")) << out;
  EXPECT_NE(ReadFile(folder / "402-initial.png"), ReadFile(folder / "402-extended.png"));
}

// The values the gallery's sources give stand where the screens used to show placeholders: the
// board's memory on the action screen's first look (its read answers after the first frame), the
// storage card's size on the action screen and System Statistics, a stake-out target's name in
// the title, the given points of the CoGo tasks (with their result), the AB line and Get Point, the
// spread of the analyzer's S/N losses, the operator's entries on Receiver Details, and Enter
// Position's system as its opener hands it, and the trajectory tile's speed from the board.
TEST_F(ScreensGroupTest, TheGallerysSourcesFillTheValuesTheirScreensShow) {
  std::string out;
  Run(std::string(YQ_TOOL_PROGRAM) + " screens check --widened --ids 2,33,38,45,55,89,97,112,231,354,395,403", &out);
  ASSERT_NE(out.find(" pictures checked)"), std::string::npos) << out;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("\tplaceholder\t") == std::string::npos) continue;
    EXPECT_EQ(line.find("GB\""), std::string::npos) << line;
    EXPECT_EQ(line.find("bytes"), std::string::npos) << line;
    EXPECT_EQ(line.find("(---)"), std::string::npos) << line;
    for (const char* whole : {"89\t", "231\t", "2\tmap-trajectory\t", "354\tpoint\t", "354\tparcel\t"})
      EXPECT_NE(line.rfind(whole, 0), 0u) << line;
    // The analyzer's run measured three of its six bands; the others keep their dashes.
    if (line.rfind("97\t", 0) != 0) {
      EXPECT_EQ(line.find("\"---\""), std::string::npos) << line;
    }
  }
}

TEST_F(ScreensGroupTest, TheReversedOrderDrawsTheScreensFromTheHighestIdEachStillFromItsFirstLook) {
  const std::filesystem::path folder = root / "reversed";
  std::string out;
  EXPECT_EQ(Run(std::string(YQ_TOOL_PROGRAM) + " screens shoot --ids 208,402 --reversed --out '" +
                    folder.string() + "'",
                &out),
            0)
      << out;
  const std::size_t high = out.find("402\tinitial\t"), low = out.find("208\tinitial\t");
  ASSERT_NE(high, std::string::npos) << out;
  ASSERT_NE(low, std::string::npos) << out;
  EXPECT_LT(high, low) << out;
  EXPECT_EQ(out.find("\n402\t", low), std::string::npos) << "402's states follow its first look: " << out;
  for (const char* arguments : {"check --orders sideways", "check --orders", "check --sourceless"})
    EXPECT_EQ(Run(std::string(YQ_TOOL_PROGRAM) + " screens " + arguments), 2) << arguments;
}

TEST_F(ScreensGroupTest, TheSurfaceScreenGivesTheActionTypeBackForTheScreensAfterIt) {
  // The surface screen stands in for the action screen while the action type says so; drawn
  // before it in falling order, the action screen must still open as itself.
  const std::filesystem::path folder = root / "surface-first";
  std::string out;
  EXPECT_EQ(Run(std::string(YQ_TOOL_PROGRAM) + " screens shoot --ids 2,393 --reversed --out '" +
                    folder.string() + "'",
                &out),
            0)
      << out;
  EXPECT_TRUE(std::filesystem::exists(folder / "393-initial.png")) << out;
  EXPECT_TRUE(std::filesystem::exists(folder / "2-initial.png")) << out;
}

// Screens that spoiled the ones after them, each mended: the action screen and the secondary one
// make their own survey for every picture and the action screen's survey stores no point (the
// CoGo task 50 still counts the map's four points); the storage card's, the flash's, the memory's
// and the threads' figures are the gallery's fixed ones (2's memory tile, 403, 405); the hydro
// guidance gives the action type back (248 names the program's action); the external antenna
// list drops the antenna its state staged (252 has none chosen); the camera stake-out forgets the
// tilt its state fed the camera's listener (354's camera view wrote its distance where the tilted
// pose put the target). Drawn in one order and the
// other, in one part so that each follows the others: the same texts, and no placeholder where
// the other order had a value.
TEST_F(ScreensGroupTest, ScreensThatSpoiledTheOnesAfterThemDrawTheSameInBothOrders) {
  std::string out;
  Run(std::string(YQ_TOOL_PROGRAM) +
          " screens check --widened --orders both --jobs 1 --ids 2,28,50,127,248,252,256,354,403,405",
      &out);
  ASSERT_NE(out.find(" pictures checked)"), std::string::npos) << out;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line.find("\torder\t"), std::string::npos) << line;
    EXPECT_EQ(line.find("\tplaceholder\t"), std::string::npos) << line;
  }
}

// More of them: the secondary action screen deletes the trajectory its layout walked (Trajectories
// listed it); the voice notes, pictures and recordings of 12, 171 and 442 are removed after their
// pictures (All Points listed the notes, View/Listen the viewer's broken picture); the action
// screen draws its survey with no code chosen (a survey parameter screen, 14, fills an empty code
// slot when shown, and the title read "[DEFAU]"); the relative point's reference and the mounting
// method's staged tilt start are dropped.
TEST_F(ScreensGroupTest, TheMapMediaAndActionScreensDrawTheSameInBothOrders) {
  std::string out;
  Run(std::string(YQ_TOOL_PROGRAM) +
          " screens check --widened --orders both --jobs 1 --ids 2,5,12,14,171,191,195,203,210,354,400,442",
      &out);
  ASSERT_NE(out.find(" pictures checked)"), std::string::npos) << out;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) EXPECT_EQ(line.find("\torder\t"), std::string::npos) << line;
}

// The secondary screen's camera view shows what reaches it a moment after the view starts: the
// board's next position record (the plot's distance to the stake-out target 5 m off) and the
// camera's live picture. Taken at once the picture had neither, under load either, as the
// machine happened to be; so it differed between the two orders.
TEST_F(ScreensGroupTest, TheSecondaryScreensCameraViewIsDrawnOnceTheBoardsPositionAndThePictureHaveCome) {
  const std::filesystem::path folder = root / "camera-view";
  const std::filesystem::path values = root / "camera-view.values";
  std::string out;
  Run(std::string(YQ_TOOL_PROGRAM) + " screens check --jobs 1 --ids 354 --out '" + folder.string() +
          "' --values '" + values.string() + "'",
      &out);
  ASSERT_NE(out.find(" pictures checked)"), std::string::npos) << out;
  std::istringstream lines(ReadFile(values));
  std::string line, shown;
  while (std::getline(lines, line))
    if (line.rfind("value\t354\tstakeout-view-2\t", 0) == 0) shown += line.substr(line.rfind('\t') + 1) + "|";
  EXPECT_NE(shown.find("DST: 5.003 m|"), std::string::npos) << shown;
  // The picture's left bar, clear of the plot's marks: the fake camera's white, black before the
  // first frame.
  CxImage picture;
  ASSERT_TRUE(picture.Load((folder / "354-stakeout-view-2.png").string(), CxImage::FORMAT_PNG));
  const std::uint32_t pixel = picture.GetPixelRGBA(120, 400);
  EXPECT_GT(std::min({pixel >> 24, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF}), 200u)
      << std::hex << pixel << ": no camera picture under the plot";
}

// Pictures that showed what arrived late, or not, as the machine's load let it: the live camera
// frames of the video settings and of the calibration (black before the grabber's first), the
// subjects' answer from the refusing service (its "No Service Available" box over the first
// look), and the help-desk lists' waiting indicator, which turns from the screen's making on (its
// frame moved with the service's delay). Each is drawn at the moment that is the same in every run.
TEST_F(ScreensGroupTest, LateArrivalsAreDrawnAtTheSameMomentInEveryRun) {
  const std::filesystem::path folder = root / "late";
  const std::filesystem::path values = root / "late.values";
  std::string out;
  Run(std::string(YQ_TOOL_PROGRAM) + " screens check --jobs 1 --ids 21,25,27,382,384,386 --out '" + folder.string() +
          "' --values '" + values.string() + "'",
      &out);
  ASSERT_NE(out.find(" pictures checked)"), std::string::npos) << out;

  const auto channels = [&folder](const char* file, int x, int y) {
    CxImage picture;
    EXPECT_TRUE(picture.Load((folder / file).string(), CxImage::FORMAT_PNG)) << file;
    const std::uint32_t pixel = picture.GetPixelRGBA(x, y);
    return std::vector<std::uint32_t>{pixel >> 24, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF};
  };
  // The fake camera's first bar is white.
  const struct {
    const char* file;
    int x, y;
  } bars[] = {{"25-initial.png", 510, 350}, {"21-initial.png", 30, 80}, {"27-initial.png", 30, 90}};
  for (const auto& bar : bars) {
    const std::vector<std::uint32_t> white = channels(bar.file, bar.x, bar.y);
    EXPECT_GT(*std::min_element(white.begin(), white.end()), 200u)
        << bar.file << ": no camera picture on the first look";
  }
  // After the run the live picture is the gallery camera's target: its grey paper beside the
  // first marker, neither the black of no frame nor a bar of the device's camera.
  for (const std::uint32_t channel : channels("21-after-run.png", 30, 80)) {
    EXPECT_GT(channel, 120u) << "no target in the live picture after the run";
    EXPECT_LT(channel, 230u) << "no target in the live picture after the run";
  }

  std::istringstream lines(ReadFile(values));
  std::string line;
  std::map<std::string, std::string> shown;  // "386 initial" -> its texts
  std::map<int, std::vector<std::string>> busyTiles;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string kind, id, state;
    std::getline(fields, kind, '\t');
    std::getline(fields, id, '\t');
    std::getline(fields, state, '\t');
    if (kind == "value") shown[id + " " + state] += line.substr(line.rfind('\t') + 1) + "|";
    if (kind != "pixels" || state != "busy") continue;
    int width = 0, top = 0;
    fields >> width >> top;
    std::vector<std::string> tiles{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    // The tiles of the indicator's middle (375-425, 215-265): row 216-248, columns 352-448.
    const std::size_t first = static_cast<std::size_t>((216 - top) / 32 * (width / 32) + 352 / 32);
    ASSERT_GE(tiles.size(), first + 3) << line;
    busyTiles[std::stoi(id)].assign(tiles.begin() + first, tiles.begin() + first + 3);
  }
  EXPECT_EQ(shown["386 initial"].find("Check Internet Connection"), std::string::npos) << shown["386 initial"];
  EXPECT_NE(shown["386 failed"].find("Check Internet Connection"), std::string::npos) << shown["386 failed"];
  EXPECT_EQ(shown["386 filled"].find("Check Internet Connection"), std::string::npos) << shown["386 filled"];
  // The lists draw their indicator at its first frame, over the same empty rows.
  ASSERT_EQ(busyTiles.size(), 3u);
  EXPECT_EQ(busyTiles[382], busyTiles[386]);
  EXPECT_EQ(busyTiles[384], busyTiles[386]);
}

TEST(ScreenGalleryTest, FramesDrawAlikeWhenOnlyTheirTopRowsDiffer) {
  // 10 x 4 pixels; the first row stands for the status bar.
  const std::vector<unsigned char> frame(4 * 10 * 4, 0);
  std::vector<unsigned char> clock = frame, body = frame;
  clock[4 * 3] = 9;        // row 0
  body[4 * (10 + 2)] = 9;  // row 1
  EXPECT_TRUE(YqTool::DrawsAlike(frame, frame, 10, 1));
  EXPECT_TRUE(YqTool::DrawsAlike(frame, clock, 10, 1));
  EXPECT_FALSE(YqTool::DrawsAlike(frame, clock, 10, 0));
  EXPECT_FALSE(YqTool::DrawsAlike(frame, body, 10, 1));
  EXPECT_FALSE(YqTool::DrawsAlike(frame, std::vector<unsigned char>(4 * 10 * 3, 0), 10, 1)) << "another size";
  EXPECT_FALSE(YqTool::DrawsAlike({}, {}, 10, 1));
}

TEST(ScreenGalleryTest, BlankFramesAndEscapedTexts) {
  EXPECT_TRUE(YqTool::IsBlankFrame({}));
  EXPECT_TRUE(YqTool::IsBlankFrame({1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 3, 255}));
  EXPECT_FALSE(YqTool::IsBlankFrame({1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 4, 255}));
  EXPECT_FALSE(YqTool::IsBlankFrame({0, 0, 0, 255, 0, 0, 0, 254}));

  YqTool::ScreenShot failed;
  failed.screenId = 7;
  failed.title = "A <b> & \"c\"";
  failed.state = "initial";
  failed.error = "std::runtime_error:\nno model";
  const std::string html = YqTool::GalleryHtml({failed});
  EXPECT_NE(html.find("<td>A &lt;b&gt; &amp; &quot;c&quot;</td>"), std::string::npos) << html;
  EXPECT_NE(html.find("<div class=\"error\">std::runtime_error:<br>no model</div>"), std::string::npos);
  EXPECT_EQ(html.find("<img"), std::string::npos) << "no picture without a file";
}

}  // namespace
