#include "ReceiverServices/Recording/CycleSlipCapture.h"

#include "ReceiverData/Parsers/KezCssParser.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace WQRM {
namespace {

// Both names are relative to the board's parameter tree, as the board takes them.
constexpr const char* kConsole = "console";
constexpr const char* kCycleSlipOutput = "rtk/cs";
constexpr int kDone = 1;

}  // namespace

bool CycleSlipCapture::Start() {
  if (listener_) return true;
  if (!model_ || !model_->IsConnected()) return false;
  std::string console;
  if (model_->GetParameter(kConsole, &console, kTimeoutMs) != kDone) return false;
  if (model_->SetParameter(kConsole, "/cur/term", kTimeoutMs, nullptr) != kDone) return false;
  console_ = console;
  consoleKept_ = true;
  // The model keeps a clone of the prototype; this reference ends with the scope.
  const ParserDataPtr prototype(new TUnknown<KezCssParser>());
  auto listener = std::make_unique<Listener_CSS>();
  if (model_->AddStreamDetector(prototype.get()) != 1 ||
      model_->Subscribe(listener.get(), KezCssParser::kName, "") != 1) {
    model_->Unsubscribe(listener.get());
    Stop();
    return false;
  }
  listener_ = std::move(listener);
  return true;
}

bool CycleSlipCapture::Restart() {
  if (!listener_ || !model_ || !model_->IsConnected()) return false;
  listener_->ClearRecords();
  return model_->SetParameter(kCycleSlipOutput, "1", kTimeoutMs, nullptr) == kDone;
}

void CycleSlipCapture::CopyRecords(std::vector<CycleSlipRecord>& out) {
  if (listener_) listener_->CopyRecords(out);
}

void CycleSlipCapture::Stop() {
  if (!model_) return;
  if (listener_) {
    // The dispatcher delivers under the lock Unsubscribe takes: no call is in progress after it.
    model_->Unsubscribe(listener_.get());
    listener_.reset();
  }
  model_->SetStreamDetectorEnabled(KezCssParser::kName, false);
  if (consoleKept_ && model_->IsConnected()) model_->SetParameter(kConsole, console_.c_str(), kTimeoutMs, nullptr);
  consoleKept_ = false;
}

}  // namespace WQRM
