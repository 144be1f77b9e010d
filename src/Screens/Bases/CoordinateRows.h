#pragma once
// The read-only position rows of the base-station screens: a caption and three values in one
// row ("Local", "WGS84") and a caption with one value ("Coordinate System"). A row holds its
// texts and a valid flag; Refresh shows them, an invalid row with a greyed caption and no values.

#include <array>
#include <string>

#include "Controls/Base/StyleValues.h"
#include "ScreenModel/Points/PositionWithSystem.h"

class CKP4LabelControl;
class ScreenBuilder;
namespace Localization {
class TranslatedText;
}
namespace StylesGen {
class ILayout;
class StyleGroup;
}

namespace SurveyScreens {

// A kit label draws no greyed state of its own: a caption shows it in the colour the theme gives
// a disabled button's caption.
struct CaptionLook {
  StyleColor enabled;
  StyleColor disabled;
  bool known = false;

  void Show(CKP4LabelControl* caption, bool enabled) const;
};

struct CoordinateRow {
  bool valid = false;
  CKP4LabelControl* caption = nullptr;
  CaptionLook look;
  std::array<CKP4LabelControl*, 3> values{};
  std::array<std::wstring, 3> texts;

  void Clear();
  void Refresh();
};

struct CoordinateSystemRow {
  bool valid = false;
  CKP4LabelControl* caption = nullptr;
  CaptionLook look;
  CKP4LabelControl* value = nullptr;
  std::wstring text;

  void Clear();
  void Refresh();
};

// The three rows of a base position.
struct PositionRows {
  CoordinateRow local;
  CoordinateRow wgs;
  CoordinateSystemRow system;

  void Clear();
  void Refresh();
};

// In the current row: the caption `width` - 110 wide, then the three values `width` + 65,
// `width` + 80 and `width` - 40; the caption greyed while the row is not valid. The labels take
// the text style of `style`, the screen's own without one.
void AddCoordinateRow(ScreenBuilder& builder, const Localization::TranslatedText& caption, float width,
                      CoordinateRow& row, const StylesGen::StyleGroup* style = nullptr);
// The caption `width` wide and the value twice that.
void AddCoordinateSystemRow(ScreenBuilder& builder, const Localization::TranslatedText& caption, float width,
                            CoordinateSystemRow& row, const StylesGen::StyleGroup* style = nullptr);

// "Local", "WGS84" and "Coordinate System", each in a row of its own, rowHeight high; the
// captions translated by `text`.
void AddPositionRows(ScreenBuilder& builder, const StylesGen::ILayout& layout,
                     Localization::TranslatedText (*text)(const wchar_t*), float rowHeight, PositionRows& rows);

// The position as WGS-84 texts and, when its system is another one, as texts of that system; the
// system row names the position's own system. A position with a NaN coordinate fills nothing.
void ShowBaseStationPosition(const SCREEN_MODEL::PositionWithSystem& position, PositionRows& rows);

}  // namespace SurveyScreens
