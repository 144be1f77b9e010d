#pragma once
// The program's GUI root: the kit's root prepared for this program. Creating it registers the
// kit's standard pictures, the program's pictures and fonts, applies the language and the time
// zone, creates the main window and shows the Home screen; running it runs the kit's loop until
// the exit command; destroying it tells the program that the GUI goes and releases what it
// registered.

#include <atomic>
#include <functional>
#include <memory>

#include "GuiKit/Loop/CGUI.h"

class CKP4Window;
class SchedulerThread;

namespace Util {
class Thread;
}

class CMyGUI : public CGUI {
 public:
  // What the root needs of the program above it. Empty functions do nothing.
  struct Services {
    std::function<void()> applyLanguage;
    std::function<void()> applyTimeZone;
    // Background workers that watch the program's running flag stand down.
    std::function<void()> stopRunning;
    // The automation host lets go of the GUI before the GUI's children go.
    std::function<void()> releaseAutomation;
    // What watches the user's input from Home on (the display's turn-off); kept by the root
    // until its teardown.
    std::function<std::unique_ptr<IInputWatcher>()> makeInputWatcher;
  };
  static void SetServices(const Services& services);

  // Registers the resources and shows Home; an exception leaves with everything undone.
  CMyGUI(eC_Value x, eC_Value y, eC_Value width, eC_Value height, ObjectHandle_t id);
  ~CMyGUI() override;

  // Runs the kit's loop; false when it has ended.
  bool KP4Run();

  // The redraw indicator: drawn while the flag is greater than 0. Any thread.
  void SetInvalidatedAreasFlag(int flag) { invalidatedAreas_.exchange(flag); }
  int GetInvalidatedAreasFlag() const { return invalidatedAreas_.load(); }

  // Keys that no focused control of the main window took reach the window's key handling, so the
  // program-wide keys work on a screen where nothing has the focus.
  bool DoUserEvent(const CGUIEvent& event) override;

  static constexpr ObjectHandle_t kRootId = 5;
  static constexpr int kHomeScreenId = 168;
  static constexpr int kWindowStyleNumber = 6;
  // Where the kit exceptions of a failed start point their reader: the fixed place the kit's
  // trace readers know, whatever this file's own lines are.
  static constexpr const char* kSourcePath = "C:\\Projects\\Application\\src\\MyGUI";
  static constexpr int kStreamReaderLine = 82;
  static constexpr int kFactoryLine = 92;

 protected:
  bool DoDraw() override { return true; }
  bool DoPostDraw() override;

 private:
  void Init();
  void SetupResourcesAndHome();
  void Teardown();

  std::unique_ptr<SchedulerThread> schedulerThread_;
  CKP4Window* mainWindow_ = nullptr;
  std::unique_ptr<IInputWatcher> inputWatcher_;
  std::atomic<int> invalidatedAreas_{0};
  bool tornDown_ = false;
};

// Registers the kit's standard control pictures under their ids.
void RegisterKitStandardImages();

// Hands the navigation kind to the main window's navigation switch; nothing while no main window
// exists. The settings code calls it when the navigation provider setting is applied.
void SetMainWindowNavigation(int kind);
