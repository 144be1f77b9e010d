#pragma once
// Screen 93 "Font Rendering Benchmark": three sample lines in three of the program's fonts; every
// 50 ms while started the next page of three fonts is shown and the whole window redrawn, and
// once a second the ticks per second are shown. The values are the model's, clamped when the
// screen is built.

#include <array>
#include <functional>
#include <vector>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Holders/FontRenderingBenchmarkModel.h"
#include "Screens/SystemToolsScreens/FontBenchmarkRange.h"
#include "Utils/Time/Stopwatch.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class FontRenderingBenchmarkScreen : public BaseScreenWithModel<SCREEN_MODEL::FontRenderingBenchmarkModel> {
 public:
  static constexpr int kScreenId = 93;
  static constexpr int kMaxFonts = 105;

  explicit FontRenderingBenchmarkScreen(const ScreenCreateArgs& args);
  ~FontRenderingBenchmarkScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;

  int GetPage() const { return page_; }
  int GetPageCount() const { return pageCount_; }
  const SystemToolsScreens::FontBenchmarkRange& GetRange() const { return range_; }
  CKP4LabelControl* GetSample(int i) const { return samples_[static_cast<std::size_t>(i)]; }
  CKP4LabelControl* GetPageLabel() const { return pageLabel_; }
  CKP4LabelControl* GetRateLabel() const { return rate_; }

 private:
  // Each font the pages show is claimed for as long as the screen lives.
  std::vector<FontResourceRef> fonts_;
  int fontCount_ = 0;
  int pageCount_ = 0;
  SystemToolsScreens::FontBenchmarkRange range_;
  int page_ = 0;
  int frames_ = 0;
  Util::PerformanceTimer rateTimer_;
  CKP4LabelControl* pageLabel_ = nullptr;
  CKP4LabelControl* rate_ = nullptr;
  std::array<CKP4LabelControl*, 3> samples_{};
};
