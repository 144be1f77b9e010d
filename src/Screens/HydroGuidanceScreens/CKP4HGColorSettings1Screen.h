#pragma once
// Screen 133 "Color Settings": the fifteen colours of the hydro view, two to a row, each a button
// to the colour editor (114) with a swatch of the stored colour beside it. Built anew each time.

#include <cstdint>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4HGColorSettings1Screen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 133;
  static constexpr int kItemCount = 15;
  explicit CKP4HGColorSettings1Screen(const ScreenCreateArgs& args);
  // The swatches' colours (0xAARRGGBB) in screen order.
  const std::vector<std::uint32_t>& Swatches() const { return swatches_; }
  static const char* ItemSetting(int item);

 private:
  std::vector<std::uint32_t> swatches_;
};
