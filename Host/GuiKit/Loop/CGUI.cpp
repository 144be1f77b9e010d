/*
 * Runs the GUI in turns of input, commands, timers and redraw, and keeps a pointer to the current
 * root for the rest of the kit. Input, timers and redraw each have their own try block, so a throw
 * in one does not skip the phases after it. Drawing comes last, so what the earlier phases
 * invalidated is shown in the same turn.
 */
#include "GuiKit/Loop/CGUI.h"

#include <algorithm>

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Input/CGUIInputMedia.h"
#include "GuiKit/Object/ObjectDrawing.h"
#include "GuiKit/Timers/CGUITimer.h"

namespace {

std::atomic<CGUI*>& CurrentRoot() {
  static std::atomic<CGUI*> root{nullptr};
  return root;
}

// Looks the input media up at each call, so it may be created after the root or be gone already.
void WakeInputMedia() {
  if (CGUIInputMedia* media = CGUIInputMedia::GetInstance()) media->WakeUp();
}

}  // namespace

CGUI::CGUI(eC_Value x, eC_Value y, eC_Value width, eC_Value height, ObjectHandle_t id)
    : CGUICompositeObject(nullptr, x, y, width, height, id), dispatcher_(*this) {
  CurrentRoot() = this;
  CGUICommandHandler::Instance().SetWakeUp(&WakeInputMedia);
}

CGUI::~CGUI() {
  // Children go first, while the root still answers GetInstance for their destructors.
  DeleteAllChildren();
  CGUI* self = this;
  // Clears the pointer and the wake-up only while this root is still the current one; a root
  // constructed later keeps both.
  if (CurrentRoot().compare_exchange_strong(self, nullptr)) CGUICommandHandler::Instance().SetWakeUp(nullptr);
}

CGUI* CGUI::GetInstance() { return CurrentRoot(); }

void CGUI::Run() {
  running_ = true;
  while (running_) RunOnce();
}

unsigned CGUI::ComputeWaitMs() const {
  if (CGUICommandHandler::Instance().HasPendingCommands()) return 0;
  int64_t untilTimer = CGUITimer::Instance().GetTimeToNextDue();
  // Must come before the cast: -1 would pass the minimum and become a huge unsigned wait. With a
  // maximum of 50, a timer due in 20 ms gives 20 and one due in 400 ms gives 50.
  if (untilTimer < 0) return maxWaitMs_;
  return static_cast<unsigned>(std::min<int64_t>(untilTimer, maxWaitMs_));
}

void CGUI::RunOnce() {
  try {
    if (CGUIInputMedia* media = CGUIInputMedia::GetInstance()) {
      if (auto event = media->GetEvent(ComputeWaitMs()))
        if (!watcher_ || !watcher_->OnInput(*event)) DispatchEvent(*event);
    }
  } catch (...) {
    CGUITrace::Instance().Log(kEventPhaseError);
  }

  CGUICommandHandler::Instance().Execute();

  try {
    if (CGUIInputMedia* media = CGUIInputMedia::GetInstance()) media->OnTimer();
    if (watcher_) watcher_->OnTurn();
    CGUITimer::Instance().Process();
  } catch (...) {
    CGUITrace::Instance().Log(kTimerPhaseError);
  }

  try {
    Redraw();
  } catch (...) {
    if (CGfxWrap* gfx = CGfxWrap::GetInstance()) {
      // What the failed frame drew into a bitmap stays there; the areas invalidated until the
      // next frame are the screen's, not the bitmap's.
      gfx->DrawToScreen();
      // The throw may have come before BeginRedraw, so a frame is ended only if one is open.
      if (gfx->IsRedrawing()) gfx->EndRedraw();
    }
    CGUITrace::Instance().Log(kRedrawPhaseError);
  }
}

void CGUI::Redraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx || !gfx->HasInvalidatedArea()) return;
  gfx->BeginRedraw();
  gfx->SetCliprect(gfx->GetInvalidatedRect());
  if (!IsInvisible()) {
    DoDraw();
    for (std::size_t i = 0; i < GetNumberOfChildren(); ++i) DrawObject(*GetChild(i));
    gfx->ResetCliprect();
    DoPostDraw();
  }
  gfx->EndRedraw();
}

void CGUI::DrawObject(CGUIObject& object) { KitDrawing::DrawTree(object); }

CGUIObject* CGUI::GetFocussedObject() { return CGUIFocus::GetFocussedObject(); }

CGUIObject* CGUI::GetPressedObject() { return CGUIFocus::GetPressedObject(); }

CGUIObject* CGUI::GetHighlightedObject() { return CGUIFocus::GetHighlightedObject(); }
