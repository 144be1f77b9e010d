#pragma once
// The calculator's own request in the program's keyboard editor state, so that automation reads
// and types the calculator through that state as on every key-editor screen, and never into the
// value of the request another screen left there: the value is the calculator's display (an
// error's message while one is shown), writing a text types it as keys. It brings no validation,
// so accepting always goes through; no OK or Cancel command, so accepting leaves the calculator
// where it is. Callbacks are cleared when the calculator goes, so a request left in the state
// after it reads empty and types nothing.

#include <functional>
#include <memory>
#include <string>

#include "KeyboardCore/Converters/CKP4IDataSource.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"

namespace KP4Calculator {

class CalculatorKeyboardRequest {
 public:
  struct Entry {
    std::function<std::wstring()> read;
    std::function<void(const std::wstring&)> type;
  };

  explicit CalculatorKeyboardRequest(Entry entry);
  ~CalculatorKeyboardRequest();

  // Makes this the state's request (a new one).
  void Install();
  // True while the state still holds this request and the calculator is there.
  bool Installed() const;
  // The calculator goes: the request, wherever it still is, reads empty and types nothing.
  void Detach();

 private:
  class Source : public KP4Keyboard::CKP4IDataSource {
   public:
    std::wstring Read() const override;
    void Write(const std::wstring& text) override;
    const Entry* entry = nullptr;
  };
  using Converter = KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4StringConverter, Source>;

  Entry entry_;
  std::shared_ptr<Converter> converter_;
};

}  // namespace KP4Calculator
