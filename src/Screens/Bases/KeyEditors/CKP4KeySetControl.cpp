/*
 * Turns a key set into rows of buttons and passes their presses and releases on to the key-editor
 * screen. The constructor does all the layout, borrowing the screen's builder and grid and handing
 * the builder back with its former screen and templates. Each key adds one entry to two parallel
 * lists, buttons and ids, which the later lookups, disabling and focusing go through.
 */
#include "Screens/Bases/KeyEditors/CKP4KeySetControl.h"

#include <algorithm>

#include "Controls/Base/FocusPolicy.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/PictureButtons.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/KeyEditors/CKP4BaseKeyEditorScreen.h"

namespace KP4Keyboard {
namespace {

constexpr float kFirstRowTop = 8.0f;
constexpr int kCentred = 2;

eC_String Kit(const std::wstring& text) { return eC_String(text); }

}  // namespace

// A null screen makes the command do nothing. The pointer is a plain one, so the screen has to
// exist for as long as the command may run.
void CKP4KeyDownCommand::Do() {
  if (screen_) screen_->OnKeyboardKeyDown(keyId_, keySwitch_);
}

void CKP4KeyUpCommand::Do() {
  if (screen_) screen_->OnKeyboardKeyUp(keyId_, keySwitch_);
}

CKP4KeySetControl::KeyMetrics CKP4KeySetControl::MetricsOf(const StylesGen::IKeyControl& style) {
  return KeyMetrics{style.GetButtonWidth(), style.GetButtonHeight(), style.GetHorizontalGap(), style.GetVerticalGap()};
}

// A wide key also covers the gaps it spans, which keeps it in line with single keys in other rows.
// With keys 60 wide and gaps of 4, 2 units give 2 * 60 + 4 = 124, and 1.5 units give 90 + 2 = 92.
// Zero units would give -4, so MakeKey adds a blank only for a non-zero space.
float CKP4KeySetControl::Width(float units, const KeyMetrics& keys) {
  return units * keys.width + (units - 1.0f) * keys.horizontalGap;
}

float CKP4KeySetControl::Height(float units, const KeyMetrics& keys) {
  return units * keys.height + (units - 1.0f) * keys.verticalGap;
}

CKP4KeySetControl::CKP4KeySetControl(CKP4BaseKeyEditorScreen* parent, float width, float height,
                                     ScreenBuilder& builder, const KeySetPtr& keySet,
                                     const StylesGen::IControlTemplates& templates, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id), builder_(builder), templates_(templates),
      keys_(MetricsOf(templates.GetKeyControl())) {
  AlignToParentBottom();
  // The builder is shared with the screen, so its screen and templates are remembered here and put
  // back at the end; otherwise whatever is built next would land in this control.
  CGUICompositeObject* screen = builder_.GetScreen();
  const StylesGen::IControlTemplates screenTemplates = builder_.GetControlTemplates();
  GridLayout& grid = builder_.GetGrid();
  builder_.SetScreen(this);
  builder_.SetControlTemplates(templates_);
  grid.Init(templates_.GetLayout(), width, height);
  grid.Clear();
  grid.defaultHorizontalGap = keys_.horizontalGap;
  if (keySet) {
    for (std::size_t i = 0; i < keySet->rows.size(); ++i) {
      // With keys 50 high and vertical gaps of 6, row 2 starts at 8 + 2 * 56 = 120.
      const float top = kFirstRowTop + float(i) * (keys_.height + keys_.verticalGap);
      grid.area = CGUIRect(0, top, width, top + height);
      grid.defaultAlignment = kCentred;
      GridLayout::Row cells;
      for (const auto& key : keySet->rows[i])
        if (key) MakeKey(*key, parent, cells);
      // A copy of the row is kept because the grid places one row at a time and is cleared after
      // each.
      rows_[int(i)] = cells;
      grid.SetRows({{0, cells}});
      grid.PositionCells();
      grid.Clear();
    }
  }
  // Linking neighbours needs all the rows together, so the kept copies go back in. They are not
  // positioned again, and the keys stay where the loop put them.
  grid.SetRows(rows_);
  grid.LinkNeighbours();
  grid.Clear();
  builder_.SetScreen(screen);
  builder_.SetControlTemplates(screenTemplates);
}

// An invisible label holds the space in the row. It is not entered in keyButtons_, so DisableKeys
// and FindKey do not see it.
void CKP4KeySetControl::AddBlank(float units, GridLayout::Row& row) {
  CKP4LabelControl* blank = new CKP4LabelControl(this, Width(units, keys_), keys_.height, templates_,
                                                 nullptr, builder_.GetIdGenerator().GetOrCreate(0));
  blank->SetTextAndHint(eC_String(L" "), eC_String());
  blank->SetInvisible(true);
  row.push_back({blank, false, 0, 0});
}

CGUIObject* CKP4KeySetControl::MakeKey(const CKP4SimpleKeyDescription& key, CKP4BaseKeyEditorScreen* screen,
                                       GridLayout::Row& row) {
  if (key.spaceBefore != 0) AddBlank(key.spaceBefore, row);
  const StylesGen::IBGContainer white = templates_.GetWhiteLettersButton();
  // Only a black key takes the white-letter style. The pointer leads into the storage of white,
  // which therefore has to last until the builder calls below are done.
  const StylesGen::StyleGroup* style = key.colour == kBlackKey ? &white.Storage() : nullptr;
  // The pushed sizes apply to this key's button and are popped after it, so the next key does not
  // inherit them.
  builder_.PushColumnWidth(Width(key.width, keys_));
  builder_.PushRowHeight(Height(key.height, keys_));
  const CGUICommandPtr up(new CKP4KeyUpCommand(key.keyId, key.keySwitch, screen));
  const CGUICommandPtr down(new CKP4KeyDownCommand(key.keyId, key.keySwitch, screen));
  // Stays null for a kind that is neither label nor image.
  CKP4ButtonControl* button = nullptr;
  if (key.kind == kLabelKey) {
    // The cast is unchecked: kind must match the description's real type.
    const auto& label = static_cast<const CKP4LabelKeyDescription&>(key);
    button = builder_.AddCommandButtonWithPressCommand(Localization::TranslatedText(Kit(label.label)), down, up, style);
  } else if (key.kind == kImageKey) {
    const auto& image = static_cast<const CKP4ImageKeyDescription&>(key);
    button = builder_.AddCenteredImagePressButton(Localization::TranslatedText(eC_String(L" ")),
                                                  ImageResource_t{image.imageId},
                                                  ImageResource_t{image.selectedImageId}, down, up, style);
  }
  builder_.PopColumnWidth();
  builder_.PopRowHeight();
  if (auto* styled = dynamic_cast<CKP4ButtonControl*>(button)) ApplyKeyLook(*styled, key.colour);
  // The builder put the button into its grid; this control arranges its rows itself.
  builder_.GetGrid().Clear();
  if (button) row.push_back({button, false, 0, 0});
  if (key.spaceAfter != 0) AddBlank(key.spaceAfter, row);
  // Both lists grow even when no button was made, so index i means the same key in each. The price
  // is that keyButtons_ can hold null, which its readers must check for.
  keyButtons_.push_back(button);
  keyIds_.push_back(key.keyId);
  return button;
}

void CKP4KeySetControl::ApplyKeyLook(CKP4ButtonControl& button, const KeyColour& colour) const {
  const StyleColor normal = StyleColor::FromStyle({colour[0], colour[1], colour[2], colour[3]});
  button.SetNormalBackgroundColor(normal);
  button.SetBackgrounds(
      BackgroundSetValues::FromStyle(templates_.GetBackgrounds().GetKeyBackgroundForKeyControl()));
}

// Each call replaces the previous choice: disabling A and then only B enables A again, and an
// empty set enables every key. Keys that share an id change together.
void CKP4KeySetControl::DisableKeys(const std::set<std::wstring>& keyIds) {
  for (std::size_t i = 0; i < keyButtons_.size(); ++i) {
    if (!keyButtons_[i]) continue;
    const bool off = keyIds.count(keyIds_[i]) != 0;
    keyButtons_[i]->SetDisabled(off);
    keyButtons_[i]->SetGrayedOut(off);
  }
}

// An entry without a button is passed over, so a later key with the same id can still be found.
CGUIObject* CKP4KeySetControl::FindKey(const std::wstring& keyId) const {
  for (std::size_t i = 0; i < keyIds_.size(); ++i)
    if (keyIds_[i] == keyId && keyButtons_[i]) return keyButtons_[i];
  return nullptr;
}

bool CKP4KeySetControl::FocusKey(const std::wstring& keyId) {
  CGUIObject* button = FindKey(keyId);
  return button && button->FocusFirst();
}

// The opaque grey fills the whole control and shows wherever no key covers it, such as in the gaps
// and blanks.
bool CKP4KeySetControl::DoDraw() {
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) {
    gfx->SetForegroundColor(128, 128, 128, 255);
    const CGUIRect area = GetAbsRect();
    gfx->FilledRect(area.x1, area.y1, area.x2, area.y2);
  }
  return false;
}

// The window's navigation policy picks the key that takes the focus.
bool CKP4KeySetControl::FocusFirst() { return FocusInsideByPolicy(*this); }

}  // namespace KP4Keyboard
