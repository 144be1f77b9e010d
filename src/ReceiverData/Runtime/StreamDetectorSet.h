#pragma once
// The detectors one data-stream parser tries on its input, the order of trial and the detector
// being tried. Each entry is a private clone, so parsers never share parse state. The order is
// adaptive: the detector that just recognised a message moves to the front, so a stream of one
// format costs one attempt per message.
//
// No lock of its own: configuration calls come under the parser's lock, the worker's moves
// without it; a detector's own lock guards its configuration against a parse attempt.

#include <atomic>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "ReceiverData/Parsers/IParserData.h"

class StreamDetectorSet {
 public:
  StreamDetectorSet() = default;
  virtual ~StreamDetectorSet() = default;

  StreamDetectorSet(const StreamDetectorSet&) = delete;
  StreamDetectorSet& operator=(const StreamDetectorSet&) = delete;

  int AddRef() { return ++references_; }
  int Release();

  // Adds a clone of the prototype (taken under the prototype's lock), enabled.
  void AddDetector(IParserData* prototype);
  int GetDetectorCount() const { return static_cast<int>(entries_.size()); }
  // Null for an index out of range.
  const char* GetDetectorName(int index) const;
  IParserData* GetDetector(int index) const;
  void SetDetectorEnabled(int index, int enabled);
  bool IsDetectorEnabled(int index) const;
  void ConfigureDetector(int index, IParserOptions* description);
  void SetDetectorAcceptUnknownIds(int index, int value);
  bool HasEnabledDetector() const;

  // A new set with a fresh clone of every detector, in entry order, with the same enabled states.
  StreamDetectorSet* Clone() const;

  // The detector being tried, or null (no reference added).
  IParserData* GetCurrent() const { return current_; }
  // The next enabled detector in the order; none after the last.
  void Next();
  // Moves the current detector to the front of the order and makes it current again.
  void MoveCurrentToFront();
  // The first enabled detector in the order becomes current.
  void Reset();

  // Entry indices in the order of trial.
  std::vector<int> GetOrder() const { return {order_.begin(), order_.end()}; }

  friend void intrusive_ptr_add_ref(StreamDetectorSet* p) { p->AddRef(); }
  friend void intrusive_ptr_release(StreamDetectorSet* p) { p->Release(); }

 private:
  struct Entry {
    ParserDataPtr detector;
    std::atomic<int> enabled{1};
  };

  const Entry* Find(int index) const;
  void SkipDisabled();
  void ChooseCurrent();

  std::atomic<int> references_{0};
  std::vector<std::unique_ptr<Entry>> entries_;
  std::list<int> order_;
  std::list<int>::iterator position_ = order_.end();
  // Not counted: the entries own every detector and are never removed while the set lives, and
  // a count here would be two locked operations per attempt.
  IParserData* current_ = nullptr;
};
