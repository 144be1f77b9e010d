#pragma once
// The layout of a list to pick from (the caster's mount points, the networks and devices in
// reach): a state line across the screen, then ten rows in two columns, each picking its row.
// The screen adds its buttons below.

#include <array>
#include <cstddef>
#include <functional>
#include <string>

class CKP4LabelControl;
class CKP4ValueButtonControl;
class ScreenBuilder;

namespace StylesGen {
class ILayout;
}

namespace NetworkScreens {

struct PickList {
  static constexpr std::size_t kRows = 10;
  CKP4LabelControl* state = nullptr;
  std::array<CKP4ValueButtonControl*, kRows> rows{};

  // The state line; its texts are the caller's (data or translated).
  void SetState(const std::wstring& text) const;
};

PickList AddPickList(ScreenBuilder& builder, const StylesGen::ILayout& layout, const std::function<void(std::size_t)>& pick);

}  // namespace NetworkScreens
