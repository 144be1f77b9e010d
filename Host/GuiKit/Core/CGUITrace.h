#pragma once
// The kit's trace: every kit message and error goes to the observers added here. The program
// adds a file trace (GUILIANI_KP4.log in the program folder) and a debugger-output trace, each
// once; tests add their own observer. Safe to use from any thread.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GuiKit/Core/eC_String.h"

class ITraceObserver {
 public:
  virtual ~ITraceObserver() = default;
  // One finished entry in UTF-8, written as it stands (entries carry their own line breaks).
  virtual void Write(const std::string& entry) = 0;
};

class CGUITrace {
 public:
  static constexpr const char* kTraceFileName = "GUILIANI_KP4.log";

  static CGUITrace& Instance();

  // Appends to <folder>/GUILIANI_KP4.log. A second call does nothing and answers true; false
  // when the file cannot be opened.
  bool AddFileTrace(const std::string& folder);
  bool HasFileTrace() const;
  // Entries to standard error, the Linux stand-in for debugger output. Added once.
  void AddDebugTrace();
  bool HasDebugTrace() const;
  void AddObserver(std::shared_ptr<ITraceObserver> observer);
  void RemoveObserver(const std::shared_ptr<ITraceObserver>& observer);
  // Drops every observer, including the file and debug traces.
  void RemoveAllObservers();

  void Log(const eC_String& text);
  // "ERROR: " + text + source file and line.
  void Error(const eC_String& text, const char* file, int line);

 private:
  CGUITrace() = default;
  void Write(const std::string& entry);

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<ITraceObserver>> observers_;
  std::shared_ptr<ITraceObserver> fileTrace_;
  std::shared_ptr<ITraceObserver> debugTrace_;
};

#define GUILOG(text) CGUITrace::Instance().Log(text)
#define GUILOG_ERROR(text) CGUITrace::Instance().Error((text), __FILE__, __LINE__)
