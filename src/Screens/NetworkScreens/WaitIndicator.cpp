#include "Screens/NetworkScreens/WaitIndicator.h"

#include "GUILIANI_Ex/Controls/CKP4Waiting.h"

namespace NetworkScreens {

namespace {

// 50 x 50 in the middle of the 800 x 480 screen, as the other screens place their indicator.
constexpr eC_Value kX = 375;
constexpr eC_Value kY = 215;
constexpr eC_Value kSize = 50;
constexpr unsigned kFrameDelayMs = 120;

}  // namespace

void WaitIndicator::Add(CGUICompositeObject& screen) {
  waiting_ = CKP4Waiting::Create(&screen, kX, kY, kSize, kSize, false, kFrameDelayMs, 0);
  waiting_->SetFocussable(false);
  waiting_->SetClickThrough(true);
  waiting_->StopAnimation();
  waiting_->SetInvisible(true);
}

void WaitIndicator::Show(bool shown) {
  if (!waiting_ || IsShown() == shown) return;
  if (shown)
    waiting_->StartAnimation();
  else
    waiting_->StopAnimation();
  waiting_->SetInvisible(!shown);
}

bool WaitIndicator::IsShown() const { return waiting_ && !waiting_->IsInvisible(); }

}  // namespace NetworkScreens
