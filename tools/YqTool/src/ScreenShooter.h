#pragma once
// Draws registered screens with the whole program running in this process, headless: a
// temporary device root (a settings file, a map with its "data.db", the build's GeoData
// catalogues), then the program's own start-up; once Home is up, each screen is switched to,
// brought into each of its gallery states on the GUI thread, drawn and saved as a PNG; then the
// program ends through its exit command.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace YqTool {

struct ScreenShot {
  int screenId = 0;
  std::string title;   // the registry's untranslated title, UTF-8
  std::string state;   // "initial" or a registered state's name
  std::string file;    // the PNG's file name inside the output folder; empty when none was written
  std::string error;   // why the screen has no picture, or why the picture counts as failed
  std::string note;    // why a state has no picture that is no failure ("draws as initial")
};

// The program folder the tool runs the program from: YQ_PROGRAM_DIR, else the build's.
std::filesystem::path ShooterProgramFolder();

// What a caller may do around each picture, on the GUI thread.
struct ShootHooks {
  bool writePictures = true;
  // The screens in falling id order (each screen's states still follow its first look), so
  // that what an earlier screen leaves behind meets other screens than in the rising order.
  bool reversed = false;
  // Just before the frame is drawn for the picture.
  std::function<void(const ScreenShot&)> beforeDraw;
  // The drawn frame, RGBA rows top first; the shot's error may be set.
  std::function<void(ScreenShot&, const std::vector<unsigned char>& rgba, unsigned width, unsigned height)> inspect;
};

// Every registered screen (ids empty) or the listed ones, each in "initial" and its registered
// states, in id order (or the reverse, `hooks.reversed`). `toolPath` is this tool, which makes
// the map of the device root.
// `startError` is set (and nothing drawn) when the program could not run.
std::vector<ScreenShot> ShootScreens(const std::vector<int>& ids, const std::filesystem::path& outFolder,
                                     const std::string& toolPath, std::string& startError,
                                     const ShootHooks& hooks = {});

// Whether two RGBA frames of one size draw alike below their first `skippedRows` rows (the status
// bar, whose clock and receiver figures live on), so a gallery state that shows nothing of its
// own is told from its first look.
bool DrawsAlike(const std::vector<unsigned char>& first, const std::vector<unsigned char>& second, unsigned width,
                unsigned skippedRows);

// Whether every pixel of the RGBA rows is the same colour.
bool IsBlankFrame(const std::vector<unsigned char>& rgba);

}  // namespace YqTool
