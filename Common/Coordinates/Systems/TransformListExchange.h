#pragma once
// One transformation-list request to the tool Pelmor: the twelve-line request file, the tool's
// run and the answer file, all in a private folder made for this request under the data folder
// and removed afterwards, so that two requests never share files and no answer of an earlier
// request can be read.

#include "Coordinates/Systems/CoordinateSystemsManager.h"

#include <atomic>
#include <string>

namespace CS {

class TransformListExchange {
 public:
  TransformListExchange(std::wstring catalogPath, const TransformListRequest& request);

  // When not empty, "intrans.txt" and "outtrans.txt" are copied there at the end, each over the
  // copy of an earlier request.
  void SetCopyFolder(const std::wstring& folder) { copyFolder_ = folder; }
  // Once the flag turns true the tool is killed and Run gives false.
  void SetCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }

  // The request text: twelve lines, each ending in "\n", UTF-8 without byte-order mark. Empty
  // when a value holds a line break or is longer than the tool reads as one line.
  std::string RequestText() const;

  // Runs the tool (host path), waits for its end however long it runs, and parses its answer into
  // list. False, with the list untouched, when the request is refused, the tool cannot be
  // started, fails, is killed or cancelled, or the answer is missing or empty. A malformed answer
  // gives true with the entries before the fault. Nothing of it is logged.
  bool Run(const std::wstring& tool, TransformEntryList& list);

 private:
  std::wstring lines_[12];
  std::wstring copyFolder_;
  const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace CS
