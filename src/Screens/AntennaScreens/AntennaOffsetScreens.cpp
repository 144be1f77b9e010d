// The offset screens of one band of one antenna: the offset for all elevations and the
// variation from 5 to 90 degrees, 19 value buttons. The external antenna's three (257-259) edit
// the staged values of a user antenna; the internal antenna's three (261-263) only show the
// built-in ones.

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "Controls/Buttons/ValueButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

struct OffsetScreen {
  int id;
  const wchar_t* title;
  const char* prefix;
  bool editable;
  // How many of the captions (in button order) pass through the translation.
  std::size_t translated;
};

const OffsetScreen kOffsetScreens[] = {
    {257, L"L1 Offset External", "Stng/Antenna/external/L1offset/", true, 19},
    {258, L"L2 Offset External", "Stng/Antenna/external/L2offset/", true, 1},
    {259, L"L5 Offset External", "Stng/Antenna/external/L5offset/", true, 1},
    {261, L"L1 Offset", "Stng/Antenna/internal/L1offset/", false, 2},
    {262, L"L2 Offset", "Stng/Antenna/internal/L2offset/", false, 1},
    {263, L"L5 Offset", "Stng/Antenna/internal/L5offset/", false, 1},
};

// Buttons per grid row: "All", "05", "10", then four a row up to "90".
const int kRowLengths[] = {3, 4, 4, 4, 4};

const OffsetScreen* Find(int id) {
  for (const OffsetScreen& screen : kOffsetScreens)
    if (screen.id == id) return &screen;
  return nullptr;
}

class CKP4AntennaOffsetScreen : public CKP4BaseScreen {
 public:
  explicit CKP4AntennaOffsetScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    const OffsetScreen* family = Find(GetScreenId());
    if (family == nullptr) return;
    GridLayout& grid = builder->GetGrid();
    builder->PushRowHeight(layout.GetButtonHeight());
    std::size_t index = 0;
    for (int length : kRowLengths) {
      for (int column = 0; column < length; ++column, ++index) {
        const bool all = index == 0;
        // Degrees 05 to 90 in steps of 5; button 0 is the all-elevations offset.
        std::wstring caption = all ? L"All" : (index < 2 ? L"0" : L"") + std::to_wstring(index * 5);
        const std::string suffix = all ? "DegAll/Up" : "Deg" + std::string(index < 2 ? "0" : "") + std::to_string(index * 5);
        builder->PushColumnWidth(all ? layout.GetButtonWidthHalf() : layout.GetButtonWidthQuarter());
        const Localization::TranslatedText text = index < family->translated
                                                      ? ScreenBases::Text(caption.c_str(), family->title)
                                                      : ScreenBases::Untranslated(caption.c_str());
        CKP4ValueButtonControl* button = builder->AddValueButtonWithTemplate(
            text, family->prefix + suffix, 0, &controlTemplates.GetValueButton_Center().Storage());
        builder->PopColumnWidth();
        if (!family->editable) {
          button->SetGrayedOut(true);
          button->SetDisabled(true);
        }
        buttons_.push_back(button);
      }
      grid.NextRow();
    }
    grid.Arrange();
  }

 private:
  std::vector<CKP4ValueButtonControl*> buttons_;
};

[[maybe_unused]] const bool registered = [] {
  bool all = true;
  for (const OffsetScreen& screen : kOffsetScreens)
    all = RegisterScreen(screen.id, screen.title, &CreateScreen<CKP4AntennaOffsetScreen>,
                         ScreenStyles::kSettings, 0) &&
          all;
  return all;
}();

}  // namespace
