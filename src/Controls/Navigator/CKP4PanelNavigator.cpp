#include "Controls/Navigator/CKP4PanelNavigator.h"

#include <algorithm>
#include <cmath>

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "Controls/Base/FocusPolicy.h"
#include "StyleAccessors.h"

namespace {

const StyleColor kCurrentPageText = StyleColor::FromStyle({40, 44, 48, 255});

constexpr int kCentred = 1;

TextStyleValues Centred(TextStyleValues style) {
  style.SetHorAlignment(kCentred);
  return style;
}

}  // namespace

CKP4PanelNavigator::CKP4PanelNavigator(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                       const StylesGen::IControlTemplates& templates, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {
  ApplyButtonStyle(templates, nullptr);
}

CKP4PanelNavigator::~CKP4PanelNavigator() {
  // The panel may outlive the bar; it must not keep pointing here.
  if (INavigablePanel* panel = panel_) {
    panel_ = nullptr;
    panel->SetNavigator(nullptr);
  }
}

void CKP4PanelNavigator::ApplyButtonStyle(const StylesGen::IControlTemplates& templates,
                                          const StylesGen::StyleGroup* style) {
  const StylesGen::IBGContainer container(*StyleOrDefault(style, templates.GetButton()));
  gap_ = templates.GetLayout().GetHorizontalGap();
  leftBound_ = templates.GetLayout().GetLeftBound();
  styleNormalText_ = Centred(TextStyleValues::FromStyle(container.GetItemLabelNormal()));
  styleActiveText_ = Centred(TextStyleValues::FromStyle(container.GetItemLabelActive()));
  ApplyTextStyles();
  Arrange();
  InvalidateArea();
}

void CKP4PanelNavigator::ApplyTextStyles() {
  normalText_ = styleNormalText_;
  activeText_ = styleActiveText_;
  if (buttonFont_) {
    normalText_.SetFont(*buttonFont_);
    activeText_.SetFont(*buttonFont_);
  }
  for (const auto& entry : buttons_.Entries()) ApplyTextStyle(entry.first->GetMode(), *entry.second);
}

void CKP4PanelNavigator::ApplyTextStyle(int kind, CKP4IconButton& button) const {
  // The current page's dot is white, and so is the theme's caption (1:1): on the dot the caption
  // is dark (14:1). Focused or pressed, the button shows the blue dots, where the theme's active
  // caption reads (4.6:1) and the dark one would not (3.0:1). A theme applied after the pages
  // were marked must not give the dot the light caption back.
  if (kind == NavigatorCommand::kCurrentPage) {
    TextStyleValues current = normalText_;
    current.SetColor(kCurrentPageText);
    button.ApplyTextStyle(current, activeText_);
  } else {
    button.ApplyTextStyle(normalText_, activeText_);
  }
}

void CKP4PanelNavigator::SetVisibleItemLimit(int limit) {
  visibleItems_ = limit < NavigatorButtonList::kMinVisibleItems ? NavigatorButtonList::kMinVisibleItems : limit;
}

void CKP4PanelNavigator::SetButtonFont(int font) {
  buttonFont_ = font;
  ApplyTextStyles();
  InvalidateArea();
}

void CKP4PanelNavigator::ResetOptions() {
  const bool fontChanged = buttonFont_.has_value();
  visibleItems_ = NavigatorButtonList::kDefaultVisibleItems;
  endButtons_ = false;
  buttonFont_.reset();
  // The buttons themselves change at the next Rebuild.
  if (fontChanged) ApplyTextStyles();
}

void CKP4PanelNavigator::SetPanel(INavigablePanel* panel) {
  // A panel that is replaced forgets this navigator, so neither side points at a dead one.
  INavigablePanel* old = panel_;
  panel_ = panel;
  if (old && old != panel) old->SetNavigator(nullptr);
  // The options belong to the panel that asked for them.
  if (old != panel) ResetOptions();
  SetInvisible(panel_ == nullptr);
  if (panel_) Update();
  InvalidateArea();
}

int CKP4PanelNavigator::ButtonCount() const {
  if (!panel_) return 0;
  return NavigatorButtonList::ButtonsFor(panel_->GetPageCount(), visibleItems_, endButtons_);
}

void CKP4PanelNavigator::Rebuild() {
  const int count = ButtonCount();
  if (count != buttons_.Size()) {
    ClearButtons();
    CreateButtons(count);
  }
  Update();
}

void CKP4PanelNavigator::Update() {
  if (!panel_ || buttons_.Size() == 0) return;
  buttons_.SetMode(panel_->GetPageCount(), visibleItems_, endButtons_);
  buttons_.MarkCurrent(panel_->GetCurrentIndex());
  UpdateButtons();
}

void CKP4PanelNavigator::CreateButtons(int count) {
  const ImageResource_t none[5] = {ImageResource_t{}, ImageResource_t{}, ImageResource_t{}, ImageResource_t{},
                                   ImageResource_t{}};
  for (int i = 0; i < count; ++i) {
    SmartPtr::SharedPtr<NavigatorCommand> command(new NavigatorCommand(this));
    auto* button = new CKP4IconButton(this, 0, 0, kButtonSize, kButtonSize, none, eC_String(), command,
                                      kFirstButtonId + i);
    button->ApplyTextStyle(normalText_, activeText_);
    buttons_.Add(command, button);
  }
  Arrange();
  buttons_.LinkNeighbours();
}

void CKP4PanelNavigator::ClearButtons() {
  const auto& entries = buttons_.Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    RemoveObject(it->second);
    delete it->second;
  }
  buttons_.Clear();
}

void CKP4PanelNavigator::UpdateButtons() {
  for (const auto& entry : buttons_.Entries()) {
    const int kind = entry.first->GetMode();
    CKP4IconButton& button = *entry.second;
    SetIconButtonImages(button,
                        kind == NavigatorCommand::kCurrentPage ? IMG_CONTROLS_NAVIGATOR_CURRENTPAGE
                                                               : IMG_CONTROLS_NAVIGATOR_BUTTON,
                        IMG_CONTROLS_NAVIGATOR_PRESSED, IMG_CONTROLS_NAVIGATOR_SELECTED);
    const bool page = kind == NavigatorCommand::kPage || kind == NavigatorCommand::kCurrentPage;
    button.SetLabel(page && panel_ ? panel_->GetPageCaption(entry.first->GetIndex()) : eC_String());
    ApplyTextStyle(kind, button);
    switch (kind) {
      case NavigatorCommand::kFirst:
        SetButtonImages(button, IMG_CONTROLS_NAVIGATOR_ARROW_FIRST, IMG_CONTROLS_NAVIGATOR_ARROWSELECTED_FIRST,
                        IMG_CONTROLS_NAVIGATOR_ARROWSELECTED_FIRST);
        break;
      case NavigatorCommand::kPrevious:
        SetButtonImages(button, IMG_CONTROLS_NAVIGATOR_ARROW_PREV, IMG_CONTROLS_NAVIGATOR_ARROWSELECTED_PREV,
                        IMG_CONTROLS_NAVIGATOR_ARROWSELECTED_PREV);
        break;
      case NavigatorCommand::kNext:
        SetButtonImages(button, IMG_CONTROLS_NAVIGATOR_ARROW_NEXT, IMG_CONTROLS_NAVIGATOR_ARROWSELECTED_NEXT,
                        IMG_CONTROLS_NAVIGATOR_ARROWSELECTED_NEXT);
        break;
      case NavigatorCommand::kLast:
        SetButtonImages(button, IMG_CONTROLS_NAVIGATOR_ARROW_LAST, IMG_CONTROLS_NAVIGATOR_ARROWSELECTED_LAST,
                        IMG_CONTROLS_NAVIGATOR_ARROWSELECTED_LAST);
        break;
      default:
        SetButtonImages(button, IMG_CONTROLS_EMPTYIMAGE, IMG_CONTROLS_EMPTYIMAGE, IMG_CONTROLS_EMPTYIMAGE);
        break;
    }
  }
  InvalidateArea();
}

void CKP4PanelNavigator::Arrange() {
  const int count = buttons_.Size();
  // A row too long for the bar with the whole gap (the calendar's fourteen) stood 4 px into the
  // keys beside it, over the caption "Today": its gap shrinks to what the bar leaves.
  eC_Value gap = gap_;
  if (count > 1 && count * kButtonSize + (count - 1) * gap > GetWidth())
    gap = std::max<eC_Value>(0, (GetWidth() - count * kButtonSize) / (count - 1));
  // Centred in whole pixels inside the layout's side bounds, as a centred grid row is.
  gap = std::trunc(gap);
  const eC_Value rowWidth = count > 0 ? count * kButtonSize + (count - 1) * gap : 0;
  const auto freeSpace = static_cast<long long>(std::trunc(GetWidth() - 2 * leftBound_) - rowWidth);
  eC_Value x = leftBound_ + static_cast<eC_Value>(freeSpace / 2);
  // Vertically centred in the bar's caption strip: a grid row here would start below the status
  // bar's height (60 px down in the 45 px strip), off the screen's bottom edge.
  const eC_Value y = (GetHeight() - kButtonSize) / 2;
  for (const auto& entry : buttons_.Entries()) {
    entry.second->SetXPos(x);
    entry.second->SetYPos(y);
    x += kButtonSize + gap;
  }
}

bool CKP4PanelNavigator::FocusFirst() { return FocusInsideByPolicy(*this); }
