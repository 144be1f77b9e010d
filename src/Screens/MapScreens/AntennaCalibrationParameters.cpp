/*
 * Lays out two blocks of antenna calibration values, internal and external, each with a title, a
 * row of band names and a row of buttons bound to settings. The constructor runs the same loop
 * body for both, and only the title and the setting prefix differ. Values are neither read nor
 * written here: each button gets the id of its setting.
 */
#include "Screens/MapScreens/AntennaCalibrationParameters.h"

#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

// kBands and kKeys run in parallel: the name at an index is the heading above the button whose key
// has that index. A band has to be added to both at the same place.
const wchar_t* const kBands[] = {L"GPS L1", L"GPS L2", L"GPS L5", L"GLN L1", L"GLN L2", L"GLN L3"};
const char* const kKeys[] = {"GPS_L1", "GPS_L2", "GPS_L5", "GLN_L1", "GLN_L2", "GLN_L3"};

// The hint is cleared after translating, so these controls carry the text alone.
Localization::TranslatedText Text(const wchar_t* text) {
  Localization::TranslatedText translated = Localization::Translate(eC_String(text), eC_String(L"Antenna Calibration"));
  translated.Hint = eC_String();
  return translated;
}

const bool registered =
    RegisterScreen(AntennaCalibrationParameters::kScreenId, L"Antenna Calibration", &CreateScreen<AntennaCalibrationParameters>, 8, 1);

}  // namespace

AntennaCalibrationParameters::AntennaCalibrationParameters(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILabel header = controlTemplates.GetLabelBold();
  const StylesGen::ILabel band = controlTemplates.GetLabel_Center();
  struct Block {
    const wchar_t* title;
    const char* prefix;
  };
  for (const Block& block : {Block{L"Internal antenna calibration parameters:", "Stng/Antenna/Calibration/Internal/"},
                             Block{L"External antenna calibration parameters:", "Stng/Antenna/Calibration/External/"}}) {
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    builder->PushRowHeight(layout.GetButtonHeightHalf());
    builder->AddLabelSized(Text(block.title), &header.Storage(), true);
    builder->PopRowHeight();
    builder->PopColumnWidth();
    grid.NextRow();
    // Six columns of one sixth fill the row. The width stays pushed for both rows, so each button
    // stands under its band's name, while the half height is popped before the buttons.
    builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
    builder->PushRowHeight(layout.GetButtonHeightHalf());
    for (const wchar_t* name : kBands) builder->AddLabelSized(Text(name), &band.Storage(), false);
    builder->PopRowHeight();
    grid.NextRow();
    // The id is prefix plus key, for example "Stng/Antenna/Calibration/Internal/GPS_L1".
    for (const char* key : kKeys) builder->AddBoundButton(Text(L""), std::string(block.prefix) + key, 0);
    builder->PopColumnWidth();
    grid.SetRowGapNormal();
    grid.NextRow();
  }
  grid.Arrange();
}
