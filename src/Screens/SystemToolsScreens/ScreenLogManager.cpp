#include "Screens/SystemToolsScreens/ScreenLogManager.h"

#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/UhfGnssLogObserver.h"
#include "Settings/Interfaces/IMapperModel.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/FileSystem/Directory.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Storage/StorageDiscovery.h"

namespace {

constexpr const wchar_t* kContext = L"Log Manager";
constexpr int kCategoryCount = 24;
constexpr int kCpuLoading = 13;
constexpr int kCpuUsageTest = 14;
constexpr int kHeapInfo = 17;
constexpr int kUhfOutStream = 19;

[[maybe_unused]] const bool registered = RegisterScreen(
    ScreenLogManager::kScreenId, kContext, &CreateScreen<ScreenLogManager>, ScreenStyles::kSettings, 1);

const wchar_t* const kCategoryNames[kCategoryCount] = {
    L"Default",      L"DataRecording",  L"Port",        L"MemoryLeak",    L"SoundIn",        L"GnssReceiver",
    L"MainController", L"ScreenManager", L"ActionScreen", L"StatusBar",   L"SurveyManager",  L"SurveyObject",
    L"MapsDatabase", L"CPU loading",    L"CPU usage test", L"Input event", L"AutoTest",      L"HeapInfo",
    L"MapScreen",    L"UhfOutStream",   L"User Activity", L"User Click Activity", L"Temperatures", L"Automation"};

CKP4CheckBoxControl* AsBox(CGUIObject* argument) { return dynamic_cast<CKP4CheckBoxControl*>(argument); }

class LogEnableCommand : public KP4Observer {
 public:
  void Update(CGUIObject* argument) override {
    CKP4CheckBoxControl* box = AsBox(argument);
    if (!box) return;
    Util::Logger& logger = Util::Logger::Instance();
    if (logger.IsEnabled() != box->IsChecked()) logger.SetEnabled(box->IsChecked());
  }
};

class LogOutputCommand : public KP4Observer {
 public:
  explicit LogOutputCommand(unsigned flag) : flag_(flag) {}
  void Update(CGUIObject* argument) override {
    CKP4CheckBoxControl* box = AsBox(argument);
    if (!box) return;
    Util::Logger& logger = Util::Logger::Instance();
    if (logger.HasOutput(flag_) != box->IsChecked()) logger.SetOutput(box->IsChecked(), flag_);
  }

 private:
  unsigned flag_;
};

class LogStreamCommand : public KP4Observer {
 public:
  explicit LogStreamCommand(int category) : category_(category) {}
  void Update(CGUIObject* argument) override {
    CKP4CheckBoxControl* box = AsBox(argument);
    if (!box || handingBack_) return;
    const bool on = box->IsChecked();
    Util::Logger& logger = Util::Logger::Instance();
    if (logger.IsCategoryEnabled(category_) != on) logger.EnableCategory(category_, on);
    switch (category_) {
      case kCpuLoading:
      case kCpuUsageTest:
        if (on)
          ThreadStatistics::Instance().StartIdleThread();
        else
          ThreadStatistics::Instance().StopIdleThread();
        break;
      case kHeapInfo: Settings::SetValueByKey<bool>(ScreenLogManager::kHeapInfoSetting, on, Settings::kStoreAndMap); break;
      case kUhfOutStream: SwitchUhfLog(*box, on); break;
      default: break;
    }
  }

 private:
  void SwitchUhfLog(CKP4CheckBoxControl& box, bool on) {
    DataStreamObserver::IUhfGnssLogObserver& uhfLog = DataStreamObserver::GetUhfGnssLogObserver();
    if (!on) return uhfLog.Stop();
    // The card's root; without a card it is an empty text, which the logger takes as the device's
    // root (the empty slot's folder lies on the flash and is never used).
    if (uhfLog.Start(Util::FileSystem::Directory(new Util::FileSystem::WStringDevice(Util::FileSystem::GetSDCardRootDir()))))
      return;
    // Nothing is logged: the box and the category say so. The box's own notice is not a user's
    // uncheck: it stops nothing, so the modem's port is not opened for it.
    Util::Logger::Instance().EnableCategory(category_, false);
    handingBack_ = true;
    box.SetChecked(false);
    handingBack_ = false;
  }

  int category_;
  bool handingBack_ = false;
};

}  // namespace

const wchar_t* ScreenLogManager::CategoryName(int category) {
  return category >= 0 && category < kCategoryCount ? kCategoryNames[category] : L"Unknown";
}

bool ScreenLogManager::HasCategoryBox(int category) { return category != 4 && category != 9 && category != 16; }

ScreenLogManager::ScreenLogManager(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine.SetFirstOption(true);
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->PushRowHeight(0.8f * layout.GetButtonHeight());
  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  Util::Logger& logger = Util::Logger::Instance();

  AddBox(L"Enable Logger", logger.IsEnabled(), std::make_shared<LogEnableCommand>(), nullptr);
  grid.NextRow();
  const struct {
    const wchar_t* caption;
    unsigned flag;
  } outputs[] = {{L"Output To Port", 1}, {L"Output To File", 2}, {L"Collect Statistics", 4}};
  for (const auto& output : outputs)
    AddBox(output.caption, logger.HasOutput(output.flag), std::make_shared<LogOutputCommand>(output.flag), nullptr);

  grid.NextRow();
  builder->PushColumnWidth(2 * layout.GetButtonWidthOneThird());
  builder->AddValueButtonWithTemplate(ScreenBases::Text(L"Debug port address", kContext), kPortAddressSetting,
                                      0, nullptr);
  builder->PopColumnWidth();
  reconnect_ = builder->AddMenuButton(ScreenBases::Text(L"Reconnect", kContext), 0);
  if (reconnect_) reconnect_->Attach(&reconnectObserver_);

  builder->PushRowHeight(layout.GetButtonHeightHalf());
  const StylesGen::IBGContainer container = builder->GetControlTemplates().GetNineParts_SmallAngles_BGContainer();
  int added = 0;
  for (int category = 0; category < kCategoryCount; ++category) {
    if (!HasCategoryBox(category)) continue;
    if (added++ % 3 == 0) {
      grid.NextRow();
      grid.SetRowGap(0.0f);
    }
    categoryBoxes_.push_back(AddBox(CategoryName(category), logger.IsCategoryEnabled(category),
                                    std::make_shared<LogStreamCommand>(category), &container.Storage()));
  }
  builder->PopRowHeight();
  grid.Arrange();
}

ScreenLogManager::~ScreenLogManager() {
  if (reconnect_) reconnect_->Detach(&reconnectObserver_);
}

CKP4CheckBoxControl* ScreenLogManager::AddBox(const wchar_t* caption, bool checked,
                                              std::shared_ptr<KP4Observer> observer,
                                              const StylesGen::StyleGroup* style) {
  CKP4CheckBoxControl* box = builder->AddCheckBox(ScreenBases::Untranslated(caption), style);
  if (!box) return nullptr;
  // Set before the observer listens, so building the screen changes nothing.
  box->SetChecked(checked);
  box->Attach(observer.get());
  observers_.push_back(std::move(observer));
  return box;
}

void ScreenLogManager::ReconnectObserver::Update(CGUIObject*) {
  Util::Log("Reconnect debug port", true, Util::LogDefault);
  if (Settings::IMapperModel* mappers = Settings::GetMapperModel()) mappers->ExecuteMapper(kPortAddressSetting);
}
