/*
 * Lets the user change the field view's drawing colours: two list screens pair a button with a
 * swatch for each colour setting, and an editor changes one setting at a time. A list button hands
 * its setting's id to the editor, which loads the stored colour into three sliders. Slider moves
 * and touches on the spectrum both end in UpdateColorFromSliders, which copies the slider values
 * into the static EditedColour. The editor's swatch draws from that colour, and the apply command
 * writes it to the setting, reloads the drawing's colours and goes back. Until that command runs,
 * the setting is untouched.
 */
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceColorScreens.h"

#include <GLES/gl.h>

#include <optional>

#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/Bases/GuidanceDrawing/FieldRules.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"
#include "Screens/Bases/GuidancePanels/ColourSettings.h"
#include "Screens/Bases/GuidancePanels/GuidanceFonts.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/Bases/GuidancePanels/KitGlArea.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"
#include "Utils/OpenGL/CheckGLError.h"
#include "Utils/Text/TextConversion.h"

namespace {

// One colour of a list screen: the caption goes through translation, the setting is the id under
// which the colour is read and edited.
struct ColourEntry {
  const wchar_t* caption;
  const char* setting;
};

// Table order is screen order, two entries to a row, so these ten fill five rows.
const ColourEntry kSet1[] = {{L"Current Path", "Stng/Guidance/Colors/CurrentPath"},
                             {L"Swaths", "Stng/Guidance/Colors/Swaths"},
                             {L"Turn", "Stng/Guidance/Colors/Turn"},
                             {L"Boundary", "Stng/Guidance/Colors/Boundary"},
                             {L"Tractor Trajectory", "Stng/Guidance/Colors/TractorTraj"},
                             {L"AB Line", "Stng/Guidance/Colors/ABLine"},
                             {L"Covered Area", "Stng/Guidance/Colors/CoveredArea"},
                             {L"Grid", "Stng/Guidance/Colors/Grid"},
                             {L"Field", "Stng/Guidance/Colors/Field"},
                             {L"Sky", "Stng/Guidance/Colors/Sky"}};
// Seven entries, so the last row holds a single colour.
const ColourEntry kSet2[] = {{L"Tractor Wheels", "Stng/Guidance/Colors/TractorWheels"},
                             {L"Tractor Implement", "Stng/Guidance/Colors/TractorImplement"},
                             {L"Tractor Body", "Stng/Guidance/Colors/TractorBody"},
                             {L"Sight", "Stng/Guidance/Colors/Foresight"},
                             {L"Target Point", "Stng/Guidance/Colors/TargetPoint"},
                             {L"Info", "Stng/Guidance/Colors/Info"},
                             {L"Debug Info", "Stng/Guidance/Colors/DebugInfo"}};

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

// Read as the field drawing reads it, so the swatch and the sliders show the colour the field
// view draws; a value that is no colour gives none.
std::optional<std::array<int, 3>> SettingColour(const std::string& id) {
  Guidance::ColourBytes bytes;
  if (!Guidance::ParseColor(id, bytes)) return std::nullopt;
  return std::array<int, 3>{bytes.red, bytes.green, bytes.blue};
}

// Rows of two: a button to the editor, and a swatch in the setting's colour beside it.
template <std::size_t N>
void BuildColourRows(ScreenBuilder& builder, const StylesGen::ILayout& layout, const ColourEntry (&entries)[N],
                     const wchar_t* context) {
  GridLayout& grid = builder.GetGrid();
  // What remains of a half width after a square swatch and one gap. With a half width of 300, a
  // height of 60 and a gap of 10, the button is 230 wide.
  const float button = layout.GetButtonWidthHalf() - layout.GetButtonHeight() - layout.GetHorizontalGap();
  builder.PushRowHeight(layout.GetButtonHeight());
  for (std::size_t i = 0; i < N; ++i) {
    builder.PushColumnWidth(button);
    builder.AddCommandButton(Text(entries[i].caption, context), GuidanceCommands::MakeEditColorCommand(entries[i].setting));
    builder.PushColumnWidth(layout.GetButtonHeight());
    auto* swatch = builder.CreateControl<CKP4GuidanceColourSwatch>(0, nullptr);
    swatch->SetTextAndHint(Text(L"", context).Text, eC_String());
    grid.AddCell(swatch);
    // Read once, while the screen is being built; the swatch keeps this value until
    // SetBackgroundColour is called again.
    swatch->SetBackgroundColour(Guidance::ColorToRgb(entries[i].setting));
    // The second entry of a pair ends the row. With seven entries that happens after i = 1, 3 and
    // 5, and the line after the loop ends the row of i = 6.
    if (i % 2 == 1) {
      grid.SetRowGapNormal();
      grid.NextRow();
    }
  }
  // A last row of one colour ends without a gap of its own.
  if (N % 2 == 1) grid.NextRow();
  grid.Arrange();
}

}  // namespace

CKP4GuidanceColorSet1Screen::CKP4GuidanceColorSet1Screen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  // The right button gets an empty command, as this screen has nothing to apply: each colour is
  // written by the editor's own apply command.
  bottomLine.right.command = CGUICommandPtr();
  BuildColourRows(*builder, layout, kSet1, L"Color Set 1");
}

CKP4GuidanceColorSet2Screen::CKP4GuidanceColorSet2Screen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  BuildColourRows(*builder, layout, kSet2, L"Color Set 2");
}

// The fill goes first so that whatever the label draws lies on top of it. Alpha is the top byte:
// 0xFF204060 fills with 32, 64, 96 at full opacity, while the default 0x00FFFFFF has alpha 0 and
// skips the fill.
bool CKP4GuidanceColourSwatch::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  const auto alpha = static_cast<std::uint8_t>(argb_ >> 24);
  if (gfx && alpha != 0) {
    gfx->SetForegroundColor(static_cast<std::uint8_t>(argb_ >> 16), static_cast<std::uint8_t>(argb_ >> 8),
                            static_cast<std::uint8_t>(argb_), alpha);
    const CGUIRect r = GetAbsRect();
    gfx->FilledRect(r.x1, r.y1, r.x2, r.y2);
  }
  return CKP4LabelControl::DoDraw();
}

// One colour shared by the sliders, the swatch and the apply command. Being static it outlives the
// editor screen, so it holds the previous edit until the next editor's constructor resets it.
std::array<int, 3>& CKP4GuidanceColorScreen::EditedColour() {
  static std::array<int, 3> colour{0, 0, 0};
  return colour;
}

CKP4GuidanceColorScreen::SelectedColorControl::SelectedColorControl(CGUICompositeObject* parent,
                                                                    eC_Value width, eC_Value height)
    : CGUICompositeObject(parent, 0, 0, width, height), font_(FontResource_t{Guidance::kSmallFontId}) {}

bool CKP4GuidanceColorScreen::SelectedColorControl::DoDraw() {
  GuidanceOglState& state = GetSelectedColorOglState();
  // If the GL area can't be prepared, only the coloured quads are left out; the three value lines
  // below are still attempted.
  if (Guidance::PrepareKitGlArea(*this, state)) {
    state.Begin2D();
    glMatrixMode(GL_PROJECTION);
    // One unit per pixel with the origin at the bottom left, so the heights passed to DrawQuad
    // count upwards.
    glOrthof(0, GetWidth(), 0, GetHeight(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    const float w = GetWidth(), h = GetHeight();
    const auto& c = EditedColour();
    // Black over the whole control (a quad keeps the kit's clipping), then the colour.
    glColor4f(0, 0, 0, 1);
    CKP4GuidanceFieldControl::DrawQuad(0, 0, w, h);
    glColor4f(static_cast<float>(c[0]) / 255, static_cast<float>(c[1]) / 255, static_cast<float>(c[2]) / 255, 1);
    // The left 35 percent stays black for the white value text. In a control of 400 by 200 the
    // colour covers x 140 to 380 and y 20 to 170, measured from the bottom.
    CKP4GuidanceFieldControl::DrawQuad(0.35f * w, 0.10f * h, 0.95f * w, 0.85f * h);
    CheckGLError();
    state.End2D();
  }
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (gfx && fonts && Guidance::SelectFont(font_)) {
    gfx->SetForegroundColor(255, 255, 255, 255);
    const auto& c = EditedColour();
    const char* names[] = {"Red: ", "Green: ", "Blue: "};
    for (int i = 0; i < 3; ++i)
      fonts->Text(GetAbsXPos() + 10, GetAbsYPos() + 50 + 30 * static_cast<float>(i),
                  eC_String(std::string(names[i]) + std::to_string(c[static_cast<std::size_t>(i)])));
  }
  return true;
}

CKP4GuidanceColorScreen::ColorPickerControl::ColorPickerControl(CGUICompositeObject* parent, eC_Value width,
                                                                eC_Value height, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id) {}

// The picture drawn here is also the picker's data: DoButtonDown reads the touched pixel back from
// the screen, so anything that changes how the spectrum looks changes the colours it yields.
bool CKP4GuidanceColorScreen::ColorPickerControl::DoDraw() {
  GuidanceOglState& state = GetColorPickerOglState();
  if (!Guidance::PrepareKitGlArea(*this, state)) return true;
  state.Begin2D();
  glMatrixMode(GL_PROJECTION);
  glOrthof(0, GetWidth(), 0, GetHeight(), -1, 1);
  glMatrixMode(GL_MODELVIEW);
  // Black wherever the spectrum image leaves the area uncovered; a quad keeps the kit's clipping.
  glColor4f(0, 0, 0, 1);
  CKP4GuidanceFieldControl::DrawQuad(0, 0, GetWidth(), GetHeight());
  // GL multiplies a texture by the current colour in its default mode, so the black set for the
  // quad has to give way to white or the image would come out black.
  glColor4f(1, 1, 1, 1);
  DrawOglImage(IMG_CONTROLS_GUIDANCE_COLORSPECTRUM, 0, 0, GetWidth(), GetHeight());
  // Left enabled, texturing would also affect plain quads drawn later.
  glDisable(GL_TEXTURE_2D);
  state.End2D();
  return true;
}

CKP4GuidanceColorScreen::CKP4GuidanceColorScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeCancelApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  const ImageResource_t dec[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC, IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYDEC_PRESSED};
  const ImageResource_t inc[2] = {IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC, IMG_SMALLICONS_DISPLAYAUDIO_DISPLAYINC_PRESSED};
  const wchar_t* hints[3][2] = {{L"Decrease Red Intensity", L"Increase Red Intensity"},
                                {L"Decrease Green Intensity", L"Increase Green Intensity"},
                                {L"Decrease Blue Intensity", L"Increase Blue Intensity"}};
  for (int i = 0; i < 3; ++i) {
    CKP4IconSliderControl* slider = builder->AddIconSlider(Text(hints[i][0], L"Edit Colors").Text,
                                                           Text(hints[i][1], L"Edit Colors").Text, dec, inc);
    if (slider) {
      slider->SetMinimum(0);
      slider->SetMaximum(255);
      slider->SetStep(1);
      // Slider changes reach this screen through Update; the destructor detaches again. A slider
      // that could not be made stays null in the array, and the code that uses the array tests for
      // that.
      slider->Attach(this);
    }
    sliders_[static_cast<std::size_t>(i)] = slider;
    grid.NextRow();
  }
  grid.Arrange();
  // Swatch on the left, spectrum from the middle on, both under the sliders: the swatch takes the
  // grid's next row; the picker a grid of its own whose area starts at the screen's middle, level
  // with the swatch.
  float below = 0;
  // Lower edge of the lowest slider, from which the space for swatch and picker is measured.
  for (auto* slider : sliders_)
    if (slider) below = std::max(below, slider->GetRelYPos() + slider->GetHeight());
  const float gap = layout.GetLeftBound();
  // At most 440 of the screen's height is used, and the result never falls under 40. On a screen
  // 480 high with the sliders ending at 250 and a gap of 10, this gives 440 - 250 - 20 = 170; with
  // the sliders ending at 400 it would be 20, so 40 is taken.
  const float height = std::max(40.0f, std::min(440.0f, GetHeight()) - below - 2 * gap);
  swatch_ = new SelectedColorControl(this, GetWidth() * 0.5f - 2 * gap, height);
  grid.AddCell(swatch_);
  grid.Arrange();
  grid.Clear();
  // The picker needs an id of its own, because DoButtonDown recognises a press on it by comparing
  // ids.
  picker_ = new ColorPickerControl(this, GetWidth() * 0.5f - gap, height, GetBuilder().GetIdGenerator().Reserve(1));
  grid.area.x1 = GetWidth() * 0.5f;
  // Valid only after the Arrange above has placed the swatch.
  grid.area.y1 = swatch_->GetRelYPos();
  grid.AddCell(picker_);
  grid.Arrange();

  // The kit's sliders start at 10; the editor starts at black.
  SetColour({0, 0, 0});
  // Without colour parameters the cast gives null: the editor then stays black and the right
  // button keeps the command it got from MakeCancelApply.
  if (auto colour = std::dynamic_pointer_cast<CKP4ScreenParamsGuidanceColors>(args.args)) {
    // A value that is no colour leaves the sliders at 0.
    if (const auto rgb = SettingColour(colour->settingId)) SetColour(*rgb);
    // The command takes only the setting's id. It reads the colour when it runs, so edits made
    // after this point are included.
    bottomLine.right.SetCommand(CGUICommandPtr(new GuidanceCommands::ApplyColorSettingsCommand(colour->settingId)));
  }
  UpdateColorFromSliders();
}

CKP4GuidanceColorScreen::~CKP4GuidanceColorScreen() {
  for (auto* slider : sliders_)
    if (slider) slider->Detach(this);
}

// The sliders hold the colour, and EditedColour is read back from them. The closing call refreshes
// it even if no slider reports a change, and settles any mix of old and new parts seen while the
// three are set in turn.
void CKP4GuidanceColorScreen::SetColour(const std::array<int, 3>& rgb) {
  for (std::size_t i = 0; i < 3; ++i)
    if (sliders_[i]) sliders_[i]->SetValue(rgb[i]);
  UpdateColorFromSliders();
}

void CKP4GuidanceColorScreen::UpdateColorFromSliders() {
  // Nothing is copied until all three sliders and the swatch exist, so a slider notification
  // during construction has no effect.
  if (!sliders_[0] || !sliders_[1] || !sliders_[2] || !swatch_) return;
  for (std::size_t i = 0; i < 3; ++i) EditedColour()[i] = sliders_[i]->GetValue();
  swatch_->InvalidateArea();
}

void CKP4GuidanceColorScreen::Update(CGUIObject*) { UpdateColorFromSliders(); }

bool CKP4GuidanceColorScreen::DoButtonDown(eC_Value absX, eC_Value absY) {
  const CGUIObject* pressed = CGUIFocus::GetPressedObject();
  // Presses on anything but the picker are answered with true and change nothing.
  if (!picker_ || !pressed || pressed->GetID() != picker_->GetID()) return true;
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  uint8_t rgba[4] = {};
  // The kit reads its kept frame; rows count from the bottom.
  if (gfx && gfx->ReadPixels(static_cast<int>(absX), static_cast<int>(gfx->GetPhysicalScreenHeight() - absY), 1, 1,
                             rgba)) {
    SetColour({rgba[0], rgba[1], rgba[2]});
  }
  return true;
}

namespace GuidanceCommands {

void ApplyColorSettingsCommand::Do() {
  // Stores the three parts as text, so 255, 128, 0 becomes "255;128;0".
  Settings::SetValue<std::wstring>(
      settingId_, Util::Utf8ToWide(Guidance::ToColourText(CKP4GuidanceColorScreen::EditedColour())), 1);
  // Has to follow the write, since it loads the drawing's colours from the settings.
  Guidance::ApplyColorSettings();
  // Back to the colour-set screen as soon as this command ends, before anything queued after it.
  AddFollowUp(CGUICommandPtr(new Commands::BackScreenCommand()), true);
}

}  // namespace GuidanceCommands
