// Screen 292 "Units": the distance unit and the display format of geographic coordinates. The
// coordinate masks are shown as they stand in every language; their hints are translated.

#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"Units";

// One radio button: the mask is its visible text, the entry is looked up only for its translated
// hint, and the item is the setting path it selects.
struct MaskChoice {
  const wchar_t* mask;
  const wchar_t* hintEntry;
  const char* item;
};

// The order here is the order of the buttons. Read as masks, 30.5 degrees east would be
// 030°30′00.00000″E, 0303000.00000″E and 030.500000000°E. The three entries fill one row of
// one-third cells, and the loop below starts no further row.
const MaskChoice kCoordinateFormats[] = {
    {L"ddd\u00b0mm\u2032ss.sssss\u2033E", L"ANGLE_DMS (do not translate this, only hint)",
     "Stng/Units/Coordinates/ANGLE_DMS"},
    {L"dddmmss.sssss\u2033E", L"ANGLE_COMPACT_DMS (do not translate this, only hint)",
     "Stng/Units/Coordinates/ANGLE_COMPACT_DMS"},
    {L"ddd.ddddddddd\u00b0E", L"ANGLE_DEGREE (do not translate this, only hint)",
     "Stng/Units/Coordinates/ANGLE_DEGREE"},
};

class CKP4UnitsScreen : public CKP4BaseScreen {
 public:
  explicit CKP4UnitsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->AddWideLabel(Text(L"Distance", kContext));
    grid.NextRow();
    builder->PushColumnWidth(layout.GetButtonWidthOneThird());
    builder->BeginRadioGroup();
    builder->AddRadioButton(Text(L"Metric", kContext), "Stng/Units/Distance/LENGTH_METRIC");
    builder->AddRadioButton(Text(L"U.S. Feet", kContext), "Stng/Units/Distance/LENGTH_US_FEET");
    builder->AddRadioButton(Text(L"Int. Feet", kContext), "Stng/Units/Distance/LENGTH_INT_FEET");
    grid.SetRowGapNormal();
    grid.NextRow();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->AddWideLabel(Text(L"Coordinates", kContext));
    grid.NextRow();
    builder->PushColumnWidth(layout.GetButtonWidthOneThird());
    // A second group, so that choosing a coordinate format leaves the distance unit chosen above
    // as it is.
    builder->BeginRadioGroup();
    for (const MaskChoice& format : kCoordinateFormats) {
      // The caption is put together from two sources. The mask goes in as plain text, then only
      // the hint is taken from the translated entry; that entry's own text is dropped, so no
      // language file can alter the mask.
      Localization::TranslatedText caption = ScreenBases::Untranslated(format.mask);
      caption.Hint = Text(format.hintEntry, kContext).Hint;
      builder->AddRadioButton(caption, format.item, &controlTemplates.GetRadioButton().Storage());
    }
    grid.Arrange();
  }
};

// The class is local to this source, so other code reaches the screen only by its number, through
// this registration.
[[maybe_unused]] const bool registered =
    RegisterScreen(292, L"Units", &CreateScreen<CKP4UnitsScreen>, ScreenStyles::kSettings, 0);

}  // namespace
