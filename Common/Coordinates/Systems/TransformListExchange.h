#pragma once
// One transformation-list request to the tool Pelmor: the twelve-line request file
// "intrans.txt", the tool's run and the answer file "outtrans.txt", both in one folder (the
// program folder), where they stay until the next request replaces them. Requests do not
// overlap: both callers run them on the GUI thread.

#include "Coordinates/Systems/CoordinateSystemsManager.h"

#include <string>

namespace CS {

class TransformListExchange {
 public:
  TransformListExchange(std::wstring catalogPath, const TransformListRequest& request);

  // The folder of "intrans.txt" and "outtrans.txt".
  void SetFolder(const std::wstring& folder) { folder_ = folder; }

  // The request text: twelve lines, each ending in "\n", UTF-8 without byte-order mark. Empty
  // when a value holds a line break or is longer than the tool reads as one line.
  std::string RequestText() const;

  // Runs the tool (host path), waits for its end however long it runs, and parses its answer into
  // list. False, with the list untouched, when the request is refused or cannot be written, the
  // tool cannot be started, fails or is killed, or the answer is missing or empty. A malformed answer
  // gives true with the entries before the fault. Nothing of it is logged.
  bool Run(const std::wstring& tool, TransformEntryList& list);

 private:
  std::wstring lines_[12];
  std::wstring folder_;
};

}  // namespace CS
