#pragma once
// Screen 169 "Image Rendering Benchmark": 21 home-screen tiles (3 rows of 7); every 50 ms while
// started the next 21 of the program's registered images go into the tiles and the whole window
// is redrawn; once a second the ticks per second are shown. With fewer than 21 images there is
// no page: the tiles stay empty and Start is refused with a message.

#include <array>
#include <vector>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "Screens/SystemToolsScreens/FontBenchmarkRange.h"
#include "ScreenModel/Holders/ImageRenderingBenchmarkModel.h"
#include "Utils/Time/Stopwatch.h"

class CKP4HomeScreenButton;
class CKP4LabelControl;

class ImageRenderingBenchmarkScreen : public BaseScreenWithModel<SCREEN_MODEL::ImageRenderingBenchmarkModel> {
 public:
  static constexpr int kScreenId = 169;
  static constexpr int kTiles = 21;
  static constexpr int kColumns = 7;
  static constexpr int kLastImageId = 1193;
  static constexpr int kHomeScreenId = 168;

  explicit ImageRenderingBenchmarkScreen(const ScreenCreateArgs& args);
  ~ImageRenderingBenchmarkScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;

  int GetPage() const { return page_; }
  int GetPageCount() const { return pageCount_; }
  const SystemToolsScreens::FontBenchmarkRange& GetRange() const { return range_; }
  // The image the tile shows now (0: none).
  int GetTileImage(int tile) const;

 private:
  void ShowPage(int page);

  std::vector<ImageResourceRef> images_;
  std::array<CKP4HomeScreenButton*, kTiles> tiles_{};
  std::array<int, kTiles> shown_{};
  int pageCount_ = 0;
  SystemToolsScreens::FontBenchmarkRange range_;
  int page_ = 0;
  int frames_ = 0;
  Util::PerformanceTimer rateTimer_;
  CKP4LabelControl* pageLabel_ = nullptr;
  CKP4LabelControl* rate_ = nullptr;
};
