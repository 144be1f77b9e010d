#pragma once
// The font benchmark's range and text length as shared texts: the screen's bound rows and the
// model hold the same text objects, so the values survive leaving the screen.

#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class FontRenderingBenchmarkModel : public BaseScreenModel {
 public:
  std::shared_ptr<std::wstring> first = std::make_shared<std::wstring>(L"0");
  std::shared_ptr<std::wstring> last = std::make_shared<std::wstring>(L"100");
  std::shared_ptr<std::wstring> length = std::make_shared<std::wstring>(L"50");
};

}  // namespace SCREEN_MODEL
