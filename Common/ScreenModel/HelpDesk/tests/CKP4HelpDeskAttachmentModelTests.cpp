// The attachment model fed with the help-desk client's events as the client sends them.

#include "Core/Modules/ModuleManagerSlot.h"
#include "Core/Modules/WQModuleManager.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskAttachmentModel.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskScreenModel.h"
#include "ScreenModel/HelpDesk/ProgramHelpDeskClient.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

using NSHelpDeskServiceClasses::AttachmentType;
using NSHelpDeskServiceClasses::CAttachment;
using SCREEN_MODEL::CKP4HelpDeskAttachmentModel;

// Leaves the type at its default, which the counting test below expects to be kUserImage.
CAttachment File(const char* path, const char* name = "") {
  CAttachment a;
  a.path = path;
  a.name = name;
  return a;
}

// Sends a listing result as the client would. The event points at this function's parameters,
// which live only until it returns, so a listener has to copy what it keeps.
void List(ModuleEventEmitter& client, const std::vector<CAttachment>& files, AttachmentType type) {
  client.Emit(HelpDeskServiceClient::EvFinishGetAvailableAttachments(&files, &type));
}

TEST(HelpDeskAttachmentModel, ListingResultsReplaceTheAvailableFilesAndKeepTheAttachedOnes) {
  ModuleEventEmitter client;
  CKP4HelpDeskAttachmentModel model(&client);
  EXPECT_EQ(model.attachmentKind, NSHelpDeskServiceClasses::kUserImage);
  EXPECT_TRUE(model.availableAttachments.empty());
  EXPECT_FALSE(model.isBusy);
  EXPECT_EQ(model.lastEventCode, 0);
  EXPECT_FALSE(model.isRead);
  EXPECT_EQ(model.lastEventCode, CKP4HelpDeskAttachmentModel::kNoEventYet);

  // Attached before any listing, to show that the two lists are independent. Three files are then
  // listed in two events, yet one remains available, since each result replaces the one before;
  // the attached file stays throughout.
  model.SetAttached(File("/m/a.png"), true);
  List(client, {File("/m/a.png"), File("/m/b.png")}, NSHelpDeskServiceClasses::kUserImage);
  List(client, {File("/m/c.wav")}, NSHelpDeskServiceClasses::kUserAudio);  // shown whatever kind is chosen
  ASSERT_EQ(model.availableAttachments.size(), 1u);
  EXPECT_EQ(model.availableAttachments[0].path, "/m/c.wav");
  EXPECT_EQ(model.lastEventCode, 31);
  EXPECT_EQ(model.attachedAttachments.size(), 1u);
  // An empty result is a valid one and empties the list.
  List(client, {}, NSHelpDeskServiceClasses::kUserImage);
  EXPECT_TRUE(model.availableAttachments.empty());

  // Another help-desk event only asks the screen to look again; other modules are ignored.
  model.isRead = true;
  client.Emit(HelpDeskServiceClient::Templ_ModuleEvent<HelpDeskServiceClient::Traits::kSTART_RETRIEVING_CONVERSATIONS>());
  EXPECT_FALSE(model.isRead);
  EXPECT_EQ(model.lastEventCode, 31);
}

TEST(HelpDeskAttachmentModel, AttachedFilesAreMatchedByPathOnly) {
  // Without a client the model still works as a plain holder of the lists.
  CKP4HelpDeskAttachmentModel model(nullptr);
  model.SetAttached(File("/m/a.png", "a"), true);
  // The path is attached already, so this call is dropped whole and the first record keeps its
  // name "a".
  model.SetAttached(File("/m/a.png", "other name"), true);
  ASSERT_EQ(model.attachedAttachments.size(), 1u);
  EXPECT_EQ(model.attachedAttachments[0].name, "a");
  // Set by hand, as the attach above has left it false; only then can the next check show that a
  // detach without effect does not touch it.
  model.isRead = true;
  model.SetAttached(File("/m/none.png"), false);
  EXPECT_TRUE(model.isRead);  // nothing changed
  model.SetAttached(File("/m/a.png", "x"), false);
  EXPECT_TRUE(model.attachedAttachments.empty());
  EXPECT_FALSE(model.isRead);
  model.ClearAttached();
  EXPECT_TRUE(model.attachedAttachments.empty());
}

TEST(HelpDeskAttachmentModel, SelectedFilesAreCountedPerKindAndClearedTogether) {
  CKP4HelpDeskAttachmentModel model(nullptr);
  CAttachment audio = File("/m/a.wav");
  // The only record here with a type of its own, so the expected counts are two images and one
  // audio file.
  audio.type = NSHelpDeskServiceClasses::kUserAudio;
  model.SetAttached(File("/m/a.png"), true);
  model.SetAttached(File("/m/b.png"), true);
  model.SetAttached(audio, true);
  model.attachmentKind = NSHelpDeskServiceClasses::kUserAudio;  // the kind listed plays no part
  EXPECT_EQ(model.CountAttachments(NSHelpDeskServiceClasses::kUserImage), 2);
  EXPECT_EQ(model.CountAttachments(NSHelpDeskServiceClasses::kUserAudio), 1);
  // No attached record has this value, and the count is simply 0.
  EXPECT_EQ(model.CountAttachments(static_cast<AttachmentType>(3)), 0);
  EXPECT_EQ(&model.GetAttachedList(), &model.attachedAttachments);
  EXPECT_TRUE(model.GetAvailableList().empty());  // the available files are never counted
  model.ClearSelected();
  EXPECT_EQ(model.CountAttachments(NSHelpDeskServiceClasses::kUserImage), 0);
  EXPECT_EQ(model.CountAttachments(NSHelpDeskServiceClasses::kUserAudio), 0);
}

// 29 marks a listing under way, 30 an unavailable service; an event that carries either code
// without being of its class is logged like a wrong listing result and changes nothing more.
TEST(HelpDeskAttachmentModel, StartAndUnavailableCodesAreCheckedLikeTheListingResult) {
  ModuleEventEmitter client;
  CKP4HelpDeskAttachmentModel model(&client);
  client.Emit(HelpDeskServiceClient::Templ_ModuleEvent<29>());
  EXPECT_EQ(model.lastEventCode, 29);
  EXPECT_TRUE(model.isBusy);
  // The state before the loop is code 29 and busy. A 30 wrongly accepted would show as code 30 and
  // not busy; a wrongly accepted 29 would leave the same values, so there only the log tells.
  for (int code : {30, 29}) {
    // A new capture for each round, so that position 0 is the start of this event's own text.
    TestSupport::LogCapture log;
    // The general event class with a bare code: it passes the model's first cast and fails the one
    // for the code's own class.
    client.Emit(CModuleEvent<kHelpDeskModuleType, HelpDeskServiceClient::Traits::TE_EventCode>(code));
    EXPECT_EQ(0u, log.Text().find(L"Warning[SCREEN_MODEL::CKP4HelpDeskAttachmentModel::ProcessModule_DynamicCast at "))
        << code;
    // Checked apart from the start of the line, because the source path and line number stand
    // between the two.
    EXPECT_NE(std::wstring::npos, log.Text().find(L"]ptr is NULL\n")) << code;
    EXPECT_EQ(model.lastEventCode, 29);
    EXPECT_TRUE(model.isBusy);
  }
  client.Emit(HelpDeskServiceClient::Templ_ModuleEvent<30>());
  EXPECT_EQ(model.lastEventCode, 30);
  EXPECT_FALSE(model.isBusy);
}

TEST(HelpDeskAttachmentModel, NoEventReachesADestroyedModel) {
  // Declared outside the block, so the client outlives the model and can still emit after the
  // model has gone.
  ModuleEventEmitter client;
  { CKP4HelpDeskAttachmentModel model(&client); }
  List(client, {File("/m/a.png")}, NSHelpDeskServiceClasses::kUserImage);  // ASan would catch a dangling listener
  SUCCEED();
}

// The models the program's storage makes listen to the client of the registry's module manager,
// which makes it once, on the first model's request.
TEST(HelpDeskAttachmentModel, TheProgramsModelsListenToTheModuleManagersClient) {
  // The random suffix keeps runs at the same time out of each other's directory.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("yq-helpdesk-modules-" + std::to_string(std::random_device()()));
  // Static, so that the lambda handed to InstallModuleManager can read it without capturing
  // anything.
  static WQModuleManager* installed = nullptr;
  {
    // Declared before the manager and so destroyed after it, as the client made by the factory is
    // built on this registry.
    WQDomHelpDesk::HelpDeskDataBaseRegistry registry([&root] { return root.wstring(); });
    int made = 0;
    WQModuleManager::Factories factories;
    factories.helpDeskServiceClient = [&]() {
      // Counts how often the manager asks for a client. The direct request and the two models
      // below must share one, so the count stays at 1.
      ++made;
      return std::make_shared<HelpDeskServiceClient>("http://127.0.0.1:1/x", "SYS-1", registry);
    };
    WQModuleManager modules(factories);
    installed = &modules;
    InstallModuleManager([] { return installed; });

    HelpDeskServiceClient* client = GetHelpDeskServiceClient();
    ASSERT_NE(client, nullptr);
    {
      // The default constructors fetch the client through GetHelpDeskServiceClient. The block ends
      // both models, and with them their subscriptions, before the manager closes.
      CKP4HelpDeskAttachmentModel attachments;
      CKP4HelpDeskScreenModel desk;
      EXPECT_EQ(made, 1);
      // Set by hand so that the listing event has something to clear. One emit reaches both
      // models: attachments takes the file, and desk only drops its read mark.
      desk.isRead = true;
      List(*client, {File("/m/a.png")}, NSHelpDeskServiceClasses::kUserImage);
      ASSERT_EQ(attachments.availableAttachments.size(), 1u);
      EXPECT_FALSE(desk.isRead);
    }
    // The slot is emptied before the manager closes, so that no later request is led to a closed
    // manager.
    InstallModuleManager(nullptr);
    modules.Close();
  }
  std::error_code ignored;
  // The overload with an error code does not throw, so a failed clean-up does not fail the test.
  std::filesystem::remove_all(root, ignored);
}

}  // namespace
