/*
 * Builds a screen's controls: an Add method creates a control, gives it its caption, places it in
 * the grid and, where asked, attaches a command or binds it to a setting. PrepareForScreen comes
 * first, because it sets the screen, the templates and the grid that the other methods work with.
 * The tops of two stacks give the current column width and row height, and ColumnsScope pushes a
 * width for a block of columns. Radio buttons and grouped check boxes join the group begun last
 * unless the caller names one. Commands go on before bindings, since a binding supplies a command
 * only to a button that has none.
 */
#include "ScreenFramework/Builder/ScreenBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "Commands/SwitchToScreen.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Buttons/PictureButtons.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CAbstractRadioButtonGroup.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Labels/KP4LabelControlWithCaption.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Text/CKP4TextControl.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"

using Localization::TranslatedText;
using StylesGen::StyleGroup;

namespace {

// Returns the address of `fallback` itself, so it must be an object that lives on after the call.
const StyleGroup* Or(const StyleGroup* given, const StyleGroup& fallback) { return given ? given : &fallback; }

// The model answers every id, an unknown one with its shared stand-in object.
bool HasSettingObject(const std::string& settingId) { return Settings::GetObjectById(settingId) != nullptr; }

// The command carries only the setting's id; which editor screen it opens is not decided here but
// by the command.
CGUICommandPtr MakeBindingCommand(const std::string& settingId) {
  auto* command = new BindingCommand;
  command->SetSettingId(settingId);
  return CGUICommandPtr(command);
}

}  // namespace

// std::make_unique would need a public constructor, which plain new inside a member does not.
std::unique_ptr<ScreenBuilder> ScreenBuilder::Create() { return std::unique_ptr<ScreenBuilder>(new ScreenBuilder); }

void ScreenBuilder::PrepareForScreen(CGUICompositeObject* screen, const StylesGen::IControlTemplates& templates,
                                     float width, float height) {
  SetScreen(screen);
  SetControlTemplates(templates);
  InitGrid(width, height);
  const StylesGen::ILayout layout = GetLayout();
  // These first entries are the screen's defaults: half a button's width and the ordinary button
  // height. They stay at the bottom of the stacks while later pushes and pops balance.
  PushColumnWidth(layout.GetButtonWidthHalf());
  PushRowHeight(layout.GetButtonHeight());
}

// A builder used before its templates are set throws here instead of dereferencing null. It is a
// logic_error because the mistake lies in the calling code's order.
const StylesGen::IControlTemplates& ScreenBuilder::GetControlTemplates() const {
  if (!templates_) throw std::logic_error("ScreenBuilder used before SetControlTemplates");
  return *templates_;
}

// Returns the width that was in force before, which with an empty stack is the layout's whole
// button width. To go back, call PopColumnWidth; pushing the returned value again would only make
// the stack grow.
float ScreenBuilder::PushColumnWidth(float width) {
  const float before = GetColumnWidth();
  columnWidths_.push_back(width);
  return before;
}

// Works like the widths. After pushes of 30 and 50 the second call has returned 30, and one pop
// makes 30 current again.
float ScreenBuilder::PushRowHeight(float height) {
  const float before = GetRowHeight();
  rowHeights_.push_back(height);
  return before;
}

// Each push needs exactly one pop. One too many takes away the entry of the surrounding block, and
// on an empty stack it is ignored without a report.
void ScreenBuilder::PopColumnWidth() {
  if (!columnWidths_.empty()) columnWidths_.pop_back();
}

void ScreenBuilder::PopRowHeight() {
  if (!rowHeights_.empty()) rowHeights_.pop_back();
}

// Falls back to the whole width, while PrepareForScreen pushes half of it. Popping that first
// entry therefore makes later controls wider.
float ScreenBuilder::GetColumnWidth() const {
  return columnWidths_.empty() ? GetLayout().GetButtonWidthWhole() : columnWidths_.back();
}

// Here the fallback is the same layout height that PrepareForScreen pushes, so losing the first
// entry changes nothing.
float ScreenBuilder::GetRowHeight() const {
  return rowHeights_.empty() ? GetLayout().GetButtonHeight() : rowHeights_.back();
}

// Starts a new current group. The group is a child of the screen with no width or height, so it
// takes up no room. An earlier group keeps its buttons; radio buttons added from now on without a
// group of their own join the new one.
CAbstractRadioButtonGroup* ScreenBuilder::BeginRadioGroup() {
  radioGroup_ = new CAbstractRadioButtonGroup(screen_, 0, 0, GetIdGenerator().GetOrCreate(0));
  radioGroup_->SetWidth(0);
  radioGroup_->SetHeight(0);
  return radioGroup_;
}

// The counterpart for check boxes. AddGroupedAdvancedCheckBox puts its boxes into this group,
// while AddAdvancedCheckBox leaves its box outside.
CAdvancedCheckboxGroup* ScreenBuilder::BeginCheckboxGroup() {
  checkboxGroup_ = new CAdvancedCheckboxGroup(screen_, 0, 0, GetIdGenerator().GetOrCreate(0));
  checkboxGroup_->SetWidth(0);
  checkboxGroup_->SetHeight(0);
  return checkboxGroup_;
}

// A group given by the caller wins and does not become the current one. Without it the current
// group is used, and if none was begun yet, the first radio button begins it, so the result is a
// group in each case.
CAbstractRadioButtonGroup* ScreenBuilder::RadioGroupOr(CAbstractRadioButtonGroup* group) {
  if (group) return group;
  return radioGroup_ ? radioGroup_ : BeginRadioGroup();
}

// Callers cannot name a group here, so two separate sets of boxes need a BeginCheckboxGroup call
// between them; otherwise they all share one group.
CAdvancedCheckboxGroup* ScreenBuilder::CheckboxGroup() { return checkboxGroup_ ? checkboxGroup_ : BeginCheckboxGroup(); }

// Does not test for 0: the Add methods take a screenId of 0 as "opens no screen" and skip this
// call. Each command gets argument storage of its own, so two buttons never share it.
void ScreenBuilder::AttachSwitchCommand(CGUIObject* control, int screenId) {
  AttachCommand(control, CGUICommandPtr(new Commands::SwitchToScreen(screenId, std::make_shared<ScreenArgs>(),
                                                                     Commands::kForward)));
}

// Puts the command on the part of the control that takes the press and gives that part a
// ClickBehaviour. A null control or command changes nothing, and a control of none of these
// classes is left as it was, without a report.
void ScreenBuilder::AttachCommand(CGUIObject* control, const CGUICommandPtr& command) {
  if (!control || !command) return;
  CGUIButton* inner = nullptr;
  // The first cast that succeeds decides, so a new class must be tested before any class it
  // derives from. The kit's plain button stands last and catches bare buttons.
  if (auto* button = dynamic_cast<CKP4ButtonControl*>(control)) {
    button->SetCommand(command);
    inner = button->GetInnerButton();
  } else if (auto* icon = dynamic_cast<CKP4IconButtonControl*>(control)) {
    icon->SetCommand(command);
    inner = icon->GetIconButton();
  } else if (auto* value = dynamic_cast<ValueButtonBase*>(control)) {
    // The value button is pressed through its caption button, which therefore gets both the
    // command and the behaviour.
    value->GetCaptionButton()->SetCommand(command);
    inner = value->GetCaptionButton();
  } else if (auto* choice = dynamic_cast<AdvancedChoiceBase*>(control)) {
    // The binding of an advanced check box takes this command off the button while the box is
    // checked and gives it back afterwards, so the command should be in place before the box is
    // bound.
    choice->GetButtonControl()->SetCommand(command);
    inner = choice->GetButtonControl()->GetInnerButton();
  } else if (auto* tile = dynamic_cast<CKP4HomeScreenButton*>(control)) {
    tile->SetCommand(command);
    inner = tile->GetIconButton();
  } else if (auto* kitButton = dynamic_cast<CGUIButton*>(control)) {
    kitButton->SetCommand(command);
    inner = kitButton;
  }
  // Each button gets a new behaviour object; none is shared between controls.
  if (inner) inner->SetBehaviour(new ClickBehaviour);
}

// Settles at compile time which parts of a caption apply. A control that is not IHintable gets no
// text or hint from it, and one that is not IAutoTestIdentifiable gets no test id; neither case is
// an error.
template <class T>
void ScreenBuilder::ApplyCaption(T* control, const TranslatedText& caption) {
  if constexpr (std::is_base_of_v<IHintable, T>) control->SetTextAndHint(caption.Text, caption.Hint);
  // The id is taken from SourceText and not from the shown Text, so it does not depend on the text
  // the user sees.
  if constexpr (std::is_base_of_v<AutoTests::IAutoTestIdentifiable, T>)
    control->SetAutoTestId(caption.SourceText.ToUtf8());
}

template <class T>
void ScreenBuilder::Bind(T* control, const std::string& settingId) {
  // A binder set on this builder goes before the program's registry. With neither of them, for
  // example before the screen manager exists, the control is still built and simply stays unbound;
  // the same holds while the registry is switched off.
  if (KP4Binder* binder = binder_ ? binder_ : GetBinder()) binder->Bind(control, settingId);
}

void ScreenBuilder::BindValueEditor(CKP4ValueButtonControl* button, const std::string& settingId) {
  // Besides showing the value, this gives a button without a command one that opens the setting's
  // editor. Whether the button was bound is not passed on.
  if (KP4Binder* binder = binder_ ? binder_ : GetBinder()) binder->BindValueEditor(button, settingId);
}

// Buttons

CKP4ButtonControl* ScreenBuilder::AddButton(const TranslatedText& caption, int screenId) {
  // The arrow style is fixed here. With a screenId of 0 the button leaves without a command, and a
  // later binding or the caller can supply one.
  auto* button = AddControl<CKP4ButtonControl>(caption, 0, &GetControlTemplates().GetArrowButton().Storage());
  if (screenId != 0) AttachSwitchCommand(button, screenId);
  return button;
}

CKP4ButtonControl* ScreenBuilder::AddBoundArrowButton(const TranslatedText& caption, const std::string& settingId,
                                                      int screenId) {
  // The switch command has to be there before the binding, which adds an editor command only where
  // none exists. With screenId 7 a press opens screen 7; with 0 it opens the setting's editor.
  CKP4ButtonControl* button = AddButton(caption, screenId);
  Bind(button, settingId);
  return button;
}

CKP4ButtonControl* ScreenBuilder::AddBoundButtonWithTemplate(const TranslatedText& caption,
                                                             const std::string& settingId, const StyleGroup* style) {
  // No command is attached, so the binding makes a press open the setting's editor.
  auto* button = AddControl<CKP4ButtonControl>(caption, 0, style);
  Bind(button, settingId);
  return button;
}

CKP4ButtonControl* ScreenBuilder::AddMenuButton(const TranslatedText& caption, int screenId) {
  // The null style lets the called method choose the template with the centred label.
  return AddMenuButtonWithTemplate(caption, nullptr, screenId);
}

CKP4ButtonControl* ScreenBuilder::AddMenuButtonWithTemplate(const TranslatedText& caption, const StyleGroup* style,
                                                            int screenId) {
  // Or turns a null style into the centred-label template here. Methods that hand `style` straight
  // to AddControl pass the null on instead.
  auto* button = AddControl<CKP4ButtonControl>(
      caption, 0, Or(style, GetControlTemplates().GetButtonWithCenteredLabel().Storage()));
  if (screenId != 0) AttachSwitchCommand(button, screenId);
  return button;
}

CKP4ButtonControl* ScreenBuilder::AddBoundButton(const TranslatedText& caption, const std::string& settingId,
                                                 int screenId, const StyleGroup* style) {
  CKP4ButtonControl* button = AddMenuButtonWithTemplate(caption, style, screenId);
  // Comes after the switch command, so a screen given by the caller is kept and the setting's
  // editor is only the default.
  Bind(button, settingId);
  return button;
}

CKP4ButtonControl* ScreenBuilder::AddCommandButton(const TranslatedText& caption, const CGUICommandPtr& command,
                                                   const StyleGroup* style) {
  auto* button = AddControl<CKP4ButtonControl>(
      caption, 0, Or(style, GetControlTemplates().GetButtonWithCenteredLabel().Storage()));
  // Sets the command on the control directly and, unlike AttachCommand, adds no ClickBehaviour.
  if (command) button->SetCommand(command);
  return button;
}

CKP4ButtonControl* ScreenBuilder::AddDefaultCommandButton(const TranslatedText& caption,
                                                          const CGUICommandPtr& command) {
  return AddCommandButton(caption, command, &GetControlTemplates().GetArrowButton().Storage());
}

CKP4ButtonControl* ScreenBuilder::AddCaptionedCommandButton(const CGUICommandPtr& command, const StyleGroup* style) {
  // The default caption still passes through ApplyCaption, so a caller that sets its own text or
  // hint must do so after this call.
  return AddCommandButton(TranslatedText(), command, style);
}

CKP4ButtonControl* ScreenBuilder::AddCommandButtonWithPressCommand(const TranslatedText& caption,
                                                                   const CGUICommandPtr& pressCommand,
                                                                   const CGUICommandPtr& command,
                                                                   const StyleGroup* style) {
  CKP4ButtonControl* button = AddCommandButton(caption, command, style);
  // The press command goes to the inner button and `command` to the control, so one button can
  // carry both. A null press command is passed on as it is.
  button->GetInnerButton()->SetPressCommand(pressCommand);
  return button;
}

CKP4IconButtonControl* ScreenBuilder::AddIconButton(const TranslatedText& caption, int screenId,
                                                    ImageResource_t normalIcon, ImageResource_t focusedIcon) {
  // The argument order changes: the screen id stands before the icons here and after them in the
  // called method.
  return AddIconButtonWithTemplate(caption, normalIcon, focusedIcon, screenId,
                                   &GetControlTemplates().GetArrowIconButton().Storage());
}

CKP4IconButtonControl* ScreenBuilder::AddIconButtonWithTemplate(const TranslatedText& caption,
                                                                ImageResource_t normalIcon,
                                                                ImageResource_t focusedIcon, int screenId,
                                                                const StyleGroup* style) {
  auto* button = AddControl<CKP4IconButtonControl>(caption, 0, style);
  // A normal icon of 0 means no icons at all: the focused icon is then ignored, even when one is
  // given.
  if (normalIcon != 0) button->SetIcons(normalIcon, focusedIcon);
  if (screenId != 0) AttachSwitchCommand(button, screenId);
  return button;
}

CKP4IconButtonControl* ScreenBuilder::AddIconCommandButton(const TranslatedText& caption,
                                                           ImageResource_t normalIcon, ImageResource_t focusedIcon,
                                                           const CGUICommandPtr& command, const StyleGroup* style) {
  auto* button = AddControl<CKP4IconButtonControl>(caption, 0, style);
  if (command) button->SetCommand(command);
  if (normalIcon != 0) button->SetIcons(normalIcon, focusedIcon);
  return button;
}

CKP4IconButtonControl* ScreenBuilder::AddArrowIconCommandButton(const TranslatedText& caption,
                                                                const CGUICommandPtr& command,
                                                                ImageResource_t normalIcon,
                                                                ImageResource_t focusedIcon) {
  // The icons come before the command in the called method, the other way round from this one.
  // Both are passed by position, so keep an eye on the order when editing.
  return AddIconCommandButton(caption, normalIcon, focusedIcon, command,
                              &GetControlTemplates().GetArrowIconButton().Storage());
}

CKP4IconButtonControl* ScreenBuilder::AddArrowIconCommandButton(const CGUICommandPtr& command) {
  // Both icons are 0 here, so the called method skips SetIcons.
  return AddArrowIconCommandButton(TranslatedText(), command, ImageResource_t{}, ImageResource_t{});
}

CKP4CenterdImageButtonControl* ScreenBuilder::AddCenteredImageButton(const TranslatedText& caption,
                                                                     ImageResource_t image,
                                                                     ImageResource_t focusedImage, int screenId,
                                                                     const StyleGroup* style) {
  auto* button = AddControl<CKP4CenterdImageButtonControl>(caption, 0, style);
  // As with the icons, an image of 0 leaves out the focused image too.
  if (image != 0) button->SetImages(image, focusedImage);
  if (screenId != 0) AttachSwitchCommand(button, screenId);
  return button;
}

CKP4CenterdImageButtonControl* ScreenBuilder::AddCenteredImageCommandButton(const TranslatedText& caption,
                                                                            ImageResource_t image,
                                                                            ImageResource_t focusedImage,
                                                                            const CGUICommandPtr& command,
                                                                            const StyleGroup* style) {
  auto* button = AddControl<CKP4CenterdImageButtonControl>(caption, 0, style);
  if (command) button->SetCommand(command);
  if (image != 0) button->SetImages(image, focusedImage);
  return button;
}

CKP4CenterdImageButtonControl* ScreenBuilder::AddCenteredImagePressButton(
    const TranslatedText& caption, ImageResource_t image, ImageResource_t focusedImage,
    const CGUICommandPtr& pressCommand, const CGUICommandPtr& command, const StyleGroup* style) {
  CKP4CenterdImageButtonControl* button = AddCenteredImageCommandButton(caption, image, focusedImage, command, style);
  // Set after the button is complete; the ordinary command was already set on the control by the
  // called method, if there was one.
  button->GetInnerButton()->SetPressCommand(pressCommand);
  return button;
}

CKP4HomeScreenButton* ScreenBuilder::AddHomeScreenButton(const TranslatedText& caption, ImageResource_t image,
                                                         int screenId) {
  auto* tile = AddControl<CKP4HomeScreenButton>(caption, 0, nullptr);
  if (screenId != 0) AttachSwitchCommand(tile, screenId);
  // Passed on without the test for 0 that the other picture buttons make.
  tile->SetImage(image);
  return tile;
}

CKP4HomeScreenButton* ScreenBuilder::AddHomeScreenCommandButton(const TranslatedText& caption, ImageResource_t image,
                                                                const CGUICommandPtr& command) {
  auto* tile = AddControl<CKP4HomeScreenButton>(caption, 0, nullptr);
  if (command) tile->SetCommand(command);
  tile->SetImage(image);
  return tile;
}

CKP4IconButton* ScreenBuilder::AddKitIconButton(ImageResource_t image1, ImageResource_t image2,
                                                ImageResource_t image3, ImageResource_t image4, bool focussable,
                                                bool pointerTransparent) {
  // This button has no caption for AddControl to apply, so creating it and placing it are two
  // steps, with images and flags set in between.
  auto* button = CreateControl<CKP4IconButton>(0, nullptr);
  // A fourth image of 0 selects the form with three images; the first three are not tested.
  if (image4 != 0)
    SetIconButtonImages(*button, image1, image2, image3, image4);
  else
    SetIconButtonImages(*button, image1, image2, image3);
  button->SetFocussable(focussable);
  SetObjectFlagDeep(button, pointerTransparent, 0);
  AddToGrid(button);
  return button;
}

// Value buttons

CKP4ValueButtonControl* ScreenBuilder::AddValueButton(const TranslatedText& caption, const std::string& settingId,
                                                      int screenId) {
  CKP4ValueButtonControl* button = AddValueButtonWithTemplate(
      caption, settingId, screenId, &GetControlTemplates().GetValueButton_Center().Storage());
  // The row opens its value's editor: the arrow says so, and the value makes room for it.
  button->SetShowArrow(true);
  button->SetShowArrowBeforeCheckbox(false);
  return button;
}

CKP4ValueButtonControl* ScreenBuilder::AddValueButtonWithTemplate(const TranslatedText& caption,
                                                                  const std::string& settingId, int screenId,
                                                                  const StyleGroup* style) {
  auto* button = AddControl<CKP4ValueButtonControl>(caption, 0, style);
  // Attached before the value is bound, so a given screen takes precedence over the setting's
  // editor. With a screenId of 0 the binding's own command opens that editor.
  if (screenId != 0) AttachSwitchCommand(button, screenId);
  BindValueEditor(button, settingId);
  return button;
}

CKP4ValueButtonControl* ScreenBuilder::AddValueCommandButton(const TranslatedText& caption,
                                                             const std::string& settingId,
                                                             const CGUICommandPtr& command, const StyleGroup* style) {
  auto* button = AddControl<CKP4ValueButtonControl>(caption, 0, style);
  // AttachCommand ignores a null command, and the binding then supplies the one that opens the
  // setting's editor.
  AttachCommand(button, command);
  BindValueEditor(button, settingId);
  return button;
}

CKP4ValueButtonControl* ScreenBuilder::AddArrowValueButton(const TranslatedText& caption,
                                                           const std::string& settingId, const StyleGroup* style) {
  // The null command leaves the press to the binding, which opens the setting's editor.
  return AddArrowValueCommandButton(caption, settingId, CGUICommandPtr(), style);
}

CKP4ValueButtonControl* ScreenBuilder::AddArrowValueCommandButton(const TranslatedText& caption,
                                                                  const std::string& settingId,
                                                                  const CGUICommandPtr& command,
                                                                  const StyleGroup* style) {
  auto* button = AddControl<CKP4ValueButtonControl>(
      caption, 0, Or(style, GetControlTemplates().GetArrowValueButton_Center().Storage()));
  AttachCommand(button, command);
  // Must stand before the binding, which shows the setting's value at once; emptied afterwards,
  // the button would lose that value until the next change. If no binder is there, the button
  // stays without a value text.
  button->SetValueText(eC_String());
  BindValueEditor(button, settingId);
  return button;
}

CKP4ValueButtonControl* ScreenBuilder::AddValueTextButton(const TranslatedText& caption, const eC_String& valueText,
                                                          const CGUICommandPtr& command, const StyleGroup* style) {
  auto* button = AddControl<CKP4ValueButtonControl>(caption, 0, style);
  AttachCommand(button, command);
  // A fixed text: without a binding it follows no setting, and the caller has to set it again when
  // it changes.
  button->SetValueText(valueText);
  return button;
}

CKP4ValueButtonControl* ScreenBuilder::AddValueTextSwitchButton(const TranslatedText& caption,
                                                                const eC_String& valueText, int screenId) {
  auto* button = AddControl<CKP4ValueButtonControl>(caption, 0, nullptr);
  // No setting is involved, so with a screenId of 0 the button only shows its two texts.
  if (screenId != 0) AttachSwitchCommand(button, screenId);
  button->SetValueText(valueText);
  return button;
}

CKP4MultiValueButton* ScreenBuilder::AddBoundMultiValueButton(const TranslatedText& caption,
                                                              const std::string& settingId, const StyleGroup* style) {
  auto* button = AddControl<CKP4MultiValueButton>(caption, 0, style);
  Bind(button, settingId);
  return button;
}

CKP4MultiValueButton* ScreenBuilder::AddMultiValueCommandButton(const TranslatedText& caption,
                                                                const CGUICommandPtr& command,
                                                                const StyleGroup* style) {
  auto* button = AddControl<CKP4MultiValueButton>(caption, 0, style);
  // The command goes to the caption button, as in AttachCommand, but without a new ClickBehaviour.
  if (command) button->GetCaptionButton()->SetCommand(command);
  return button;
}

// Radio buttons and check boxes

CKP4RadioButtonControl* ScreenBuilder::AddRadioButton(const TranslatedText& caption, const std::string& settingId,
                                                      const StyleGroup* style, CAbstractRadioButtonGroup* group) {
  auto* radio = AddControl<CKP4RadioButtonControl>(caption, 0, style);
  // The group comes before the binding. Binding shows the setting's value at once, and a button
  // selected by it must already be in its group for the others to be deselected.
  radio->SetGroup(RadioGroupOr(group));
  Bind(radio, settingId);
  return radio;
}

CKP4RadioButtonControl* ScreenBuilder::AddUnboundRadioButton(const TranslatedText& caption,
                                                             CAbstractRadioButtonGroup* group) {
  auto* radio = AddControl<CKP4RadioButtonControl>(caption, 0, nullptr);
  // Joins the same current group as the bound buttons, so a choice with a setting and one without
  // can exclude each other.
  radio->SetGroup(RadioGroupOr(group));
  return radio;
}

// Shows a second setting beside the radio mark: the control's button opens that setting's editor
// and its value label shows that setting's value. The setting that the mark itself stands for is
// bound separately by the caller.
void ScreenBuilder::BindAdvancedValue(CKP4AdvancedRadioButtonControl* control, const std::string& valueSettingId) {
  if (HasSettingObject(valueSettingId)) AttachCommand(control, MakeBindingCommand(valueSettingId));
  Bind(control->GetValueLabel(), valueSettingId);
}

// The same steps for a check box. Call it before binding the box: a checked box's binding takes
// the command off the button, and it can only hold a command that is already there.
void ScreenBuilder::BindAdvancedValue(CKP4AdvancedCheckboxButtonControl* control, const std::string& valueSettingId) {
  if (HasSettingObject(valueSettingId)) AttachCommand(control, MakeBindingCommand(valueSettingId));
  Bind(control->GetValueLabel(), valueSettingId);
}

CKP4AdvancedRadioButtonControl* ScreenBuilder::AddAdvancedRadioButton(const TranslatedText& caption,
                                                                      CAbstractRadioButtonGroup* group,
                                                                      const std::string& settingId,
                                                                      const std::string& valueSettingId) {
  auto* radio = AddControl<CKP4AdvancedRadioButtonControl>(caption, 0, nullptr);
  radio->SetGroup(RadioGroupOr(group));
  BindAdvancedValue(radio, valueSettingId);
  Bind(radio, settingId);
  // The control and its mark are two subjects, and the registry keeps one binding per subject.
  // Both are bound to the same setting, so a change reported by either one is written to it.
  Bind(radio->GetRadioMark(), settingId);
  return radio;
}

CKP4AdvancedRadioButtonControl* ScreenBuilder::AddAdvancedRadioCommandButton(const TranslatedText& caption,
                                                                             CAbstractRadioButtonGroup* group,
                                                                             const std::string& settingId,
                                                                             const CGUICommandPtr& command) {
  auto* radio = AddControl<CKP4AdvancedRadioButtonControl>(caption, 0,
                                                           &GetControlTemplates().GetButtonArrowCheckbox().Storage());
  radio->SetGroup(RadioGroupOr(group));
  // The command comes from the caller and no value setting is bound, so the value label is left
  // alone. A null command is ignored.
  AttachCommand(radio, command);
  Bind(radio, settingId);
  Bind(radio->GetRadioMark(), settingId);
  return radio;
}

CKP4AdvancedRadioButtonControl* ScreenBuilder::AddAdvancedRadioSwitchButton(const TranslatedText& caption,
                                                                            CAbstractRadioButtonGroup* group,
                                                                            const std::string& settingId,
                                                                            int screenId) {
  auto* radio = AddControl<CKP4AdvancedRadioButtonControl>(caption, 0,
                                                           &GetControlTemplates().GetButtonArrowCheckbox().Storage());
  radio->SetGroup(RadioGroupOr(group));
  // Attached ahead of both bindings, as for the other bound buttons; 0 attaches nothing.
  if (screenId != 0) AttachSwitchCommand(radio, screenId);
  Bind(radio, settingId);
  Bind(radio->GetRadioMark(), settingId);
  return radio;
}

CKP4CheckBoxControl* ScreenBuilder::AddCheckBox(const TranslatedText& caption, const StyleGroup* style) {
  // Neither bound nor grouped: the caller sets the mark and reads it.
  return AddControl<CKP4CheckBoxControl>(caption, 0, style);
}

CKP4CheckBoxControl* ScreenBuilder::AddBoundCheckBox(const TranslatedText& caption, const std::string& settingId) {
  auto* box = AddControl<CKP4CheckBoxControl>(caption, 0, nullptr);
  // From here on the box shows the setting, and a later SetChecked by the caller is written into
  // it.
  Bind(box, settingId);
  return box;
}

CKP4IconCheckboxButtonControl* ScreenBuilder::AddIconCheckbox(const TranslatedText& caption) {
  return AddControl<CKP4IconCheckboxButtonControl>(caption, 0, nullptr);
}

CKP4IconCheckboxButtonControl* ScreenBuilder::AddBoundIconCheckbox(const TranslatedText& caption,
                                                                   const std::string& settingId) {
  auto* box = AddControl<CKP4IconCheckboxButtonControl>(caption, 0, nullptr);
  Bind(box, settingId);
  return box;
}

CKP4AdvancedCheckboxButtonControl* ScreenBuilder::AddAdvancedCheckBox(const TranslatedText& caption,
                                                                      const std::string& settingId, int screenId) {
  auto* box = AddControl<CKP4AdvancedCheckboxButtonControl>(caption, 0,
                                                            &GetControlTemplates().GetButtonArrowCheckbox().Storage());
  // The switch command must be on the button before the box is bound. If the setting is already
  // on, the binding takes the command away at once, and one attached later would sit on the button
  // of a checked box.
  if (screenId != 0) AttachSwitchCommand(box, screenId);
  Bind(box, settingId);
  Bind(box->GetCheckMark(), settingId);
  return box;
}

CKP4AdvancedCheckboxButtonControl* ScreenBuilder::AddGroupedAdvancedCheckBox(const TranslatedText& caption,
                                                                             const std::string& settingId,
                                                                             const std::string& valueSettingId) {
  auto* box = AddControl<CKP4AdvancedCheckboxButtonControl>(caption, 0, nullptr);
  // The group is joined first because the binding below may check the box at once. The value's
  // command follows, and the box and its mark are bound last, so that the binding finds the
  // command on the button.
  box->SetGroup(CheckboxGroup());
  BindAdvancedValue(box, valueSettingId);
  Bind(box, settingId);
  Bind(box->GetCheckMark(), settingId);
  return box;
}

// Labels and texts

CKP4LabelControl* ScreenBuilder::CreateLabel(ObjectHandle_t id, const eC_String& text) {
  // Only creates the label; it is not put into the grid, so the caller has to place it. The id is
  // the caller's choice.
  CKP4LabelControl* label = CreateControl<CKP4LabelControl>(id, nullptr);
  if (label) label->SetLabel(text);
  return label;
}

CKP4ButtonControl* ScreenBuilder::CreateButton(ObjectHandle_t id, const CGUICommandPtr& command) {
  // Like CreateLabel this leaves the placing to the caller. There is no caption step either, so no
  // text, hint or test id is set.
  CKP4ButtonControl* button = CreateControl<CKP4ButtonControl>(id, nullptr);
  if (button) button->SetCommand(command);
  return button;
}

CKP4LabelControl* ScreenBuilder::AddLabel(const TranslatedText& caption) {
  return AddControl<CKP4LabelControl>(caption, 0, nullptr);
}

CKP4LabelControl* ScreenBuilder::AddLabelSized(const TranslatedText& caption, const StyleGroup* style, bool fit) {
  auto* label = AddControl<CKP4LabelControl>(caption, 0, style);
  // Has to follow AddControl, which sets the text that the size is taken from.
  if (fit) label->SizeToText();
  return label;
}

CKP4LabelControl* ScreenBuilder::AddWideLabel(const TranslatedText& caption, const StyleGroup* style) {
  const StylesGen::ILayout layout = GetLayout();
  grid_.SetRowGap(layout.GetVerticalGapZero());
  // The label height holds for this label only; the pop below brings back the former row height
  // for the next control.
  PushRowHeight(layout.GetLabelHeight());
  // Moves the label right by the layout's left bound. The spacer has a width but no height of its
  // own.
  grid_.AddSpacer(layout.GetLabelLeftBound(), 0.0f);
  auto* label = AddControl<CKP4LabelControl>(caption, 0, style);
  PopRowHeight();
  return label;
}

CKP4LabelControl* ScreenBuilder::AddBoundLabel(const std::string& settingId, const StyleGroup* style, bool fit) {
  // AddControl needs a caption even though the label's text comes from the setting as soon as it
  // is bound.
  const TranslatedText empty = Localization::Translate(eC_String(""), eC_String("No name group"));
  auto* label = AddControl<CKP4LabelControl>(empty, 0, style);
  Bind(label, settingId);
  // Comes after the binding, so that the label is fitted to the setting's value and not to the
  // caption. Nothing here fits it again when the value changes later.
  if (fit) label->SizeToText();
  return label;
}

KP4LabelControlWithCaption* ScreenBuilder::AddLabelWithCaption(const eC_String& captionText,
                                                               const eC_String& valueText, const StyleGroup* style,
                                                               const StyleGroup* textStyle) {
  auto* label = CreateControl<KP4LabelControlWithCaption>(0, style);
  label->SetCaption(captionText);
  label->SetValue(valueText);
  // Any style group may be passed, but it is applied only if it can be read as a label style.
  // Otherwise the value keeps the style it has, and nothing is reported.
  if (textStyle && StylesGen::TemplateCast<StylesGen::ILabel>(*textStyle)) label->SetValueStyle(*textStyle);
  AddToGrid(label);
  return label;
}

CKP4TextControl* ScreenBuilder::AddTextControl(const TranslatedText& caption) {
  return AddControl<CKP4TextControl>(caption, 0, nullptr);
}

CKP4TextControl* ScreenBuilder::AddBoundTextControl(const TranslatedText& caption, const std::string& settingId) {
  auto* text = AddControl<CKP4TextControl>(caption, 0, nullptr);
  // A text control shows the value without its unit: "100.0" where a bound label shows "100.0 m".
  Bind(text, settingId);
  return text;
}

CKP4IconSliderControl* ScreenBuilder::AddIconSlider(const eC_String& leftHint, const eC_String& rightHint,
                                                    const ImageResource_t (&leftImages)[2],
                                                    const ImageResource_t (&rightImages)[2]) {
  auto* slider = CreateControl<CKP4IconSliderControl>(0, nullptr);
  slider->SetLeftHint(leftHint);
  slider->SetRightHint(rightHint);
  slider->LinkLeftToRight(GetIdGenerator());
  slider->LinkRightToLeft(GetIdGenerator());
  // The parameters are references to arrays of two, so the compiler refuses any other length and
  // indexes 0 and 1 are sure to exist.
  slider->SetLeftIcons(leftImages[0], leftImages[1]);
  slider->SetRightIcons(rightImages[0], rightImages[1]);
  AddToGrid(slider);
  return slider;
}

// Lists

CKP4PanelControl* ScreenBuilder::AddPanel(int rowCount, bool header, const StyleGroup* style) {
  auto* panel = CreateControl<CKP4PanelControl>(0, style);
  panel->Build(rowCount, 2, header);
  // The rows are built first, then they get ids in two separate blocks of rowCount each. A panel
  // of 5 rows thus takes 10 ids from the generator.
  panel->SetRowObjectIds(0, GetIdGenerator().Reserve(rowCount));
  panel->SetRowObjectIds(1, GetIdGenerator().Reserve(rowCount));
  panel->LinkFocusNeighbours();
  grid_.AddCell(panel);
  return panel;
}

CKP4TableControl* ScreenBuilder::AddTable(const TranslatedText& caption, int rowCount, bool header,
                                          const StyleGroup* style) {
  auto* table = CreateControl<CKP4TableControl>(0, style);
  table->Build(rowCount, 2, header, true);
  // The table is made without AddControl, so its text and hint are set by hand. The test id that
  // ApplyCaption would add is not set here.
  table->SetTextAndHint(caption.Text, caption.Hint);
  grid_.AddCell(table);
  return table;
}

CKP4TableRow* ScreenBuilder::AddSelectedRowTable() {
  auto* row = CreateControl<CKP4TableRow>(0, &GetControlTemplates().GetTableBlue().Storage());
  SetObjectFlagDeep(row, true, 0);
  row->SetGrayWhenEmpty(false);
  // The row has no caption to take a test id from, so it gets a fixed one. Two such rows on one
  // screen would share it.
  row->SetAutoTestId("SelectedRow");
  grid_.AddCell(row);
  return row;
}

// Column scopes

float RowHeightForFont(int font, float rowHeight) {
  // The result is the larger of the row height and the font's size: a row of 40 becomes 52 for a
  // font of size 52 and stays 40 for one of size 30. While there is no font object, the height
  // comes back unchanged.
  const CFntWrap* fonts = CFntWrap::GetInstance();
  if (!fonts) return rowHeight;
  return std::max(rowHeight, static_cast<float>(fonts->GetFontSize(static_cast<FontResource_t>(font))));
}

void ColumnsScope::Begin(int count, float width) {
  count_ = count;
  // One before the first column, so that the first Next arrives at 0 without starting a new row.
  index_ = -1;
  // A width of 0 asks for one that fits the count: the whole width for one column, half for two.
  // Any other count must bring its own width, or the call throws.
  if (width == 0.0f) {
    const StylesGen::ILayout layout = builder_->GetLayout();
    if (count == 1)
      width = layout.GetButtonWidthWhole();
    else if (count == 2)
      width = layout.GetButtonWidthHalf();
    else
      throw std::runtime_error("Unsupported column count");
  }
  // Reached only with a width settled: the throw above happens before the push, so it leaves the
  // stack as it was. The entry must be popped again when the scope ends.
  builder_->PushColumnWidth(width);
}

// To be called before each control of the scope. With two columns the index runs 0, 1, and the
// third call reaches 2, goes back to 0 and starts a new row. The row changes only when another
// control is coming, so a full last row is not followed by an empty one. With one column each call
// but the first starts a row.
ScreenBuilder& ColumnsScope::Next() {
  if (++index_ >= count_) {
    index_ = 0;
    builder_->GetGrid().NextRow();
  }
  return *builder_;
}

// Screens outside this file add these kinds through the header's AddControl; an optimised build
// emits no implicit copy of the caption step for them, so it is made here once.
template void ScreenBuilder::ApplyCaption<CKP4ButtonControl>(CKP4ButtonControl*, const TranslatedText&);
// The template's body stands in this file only, so another control kind whose caption step is
// missing at link time needs a line like this one.
template void ScreenBuilder::ApplyCaption<CKP4LabelControl>(CKP4LabelControl*, const TranslatedText&);
