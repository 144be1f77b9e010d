#pragma once
// Removal of a receiver log file, the file service that the map data access's receiver file
// manager is given (MapsDbHelpers::ReceiverFileManager takes it as its service): the receiver is
// asked "remove,/log/<name>:a" and has 3000 ms to answer.

#include <string>

namespace Core {

// The receiver's side of the request; installed by the device side. Returns the reply code
// (1 ok); anything else when the receiver is not connected, silent or refusing.
class IReceiverLogFiles {
 public:
  virtual ~IReceiverLogFiles() = default;
  virtual int RemoveLogFile(const std::string& name, int timeoutMs) = 0;
};

// Not owned; null uninstalls (every removal then fails).
void SetReceiverLogFiles(IReceiverLogFiles* files);

constexpr int kReceiverFileReplyTimeoutMs = 3000;

// True when the receiver confirmed the removal. A name that could leave the log folder or add
// fields to the command ("/", "\", ":", ",", line breaks, "." or "..") is never sent.
bool RemoveReceiverLogFile(const std::wstring& name);

}  // namespace Core
