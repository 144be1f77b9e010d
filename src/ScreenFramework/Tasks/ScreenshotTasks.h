#pragma once
// The tasks of a screenshot chain. A sequence task knows the screen to go on to; the screenshot
// task photographs the screen once it is shown (phase 1), then switches on with the same
// arguments (none after the last screen) and clears the screen's arguments so a later notice on
// that screen object runs nothing. The spectrum variants choose the picture kind from the upload
// setting (7, no dated folder, when on; 6 otherwise) and step through the selected bands of the
// spectrum analyzer (screen 356) or the cycle-slip views (screen 66), re-entering the screen
// until each has been photographed. A band or view list that is empty photographs the screen
// once and goes on.

#include <deque>
#include <functional>
#include <string>

#include "Commands/ScreenTasks.h"

namespace Tasks {

// Reads a boolean setting (the program's accessor by default; tests install their own).
using SettingReader = std::function<bool(const std::string& id)>;
void SetSettingReader(SettingReader reader);
bool ReadSetting(const std::string& id);

constexpr const char* kUploadSetting = "Stng/Share/Spectrum/UploadToFTPServer";
constexpr int kSpectrumAnalyzerScreenId = 356;
constexpr int kCycleSlipsScreenId = 66;

class SequenceTask : public BaseScreenTask {
 public:
  int nextScreenId = 0;
  bool isLast = false;
};

class ScreenshotTask : public SequenceTask {
 public:
  void Run(CKP4BaseScreen* screen, int phase) override;
  int screenshotKind = 5;
};

class SpectrumScreenshotTask : public ScreenshotTask {
 public:
  void Run(CKP4BaseScreen* screen, int phase) override;
};

// Bands in ascending order: the list is read from its back.
class SpectrumAnalyzerScreenScreenshotTask : public SpectrumScreenshotTask {
 public:
  SpectrumAnalyzerScreenScreenshotTask();
  void Run(CKP4BaseScreen* screen, int phase) override;
  std::deque<int> bands;
};

class CycleSlipsOfSnrScreenshotTask : public SpectrumScreenshotTask {
 public:
  CycleSlipsOfSnrScreenshotTask();
  void Run(CKP4BaseScreen* screen, int phase) override;
  std::deque<int> views;
};

// The averaging screen is neither photographed nor left.
class SpectrumAverageTask : public SpectrumScreenshotTask {
 public:
  void Run(CKP4BaseScreen* screen, int phase) override;
};

}  // namespace Tasks
