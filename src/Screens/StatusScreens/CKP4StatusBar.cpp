/*
 * Builds and runs the bar of status buttons with a title between its two halves. The constructor
 * creates the children, subscribes to settings, ticks and language changes, and links the buttons
 * into a focus ring. Each tick updates the buttons; a language change deletes the buttons and the
 * title, builds them again and reapplies the last style. Buttons are found by screen id in
 * buttons_, while their order comes from entries_, so both must describe the same set. The style
 * given for the title is kept apart from the font in use, because a long title may be shown
 * smaller.
 */
#include "Screens/StatusScreens/CKP4StatusBar.h"

#include <algorithm>
#include <stdexcept>

#include "Controls/Base/FocusPolicy.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/Wrappers/TextStyling.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/Camera/WQCamera.h"
#include "GUILIANI_Ex/Resources/FontTable.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/IStringResourceProvider.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "Screens/StatusScreens/ButtonThresholds.h"
#include "Screens/StatusScreens/CStatusBarButtonKinds.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Screens/StatusScreens/StatusBarHooks.h"
#include "Survey/Media/PhotoRecorder.h"

namespace {

// Each setting listed here needs a matching branch in OnChanged; the destructor drops them all in
// one call.
const char* const kObserved[] = {CKP4StatusBar::kRedBrightness, CKP4StatusBar::kGreenBrightness,
                                 CKP4StatusBar::kFrontPicture, CKP4StatusBar::kBottomPicture};

void SetAllNeighbours(CGUIObject& object, ObjectHandle_t id) {
  for (const CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) object.SetNeighbour(direction, id);
}

}  // namespace

std::vector<StatusBarEntry> CKP4StatusBar::MainWindowEntries() {
  static const std::pair<int, const wchar_t*> entries[] = {{371, L"Net"}, {376, L"WIFI"}, {375, L"UHF"}, {373, L"GSM"},
                                                           {369, L"Blt"}, {372, L"GPS"},  {203, L"Map"}, {248, L"Fn"},
                                                           {370, L"D&A"}, {227, L"Chrg"}};
  // The texts are translated on every call, so the list follows the language in force when it is
  // made.
  std::vector<StatusBarEntry> list;
  for (const auto& entry : entries)
    list.push_back({entry.first, Localization::Translate(eC_String(entry.second), eC_String(L"No name group")).Text});
  return list;
}

// The title gets the width the buttons leave over, so width must exceed entries.size() *
// kButtonWidth for it to have any room.
CKP4StatusBar::CKP4StatusBar(const std::vector<StatusBarEntry>& entries, CGUICompositeObject* parent, eC_Value x,
                             eC_Value y, eC_Value width, eC_Value height, ObjectHandle_t id)
    : CGUICompositeObject(parent, x, y, width, height, id),
      entries_(entries),
      titleWidth_(width - static_cast<eC_Value>(entries.size()) * kButtonWidth) {
  try {
    CreateButtons();
  } catch (...) {
    // The kit would otherwise keep a half-built bar in the parent.
    if (parent) parent->RemoveObject(this);
    // A constructor that throws never reaches this class's destructor, so the children are deleted
    // here. The subscriptions come after this block, so a failed bar leaves none behind.
    DeleteAllChildren();
    throw;
  }
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler())
    for (const char* setting : kObserved) handler->Subscribe(setting, this);
  CGUITimer::Instance().AddAnimationCallback(this, kTickMs);
  LinkFocusRing();
  if (Localization::IStringResourceProvider* provider = GetStringResourceProvider())
    provider->LanguageChanged().Subscribe(&CKP4StatusBar::OnLanguageEvent, EventHandling::KeyOf(this));
}

CKP4StatusBar::~CKP4StatusBar() {
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler()) handler->UnsubscribeAll(this);
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  // A provider let go at the program's end took the subscription with it; none is made anew.
  if (Localization::GetProviderHolder().HasProvider())
    GetStringResourceProvider()->LanguageChanged().Unsubscribe(EventHandling::KeyOf(this));
}

void CKP4StatusBar::OnLanguageEvent(void* self) {
  static_cast<CKP4StatusBar*>(self)->OnLanguageChanged();
}

CStatusBarButton* CKP4StatusBar::CreateButton(int screenId, eC_Value x, ObjectHandle_t id) {
  StatusBarButtonPlace place;
  place.parent = this;
  place.x = x;
  place.screenId = screenId;
  place.id = id;
  place.width = kButtonWidth;
  place.height = kButtonHeight;
  CStatusBarButton* button = CreateStatusBarButton(place);
  // The kind's first layout (the mute mark's image, the "off" icons): the updates only change
  // what differs from it.
  button->Refresh();
  button->SetHint(Localization::Translate(eC_String(StatusBarButtonHint(screenId)), eC_String(L"Top Status Bar")));
  return button;
}

void CKP4StatusBar::CreateButtons() {
  eC_Value cursor = 0;
  // With ten entries, five buttons stand left of the title and five right; an odd count puts the
  // extra one on the right, as 3 / 2 = 1 leaves two.
  const std::size_t half = entries_.size() / 2;
  const auto place = [&](std::size_t position) {
    // Ids follow the position, so a position gets the same id again after a rebuild. buttons_ is
    // keyed by screen id, so no two entries may share one.
    CStatusBarButton* button =
        CreateButton(entries_[position].screenId, cursor, kFirstButtonId + static_cast<ObjectHandle_t>(position));
    cursor += kButtonWidth;
    buttons_[entries_[position].screenId] = button;
  };
  for (std::size_t i = 0; i < half; ++i) place(i);
  title_ = new CKP4Label(this, cursor, 0, titleWidth_, kButtonHeight, eC_String());
  cursor += titleWidth_;
  for (std::size_t i = half; i < entries_.size(); ++i) place(i);
}

void CKP4StatusBar::LinkFocusRing() {
  std::vector<CStatusBarButton*> ring;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    CStatusBarButton* button = GetButtonAt(i);
    // A missing button is left out, and its neighbours are linked across the gap.
    if (!button) continue;
    button->SetUpperNeighbour(CGUIObject::NEIGHBOUR_NONE);
    button->SetLowerNeighbour(CGUIObject::NEIGHBOUR_NONE);
    if (!ring.empty()) {
      CStatusBarButton* previous = ring.back();
      // In a ten-entry bar position 5 is the first button right of the title, so the arrow keys
      // reach the extra control between buttons 4 and 5.
      if (i == 5 && extra_) {
        previous->SetRightNeighbour(kExtraControlId);
        extra_->SetLeftNeighbour(previous->GetID());
        extra_->SetRightNeighbour(button->GetID());
        button->SetLeftNeighbour(kExtraControlId);
      } else {
        previous->SetRightNeighbour(button->GetID());
        button->SetLeftNeighbour(previous->GetID());
      }
    }
    ring.push_back(button);
  }
  if (ring.empty()) return;
  // Closing the ring makes right from the last button lead to the first; a lone button becomes its
  // own neighbour.
  ring.front()->SetLeftNeighbour(ring.back()->GetID());
  ring.back()->SetRightNeighbour(ring.front()->GetID());
}

CStatusBarButton* CKP4StatusBar::GetButton(int screenId) const {
  const auto found = buttons_.find(screenId);
  return found == buttons_.end() ? nullptr : found->second;
}

CStatusBarButton* CKP4StatusBar::GetButtonAt(std::size_t position) const {
  return position < entries_.size() ? GetButton(entries_[position].screenId) : nullptr;
}

void CKP4StatusBar::AddAutoTestAliases(AutoTests::AutoTestObjectMap& map) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (CStatusBarButton* button = GetButtonAt(i)) map.emplace(CStatusBarButton::kTestNamePrefix + std::to_string(i), button);
}

void CKP4StatusBar::FocusButton(int screenId) {
  if (CStatusBarButton* button = GetButton(screenId)) button->RequestFocus();
}

int CKP4StatusBar::PositionOf(int screenId) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].screenId == screenId) return static_cast<int>(i);
  return -1;
}

int CKP4StatusBar::GetNextScreenId(int screenId) const {
  const int i = PositionOf(screenId);
  const int n = static_cast<int>(entries_.size());
  // An unknown id comes back unchanged, which also keeps an empty bar from dividing by zero. With
  // ten entries position 9 leads to 10 % 10 = 0.
  return i < 0 ? screenId : entries_[static_cast<std::size_t>((i + 1) % n)].screenId;
}

std::vector<int> CKP4StatusBar::GetButtonScreenIds() const {
  std::vector<int> ids;
  ids.reserve(entries_.size());
  for (const StatusBarEntry& entry : entries_) ids.push_back(entry.screenId);
  return ids;
}

int CKP4StatusBar::GetPreviousScreenId(int screenId) const {
  const int i = PositionOf(screenId);
  const int n = static_cast<int>(entries_.size());
  // Adding n first keeps the sum from going negative: position 0 of ten gives 9 % 10 = 9, the last
  // entry.
  return i < 0 ? screenId : entries_[static_cast<std::size_t>((i + n - 1) % n)].screenId;
}

void CKP4StatusBar::SetTitle(const eC_String& title) {
  if (!title_) return;
  // A title takes its lines (Home's clock is the date over the time); an empty one has the
  // property cleared. A style change may have put in a new label.
  title_->GetLabel()->SetMultiLine(!title.IsEmpty());
  title_->GetLabel()->SetText(title);
  // Measures the label's text, so it has to follow SetText.
  FitTitle();
  InvalidateArea();
}

void CKP4StatusBar::FitTitle() {
  if (!title_ || !titleStyled_) return;
  const eC_String text = title_->GetLabel()->GetText();
  const eC_Value room = titleWidth_;
  int font = titleStyle_.GetFont();
  // Fonts load with the program's resources, after the bar's first style: until then the title
  // keeps its style's own font, unmeasured.
  const std::optional<eC_Value> own = WidestLineWidth(text, font);
  if (own && *own > room) {
    const auto& rows = FontTable::PlainFonts();
    const auto ownRow = std::find_if(rows.begin(), rows.end(), [font](const FontTable::Row& r) { return r.id == font; });
    // A style font that PlainFonts does not list has no known smaller sizes, so the title keeps it
    // and may be wider than its room.
    if (ownRow != rows.end()) {
      // The same face's smaller sizes, largest first: the first that fits, else the smallest.
      std::vector<FontTable::Row> smaller;
      for (const FontTable::Row& row : rows)
        if (std::string(row.file) == ownRow->file && row.size < ownRow->size && row.size >= kSmallestTitleSize)
          smaller.push_back(row);
      std::sort(smaller.begin(), smaller.end(), [](const FontTable::Row& a, const FontTable::Row& b) { return a.size > b.size; });
      // The font is set before the width is tested, so the last measurable size remains when none
      // fits. For a room of 200, sizes 26, 22 and 18 with widths 240, 210 and 190 end at 18. A
      // size that cannot be measured is passed over.
      for (const FontTable::Row& row : smaller) {
        const std::optional<eC_Value> width = WidestLineWidth(text, row.id);
        if (!width) continue;
        font = row.id;
        if (*width <= room) break;
      }
    }
  }
  // Starting from the given style, not from the label's present one, lets a short title return to
  // full size after a long one.
  TextStyleValues style = titleStyle_;
  style.SetFont(font);
  title_->ApplyTextStyle(style);
}

eC_String CKP4StatusBar::GetTitle() const { return title_ ? title_->GetLabel()->GetText() : eC_String(); }

TextStyleValues CKP4StatusBar::GetTitleTextStyle() const {
  if (!title_) return TextStyleValues();
  // The style as given, not the smaller size a long title took: a caller that puts it back
  // later must not leave the next, shorter titles small.
  return titleStyled_ ? titleStyle_ : title_->GetTextStyle();
}

void CKP4StatusBar::SetTitleTextStyle(const TextStyleValues& style) {
  if (!title_) return;
  title_->ApplyTextStyle(style);
  titleStyle_ = style;
  // Must be set before FitTitle, which does nothing while no style has been given.
  titleStyled_ = true;
  FitTitle();
}

void CKP4StatusBar::ShowTitleAndBackground() {
  backgroundSuppressed_ = false;
  if (title_) title_->SetInvisible(false);
  InvalidateArea();
}

void CKP4StatusBar::HideTitleAndBackground() {
  backgroundSuppressed_ = true;
  if (title_) title_->SetInvisible(true);
  InvalidateArea();
}

void CKP4StatusBar::SetExtraControl(CGUIObject* control) {
  // The bar owns the control: a replaced one is deleted, and null just removes it.
  if (extra_ && extra_ != control) {
    RemoveObject(extra_);
    delete extra_;
  }
  extra_ = control;
  if (extra_) {
    AddObject(extra_);
    // The id is set before the ring is linked, because neighbours are named by id.
    extra_->SetID(kExtraControlId);
  }
  LinkFocusRing();
  InvalidateArea();
}

void CKP4StatusBar::ApplyStyle(const StylesGen::IStyle& style) {
  // Only the address is kept for ReapplyStyle, so the style must outlive its use here.
  style_ = &style;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (CStatusBarButton* button = GetButtonAt(i)) button->ApplyStyle(style);
  // The bar's own part ends with a pass over the buttons, and the whole style with another.
  background_ = StyleColor::FromStyle(style.Root().GetCommon().GetBackgroundColor());
  if (title_) SetTitleTextStyle(TextStyleValues::FromStyle(style.Root().GetTopStatusBar().GetNormal().GetTitle()));
  UpdateButtons();
  UpdateButtons();
  InvalidateArea();
}

void CKP4StatusBar::ReapplyStyle() {
  if (style_) ApplyStyle(*style_);
}

// If the button at position 3 throws, those from 4 on keep their old look until the next pass.
void CKP4StatusBar::UpdateButtons() {
  for (std::size_t i = 0; i < entries_.size() && i < buttons_.size(); ++i) {
    CStatusBarButton* button = GetButtonAt(i);
    if (!button) continue;
    try {
      button->Update();
    } catch (...) {
      // The pass ends here, quietly; the next tick tries again.
      return;
    }
  }
}

void CKP4StatusBar::RefreshAllButtons() {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (CStatusBarButton* button = GetButtonAt(i)) button->Refresh();
  UpdateButtons();
}

void CKP4StatusBar::Tick() {
  refreshRunning_ = true;
  StatusBarHooks::RunPendingSurveyEventCheck();
  UpdateButtons();
  // UpdateButtons lets no exception out, so the flag is cleared however a button's update ends.
  refreshRunning_ = false;
  StatusBarHooks::KeepMainWindowInFront();
}

void CKP4StatusBar::DoAnimate(const eC_Value&) { Tick(); }

void CKP4StatusBar::OnChanged(Settings::ISettingObject* object) {
  if (!object) return;
  const std::string id = object->GetId().Text();
  if (id == kRedBrightness || id == kGreenBrightness)
    ApplyFrontLeds();
  else if ((id == kFrontPicture || id == kBottomPicture) && GetStatusBarDevices().GetCamera())
    Media::ApplyAutoPictureState(*GetStatusBarDevices().GetCamera());
  InvalidateArea();
}

void CKP4StatusBar::ApplyFrontLeds() {
  WQPowerBoard* board = GetStatusBarDevices().GetPowerBoard();
  if (!board) return;
  // Both levels are sent together, as one call sets both LEDs; a setting of 5 goes out as 16
  // through the LedBrightness table.
  board->SetFrontLedBrightness(StatusBarThresholds::LedBrightness(Settings::GetValueIntById(kRedBrightness)),
                               StatusBarThresholds::LedBrightness(Settings::GetValueIntById(kGreenBrightness)));
}

void CKP4StatusBar::OnLanguageChanged() {
  // Hints are translated when a button is made, so a new language needs new buttons.
  for (auto& entry : buttons_) {
    RemoveObject(entry.second);
    delete entry.second;
  }
  // Emptied before CreateButtons so that no lookup meets a deleted button.
  buttons_.clear();
  if (title_) {
    RemoveObject(title_);
    delete title_;
    title_ = nullptr;
  }
  CreateButtons();
  // The ring is linked at once, so the arrow keys walk the new buttons as they did the old.
  LinkFocusRing();
  CKP4ScreenManager* screens = CKP4ScreenManager::Instance();
  // The new label starts empty, so the title is fetched again from the current screen; without one
  // it stays empty.
  if (CKP4BaseScreen* screen = screens ? screens->GetCurrentScreen() : nullptr) SetTitle(screen->GetTitle());
  ReapplyStyle();
  RefreshAllButtons();
  // This clears the bar's own links; the ring between its buttons is untouched.
  SetAllNeighbours(*this, CGUIObject::NEIGHBOUR_NONE);
  InvalidateArea();
}

// The window's policy picks the button, as it does for every container of the program.
bool CKP4StatusBar::FocusFirst() { return FocusInsideByPolicy(*this); }

// Only the background is painted here, in absolute coordinates; the buttons and the title are
// child objects with their own drawing.
bool CKP4StatusBar::DoDraw() {
  if (backgroundSuppressed_) return true;
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) {
    const CGUIRect area = GetAbsRect();
    gfx->SetForegroundColor(background_.GetRed(), background_.GetGreen(), background_.GetBlue(),
                            background_.GetOpacity());
    gfx->FilledRect(area.x1, area.y1, area.x2, area.y2);
  }
  return true;
}
