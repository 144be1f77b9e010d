/*
 * Joins caption and system name, cutting before the closing bracket is added so that it survives.
 */
#include "MapControl/MapData/OverlayTexts.h"

namespace MapControl {

std::wstring MakeNameText(const std::wstring& caption, const std::wstring& coordSystemName) {
  constexpr std::size_t kKept = 59;
  std::wstring text = caption + L"  [" + coordSystemName;
  // 59 characters plus the bracket make 60; a caption of 56 or more leaves no room for the name.
  if (text.size() > kKept) text.resize(kKept);
  return text + L"]";
}

}  // namespace MapControl
