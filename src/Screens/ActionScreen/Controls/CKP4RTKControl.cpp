/*
 * Shows how good the receiver's current solution is: its type, the RMS figures, the PDOP and a
 * progress bar. Update gathers the figures from the last epoch and the survey queries and hands
 * them to SetValues, or calls Clear when there is no position to judge. SetValues writes the
 * texts, then looks the type up in a small table that supplies the word and the colour of the
 * figures. It also stores the figures as strings, which the automatic-test properties return.
 */
#include "Screens/ActionScreen/Controls/CKP4RTKControl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Controls/Base/ReadableColour.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/MeasurementTexts.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Controls/CGUIProgressBar.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Screens/ActionScreen/Controls/ReceiverSource.h"
#include "Survey/SurveyStateQueries.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

constexpr eC_Value kWideWidth = 202;
constexpr eC_Value kShortWidth = 146;
constexpr eC_Value kHeight = 100;

// The word is stored untranslated and goes through Tr at each use.
struct TypeLook {
  int type;
  const wchar_t* word;
  StyleColor colour;
};
const TypeLook kLooks[] = {
    {1, L"Stand-alone", StyleColor::FromStyle({245, 145, 32, 255})},
    {2, L"DGPS", StyleColor::FromStyle({251, 237, 33, 255})},
    {3, L"RTK Float", StyleColor::FromStyle({245, 145, 32, 255})},
    {4, L"RTK Fixed", StyleColor::FromStyle({55, 179, 74, 255})},
};

// The figures' template draws its text 17 px high (its font's ascent, the height the screens'
// contrast rule is measured by): small text.
constexpr unsigned kFigurePixels = 17;

// The dark tiles' background (the button pieces' fill).
const StyleColor kDarkTile = StyleColor::FromStyle({74, 80, 87, 255});

}  // namespace

StyleColor SolutionColourOn(const StyleColor& colour, const StyleColor& themeText, unsigned fontPixels) {
  // A dark theme text means light tiles: the colours were made for them.
  if (RelativeLuminance(themeText) < 0.5) return colour;
  // Small text needs 4.5:1 against the tile, text from 18 px 3:1.
  const double wanted = fontPixels >= 18 ? 3.0 : 4.5;
  // Mixed with white in steps of 1 % only until it reads as the size wants on the dark tile.
  return ReadableAgainst(colour, kDarkTile, wanted);
}

namespace {

// The result points into the static table, so it stays valid. It is null for a type outside 1 to
// 4, which callers must test for.
const TypeLook* LookOf(int type) {
  for (const TypeLook& look : kLooks)
    if (look.type == type) return &look;
  return nullptr;
}

// One accuracy line's figure: the value and unit written together, "--" when not available.
std::wstring Figure(double metres, std::string& value, std::string& unit) {
  // The unit is emptied along with the value, so the unit of an earlier figure does not stay in
  // the test properties.
  if (std::isnan(metres)) {
    value = "--";
    unit.clear();
    return L"--";
  }
  std::wstring number, units;
  FormatDistance(metres, number, units);
  value = Util::WideToUtf8(number);
  unit = Util::WideToUtf8(units);
  return number + units;
}

// Read only while a tile is constructed: a later change of the setting does not resize an existing
// tile.
eC_Value WidthFromSetting() {
  return Settings::GetValueBoolById("Stng/ActionScreen/SurveyManagingControlsVisibility") ? kShortWidth : kWideWidth;
}

}  // namespace

std::wstring SolutionTypeWord(int type) {
  const TypeLook* look = LookOf(type);
  return look ? Tr(look->word) : std::wstring();
}

CKP4RTKControl::CKP4RTKControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                               const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, WidthFromSetting(), kHeight, templates) {
  const eC_Value width = GetWidth();
  // The name follows the width the tile really got, so the setting is not read a second time and
  // the two cannot disagree.
  SetName(width == kShortWidth ? L"RTK - Short" : L"RTK");
  typeLabel_ = AddTileLabel(*this, 0, 2, width, 27, templates.GetRTKTypeLabel().Storage());
  valueLabel_ = AddTileLabel(*this, 0, 26, width, 60, templates.GetRTKValueLabel().Storage());
  valueLabel_->GetLabel()->SetMultiLine(true);
  // Must be read before the first Update, because SetValues puts the solution's colour into this
  // same label. Read later, it would make SolutionColourOn judge light or dark tiles by a solution
  // colour instead of the theme's.
  themeText_ = valueLabel_->GetStoredTextStyle().GetColor();
  progressBar_ = CreateProgressBar(this, 5, 87, width - 10, 7, IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALWHITE,
                                   IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALGREEN, 0, 100, 0);
  progressBar_->SetClickThrough(true);
  // Hidden until SetValues meets a type that has a bar.
  progressBar_->SetInvisible(true);
  Update();
}

void CKP4RTKControl::Update() {
  // A receiver that is not connected has no last solution, whatever epoch it kept.
  SCREEN_MODEL::IReceiverLink& receiver = GetReceiverLink();
  const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver.IsCommandPortConnected() ? receiver.GetLastEpoch() : nullptr;
  const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
  // Three cases end here: no connected receiver or no epoch, an epoch without a solution, and a
  // solution without a position.
  if (!solution || !solution->HasPosition()) {
    // An emptied label redraws its own area; the tile asks for no redraw of its own here.
    Clear();
    return;
  }
  Util::Log("m_pRTK->SetValues(solutionTypeNew,", true, Util::LogActionScreen);
  double hrms = 0, vrms = 0;
  SURVEY::GetCurrentRms(hrms, vrms);
  const double pdop = SURVEY::GetCurrentPdop();
  const WQRM::PositionSolution& position = solution->GetPositionSolution();
  const int progress = position.GetProgress();
  SetValues(position.solutionType, hrms, vrms, pdop, progress);
  InvalidateIfChanged(true);
}

void CKP4RTKControl::Clear() {
  progressBar_->SetInvisible(true);
  SetLabelText(*typeLabel_, L"");
  SetLabelText(*valueLabel_, L"");
}

// Builds the three lines of the value label first, then sets the type's word, colour and bar. With
// both RMS figures missing and a PDOP of 2.46 the lines read "H --", "V --" and "PDOP: 2.5", with
// the letters H and V translated.
void CKP4RTKControl::SetValues(int type, double hrms, double vrms, double pdop, int progress) {
  std::wstring text = Tr(L"H") + L" " + Figure(hrms, hrmsValue_, hrmsUnit_);
  text += L"\n" + Tr(L"V") + L" " + Figure(vrms, vrmsValue_, vrmsUnit_);
  text += L"\nPDOP: ";
  // NaN has to be tested first: every comparison with it is false, so the range test below would
  // let it through to the number formatting.
  if (std::isnan(pdop)) {
    pdop_ = "--";
  } else if (pdop < 1.0 || pdop > 99.9) {
    pdop_ = "??.?";
  } else {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.1f", pdop);
    char full[32];
    // The tile shows one decimal, while the test property keeps 17 significant digits, enough to
    // give back the same double.
    std::snprintf(full, sizeof full, "%.17g", pdop);
    pdop_ = full;
    text += Util::Utf8ToWide(shown);
  }
  // The numeric case has already added its rounded text, so only the two placeholders are added
  // here. Adding pdop_ in each case would show the number twice.
  if (pdop_ == "--" || pdop_ == "??.?") text += Util::Utf8ToWide(pdop_);
  // Hidden first, so a type without a bar needs no step of its own; only the branch below shows it
  // again.
  progressBar_->SetInvisible(true);
  SetLabelText(*valueLabel_, text);
  if (const TypeLook* look = LookOf(type)) {
    // The style is a copy in which only the colour changes, and it is set only when it differs
    // from the stored one.
    TextStyleValues style = valueLabel_->GetStoredTextStyle();
    style.SetColor(SolutionColourOn(look->colour, themeText_, kFigurePixels));
    if (style != valueLabel_->GetStoredTextStyle()) valueLabel_->SetTextStyle(style);
    SetLabelText(*typeLabel_, Tr(look->word));
    // A float solution has the bar at any progress, a fixed one only up to 99: at 100 the bar
    // goes.
    const bool bar = type == WQRM::SOLUTION_RTK_FLOAT || (type == WQRM::SOLUTION_RTK_FIXED && progress <= 99);
    if (bar) {
      // One bar serves both types, so its images are set before each showing: orange for float,
      // green for fixed.
      progressBar_->SetImages(type == WQRM::SOLUTION_RTK_FLOAT ? IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALORANGE
                                                               : IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALGREEN,
                              IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALWHITE);
      progressBar_->SetValue(progress);
      progressBar_->SetInvisible(false);
    }
  } else {
    SetLabelText(*typeLabel_, L"");
  }
}

AutoTests::PropertyMap CKP4RTKControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  // The figures come from the strings SetValues stored, since the three share one label with their
  // captions. The type is read from its own label.
  properties["Accuracy HRMS Value"] = hrmsValue_;
  properties["Accuracy HRMS Units"] = hrmsUnit_;
  properties["Accuracy VRMS Value"] = vrmsValue_;
  properties["Accuracy VRMS Units"] = vrmsUnit_;
  properties["Accuracy PDOP"] = pdop_;
  properties["AccuracyType"] = Util::WideToUtf8(LabelText(*typeLabel_));
  return properties;
}

}  // namespace ActionScreen
