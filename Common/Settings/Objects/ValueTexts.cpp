#include "Settings/Objects/ValueTexts.h"

namespace Settings {

// Function-local statics: usable from other static initialisers whatever their order.
const std::wstring& OnText() {
  static const std::wstring text(L"on");
  return text;
}

const std::wstring& OffText() {
  static const std::wstring text(L"off");
  return text;
}

const std::wstring& EmptyWideText() {
  static const std::wstring text;
  return text;
}

}  // namespace Settings
