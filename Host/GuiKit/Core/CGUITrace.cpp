/*
 * Turns messages and errors into UTF-8 entries and hands each to the registered observers in the
 * order they were added. One mutex guards the observer list and the two pointers that remember the
 * file and debug traces. Those pointers keep each trace from being added twice, and removal clears
 * them so that it can be added again.
 */
#include "GuiKit/Core/CGUITrace.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

class FileTrace : public ITraceObserver {
 public:
  explicit FileTrace(const std::string& path) : out_(path, std::ios::app | std::ios::binary) {}
  bool IsOpen() const { return out_.is_open(); }
  void Write(const std::string& entry) override {
    // CGUITrace::Write calls observers without holding its own lock, so threads can meet here;
    // this mutex keeps entries whole.
    std::lock_guard<std::mutex> lock(mutex_);
    out_ << entry << std::flush;
  }

 private:
  std::mutex mutex_;
  std::ofstream out_;
};

class DebugTrace : public ITraceObserver {
 public:
  void Write(const std::string& entry) override { std::fputs(entry.c_str(), stderr); }  // stdio locks
};

}  // namespace

CGUITrace& CGUITrace::Instance() {
  static CGUITrace trace;
  return trace;
}

bool CGUITrace::AddFileTrace(const std::string& folder) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (fileTrace_) return true;
  std::string path = folder.empty() ? kTraceFileName : folder + "/" + kTraceFileName;
  auto trace = std::make_shared<FileTrace>(path);
  // Checked before anything is stored, so a later call can try again after a failed open.
  if (!trace->IsOpen()) return false;
  fileTrace_ = trace;
  observers_.push_back(fileTrace_);
  return true;
}

bool CGUITrace::HasFileTrace() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fileTrace_ != nullptr;
}

void CGUITrace::AddDebugTrace() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (debugTrace_) return;
  debugTrace_ = std::make_shared<DebugTrace>();
  observers_.push_back(debugTrace_);
}

bool CGUITrace::HasDebugTrace() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return debugTrace_ != nullptr;
}

void CGUITrace::AddObserver(std::shared_ptr<ITraceObserver> observer) {
  if (!observer) return;
  std::lock_guard<std::mutex> lock(mutex_);
  observers_.push_back(std::move(observer));
}

void CGUITrace::RemoveObserver(const std::shared_ptr<ITraceObserver>& observer) {
  std::lock_guard<std::mutex> lock(mutex_);
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
  // Otherwise AddFileTrace would answer true with no file trace in the list.
  if (observer == fileTrace_) fileTrace_.reset();
  if (observer == debugTrace_) debugTrace_.reset();
}

void CGUITrace::RemoveAllObservers() {
  std::lock_guard<std::mutex> lock(mutex_);
  observers_.clear();
  fileTrace_.reset();
  debugTrace_.reset();
}

void CGUITrace::Log(const eC_String& text) { Write(text.ToUtf8()); }

void CGUITrace::Error(const eC_String& text, const char* file, int line) {
  // A null file leaves the name empty, as in "ERROR: text (:12)".
  Write("ERROR: " + text.ToUtf8() + " (" + (file ? file : "") + ":" + std::to_string(line) + ")\n");
}

void CGUITrace::Write(const std::string& entry) {
  // Copied out so that an observer may log or remove itself without deadlocking.
  std::vector<std::shared_ptr<ITraceObserver>> observers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    observers = observers_;
  }
  // The copied pointers keep an observer alive through its call, so one removed meanwhile may
  // still receive this entry.
  for (const auto& observer : observers) observer->Write(entry);
}
