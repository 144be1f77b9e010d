// yq-tool media, run as its own process over a temporary data folder, a storage-card folder and
// an ALSA configuration of the test's own.

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Takes photos and a voice note for one point and follows them to the picture and sound files, the
// Resources rows of the map's data.db and the tool's own listing. Each command goes through Shell,
// which hands back exit code and text as a ToolRun. MapWithPoint has to come first, because the
// media commands name an existing map and point. Whether the card folder exists is what separates
// the two tests: one creates it, the other leaves it out.
struct ToolRun {
  int exitCode;
  std::string out;
};

// Reads to the end of the output before pclose, which waits for the child and gives its status.
// The exit code stays -1 when the pipe cannot be opened or the child did not exit normally, so it
// can't pass for a tool result. Only standard output is caught unless the command redirects more.
ToolRun Shell(const std::string& command) {
  ToolRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class MediaGroupTest : public ::testing::Test {
 protected:
  ToolRun Tool(const std::string& args) {
    // Error output is merged into the text, so the tests can look for failure messages in out.
    return Shell("YQ_DEVICE_ROOT='" + (temp.Path() / "device").string() + "' YQ_REGISTRY_FILE='" +
                 (temp.Path() / "registry.txt").string() + "' '" YQ_TOOL_PROGRAM "' " + args + " 2>&1");
  }
  std::string Data() const { return (temp.Path() / "data").string(); }
  std::string Card() const { return (temp.Path() / "card").string(); }

  // A map with the point P12; its name.
  std::string MapWithPoint() {
    // EXPECT is used here because the ASSERT macros return without a value and so do not compile
    // in a function that returns a string.
    EXPECT_EQ(0, Tool("maps --data '" + Data() + "' init").exitCode);
    std::string map = Tool("maps --data '" + Data() + "' --current").out;
    // Drops the newline after the printed name, which would otherwise end up in the quoted
    // arguments and the folder paths.
    map.pop_back();
    EXPECT_EQ(0, Tool("maps --data '" + Data() + "' add-point '" + map + "' P12 47.5 19.25 120.5").exitCode);
    return map;
  }

  // gtest builds a new fixture for each test, so no test sees another's maps, card or ALSA file.
  MapsDbTest::TempFolder temp;
};

TEST_F(MediaGroupTest, PhotosAtStartAndEndAndAVoiceNoteInTheMapAndOnTheCard) {
  const std::string map = MapWithPoint();
  fs::create_directories(Card());
  const std::string media = "media --data '" + Data() + "' --card '" + Card() + "' ";
  // Case 0 yields the At_Start pictures and case 1 the At_End ones, two cameras each.
  ASSERT_EQ(0, Tool(media + "photo '" + map + "' P12 --case 0").exitCode);
  ASSERT_EQ(0, Tool(media + "photo '" + map + "' P12 --case 1").exitCode);

  // The microphone: the capture device reads 6 s of a raw 16 kHz fixture.
  std::vector<std::int16_t> samples(6 * 16000);
  // A sawtooth from -15000 to 14999, which fits 16 bits: sample 0 is -15000, and sample 310 is
  // 30070 % 30000 - 15000 = -14930.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i * 97) % 30000) - 15000;
  // The unnamed stream closes at the end of the statement, so the file is complete before the tool
  // opens it.
  std::ofstream(temp.Path() / "fixture.raw", std::ios::binary)
      .write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
  // The file plugin takes captured samples from infile over a null slave, so no sound hardware is
  // needed.
  std::ofstream(temp.Path() / "alsa.conf")
      << "pcm.yq_capture { type file slave.pcm { type null } file \"/dev/null\" infile \""
      << (temp.Path() / "fixture.raw").string() << "\" format \"raw\" }\n";
  const ToolRun voice =
      Tool(media + "voice '" + map + "' P12 --seconds 5 --alsa-config '" + (temp.Path() / "alsa.conf").string() + "'");
  ASSERT_EQ(0, voice.exitCode) << voice.out;

  const fs::path inMap = temp.Path() / "data" / "Maps" / map, onCard = temp.Path() / "card" / "Maps" / map;
  for (const fs::path& folder : {inMap, onCard}) {
    for (const char* name : {"At_Start_P12_CAMERA_TOP.jpg", "At_Start_P12_CAMERA_BOTTOM.jpg", "At_End_P12_CAMERA_TOP.jpg",
                             "At_End_P12_CAMERA_BOTTOM.jpg"}) {
      const fs::path picture = folder / "Pictures" / name;
      ASSERT_TRUE(fs::exists(picture)) << picture;
      // The size is checked only where djpeg is installed; the file itself must exist in either
      // case.
      if (!Shell("command -v djpeg").out.empty()) {
        // The second line of a PNM header holds width and height, and it lies well within the
        // first 20 bytes.
        const ToolRun size = Shell("djpeg -pnm '" + picture.string() + "' | head -c 20 | sed -n 2p");
        EXPECT_EQ(size.out, "1024 768\n") << picture;
      }
    }
    const fs::path note = folder / "Media" / "P12.wav";
    ASSERT_TRUE(fs::exists(note)) << note;
    // A 44-byte WAV header plus 5 s of 16000 two-byte mono samples: 160044 bytes. The sixth second
    // of the fixture is not recorded.
    EXPECT_EQ(fs::file_size(note), 44u + 5u * 16000u * 2u);
    if (!Shell("command -v soxi").out.empty()) {
      EXPECT_EQ(Shell("soxi -D '" + note.string() + "'").out, "5.000000\n");
    }
  }
  MapsDbTest::FileLook data(inMap / "data.db");
  // The ID is compared as hex text, so it can be pasted into the queries below.
  const std::string point = data.Text("SELECT hex(ID) FROM GeometryObjects WHERE Name='P12'");
  // Two shots by two cameras, stored in two places, make 8 rows; the one voice note in two places
  // makes 2, hence the totals of 10 further down.
  EXPECT_EQ(8, data.Int("SELECT COUNT(*) FROM Resources WHERE OType=9 AND StorePlace=3 AND hex(ObjID)='" + point + "'"));
  EXPECT_EQ(2, data.Int("SELECT COUNT(*) FROM Resources WHERE OType=10 AND StorePlace=3 AND hex(ObjID)='" + point + "'"));
  EXPECT_EQ(1, data.Int("SELECT COUNT(*) FROM Resources WHERE Path='" + (onCard / "Media" / "P12.wav").string() + "'"));
  if (!Shell("command -v sqlite3").out.empty()) {
    const ToolRun rows = Shell("sqlite3 '" + (inMap / "data.db").string() + "' 'SELECT OType FROM Resources'");
    EXPECT_EQ(std::count(rows.out.begin(), rows.out.end(), '\n'), 10);
  }
  const ToolRun shots = Tool("media --data '" + Data() + "' shots '" + map + "'");
  EXPECT_EQ(0, shots.exitCode);
  EXPECT_EQ(std::count(shots.out.begin(), shots.out.end(), '\n'), 10) << shots.out;
}

TEST_F(MediaGroupTest, CardTakenOutFailsTheCardCopiesOnce) {
  const std::string map = MapWithPoint();
  const std::string media = "media --data '" + Data() + "' --card '" + Card() + "' ";  // no such folder
  const ToolRun photo = Tool(media + "photo '" + map + "' P12 --case 0");
  EXPECT_EQ(1, photo.exitCode);
  // Both cameras failed on the card: one line for the one code.
  EXPECT_EQ(photo.out.find("SD Card not found"), photo.out.rfind("SD Card not found")) << photo.out;
  // The comparison above also holds when the text is missing altogether, so this line is needed to
  // prove it was printed.
  EXPECT_NE(photo.out.find("SD Card not found\n"), std::string::npos) << photo.out;
  const fs::path inMap = temp.Path() / "data" / "Maps" / map;
  EXPECT_TRUE(fs::exists(inMap / "Pictures" / "At_Start_P12_CAMERA_TOP.jpg"));
  MapsDbTest::FileLook data(inMap / "data.db");
  // One row per camera for the copies in the map; the failed card copies leave none.
  EXPECT_EQ(2, data.Int("SELECT COUNT(*) FROM Resources"));

  // The voice note's card pre-check and its copy fail too, and say so once.
  std::ofstream(temp.Path() / "silence.raw", std::ios::binary) << std::string(2 * 16000, '\0');
  std::ofstream(temp.Path() / "alsa.conf")
      << "pcm.yq_capture { type file slave.pcm { type null } file \"/dev/null\" infile \""
      << (temp.Path() / "silence.raw").string() << "\" format \"raw\" }\n";
  // One second matches the 32000 bytes of silence: 16000 samples of two bytes.
  const ToolRun voice =
      Tool(media + "voice '" + map + "' P12 --seconds 1 --alsa-config '" + (temp.Path() / "alsa.conf").string() + "'");
  EXPECT_EQ(1, voice.exitCode) << voice.out;
  EXPECT_NE(voice.out.find("SD Card not found\n"), std::string::npos) << voice.out;
  EXPECT_EQ(voice.out.find("SD Card not found"), voice.out.rfind("SD Card not found")) << voice.out;
  EXPECT_TRUE(fs::exists(inMap / "Media" / "P12.wav"));

  // An unknown case number and a missing --data are wrong usage and give 2, while a well-formed
  // request for a point that is not there gives 1.
  EXPECT_EQ(2, Tool("media --data '" + Data() + "' photo '" + map + "' P12 --case 7").exitCode);
  EXPECT_EQ(1, Tool("media --data '" + Data() + "' photo '" + map + "' P99 --case 0").exitCode);
  EXPECT_EQ(2, Tool("media photo '" + map + "' P12 --case 0").exitCode);
}

}  // namespace
