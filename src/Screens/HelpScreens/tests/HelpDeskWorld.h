#pragma once
// The help-desk screens over the real client, its message database and the simulator program on
// loopback: the program's screen models listen to a client of the simulator the test starts.

#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "Controls/Tables/ModelItems.h"
#include "Core/Modules/ModuleManagerSlot.h"
#include "Core/Modules/WQModuleManager.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "HelpDesk/help_desk_db/HelpDeskDataBaseRegistry.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskAttachmentModel.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskScreenModel.h"
#include "Screens/HelpScreens/tests/HelpWorld.h"
#include "SpawnedPeer.h"

inline std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class HelpDeskWorldTest : public HelpWorldTest {
 protected:
  static constexpr int kInternetCounter = 27;

  void SetUp() override {
    HelpWorldTest::SetUp();
    // The program's help-desk models are made over the registry's module manager. This one makes
    // no client: the models it sees made listen to nothing until StartService points them at the
    // simulator's.
    InstallModuleManager(&Modules);
    dir_ = std::filesystem::temp_directory_path() / ("yq-help-desk-screen-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(dir_ / "data");
    devices_.GetSystemState().SetParameter(kInternetCounter, 1);
  }
  void TearDown() override {
    if (client_) {
      client_->GetCommandHandler().WaitIdle();
      Model().ListenTo(nullptr);
      Attachments().ListenTo(nullptr);
      client_.reset();
    }
    {
      std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
      Model().messages.clear();
      Model().conversations.clear();
      Model().currentConversation = NSHelpDeskServiceClasses::CConversation();
      Model().isRetrieving = Model().isSubmiting = Model().isUploading = false;
      Model().isRead = true;
      *Model().newMessageText = L"";
      *Model().newConversationText = L"";
    }
    {
      std::lock_guard<SCREEN_MODEL::CKP4HelpDeskAttachmentModel> lock(Attachments());
      Attachments().availableAttachments.clear();
      Attachments().attachedAttachments.clear();
      Attachments().isBusy = false;
      Attachments().isRead = true;
    }
    if (pid_ > 0) HelpDeskTest::KillSpawned(pid_);
    InstallModuleManager(nullptr);
    HelpWorldTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // The simulator with the arguments given, and the models listening to a client of it.
  void StartService(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {HELPDESK_SERVICE_SIM, "--log", Log().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const int port = HelpDeskTest::SpawnAndReadPort(std::move(args), pid_);
    ASSERT_NE(port, 0);
    registry_ = std::make_unique<WQDomHelpDesk::HelpDeskDataBaseRegistry>(
        [this] { return (dir_ / "data").wstring(); }, std::filesystem::path(YQ_TEST_HELPDESK_TEMPLATE).wstring());
    ExtgSOAP::Timeouts timeouts;
    timeouts.connectSeconds = timeouts.sendSeconds = timeouts.receiveSeconds = 5;
    client_ = std::make_unique<HelpDeskServiceClient>(
        "http://127.0.0.1:" + std::to_string(port) + "/cgi-bin/wqgnss/cgi", "SYS-3", *registry_, timeouts,
        [] {});
    Model().ListenTo(client_.get());
    Attachments().ListenTo(client_.get());
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    Model().currentConversation = NSHelpDeskServiceClasses::CConversation{"0", "Support", "", "open"};
  }
  static WQModuleManager* Modules() {
    static WQModuleManager modules{WQModuleManager::Factories()};
    return &modules;
  }
  static CKP4HelpDeskScreenModel& Model() { return *SCREEN_MODEL::GetProgramScreenModel<CKP4HelpDeskScreenModel>(); }
  static SCREEN_MODEL::CKP4HelpDeskAttachmentModel& Attachments() {
    return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CKP4HelpDeskAttachmentModel>();
  }
  std::filesystem::path Log() const { return dir_ / "requests.log"; }
  // The client's work done, then one poll period of the screens.
  void Tick(unsigned periodMs = 1000) {
    client_->GetCommandHandler().WaitIdle();
    clock_.Advance(periodMs);
    Step();
    RunUntilIdle();
  }
  int LastCode() {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    return Model().lastEventCode;
  }
  // The event as the client would record it, for the dispatch of codes the service cannot be
  // made to send at will.
  void Record(int code) {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    Model().lastEventCode = code;
    Model().isRead = false;
  }
  // The text cell of a row of a screen's table.
  static std::wstring CellText(const CGUITableModel& rows, int row, int column) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(row, column));
    return item ? item->GetText().ToWide() : L"";
  }

  WQKP4DeviceManager devices_;
  std::filesystem::path dir_;
  pid_t pid_ = -1;
  std::unique_ptr<WQDomHelpDesk::HelpDeskDataBaseRegistry> registry_;
  std::unique_ptr<HelpDeskServiceClient> client_;
};
