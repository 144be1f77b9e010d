#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"

#include <chrono>
#include <string>

#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Time/Clock.h"

namespace {

CGUIInputWindowsEx::Clock SteadySecondsSinceNow() {
  const auto start = std::chrono::steady_clock::now();
  return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

}  // namespace

CGUIInputWindowsEx::CGUIInputWindowsEx(void* window, InputEventProcessing::InputEventProcessorInterface* processor,
                                       std::unique_ptr<INativeEventSource> source, Clock clock)
    : CGUIInputWindows(window, std::move(source)),
      processor_(processor != nullptr ? processor : new InputEventProcessing::InputEventProcessor(nullptr)),
      clock_(clock ? std::move(clock) : SteadySecondsSinceNow()) {}

CGUIInputWindowsEx::~CGUIInputWindowsEx() = default;

CGUIInputWindowsEx* CGUIInputWindowsEx::CreateInstance(void* window,
                                                       InputEventProcessing::InputEventProcessorInterface* processor,
                                                       std::unique_ptr<INativeEventSource> source, Clock clock) {
  auto* media = new CGUIInputWindowsEx(window, processor, std::move(source), std::move(clock));
  CGUIInputMedia::InstanceSlot().exchange(media);
  return media;
}

CGUIInputWindowsEx* CGUIInputWindowsEx::Instance() {
  return dynamic_cast<CGUIInputWindowsEx*>(CGUIInputMedia::GetInstance());
}

void CGUIInputWindowsEx::InjectKeyPress(int key) {
  CGUIInputWindowsEx* media = Instance();
  if (media == nullptr) return;
  const unsigned code = media->processor_->GetVirtualKey(static_cast<unsigned>(key));
  media->PostEvent(std::make_unique<CGUIKeyboardEvent>(ET_KEYDOWN, 0, code, static_cast<GUIKeyIdentifier_t>(key)));
  media->PostEvent(std::make_unique<CGUIKeyboardEvent>(ET_KEYUP, 0, code, static_cast<GUIKeyIdentifier_t>(key)));
}

void CGUIInputWindowsEx::PostEvent(std::unique_ptr<CGUIEvent> event) {
  if (!event) return;
  std::lock_guard<FairLock> lock(mutex_);
  queue_.push_back({std::move(event), clock_()});
}

bool CGUIInputWindowsEx::HasPendingEvents() const {
  std::lock_guard<FairLock> lock(mutex_);
  return !queue_.empty() || handedOut_;
}

void CGUIInputWindowsEx::SetInputLocked(bool locked) {
  if (!locked) DiscardPendingInput();
  lockCount_.exchange(locked ? 1 : 0);
}

void CGUIInputWindowsEx::DiscardPendingInput() { CGUIInputWindows::DiscardPendingInput(); }

std::unique_ptr<CGUIEvent> CGUIInputWindowsEx::GetEvent(unsigned timeoutMs) {
  // The lock covers the window wait too; it is served in turn, so another thread's post or
  // question waits at most this one wait and its event is served by a later turn.
  std::lock_guard<FairLock> lock(mutex_);
  // The event of the last turn has been dispatched and the commands it posted have run.
  handedOut_ = false;
  std::unique_ptr<CGUIEvent> real = CGUIInputWindows::GetEvent(timeoutMs);
  if (real) queue_.push_back({std::move(real), clock_()});
  if (queue_.empty()) return nullptr;
  InputEventProcessing::QueuedInputEvent entry = std::move(queue_.front());
  queue_.pop_front();
  if (IsInputLocked()) return nullptr;
  switch (entry.event->GetType()) {
    case ET_KEYDOWN:
    case ET_KEYUP:
      processor_->ProcessKeyEvent(*this, entry);
      break;
    case ET_LBUTTONDOWN:
    case ET_LBUTTONDBLCLK:
      processor_->ProcessMouseEvent(*this, entry);
      break;
    default:
      break;
  }
  if (entry.event && Util::Logger::Instance().IsCategoryEnabled(Util::LogInputEvent)) {
    Util::Log("Event (" + std::to_string(Util::GetPerformanceTimeMs()) + "):" +
                  std::to_string(static_cast<int>(entry.event->GetType())),
              true, Util::LogInputEvent);
  }
  handedOut_ = entry.event != nullptr;
  return std::move(entry.event);
}
