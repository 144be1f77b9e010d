#pragma once
// Builds a screen's controls row by row: each Add operation creates one control of a fixed class
// from the screen style's control templates, sizes it to the current cell (the tops of a
// column-width and a row-height stack), gives it a kit object id, its caption, hint and
// automatic-test id, puts it into the next cell of the builder's grid and, per operation, a
// command, a click behaviour, a binding to a setting or a value editor. The builder never lays
// out: the screen ends its constructor with GetGrid().Arrange(). GUI thread only.
//
// The builder does not own the controls (each is a kit child of the screen from its
// construction on) nor the id generator and binder of the screen manager it is given.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Controls/Base/CKP4BGContainer.h"
#include "AutoTests/Model/IAutoTestIdentifiable.h"
#include "GUILIANI_Ex/KitTree/IHintable.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "Localization/TranslatedText.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/ObjectIds/ObjectIdGenerator.h"
#include "StyleAccessors.h"

class CAbstractRadioButtonGroup;
class CAdvancedCheckboxGroup;
class CGUICompositeObject;
class CGUIObject;
class CKP4AdvancedCheckboxButtonControl;
class CKP4AdvancedRadioButtonControl;
class CKP4ButtonControl;
class CKP4CenterdImageButtonControl;
class CKP4CheckBoxControl;
class CKP4HomeScreenButton;
class CKP4IconButton;
class CKP4IconButtonControl;
class CKP4IconCheckboxButtonControl;
class CKP4IconSliderControl;
class CKP4LabelControl;
class CKP4MultiValueButton;
class CKP4PanelControl;
class CKP4TableControl;
class CKP4TableRow;
class CKP4RadioButtonControl;
class CKP4TextControl;
class CKP4ValueButtonControl;
class KP4Binder;
class KP4LabelControlWithCaption;
namespace KP4Keyboard {
class CKP4MultilineOutputControl;
class CKP4StandardOutputControl;
}  // namespace KP4Keyboard
namespace MapControl {
class LayerIconButton;
}  // namespace MapControl

// Allocates a T under the screen with the given size, templates and template; the object id is
// the generator's answer for `id` (0: the next id of the block).
template <class T>
T* MakeControl(ObjectIdGenerator& ids, CGUICompositeObject* screen, float width, float height,
               const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* controlTemplate,
               ObjectHandle_t id) {
  const ObjectHandle_t objectId = ids.GetOrCreate(id);
  if constexpr (std::is_constructible_v<T, CGUICompositeObject*, float, float, const StylesGen::IControlTemplates&,
                                        const StylesGen::StyleGroup*, ObjectHandle_t>) {
    return new T(screen, width, height, templates, controlTemplate, objectId);
  } else {
    // Kit-level controls without a style of their own.
    return new T(screen, width, height, objectId);
  }
}

class ScreenBuilder {
 public:
  // The cell kind of a control class: styled composites join their shaped neighbours.
  template <class T>
  static constexpr bool kShapedCell = std::is_base_of_v<CKP4BGCompositeObject, T>;

  static std::unique_ptr<ScreenBuilder> Create();
  // What the base screen does with its new builder: the screen, its control templates, the
  // grid over the screen's size, and two columns of ButtonWidthHalf by ButtonHeight.
  void PrepareForScreen(CGUICompositeObject* screen, const StylesGen::IControlTemplates& templates, float width,
                        float height);

  // Parent of every control created; set by the base screen right after creation.
  void SetScreen(CGUICompositeObject* screen) { screen_ = screen; }
  CGUICompositeObject* GetScreen() const { return screen_; }
  // The "ControlTemplates" group of the screen's style; also the source of the layout metrics.
  void SetControlTemplates(const StylesGen::IControlTemplates& templates) { templates_ = templates; }
  // Throws std::logic_error before SetControlTemplates.
  const StylesGen::IControlTemplates& GetControlTemplates() const;
  StylesGen::ILayout GetLayout() const { return GetControlTemplates().GetLayout(); }
  // The screen manager's generator and binder (not owned). Without a generator the builder uses
  // one of its own; without a binder nothing is bound.
  void SetIdGenerator(ObjectIdGenerator* ids) { ids_ = ids; }
  ObjectIdGenerator& GetIdGenerator() { return ids_ ? *ids_ : ownIds_; }
  void SetBinder(KP4Binder* binder) { binder_ = binder; }
  KP4Binder* GetBinder() const { return binder_; }

  GridLayout& GetGrid() { return grid_; }
  const GridLayout& GetGrid() const { return grid_; }
  // Grid Init with the templates' layout metrics and the screen's size.
  void InitGrid(float width, float height) { grid_.Init(GetLayout(), width, height); }

  // Size stacks. A push returns the value in force before it; popping an empty stack does
  // nothing; an empty stack reads as ButtonWidthWhole / ButtonHeight.
  float PushColumnWidth(float width);
  float PushRowHeight(float height);
  void PopColumnWidth();
  void PopRowHeight();
  float GetColumnWidth() const;
  float GetRowHeight() const;

  // A new group under the screen (sized 0 x 0) that later radio buttons / grouped advanced check
  // boxes join; it replaces the current one.
  CAbstractRadioButtonGroup* BeginRadioGroup();
  CAdvancedCheckboxGroup* BeginCheckboxGroup();
  CAbstractRadioButtonGroup* GetRadioGroup() const { return radioGroup_; }
  CAdvancedCheckboxGroup* GetCheckboxGroup() const { return checkboxGroup_; }

  // The creation chain.
  template <class T>
  T* CreateControl(ObjectHandle_t id, const StylesGen::StyleGroup* controlTemplate) {
    return MakeControl<T>(GetIdGenerator(), screen_, GetColumnWidth(), GetRowHeight(), GetControlTemplates(),
                          controlTemplate, id);
  }
  // A label showing `text` / a button running `command`, in the current cell size under the
  // screen but outside the grid; the given id, or the next free one for 0.
  CKP4LabelControl* CreateLabel(ObjectHandle_t id, const eC_String& text);
  CKP4ButtonControl* CreateButton(ObjectHandle_t id, const CGUICommandPtr& command);
  template <class T>
  T* AddControl(const Localization::TranslatedText& caption, ObjectHandle_t id,
                const StylesGen::StyleGroup* controlTemplate) {
    T* control = CreateControl<T>(id, controlTemplate);
    ApplyCaption(control, caption);
    AddToGrid(control);
    return control;
  }
  template <class T>
  void AddToGrid(T* control) {
    if constexpr (kShapedCell<T>)
      grid_.AddShapedCell(control);
    else
      grid_.AddCell(control);
  }

  // A forward switch to the screen (empty arguments) as the control's command, and a new click
  // behaviour on its inner kit button. Add operations call it only for a nonzero id.
  void AttachSwitchCommand(CGUIObject* control, int screenId);
  // The command on the control's command-carrying kit button and a new click behaviour there;
  // nothing for an empty command.
  void AttachCommand(CGUIObject* control, const CGUICommandPtr& command);

  // Buttons
  CKP4ButtonControl* AddButton(const Localization::TranslatedText& caption, int screenId);
  CKP4ButtonControl* AddBoundArrowButton(const Localization::TranslatedText& caption, const std::string& settingId,
                                         int screenId);
  CKP4ButtonControl* AddBoundButtonWithTemplate(const Localization::TranslatedText& caption,
                                                const std::string& settingId, const StylesGen::StyleGroup* style);
  CKP4ButtonControl* AddMenuButton(const Localization::TranslatedText& caption, int screenId);
  CKP4ButtonControl* AddMenuButtonWithTemplate(const Localization::TranslatedText& caption,
                                               const StylesGen::StyleGroup* style, int screenId);
  CKP4ButtonControl* AddBoundButton(const Localization::TranslatedText& caption, const std::string& settingId,
                                    int screenId, const StylesGen::StyleGroup* style = nullptr);
  CKP4ButtonControl* AddCommandButton(const Localization::TranslatedText& caption, const CGUICommandPtr& command,
                                      const StylesGen::StyleGroup* style = nullptr);
  CKP4ButtonControl* AddDefaultCommandButton(const Localization::TranslatedText& caption,
                                             const CGUICommandPtr& command);
  // A command button without a caption of its own: it shows the caption of the command it runs.
  CKP4ButtonControl* AddCaptionedCommandButton(const CGUICommandPtr& command,
                                               const StylesGen::StyleGroup* style = nullptr);
  CKP4ButtonControl* AddCommandButtonWithPressCommand(const Localization::TranslatedText& caption,
                                                      const CGUICommandPtr& pressCommand,
                                                      const CGUICommandPtr& command,
                                                      const StylesGen::StyleGroup* style = nullptr);
  CKP4IconButtonControl* AddIconButton(const Localization::TranslatedText& caption, int screenId,
                                       ImageResource_t normalIcon, ImageResource_t focusedIcon);
  CKP4IconButtonControl* AddIconButtonWithTemplate(const Localization::TranslatedText& caption,
                                                   ImageResource_t normalIcon, ImageResource_t focusedIcon,
                                                   int screenId, const StylesGen::StyleGroup* style);
  CKP4IconButtonControl* AddIconCommandButton(const Localization::TranslatedText& caption,
                                              ImageResource_t normalIcon, ImageResource_t focusedIcon,
                                              const CGUICommandPtr& command, const StylesGen::StyleGroup* style);
  CKP4IconButtonControl* AddArrowIconCommandButton(const Localization::TranslatedText& caption,
                                                   const CGUICommandPtr& command, ImageResource_t normalIcon,
                                                   ImageResource_t focusedIcon);
  CKP4IconButtonControl* AddArrowIconCommandButton(const CGUICommandPtr& command);
  CKP4CenterdImageButtonControl* AddCenteredImageButton(const Localization::TranslatedText& caption,
                                                        ImageResource_t image, ImageResource_t focusedImage,
                                                        int screenId, const StylesGen::StyleGroup* style);
  CKP4CenterdImageButtonControl* AddCenteredImageCommandButton(const Localization::TranslatedText& caption,
                                                               ImageResource_t image, ImageResource_t focusedImage,
                                                               const CGUICommandPtr& command,
                                                               const StylesGen::StyleGroup* style);
  CKP4CenterdImageButtonControl* AddCenteredImagePressButton(const Localization::TranslatedText& caption,
                                                             ImageResource_t image, ImageResource_t focusedImage,
                                                             const CGUICommandPtr& pressCommand,
                                                             const CGUICommandPtr& command,
                                                             const StylesGen::StyleGroup* style);
  CKP4HomeScreenButton* AddHomeScreenButton(const Localization::TranslatedText& caption, ImageResource_t image,
                                            int screenId);
  CKP4HomeScreenButton* AddHomeScreenCommandButton(const Localization::TranslatedText& caption,
                                                   ImageResource_t image, const CGUICommandPtr& command);
  // The small square icon button of the map (MapControl::LayerIconButton): an empty caption, then
  // the command, whose icons and caption it shows; greyed out while the command cannot run. A
  // template, so that only a screen that shows one needs the map control's library.
  template <class Button = MapControl::LayerIconButton>
  Button* AddLayerIconCommandButton(const CGUICommandPtr& command) {
    const Localization::TranslatedText caption;
    Button* button = CreateControl<Button>(0, nullptr);
    button->SetLabel(caption.Text);
    button->SetAutoTestId(caption.SourceText.ToUtf8());
    AddToGrid(button);
    button->SetCommand(command);
    return button;
  }
  CKP4IconButton* AddKitIconButton(ImageResource_t image1, ImageResource_t image2, ImageResource_t image3,
                                   ImageResource_t image4, bool focussable, bool pointerTransparent);

  // Value buttons
  CKP4ValueButtonControl* AddValueButton(const Localization::TranslatedText& caption, const std::string& settingId,
                                         int screenId);
  CKP4ValueButtonControl* AddValueButtonWithTemplate(const Localization::TranslatedText& caption,
                                                     const std::string& settingId, int screenId,
                                                     const StylesGen::StyleGroup* style);
  CKP4ValueButtonControl* AddValueCommandButton(const Localization::TranslatedText& caption,
                                                const std::string& settingId, const CGUICommandPtr& command,
                                                const StylesGen::StyleGroup* style);
  // The value row of a point symbol: the setting's value, a single character, is drawn in the
  // symbol font in each of the button's states, and so are the choices of the editor it opens.
  CKP4ValueButtonControl* AddSymbolValueButton(const Localization::TranslatedText& caption,
                                               const std::string& settingId);
  CKP4ValueButtonControl* AddArrowValueButton(const Localization::TranslatedText& caption,
                                              const std::string& settingId,
                                              const StylesGen::StyleGroup* style = nullptr);
  CKP4ValueButtonControl* AddArrowValueCommandButton(const Localization::TranslatedText& caption,
                                                     const std::string& settingId, const CGUICommandPtr& command,
                                                     const StylesGen::StyleGroup* style = nullptr);
  CKP4ValueButtonControl* AddValueTextButton(const Localization::TranslatedText& caption, const eC_String& valueText,
                                             const CGUICommandPtr& command, const StylesGen::StyleGroup* style);
  CKP4ValueButtonControl* AddValueTextSwitchButton(const Localization::TranslatedText& caption,
                                                   const eC_String& valueText, int screenId);
  CKP4MultiValueButton* AddBoundMultiValueButton(const Localization::TranslatedText& caption,
                                                 const std::string& settingId, const StylesGen::StyleGroup* style);
  CKP4MultiValueButton* AddMultiValueCommandButton(const Localization::TranslatedText& caption,
                                                   const CGUICommandPtr& command, const StylesGen::StyleGroup* style);

  // Radio buttons and check boxes (a null group: the current one, created when there is none)
  CKP4RadioButtonControl* AddRadioButton(const Localization::TranslatedText& caption, const std::string& settingId,
                                         const StylesGen::StyleGroup* style = nullptr,
                                         CAbstractRadioButtonGroup* group = nullptr);
  CKP4RadioButtonControl* AddUnboundRadioButton(const Localization::TranslatedText& caption,
                                                CAbstractRadioButtonGroup* group = nullptr);
  CKP4AdvancedRadioButtonControl* AddAdvancedRadioButton(const Localization::TranslatedText& caption,
                                                         CAbstractRadioButtonGroup* group,
                                                         const std::string& settingId,
                                                         const std::string& valueSettingId);
  CKP4AdvancedRadioButtonControl* AddAdvancedRadioCommandButton(const Localization::TranslatedText& caption,
                                                                CAbstractRadioButtonGroup* group,
                                                                const std::string& settingId,
                                                                const CGUICommandPtr& command);
  CKP4AdvancedRadioButtonControl* AddAdvancedRadioSwitchButton(const Localization::TranslatedText& caption,
                                                               CAbstractRadioButtonGroup* group,
                                                               const std::string& settingId, int screenId);
  CKP4CheckBoxControl* AddCheckBox(const Localization::TranslatedText& caption,
                                   const StylesGen::StyleGroup* style = nullptr);
  CKP4CheckBoxControl* AddBoundCheckBox(const Localization::TranslatedText& caption, const std::string& settingId);
  CKP4IconCheckboxButtonControl* AddIconCheckbox(const Localization::TranslatedText& caption);
  CKP4IconCheckboxButtonControl* AddBoundIconCheckbox(const Localization::TranslatedText& caption,
                                                      const std::string& settingId);
  CKP4AdvancedCheckboxButtonControl* AddAdvancedCheckBox(const Localization::TranslatedText& caption,
                                                         const std::string& settingId, int screenId);
  CKP4AdvancedCheckboxButtonControl* AddGroupedAdvancedCheckBox(const Localization::TranslatedText& caption,
                                                                const std::string& settingId,
                                                                const std::string& valueSettingId);

  // Labels and texts
  CKP4LabelControl* AddLabel(const Localization::TranslatedText& caption);
  CKP4LabelControl* AddLabelSized(const Localization::TranslatedText& caption, const StylesGen::StyleGroup* style,
                                  bool fit);
  // A label one LabelHeight high, indented by LabelLeftBound, with no gap below its row.
  CKP4LabelControl* AddWideLabel(const Localization::TranslatedText& caption,
                                 const StylesGen::StyleGroup* style = nullptr);
  CKP4LabelControl* AddBoundLabel(const std::string& settingId, const StylesGen::StyleGroup* style = nullptr,
                                  bool fit = false);
  // `textStyle`: when it is a label style group, its text style goes to the value label.
  KP4LabelControlWithCaption* AddLabelWithCaption(const eC_String& captionText, const eC_String& valueText,
                                                  const StylesGen::StyleGroup* style,
                                                  const StylesGen::StyleGroup* textStyle = nullptr);
  CKP4TextControl* AddTextControl(const Localization::TranslatedText& caption);
  CKP4TextControl* AddBoundTextControl(const Localization::TranslatedText& caption, const std::string& settingId);

  // The keyboard's one-line and multi-line outputs, sized to the current cell, without a caption.
  // Templates so that the builder needs the keyboard's screens only where a screen shows them.
  template <class Output = KP4Keyboard::CKP4StandardOutputControl>
  Output* AddStandardOutput() {
    return AddOutput<Output>(nullptr);
  }
  template <class Output = KP4Keyboard::CKP4MultilineOutputControl>
  Output* AddMultilineOutput(const StylesGen::StyleGroup* style) {
    return AddOutput<Output>(style);
  }

  // Lists: a panel (two tables of `rowCount` rows with fresh row ids, linked), a table (rows
  // sized to their content), and the pointer-transparent row that shows a panel's selection.
  CKP4PanelControl* AddPanel(int rowCount, bool header, const StylesGen::StyleGroup* style);
  CKP4TableControl* AddTable(const Localization::TranslatedText& caption, int rowCount, bool header,
                             const StylesGen::StyleGroup* style);
  CKP4TableRow* AddSelectedRowTable();

  CKP4IconSliderControl* AddIconSlider(const eC_String& leftHint, const eC_String& rightHint,
                                       const ImageResource_t (&leftImages)[2], const ImageResource_t (&rightImages)[2]);

 private:
  ScreenBuilder() = default;

  template <class T>
  void ApplyCaption(T* control, const Localization::TranslatedText& caption);
  template <class Output>
  Output* AddOutput(const StylesGen::StyleGroup* style) {
    Output* output = CreateControl<Output>(0, style);
    grid_.AddShapedCell(output);
    return output;
  }
  template <class T>
  void Bind(T* control, const std::string& settingId);
  void BindValueEditor(CKP4ValueButtonControl* button, const std::string& settingId);
  CAbstractRadioButtonGroup* RadioGroupOr(CAbstractRadioButtonGroup* group);
  CAdvancedCheckboxGroup* CheckboxGroup();
  // The advanced rows' shared steps.
  void BindAdvancedValue(CKP4AdvancedRadioButtonControl* control, const std::string& valueSettingId);
  void BindAdvancedValue(CKP4AdvancedCheckboxButtonControl* control, const std::string& valueSettingId);

  CGUICompositeObject* screen_ = nullptr;
  std::optional<StylesGen::IControlTemplates> templates_;
  std::deque<float> rowHeights_;
  std::deque<float> columnWidths_;
  GridLayout grid_;
  CAbstractRadioButtonGroup* radioGroup_ = nullptr;
  CAdvancedCheckboxGroup* checkboxGroup_ = nullptr;
  ObjectIdGenerator* ids_ = nullptr;
  ObjectIdGenerator ownIds_;
  KP4Binder* binder_ = nullptr;
};

// The height of a row that holds a line of `font`: the given row height, or the font's line
// height where that is taller (large type in a row made for the theme's text would run out of its
// label). The row height as given while no font wrapper is set or the font is not loaded.
float RowHeightForFont(int font, float rowHeight);

// Columns of equal width: Begin(count, width) pushes the width (0: ButtonWidthWhole for one
// column, ButtonWidthHalf for two; another count throws "Unsupported column count"); each Next
// moves to the next column, starting a new grid row after the last one, and returns the builder.
class ColumnsScope {
 public:
  explicit ColumnsScope(ScreenBuilder& builder) : builder_(&builder) {}
  void Begin(int count, float width);
  ScreenBuilder& Next();
  int GetCount() const { return count_; }
  int GetIndex() const { return index_; }

 private:
  ScreenBuilder* builder_;
  int count_ = 0;
  int index_ = 0;
};
