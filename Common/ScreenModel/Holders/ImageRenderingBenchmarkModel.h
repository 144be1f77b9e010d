#pragma once
// The image benchmark's page range as the user typed it; kept in the model pool so that it
// survives the screen being built again.

#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class ImageRenderingBenchmarkModel : public BaseScreenModel {
 public:
  std::shared_ptr<std::wstring> first = std::make_shared<std::wstring>(L"0");
  std::shared_ptr<std::wstring> last = std::make_shared<std::wstring>(L"100");
};

}  // namespace SCREEN_MODEL
