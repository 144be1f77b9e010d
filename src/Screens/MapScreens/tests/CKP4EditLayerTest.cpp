// The edit layer screen's "Apply" over a real map: the style and the name written from the
// temporary settings, a new style for a layer that had none, and a bad value refused before
// anything is written.

#include <gtest/gtest.h>

#include "Controls/Buttons/ValueButtons.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapStyleObject.h"
#include "Utils/Colours/NamedColors.h"
#include "ScreenModel/Holders/EditLayerScreenModel.h"
#include "Screens/MapScreens/CKP4EditLayer.h"
#include "Screens/MapScreens/CKP4MapLayers.h"
#include "Screens/MapScreens/EditLayerSettings.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"

bool EditLayerScreenRegistered();

namespace {
const bool keyboardStandIn =
    RegisterScreen(CKP4EditLayer::kKeyboardScreenId, L"Keyboard", &CreateScreen<DummyScreen>, 8, 0);
}  // namespace

namespace {

using namespace MapListTest;

class EditLayerTest : public MapListScreensTest {
 protected:
  void SetUp() override {
    MapListScreensTest::SetUp();
    ASSERT_TRUE(EditLayerScreenRegistered());
    ASSERT_TRUE(keyboardStandIn);
  }
  // The layers screen's "Edit" on the row, as the user reaches the editor.
  void OpenEditor(int position) {
    auto* layers = Show<CKP4MapLayers>(CKP4MapLayers::kScreenId);
    ASSERT_NE(layers, nullptr);
    Run(layers->GetRows().at(std::size_t(position)).editCommand);
    ASSERT_EQ(CurrentId(), CKP4EditLayer::kScreenId);
  }
  static void Set(const char* id, const std::wstring& value) { Settings::SetValueTextById(id, value, 0); }
  boost::shared_ptr<MapStyleObject> StyleOf(const LayerObject& layer) {
    boost::shared_ptr<MapStyleObject> style;
    if (layer.StyleID.Value.is_nil() ||
        !MapAccess::ExecuteMapCommand(factory_->GetMapStyleCommands()->ReadMapStyle_CurMap(layer.StyleID.Value, &style)))
      return nullptr;
    return style;
  }
  // The system key of the coordinate-system record the layer refers to.
  std::wstring StoredSystemOf(const LayerObject& layer) {
    boost::shared_ptr<_MapAnticorruptionLayer_::CoordSysObject> stored;
    if (!MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->ReadCoordSys_CurMap(layer.CoordSysID.Value, &stored)))
      return L"<unreadable>";
    return stored->Sys.Value;
  }
};

TEST_F(EditLayerTest, ApplyWritesTheStyleAndTheNameFromTheEdits) {
  OpenEditor(3);
  Model<SCREEN_MODEL::EditLayerScreenModel>()->SetName(L"Fences");
  Set(EditLayerSettings::kColor, L"Blue");
  Set(EditLayerSettings::kFont, L"FNT_18_BOLD");
  Set(EditLayerSettings::kLineWidth, L"10");
  Set(EditLayerSettings::kPreset, L"All");
  CKP4EditLayer::ApplyLayerEdits();
  const LayerObject layer = ReadLayers().at(3);
  EXPECT_EQ(layer.Name.Value, L"Fences");
  const auto style = StyleOf(layer);
  ASSERT_NE(style, nullptr) << "a layer without a style gets one";
  EXPECT_EQ(style->Font.Value, L"FNT_18_BOLD");
  EXPECT_EQ(style->LineWidth.Value, 10);
  EXPECT_TRUE(style->Line.Value.empty());
  EXPECT_TRUE(style->FlagsBit0.Value && style->FlagsBit1.Value);
  const Util::Rgba blue = Util::ColorFromName(L"Blue");
  unsigned char bytes[4];
  Util::WriteArgbAsRgba(style->Color.Value, bytes);
  // The store keeps the colour; readers take it as opaque.
  EXPECT_EQ((Util::Rgba{bytes[0], bytes[1], bytes[2], 255}), blue);

  Set(EditLayerSettings::kPreset, L"Contour");
  CKP4EditLayer::ApplyLayerEdits();
  const auto contour = StyleOf(ReadLayers().at(3));
  ASSERT_NE(contour, nullptr);
  EXPECT_FALSE(contour->FlagsBit0.Value || contour->FlagsBit1.Value);
}

// The layer's own system is the selected favourite on the way in; "Apply" gives the layer the
// favourite chosen meanwhile, and keeps the system when the choice did not change.
TEST_F(EditLayerTest, TheLayersSystemIsSelectedOnTheWayInAndTheChoiceAppliedOnApply) {
  AddFavorite(L"CSG_GRID_A", true);
  AddFavorite(L"CSG_GRID_B", false);
  LayerObject layer = ReadLayers().at(3);
  systems_->SelectFavorite(1);
  ASSERT_TRUE(_MapAnticorruptionLayer_::AssignSelectedCoordSysToLayer(*systems_, &layer));
  systems_->SelectFavorite(0);

  OpenEditor(3);
  EXPECT_EQ(Selected(), 1u) << "the layer's own system";
  EXPECT_EQ(systems_->GetReturnScreen(), CKP4EditLayer::kScreenId);
  EXPECT_TRUE(systems_->GetAllowNoTransformation());
  Set(EditLayerSettings::kColor, L"Red");
  Set(EditLayerSettings::kLineWidth, L"2");
  Set(EditLayerSettings::kPreset, L"All");
  CKP4EditLayer::ApplyLayerEdits();
  EXPECT_EQ(ReadLayers().at(3).CoordSysID.Value, layer.CoordSysID.Value) << "unchanged choice, unchanged system";

  systems_->SelectFavorite(0);
  Model<SCREEN_MODEL::EditLayerScreenModel>()->SetName(L"Gridded");
  CKP4EditLayer::ApplyLayerEdits();
  const LayerObject after = ReadLayers().at(3);
  EXPECT_EQ(after.Name.Value, L"Gridded");
  EXPECT_EQ(StoredSystemOf(after), L"CSG_GRID_A");
}

// A favourite chosen here survives the round trip to the keyboard: only the layers screen's
// "Edit" selects the layer's own system again.
TEST_F(EditLayerTest, AChosenSystemSurvivesRenamingOnTheKeyboard) {
  AddFavorite(L"CSG_GRID_A", true);
  AddFavorite(L"CSG_GRID_B", false);
  LayerObject layer = ReadLayers().at(3);
  systems_->SelectFavorite(1);
  ASSERT_TRUE(_MapAnticorruptionLayer_::AssignSelectedCoordSysToLayer(*systems_, &layer));
  systems_->SelectFavorite(0);
  OpenEditor(3);
  ASSERT_EQ(Selected(), 1u) << "the layer's own system";
  const std::size_t other = 0;
  systems_->SelectFavorite(other);
  Run(CGUICommandPtr(new Commands::SwitchToScreen(CKP4EditLayer::kKeyboardScreenId, nullptr, Commands::kForward)));
  ASSERT_EQ(CurrentId(), CKP4EditLayer::kKeyboardScreenId);
  Run(CGUICommandPtr(new Commands::BackScreenCommand()));
  ASSERT_EQ(CurrentId(), CKP4EditLayer::kScreenId);
  EXPECT_EQ(Selected(), other) << "the choice made before renaming";
}

// The colour and font rows open the list editor with a decorator: each colour on itself, each
// font name in its font; a name that is no colour leaves the entry alone.
TEST_F(EditLayerTest, ColourAndFontEntriesAreDressedByTheirValues) {
  OpenEditor(0);
  auto* screen = dynamic_cast<CKP4EditLayer*>(Current());
  ASSERT_NE(screen, nullptr);
  CKP4ValueButtonControl* colour = screen->GetColorButton();
  CKP4ValueButtonControl* font = screen->GetFontButton();
  ASSERT_TRUE(colour && font);
  for (CKP4ValueButtonControl* button : {colour, font}) {
    auto* chooser = dynamic_cast<BindingCommand*>(button->GetCaptionButton()->GetCommand().get());
    ASSERT_NE(chooser, nullptr);
    chooser->ResolveEditorScreen();
    EXPECT_EQ(chooser->GetScreenId(), BindingCommand::kListEditorScreen);
  }
  CKP4EditLayer::DecorateColorEntry(colour, L"Whine Red");
  const Util::Rgba wine = Util::ColorFromName(L"Whine Red");
  EXPECT_EQ(colour->GetEmptyColor(), (StyleColor::FromStyle({wine.red, wine.green, wine.blue, 255})));
  EXPECT_EQ(colour->GetSelectedColor(), colour->GetEmptyColor()) << "the focused entry keeps its colour";
  EXPECT_EQ(colour->GetPressedColor(), colour->GetEmptyColor());
  CKP4EditLayer::DecorateColorEntry(colour, L"Grey");
  EXPECT_EQ(colour->GetEmptyColor(), (StyleColor::FromStyle({wine.red, wine.green, wine.blue, 255})));
  CKP4EditLayer::DecorateFontEntry(font, L"FNT_18_BOLD");
  EXPECT_EQ(font->GetCaptionButton()->GetLabel()->GetFont(), FontResource_t_FromString(L"FNT_18_BOLD"));
  // Focused, pressed and left again: the entry stays in its own font.
  for (int state : {vs_Active, vs_Normal}) {
    font->OnStateChanged(state);
    EXPECT_EQ(font->GetCaptionButton()->GetLabel()->GetFont(), FontResource_t_FromString(L"FNT_18_BOLD")) << state;
  }
}

TEST_F(EditLayerTest, ABadValueIsRefusedBeforeTheStyleIsWritten) {
  OpenEditor(2);
  const LayerObject before = ReadLayers().at(2);
  Model<SCREEN_MODEL::EditLayerScreenModel>()->SetName(L"Renamed");
  struct Case {
    const char* id;
    const wchar_t* value;
  };
  for (const Case& bad : {Case{EditLayerSettings::kPreset, L"Dotted"}, Case{EditLayerSettings::kColor, L"Grey"}}) {
    Set(EditLayerSettings::kColor, L"Red");
    Set(EditLayerSettings::kLineWidth, L"2");
    Set(EditLayerSettings::kPreset, L"All");
    Set(bad.id, bad.value);
    EXPECT_THROW(CKP4EditLayer::ApplyLayerEdits(), std::exception) << bad.id;
    const LayerObject after = ReadLayers().at(2);
    EXPECT_EQ(after.Name.Value, before.Name.Value) << bad.id;
    EXPECT_EQ(after.StyleID.Value, before.StyleID.Value) << bad.id;
  }
}

// A system chosen among the favourites is stored, with the new name, even when the style's
// values are then refused.
TEST_F(EditLayerTest, AChosenSystemIsStoredBeforeTheStyleIsChecked) {
  AddFavorite(L"CSG_GRID_A", true);
  OpenEditor(3);
  systems_->SelectFavorite(0);
  Model<SCREEN_MODEL::EditLayerScreenModel>()->SetName(L"Gridded");
  Set(EditLayerSettings::kColor, L"Red");
  Set(EditLayerSettings::kLineWidth, L"2");
  Set(EditLayerSettings::kPreset, L"Dotted");
  EXPECT_THROW(CKP4EditLayer::ApplyLayerEdits(), std::runtime_error);
  const LayerObject after = ReadLayers().at(3);
  EXPECT_EQ(after.Name.Value, L"Gridded");
  EXPECT_EQ(StoredSystemOf(after), L"CSG_GRID_A");
}

// The keyboard's request is made as the editor comes up: the layer's name under the keyboard's
// own caption, in the capital Latin layout.
TEST_F(EditLayerTest, TheNameIsTheKeyboardsPendingRequest) {
  Model<SCREEN_MODEL::EditLayerScreenModel>()->SetName(L"Walls");
  OpenEditor(1);
  const KeyboardEditorState& keyboard = GetKeyboardEditorState();
  EXPECT_EQ(keyboard.layoutId, KP4Keyboard::kLatinOneCapitalLayout);
  EXPECT_EQ(keyboard.caption, L"Keyboard");
  ASSERT_TRUE(keyboard.converter);
}

}  // namespace
