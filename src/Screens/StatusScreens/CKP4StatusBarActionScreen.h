#pragma once
// Screen 248 "Current Settings": the read-only summary of the function key that
// "Stng/Common/CurrentSetting/Fn" names ("F1" to "F5"; anything else the first), built by the Fn
// screen's summary code, which installs itself with SetSummaryBuilder. The left arrow leads to
// the polar plot.

#include <functional>

#include "Screens/StatusScreens/CKP4StatusBarScreen.h"

class CKP4StatusBarActionScreen : public CKP4StatusBarScreen {
 public:
  static constexpr int kScreenId = 248;
  static constexpr int kPolarPlotId = 355;
  static constexpr const char* kFnSetting = "Stng/Common/CurrentSetting/Fn";

  // Builds the summary of function `index` (0 to 4) into the screen's builder.
  using SummaryBuilder = std::function<void(ScreenBuilder& builder, const StylesGen::IStyle* style, int index)>;
  static bool SetSummaryBuilder(SummaryBuilder builder);

  explicit CKP4StatusBarActionScreen(const ScreenCreateArgs& args);

  // The function index of a setting text: "F1" 0 ... "F5" 4, anything else 0.
  static int FunctionIndexOf(const std::wstring& text);
  int GetFunctionIndex() const { return index_; }

 private:
  int index_ = 0;
};
