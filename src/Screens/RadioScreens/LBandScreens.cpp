/*
 * Builds the L-band settings screens and registers them with the screen factory. The constructors
 * lay out controls bound to setting paths, so the screens copy no values themselves. Data Output
 * and Scrambling also attach observers to their two radio buttons: a change goes through the
 * observer's Update to a method that reads the button state afresh and greys the dependent
 * controls. The frequency list is filled later, in DoInitialize, from a model that the screen owns
 * and its panel uses.
 */
#include "Screens/RadioScreens/LBandScreens.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/FrequencyListLayout.h"

namespace {

using ScreenBases::Text;

// Row alignments of the grid.
constexpr int kRight = 1;
constexpr int kCentred = 2;

// Keeps the grey look and the disabled state in step, so a control never gets one without the
// other here.
void Usable(CGUIObject& control, bool usable) {
  control.SetGrayedOut(!usable);
  control.SetDisabled(!usable);
}

class KP4LbandDataRate : public CKP4BaseScreen {
 public:
  explicit KP4LbandDataRate(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->BeginRadioGroup();
    for (const wchar_t* rate : {L"300 bps", L"600 bps", L"1200 bps", L"2400 bps", L"4800 bps"}) {
      // The caption is also the last part of the setting path: L"300 bps" gives
      // "Stng/Communication/LBand/LBandMod/300 bps". Copying character by character is enough
      // because the rates are plain ASCII. Rewording a rate would therefore bind its button to
      // another setting.
      const std::wstring wide(rate);
      builder->AddRadioButton(Text(rate, L"Data Rate"),
                              "Stng/Communication/LBand/LBandMod/" + std::string(wide.begin(), wide.end()));
      builder->GetGrid().SetRowAlignment(kCentred);
      builder->GetGrid().NextRow();
    }
    builder->GetGrid().Arrange();
  }
};

// Nothing reads the array; it exists so that the registrations run during static initialization,
// each tying a screen id to its title and its creating function.
[[maybe_unused]] const bool registered[] = {
    RegisterScreen(298, L"Data Output", &CreateScreen<KP4LbandDataOutput>, ScreenStyles::kSettings, 0),
    RegisterScreen(299, L"Data Rate", &CreateScreen<KP4LbandDataRate>, ScreenStyles::kSettings, 0),
    RegisterScreen(300, L"L-Band Frequency", &CreateScreen<KP4LbandFrequencyList>, ScreenStyles::kSettings,
                   0),
    RegisterScreen(301, L"Scrambling", &CreateScreen<KP4LbandScrambling>, ScreenStyles::kSettings, 0)};

}  // namespace

KP4LbandDataOutput::KP4LbandDataOutput(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  const wchar_t* context = L"Data Output";
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->BeginRadioGroup();
  raw_ = builder->AddRadioButton(Text(L"Raw Data", context), "Stng/Communication/LBand/DataOutput/Raw Data");
  unsolicited_ =
      builder->AddRadioButton(Text(L"Unsolicited Messages", context), "Stng/Communication/LBand/DataOutput/Unsolisicited");
  grid.SetRowAlignment(kCentred);
  grid.NextRow();
  const struct {
    const wchar_t* caption;
    const char* setting;
  } messages[] = {{L"Frame Message", "Stng/Communication/LBand/FrameMessage"},
                  {L"Data Message", "Stng/Communication/LBand/DataMessage"},
                  {L"Status Message", "Stng/Communication/LBand/StatusMessage"}};
  // The count 3 has to agree with both `messages` and the size of checks_; a further message means
  // changing all of them.
  for (int i = 0; i < 3; ++i) {
    checks_[i] = builder->AddBoundCheckBox(Text(messages[i].caption, context), messages[i].setting);
    grid.SetRowAlignment(kRight);
    grid.NextRow();
  }
  grid.Arrange();
  rawObserver_ = std::make_unique<RawData_Observer>(this);
  unsolicitedObserver_ = std::make_unique<Unsolis_Observer>(this);
  raw_->Attach(rawObserver_.get());
  unsolicited_->Attach(unsolicitedObserver_.get());
  // Sets the first grey-out from the stored choice, so the screen opens right without waiting for
  // a button to change.
  UpdateMessageChecks();
}

KP4LbandDataOutput::~KP4LbandDataOutput() {
  // The observers must be detached here, while they still exist: the unique_ptr members are
  // destroyed after this body, and the buttons would otherwise be left with dangling pointers.
  raw_->Detach(rawObserver_.get());
  unsolicited_->Detach(unsolicitedObserver_.get());
}

// Looks at raw_ alone, whichever button reported, so a second call for the same change gives the
// same result.
void KP4LbandDataOutput::UpdateMessageChecks() {
  // The message choice applies to unsolicited output only; the values are kept either way.
  for (CKP4CheckBoxControl* check : checks_) Usable(*check, !raw_->IsSelected());
}

KP4LbandScrambling::KP4LbandScrambling(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  const wchar_t* context = L"Scrambling";
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->BeginRadioGroup();
  auto_ = builder->AddRadioButton(Text(L"Auto", context), "Stng/Communication/LBand/Scrambl/Auto");
  seed_ = builder->AddRadioButton(Text(L"Seed", context), "Stng/Communication/LBand/Scrambl/Seed");
  grid.NextRow();
  linkId_ = builder->AddValueButton(Text(L"Link ID", context), "Stng/Communication/LBand/LinkID", 0);
  grid.SetRowAlignment(kRight);
  grid.Arrange();
  autoObserver_ = std::make_unique<Auto_Observer>(this);
  seedObserver_ = std::make_unique<Scram_Observer>(this);
  auto_->Attach(autoObserver_.get());
  seed_->Attach(seedObserver_.get());
  // Needed once by hand, as on Data Output: the link id has to match the stored choice when the
  // screen opens.
  UpdateLinkId();
}

KP4LbandScrambling::~KP4LbandScrambling() {
  auto_->Detach(autoObserver_.get());
  seed_->Detach(seedObserver_.get());
}

// Usable exactly while "Auto" is not selected; the state of the "Seed" button is not consulted.
void KP4LbandScrambling::UpdateLinkId() { Usable(*linkId_, !auto_->IsSelected()); }

// rows_ starts as an empty model rather than null, so GetRows can be called before DoInitialize
// has filled the list.
KP4LbandFrequencyList::KP4LbandFrequencyList(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()) {
  // The two channels are fixed: the buttons are there, and do nothing.
  list_ = RadioScreens::AddFrequencyListLayout(*this, [](ScreenBuilder& builder) {
    for (const wchar_t* caption : {L"Add", L"Edit", L"Delete"}) builder.AddMenuButton(Text(caption, L"L-Band Frequency"), 0);
  });
}

void KP4LbandFrequencyList::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(eC_String(L"Frequency"));
  for (const wchar_t* hz : {L"1537000000", L"1537440000"}) {
    const int row = rows->AddRow();
    rows->SetItem(row, 0, new CKP4ModelItemText(Text(hz, L"L-Band Frequency").Text));
  }
  // The panel gets a raw pointer and rows_ keeps the ownership. The new model is set before the
  // assignment frees the old one, so on a repeated DoInitialize the panel is not left with a
  // deleted model.
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
}
