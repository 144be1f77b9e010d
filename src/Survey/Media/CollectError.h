#pragma once
// The program's one collector of recording problems. Producers on any thread push status codes;
// a later user action on the GUI thread shows all of them in one message box and empties the
// list. A code is kept once, in the order of its first arrival; e_OK is never kept.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Media/MediaErrors.h"

namespace COLLECT_ERROR {

// The code's name as logged ("e_NO_SD_CARD") and its untranslated text; both null for values
// without a text of their own (25, 26 and anything outside 0..28; e_OK has a name, no text).
const char* StatusName(int code);
const char* StatusText(int code);

// Where the collected message is shown: the kit's message box in the program, a recorder in tests.
class IMessageSink {
 public:
  virtual ~IMessageSink() = default;
  virtual void ShowMessage(const std::wstring& text) = 0;
};

class CollectError {
 public:
  static constexpr const wchar_t* kContext = L"Collect Error (Helpers)";
  using Translator = std::function<std::wstring(const std::wstring& text, const std::wstring& context)>;

  // translator: empty keeps texts as they stand (the program passes the localization's).
  explicit CollectError(Translator translator = {});

  // The program's collector (created on first use, before any producer thread can ask).
  static CollectError& Instance();

  void PushBack(int code);
  void Clear();
  std::wstring BuildErrorMessage() const;
  // GUI thread: one box when anything was collected; the list is emptied in every case.
  void ShowAndClear();

  // The sink of ShowAndClear; none: the message is only logged.
  void SetMessageSink(IMessageSink* sink);
  std::vector<int> Codes() const;
  // Makes the media helpers of the core (screenshots and the like) report into this collector.
  void InstallAsCoreCollector();

 private:
  std::wstring Translated(const char* text) const;

  mutable std::mutex lock_;
  std::vector<int> codes_;
  Translator translator_;
  IMessageSink* sink_ = nullptr;
};

}  // namespace COLLECT_ERROR
