// The buttons over the map: the two layouts on a control with the map's ten layers, the
// auto-scale cycle through the kit queue, the view listener, and the layer icon button itself;
// over the real settings model and the map's own commands.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Core/tests/CoreTestKit.h"
#include "LayersDrawingManager.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Events/CGUIEventDispatcher.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "Library.h"
#include "MapControl/Control/LayerIconButton.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Control/MapControlUiVariants.h"
#include "MapControl/Commands/MapScreenCommands.h"
#include "MapControl/Controller/CMapController.h"
#include "MapControlCore.h"
#include "RecordingRender.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Styles.h"

namespace {

using MapControl::LayerIconButton;

const char* const kAutoScale = "Stng/Maps/Draw/AutoScale";

// A program command that writes down its runs; what it can do and shows is set by the test.
class NamedCommand : public Commands::BasicCommand {
 public:
  explicit NamedCommand(std::string name, std::function<void()> run = {})
      : name_(std::move(name)), run_(std::move(run)) {}
  void Execute() override {
    ++runs;
    if (run_) run_();
  }
  bool CanExecute() override { return canExecute; }
  const std::string& Name() const { return name_; }
  using BasicCommand::SetImage2;

  int runs = 0;
  bool canExecute = true;

 private:
  std::string name_;
  std::function<void()> run_;
};

// As the device's wrapper: an image has a size only while it is loaded, when the test asks so.
class LoadingGfxRecorder : public CGfxWrapRecorder {
 public:
  unsigned GetImgWidth(ImageResource_t image) const override {
    return Known(image) ? CGfxWrapRecorder::GetImgWidth(image) : 0;
  }
  unsigned GetImgHeight(ImageResource_t image) const override {
    return Known(image) ? CGfxWrapRecorder::GetImgHeight(image) : 0;
  }
  bool sizesOnlyWhenLoaded = false;

 private:
  bool Known(ImageResource_t image) const { return !sizesOnlyWhenLoaded || IsImgLoaded(image); }
};

// A plain kit command, not one of the program's.
class KitCommand : public CGUICommand {
 public:
  void Do() override {}
};

// The main window's style, whose bottom line the QX bottom row stays above.
class ThemePool : public Styles::IStylePool {
 public:
  StylesGen::IStyle* GetStyle(int) override { return const_cast<StylesGen::IStyle*>(&DefaultStyle()); }
  void SetTheme(int) override {}
  int GetTheme() const override { return 0; }
  void Clear() override {}
  void Release() override {}
};

class MapControlUiTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    ASSERT_EQ(L"AutoFit", Setting(kAutoScale)) << "the catalogue's default";
    KP4ScreensFactory::Instance()->SetStylePool(&pool_);
    screens_ = CKP4ScreenManager::Create(nullptr);
    MapControl::SetMapController(&controller_);
    gfx_ = new LoadingGfxRecorder;
    CGfxWrap::SetInstance(gfx_);
    CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
    for (int image : {IMG_SMALLICONS_MAP_BACKGROUNDEMPTY, IMG_SMALLICONS_MAP_LAYERS, IMG_SMALLICONS_MAP_QX_GREEN,
                      IMG_SMALLICONS_MAP_QX_VIEW})
      gfx_->SetImageSize(ImageResource_t{image}, 40, 30);
    Cartavel::Library::Init();
    core_ = new Cartavel::MapControlCore([] { return 100.0; });
    MapControl::MapControlServices services;
    services.currentSystem = [] { return CoordinateSystem(); };
    services.markers.centerCursor = &cursor_;
    root_ = std::make_unique<CGUICompositeObject>(nullptr, 0, 0, 800, 480);
    control_ = new MapControl::MapControl(root_.get(), 0, 0, 800, 400, &render_, MapControl::AdoptCore(core_), services,
                                          MapControl::OverlayStyles{}, 6);
    for (std::uint8_t i = 0; i < 10; ++i) {
      Cartavel::ShapeId id{};
      id.bytes[0] = static_cast<std::uint8_t>(i + 1);
      core_->GetLayersDrawingManagerPart().GetStandardVectorLayersManager()->AddLayer(id);
    }
  }
  void TearDown() override {
    CGUICommandHandler::Instance().RemoveAllCommands();
    root_.reset();
    Cartavel::Library::Uninit();
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
    MapControl::SetMapController(nullptr);
    screens_.reset();
    KP4ScreensFactory::Instance()->SetStylePool(nullptr);
    CoreSettingsTest::TearDown();
  }

  static std::wstring Setting(const char* id) { return Commands::GetSettingText(id); }
  static void SetSetting(const char* id, const wchar_t* value) { Commands::SetSettingText(id, value); }
  // As the map screen: the variant of the setting, with layer commands of the screen's making.
  std::shared_ptr<MapControl::MapControlUiBase> Created() {
    auto ui = MapControl::CreateMapControlUi();
    ui->SetLayerCommandFactory([](int layer, int visible, int hidden) {
      auto* command = new NamedCommand("layer " + std::to_string(layer));
      Localization::TranslatedText number;
      number.Text = eC_String(std::to_string(layer).c_str());
      command->SetCaption(number);  // as the layer visibility command's
      command->SetImage(visible);
      command->SetImage2(hidden);
      return CGUICommandPtr(command);
    });
    return ui;
  }
  std::shared_ptr<MapControl::MapControlUiBase> Install(const std::wstring& style) {
    SetSetting(MapControl::kUiStyleSetting, style.c_str());
    EXPECT_EQ(style, Setting(MapControl::kUiStyleSetting));
    auto ui = Created();
    control_->SetUi(ui);
    return ui;
  }
  float BottomLine() const { return screens_->GetBottomLineHeight(); }
  static std::string NameOf(LayerIconButton* button) {
    auto* command = dynamic_cast<NamedCommand*>(button->GetCommand().get());
    return command ? command->Name() : std::string();
  }
  static std::wstring Caption(LayerIconButton* button) { return button->GetLabel()->GetText().ToWide(); }
  void Press(LayerIconButton* button) {
    EXPECT_TRUE(button->DoClick(0, 0));
    CGUICommandHandler::Instance().Execute();
  }

  ThemePool pool_;
  std::unique_ptr<CKP4ScreenManager> screens_;
  MapControl::CMapController controller_;
  LoadingGfxRecorder* gfx_ = nullptr;
  CartavelTest::RecordingRender render_;
  CartavelTest::FakeImage cursor_{32, 16};
  Cartavel::MapControlCore* core_ = nullptr;
  std::unique_ptr<CGUICompositeObject> root_;
  MapControl::MapControl* control_ = nullptr;
};

// The bottom row is built before anything drew the map view picture: its height is still the
// picture's, so the row stays above the bottom line.
TEST_F(MapControlUiTest, QxBottomRowSitsAboveTheBottomLineBeforeItsPictureWasDrawn) {
  CGUIResourceManager& resources = CGUIResourceManager::Instance();
  for (int image : {IMG_SMALLICONS_MAP_QX_GREEN, IMG_SMALLICONS_MAP_QX_VIEW})
    resources.RegisterImageResource("KP4Resources/Images/test.png", static_cast<ImageResource_t>(image));
  gfx_->sizesOnlyWhenLoaded = true;
  ASSERT_FALSE(gfx_->IsImgLoaded(IMG_SMALLICONS_MAP_QX_VIEW));
  const auto ui = Install(L"QX");
  ASSERT_GT(BottomLine(), 0.0f);
  const float rowY = 400.0f - BottomLine() - 30 + 3;
  EXPECT_EQ(rowY, ui->Buttons().at(10)->GetRelYPos());
  EXPECT_EQ(rowY, ui->Buttons().at(11)->GetRelYPos());
  EXPECT_LE(ui->Buttons().at(10)->GetRelYPos() + ui->Buttons().at(10)->GetHeight(), 400.0f - BottomLine() + 3);
}

TEST_F(MapControlUiTest, QxPutsFiveLayersAtEachEdgeAndTwoCommandsAtTheBottom) {
  const auto ui = Install(L"QX");
  EXPECT_EQ(L"QX", ui->GetStyleName());
  const auto& buttons = ui->Buttons();
  ASSERT_EQ(12u, buttons.size());
  EXPECT_EQ(10, ui->GetLayerButtonCount());
  EXPECT_EQ(2, ui->GetCommandButtonCount());
  for (int i = 0; i < 10; ++i) {
    LayerIconButton* button = buttons[static_cast<std::size_t>(i)];
    EXPECT_EQ(control_, button->GetParent());
    EXPECT_EQ(std::to_wstring(i), Caption(button));
    EXPECT_EQ(i < 5 ? 2.0f : 800.0f - 40 - 2, button->GetRelXPos()) << i;
    EXPECT_EQ(6.0f + static_cast<float>(i % 5) * 35, button->GetRelYPos()) << i;
    EXPECT_EQ("layer " + std::to_string(i), NameOf(button));
    EXPECT_EQ(IMG_SMALLICONS_MAP_QX_GREEN, button->GetImage(0));
    EXPECT_FALSE(button->IsFocussable());
  }
  // The bottom row above the bottom line: the map view switch at the left, auto scale at the right.
  const float rowY = 400.0f - BottomLine() - 30 + 3;
  auto* mapView = dynamic_cast<Commands::SwitchToScreenCommand*>(buttons[10]->GetCommand().get());
  ASSERT_NE(nullptr, mapView);
  EXPECT_EQ(IMG_SMALLICONS_MAP_QX_VIEW, mapView->GetImage());
  EXPECT_EQ(2.0f, buttons[10]->GetRelXPos());
  EXPECT_EQ(rowY, buttons[10]->GetRelYPos());
  EXPECT_EQ(758.0f, buttons[11]->GetRelXPos());
  EXPECT_EQ(rowY, buttons[11]->GetRelYPos());
  EXPECT_EQ(IMG_SMALLICONS_MAP_QX_ZOOM_AUTO, buttons[11]->GetImage(0)) << "AutoFit shows its icon";
  // Counted down each edge over both of its columns.
  EXPECT_EQ("MapLeftButton:4", buttons[4]->GetAutoTestId());
  EXPECT_EQ("MapRightButton:0", buttons[5]->GetAutoTestId());
  EXPECT_EQ("MapLeftButton:5", buttons[10]->GetAutoTestId());
  EXPECT_EQ("MapRightButton:5", buttons[11]->GetAutoTestId());
}

TEST_F(MapControlUiTest, YqHasOneLayerColumnAndTheSixCommandsInOrder) {
  for (const std::wstring style : {L"YQ", L"something else"}) {
    control_->SetUi(nullptr);
    const auto ui = Install(style);
    EXPECT_EQ(L"YQ", ui->GetStyleName()) << "any other text gives YQ";
    const auto& buttons = ui->Buttons();
    ASSERT_EQ(16u, buttons.size());
    EXPECT_EQ(2.0f, buttons[9]->GetRelXPos());
    EXPECT_EQ(6.0f + 9 * 34, buttons[9]->GetRelYPos());
    // The controller's command of its view mode (the draw menu), then the map's own commands with
    // their large icons.
    const struct {
      const std::type_info& type;
      int image;
    } expected[] = {{typeid(Commands::SwitchToScreenCommand), IMG_SMALLICONS_MAP_DRAW},
                    {typeid(Commands::ShowMapPointsWithBigIconCommand), IMG_SMALLICONS_MAP_LISTPOINTS},
                    {typeid(Commands::EditLayersWithBigIconCommand), IMG_SMALLICONS_MAP_LAYERS},
                    {typeid(Commands::ViewAttributesWithBigIconCommand), IMG_SMALLICONS_MAP_VIEW},
                    {typeid(Commands::EditCursorMotionCommand), IMG_SMALLICONS_MAP_CURSOR}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      LayerIconButton* button = buttons[10 + i];
      auto* command = dynamic_cast<Commands::BasicCommand*>(button->GetCommand().get());
      ASSERT_NE(nullptr, command) << i;
      EXPECT_EQ(expected[i].type, typeid(*command)) << i;
      EXPECT_EQ(expected[i].image, button->GetImage(0)) << i;
      EXPECT_EQ(command->GetCaption().Text.ToWide(), Caption(button)) << "the command's caption";
      EXPECT_EQ(758.0f, button->GetRelXPos());
      EXPECT_EQ(18.0f + static_cast<float>(i) * 40, button->GetRelYPos());
    }
    EXPECT_EQ(IMG_SMALLICONS_MAP_AUTOSCALE, buttons[15]->GetImage(0));
    EXPECT_EQ("MapRightButton:5", buttons[15]->GetAutoTestId());
    EXPECT_EQ("MapRightButton:0", buttons[10]->GetAutoTestId());
    EXPECT_EQ("MapLeftButton:1", buttons[1]->GetAutoTestId());
    EXPECT_EQ(IMG_SMALLICONS_MAP_BACKGROUNDEMPTY, buttons[0]->GetImage(0));
    EXPECT_EQ(IMG_SMALLICONS_MAP_BACKGROUNDSELECTED, buttons[0]->GetImage(1));
  }
}

TEST_F(MapControlUiTest, TheAutoScaleButtonCyclesThroughTheThreeModes) {
  const auto ui = Install(L"YQ");
  LayerIconButton* autoScale = ui->Buttons().at(15);
  const std::vector<std::pair<std::wstring, int>> cycle = {{L"OneToOne", IMG_SMALLICONS_MAP_ONETOONE},
                                                           {L"NoFit", IMG_SMALLICONS_MAP_AUTOSCALE_DISABLE},
                                                           {L"AutoFit", IMG_SMALLICONS_MAP_AUTOSCALE}};
  for (const auto& step : cycle) {
    Press(autoScale);
    EXPECT_EQ(step.first, Setting(kAutoScale));
    EXPECT_EQ(step.second, autoScale->GetImage(0)) << "refreshed right after the command ran";
  }
  // Any other text counts as NoFit: shown as such, and a press fits again.
  SetSetting(kAutoScale, L"bogus");
  autoScale->Refresh();
  EXPECT_EQ(IMG_SMALLICONS_MAP_AUTOSCALE_DISABLE, autoScale->GetImage(0));
  Press(autoScale);
  EXPECT_EQ(L"AutoFit", Setting(kAutoScale));
}

TEST_F(MapControlUiTest, APanOrZoomInOneToOneModeLeavesItForNoFit) {
  const auto ui = Install(L"QX");
  Cartavel::IController& controller = *core_->GetController();
  ASSERT_EQ(L"AutoFit", Setting(kAutoScale));
  ASSERT_EQ(0, controller.ZoomInStep().code);
  EXPECT_EQ(L"AutoFit", Setting(kAutoScale)) << "only the one-to-one mode is left";

  SetSetting(kAutoScale, L"OneToOne");
  ui->RefreshButtons();
  ASSERT_EQ(0, controller.ZoomInStep().code);
  EXPECT_EQ(L"NoFit", Setting(kAutoScale));
  EXPECT_EQ(IMG_SMALLICONS_MAP_QX_ZOOM, ui->Buttons().at(11)->GetImage(0));

  // A pan leaves it as well, and its button shows the new mode.
  SetSetting(kAutoScale, L"OneToOne");
  ui->RefreshButtons();
  ASSERT_EQ(0, controller.StepLeft().code);
  EXPECT_EQ(L"NoFit", Setting(kAutoScale));
  EXPECT_EQ(IMG_SMALLICONS_MAP_QX_ZOOM, ui->Buttons().at(11)->GetImage(0));
  SetSetting(kAutoScale, L"OneToOne");
  ASSERT_EQ(0, controller.MoveBy(12.0f, 0.0f).code);
  EXPECT_EQ(L"NoFit", Setting(kAutoScale));

  // Silenced, as the settings adapter does while it sets the scale itself.
  SetSetting(kAutoScale, L"OneToOne");
  ui->DetachViewListener();
  ASSERT_EQ(0, controller.ZoomInStep().code);
  ASSERT_EQ(0, controller.StepRight().code);
  EXPECT_EQ(L"OneToOne", Setting(kAutoScale));
}

TEST_F(MapControlUiTest, ShowButtonsTouchesLayerButtonsOnlyAndDroppingTheVariantRemovesThem) {
  auto ui = Install(L"QX");
  const std::size_t children = control_->GetNumberOfChildren();
  ui->ShowButtons(false);
  EXPECT_TRUE(ui->Buttons()[0]->IsInvisible());
  EXPECT_TRUE(ui->Buttons()[9]->IsInvisible());
  EXPECT_FALSE(ui->Buttons()[10]->IsInvisible());
  ui->ShowButtons(true);
  EXPECT_FALSE(ui->Buttons()[0]->IsInvisible());

  // The same style again keeps the buttons; another style replaces them.
  control_->SetUi(Created());
  EXPECT_EQ(ui, control_->GetUi());
  EXPECT_EQ(children, control_->GetNumberOfChildren());
  const std::weak_ptr<MapControl::MapControlUiBase> old = ui;
  ui.reset();
  SetSetting(MapControl::kUiStyleSetting, L"YQ");
  control_->SetUi(Created());
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(16u, control_->GetNumberOfChildren()) << "the QX buttons are gone, the YQ ones there";
}

// A build that made fewer buttons than it counted stops at the first command it cannot place,
// and the buttons it lacks are not passed over as if they were shown.
TEST_F(MapControlUiTest, AnIncompleteBuildReportsTheButtonsItLacks) {
  struct ShortUi : MapControl::MapControlUiYq {
    void CreateButtons() override {
      SetCounts(10, 6);
      CreateButtonColumn(Edge::Left, 6, 4, IMG_SMALLICONS_MAP_BACKGROUNDEMPTY, 3, true, 0);
    }
  };
  const auto ui = std::make_shared<ShortUi>();
  EXPECT_THROW(control_->SetUi(ui), std::out_of_range);
  EXPECT_EQ(3u, ui->Buttons().size());
  EXPECT_THROW(ui->ShowButtons(true), std::out_of_range);
}

// The control attaches its variant before it rebuilds it; the rebuild itself asks nothing of the
// handle and runs its steps whatever it holds.
TEST(MapControlUiRebuild, CreatesAndAssignsEvenBeforeAnAttach) {
  struct StepsUi : MapControl::MapControlUiYq {
    std::vector<std::string> steps;
    void CreateButtons() override { steps.push_back("create"); }
    void AssignCommands() override { steps.push_back("assign"); }
  };
  StepsUi ui;
  ui.Rebuild();
  EXPECT_EQ(ui.steps, (std::vector<std::string>{"create", "assign"}));
}

TEST_F(MapControlUiTest, ButtonsFollowTheirCommand) {
  // A plain kit command changes neither images nor caption and never greys the button out.
  LayerIconButton plain(control_, 0, 0, 40, 30, eC_String("7"), CGUICommandPtr(new KitCommand));
  EXPECT_EQ(L"7", Caption(&plain));
  EXPECT_EQ(0, plain.GetImage(0));
  EXPECT_FALSE(plain.IsDisabled());

  // Icon 885 alone gives all five states; the caption comes from the command.
  auto* draw = new NamedCommand("draw");
  draw->SetImage(IMG_SMALLICONS_MAP_DRAW);
  Localization::TranslatedText caption;
  caption.Text = eC_String("Draw");
  draw->SetCaption(caption);
  LayerIconButton button(control_, 0, 0, 40, 30, eC_String(""), CGUICommandPtr(draw));
  for (int state = 0; state < 5; ++state) EXPECT_EQ(IMG_SMALLICONS_MAP_DRAW, button.GetImage(state)) << state;
  EXPECT_EQ(L"Draw", Caption(&button));
  EXPECT_EQ("IMG_SMALLICONS_MAP_DRAW", button.GetAllPropertyValues().at("StandartIcon"));

  // A command that cannot run any more after its run leaves the button greyed out; nothing runs
  // before the kit's queue does.
  NamedCommand* once = nullptr;
  once = new NamedCommand("once", [&once] { once->canExecute = false; });
  once->SetImage(IMG_SMALLICONS_MAP_DRAW);
  LayerIconButton single(control_, 0, 0, 40, 30, eC_String(""), CGUICommandPtr(once));
  EXPECT_FALSE(single.IsDisabled());
  EXPECT_TRUE(single.DoClick(0, 0));
  EXPECT_EQ(0, once->runs);
  CGUICommandHandler::Instance().Execute();
  EXPECT_EQ(1, once->runs);
  EXPECT_TRUE(single.IsDisabled());
}

// The map screen zooms on a double tap. Two quick taps on a button over the map are two presses
// of the button and no zoom of the map under it.
TEST_F(MapControlUiTest, ADoubleTapOnAButtonStaysWithTheButton) {
  struct MapUnder : CGUICompositeObject {
    using CGUICompositeObject::CGUICompositeObject;
    bool DoDoubleClick(eC_Value, eC_Value) override { return ++zooms > 0; }
    int zooms = 0;
  };
  MapUnder map(nullptr, 0, 0, 800, 480);
  auto* command = new NamedCommand("layer");
  command->SetImage(IMG_SMALLICONS_MAP_DRAW);
  new LayerIconButton(&map, 100, 100, 40, 30, eC_String(""), CGUICommandPtr(command));
  CGUIEventDispatcher dispatcher(map);
  const auto tap = [&dispatcher](CGUIEventType_t down) {
    dispatcher.Dispatch(CGUIMouseEvent(down, 0, 120, 110, true, false));
    dispatcher.Dispatch(CGUIMouseEvent(ET_LBUTTONUP, 0, 120, 110, false, false));
    CGUICommandHandler::Instance().Execute();
  };
  tap(ET_LBUTTONDOWN);
  tap(ET_LBUTTONDBLCLK);
  EXPECT_EQ(2, command->runs);
  EXPECT_EQ(0, map.zooms);
  // Beside the button the double tap is the map's.
  dispatcher.Dispatch(CGUIMouseEvent(ET_LBUTTONDBLCLK, 0, 400, 300, true, false));
  EXPECT_EQ(1, map.zooms);
}

TEST_F(MapControlUiTest, ARefreshQueuedBehindAClickSparesADeletedButton) {
  auto* command = new NamedCommand("x");
  const CGUICommandPtr held(command);
  command->SetImage(IMG_SMALLICONS_MAP_DRAW);
  auto* button = new LayerIconButton(control_, 0, 0, 40, 30, eC_String(""), held);
  EXPECT_TRUE(button->DoClick(0, 0));
  control_->RemoveObject(button);
  delete button;
  CGUICommandHandler::Instance().Execute();  // the command runs, its refresh finds no button
  EXPECT_EQ(1, command->runs);
}

}  // namespace
