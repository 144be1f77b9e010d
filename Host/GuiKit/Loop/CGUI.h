#pragma once
// The GUI root: a composite covering the screen, and the main loop. One loop turn, in order:
// wait for an input event at most until the next kit timer is due (not at all while commands
// are pending; a posted command ends the wait at once); dispatch it; run the queued commands;
// run the timers; redraw the invalidated area. Exceptions from the event, timer and redraw
// phases are caught and logged to the kit trace, so the loop goes on.

#include <atomic>

#include "GuiKit/Events/CGUIEventDispatcher.h"
#include "GuiKit/Loop/IInputWatcher.h"
#include "GuiKit/Object/CGUICompositeObject.h"

class CGUI : public CGUICompositeObject {
 public:
  static constexpr const char* kEventPhaseError =
      "CGUI::RunOnce: Caught an exception during event handling.\n";
  static constexpr const char* kTimerPhaseError =
      "CGUI::RunOnce: Caught an exception during timer processing.\n";
  static constexpr const char* kRedrawPhaseError =
      "CGUI::RunOnce: An error occured while redrawing the GUI.\n";
  // Upper bound of one input wait, so events that other threads hand to the input media
  // without waking the loop are still served promptly.
  static constexpr unsigned kDefaultMaxWaitMs = 50;

  // Becomes the current root and connects the command queue's wake-up to the input media.
  CGUI(eC_Value x, eC_Value y, eC_Value width, eC_Value height, ObjectHandle_t id);
  ~CGUI() override;

  static CGUI* GetInstance();

  // Sets the run flag and runs loop turns while it stays set.
  virtual void Run();
  virtual void RunOnce();
  // Clears the run flag: the loop ends after the current turn. Any thread.
  void Quit() { running_ = false; }
  bool IsRunning() const { return running_; }
  void SetMaxWaitMs(unsigned ms) { maxWaitMs_ = ms; }
  unsigned GetMaxWaitMs() const { return maxWaitMs_; }
  // The watcher sees each event before it is dispatched and each turn; not owned, null for none.
  // GUI thread.
  void SetInputWatcher(IInputWatcher* watcher) { watcher_ = watcher; }
  IInputWatcher* GetInputWatcher() const { return watcher_; }

  // Dispatches one event to the tree (also what the event phase does).
  bool DispatchEvent(const CGUIEvent& event) { return dispatcher_.Dispatch(event); }
  // Draws the invalidated area: each shown object's DoDraw, then its children in list order,
  // then a composite's DoPostDraw; the root's DoPostDraw runs after the clip is reset.
  void Redraw();

  static CGUIObject* GetFocussedObject();
  static CGUIObject* GetPressedObject();
  static CGUIObject* GetHighlightedObject();

 protected:
  // How long the next input wait may take: 0 with commands pending, else until the next timer,
  // at most the maximum wait.
  unsigned ComputeWaitMs() const;

 private:
  void DrawObject(CGUIObject& object);

  CGUIEventDispatcher dispatcher_;
  std::atomic<bool> running_{false};
  unsigned maxWaitMs_ = kDefaultMaxWaitMs;
  IInputWatcher* watcher_ = nullptr;
};
