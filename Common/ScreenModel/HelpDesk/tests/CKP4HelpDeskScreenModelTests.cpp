// The help-desk screen model fed with the events its client sends.

#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskScreenModel.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

using NSHelpDeskServiceClasses::CConversation;
using NSHelpDeskServiceClasses::CMessage;
using Client = HelpDeskServiceClient;

// Each test gets its own temporary root, registry, client and listening model. The members depend
// on one another in declaration order: the registry's callback reads root, the client takes the
// registry, and the model takes the client's address. Destruction runs the other way, so the model
// goes before the client it points to.
class ScreenModel : public ::testing::Test {
 public:  // the table of the first test takes the address of Send
  ScreenModel()
      : root(std::filesystem::temp_directory_path() / ("yq-helpdesk-model-" + std::to_string(std::random_device()()))),
        registry([this] { return root.wstring(); }),
        client("http://127.0.0.1:1/x", "SYS-1", registry, ExtgSOAP::Timeouts(), [] {}),
        model(&client) {}
  // The error_code overload keeps a failed removal from throwing out of the destructor; a root
  // that was never created is no error.
  ~ScreenModel() override {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // The code is a template argument because each one makes a distinct event class. The instances
  // still share one member-function type, which lets the table below hold them.
  template <int Code>
  void Send() {
    client.Emit(Client::Templ_ModuleEvent<Code>());
  }
  std::filesystem::path root;
  WQDomHelpDesk::HelpDeskDataBaseRegistry registry;
  Client client;
  CKP4HelpDeskScreenModel model;
};

// The rows run in order on one model, so each expectation includes what earlier rows left. Code 4
// is sent while the submission begun by 12 is open, hence both flags; 14 then ends the submission
// with a refusal, while retrieving stays true until 5 clears both it and the refusal.
TEST_F(ScreenModel, EachRequestsFourEventsSetItsBusyFlagAndTheRefusal) {
  struct Row {
    void (ScreenModel::*send)();
    bool retrieving, submitting, authError;
  };
  const Row rows[] = {
      {&ScreenModel::Send<0>, true, false, false},  {&ScreenModel::Send<2>, false, false, true},
      {&ScreenModel::Send<12>, false, true, false}, {&ScreenModel::Send<4>, true, true, false},
      {&ScreenModel::Send<14>, true, false, true},  {&ScreenModel::Send<5>, false, false, false},
      {&ScreenModel::Send<24>, false, true, false}, {&ScreenModel::Send<27>, false, false, false},
      {&ScreenModel::Send<10>, false, false, true}, {&ScreenModel::Send<33>, false, false, true},  // upload events leave the refusal
  };
  int i = 0;
  for (const Row& r : rows) {
    // Raised before every send, so that a false value afterwards can come from this event alone.
    model.isRead = true;
    (this->*r.send)();
    EXPECT_FALSE(model.isRead) << i;
    EXPECT_EQ(model.isRetrieving, r.retrieving) << i;
    EXPECT_EQ(model.isSubmiting, r.submitting) << i;
    EXPECT_EQ(model.isAuthError, r.authError) << i;
    ++i;
  }
  EXPECT_EQ(model.lastEventCode, 33);
}

TEST_F(ScreenModel, ResultsAreCopiedAndListsReplacedWhole) {
  std::vector<CConversation> list = {{"c1", "a", "", ""}, {"c2", "b", "", ""}};
  client.Emit(Client::EvFinishRetrievingConversations(&list));
  // Shorter than the first list on purpose: appending would leave three conversations, replacing
  // leaves one.
  list = {{"c3", "c", "", ""}};
  client.Emit(Client::EvFinishRetrievingConversations(&list));
  ASSERT_EQ(model.conversations.size(), 1u);
  EXPECT_EQ(model.conversations[0].id, "c3");
  std::vector<CMessage> messages(2);
  messages[0].messageId = "m1";
  client.Emit(Client::EvFinishMessagesLoading(&messages));
  messages.clear();  // the model keeps its own copies
  ASSERT_EQ(model.messages.size(), 2u);
  EXPECT_EQ(model.messages[0].messageId, "m1");
  CConversation conversation{"c9", "s", "t", "open"};
  CMessage created;
  created.messageId = "m7";
  // One event carries both a conversation and a message, and both become current.
  client.Emit(Client::EvFinishCreateMessage(&conversation, &created));
  EXPECT_EQ(model.currentConversation.id, "c9");
  EXPECT_EQ(model.currentMessage.messageId, "m7");
  EXPECT_EQ(model.lastEventCode, 15);
}

TEST_F(ScreenModel, UploadProgressStopsShortOfAHundred) {
  client.Emit(Client::EvProgressStartUploadAttachment("/data/Photos/p 1.jpg"));
  EXPECT_EQ(model.uploadFileName, "p 1.jpg");
  EXPECT_TRUE(model.isUploading);
  EXPECT_EQ(model.uploadProgress, 0);
  // Values up to 99 pass unchanged; 100 is held at 99, so the last percent is not shown on
  // transferred bytes alone.
  const int cases[][2] = {{25, 25}, {98, 98}, {99, 99}, {100, 99}};
  for (const auto& c : cases) {
    client.Emit(Client::EvProgressUploadAttachment(c[0]));
    EXPECT_EQ(model.uploadProgress, c[1]);
  }
  // The end of the upload drops the flag but leaves the progress at 99 rather than completing or
  // resetting it.
  Send<33>();
  EXPECT_FALSE(model.isUploading);
  EXPECT_EQ(model.uploadProgress, 99);
}

TEST_F(ScreenModel, UploadNamesComeFromDevicePathsAndABadPathKeepsTheFormerName) {
  // The path uses backslashes, and its name holds a space and a two-byte UTF-8 letter; the part
  // after the last backslash must arrive byte for byte.
  client.Emit(Client::EvProgressStartUploadAttachment("\\Mounted Volume\\Fotos\\Gr\xC3\xBCn 2.jpg"));
  EXPECT_EQ(model.uploadFileName, "Gr\xC3\xBCn 2.jpg");
  Send<33>();
  // The upload was ended first, so the false flag below shows that an empty path starts none. The
  // event still counts: its code 34 is recorded and the progress is 0.
  client.Emit(Client::EvProgressStartUploadAttachment(""));
  EXPECT_EQ(model.lastEventCode, 34);
  EXPECT_EQ(model.uploadProgress, 0);
  EXPECT_EQ(model.uploadFileName, "Gr\xC3\xBCn 2.jpg");
  EXPECT_FALSE(model.isUploading);
}

TEST_F(ScreenModel, AnEventWhoseClassDoesNotMatchItsCodeChangesOnlyIsRead) {
  using HelpDeskEvent = CModuleEvent<kHelpDeskModuleType, Client::Traits::TE_EventCode>;
  // Code 3 without its payload class, and codes without their own class at all.
  client.Emit(Client::Templ_ModuleEvent<Client::Traits::kFINISH_RETRIEVING_CONVERSATIONS>());
  // These events have a valid code but are plain base objects, not the class belonging to that
  // code. Each must log the null pointer and leave the model's state alone, even lastEventCode.
  for (int code : {0, 12, 33}) {
    // A new capture for each pass, so that text logged for an earlier code cannot satisfy this
    // one.
    TestSupport::LogCapture log;
    model.isRead = true;
    client.Emit(HelpDeskEvent(code));
    EXPECT_NE(log.Text().find(L"ptr is NULL"), std::wstring::npos) << code;
  }
  EXPECT_EQ(model.lastEventCode, CKP4HelpDeskScreenModel::kNoEventYet);
  EXPECT_FALSE(model.isRead);
  EXPECT_FALSE(model.isRetrieving);
  EXPECT_FALSE(model.isSubmiting);
  EXPECT_EQ(model.uploadProgress, 0);
  EXPECT_TRUE(model.conversations.empty());
  EXPECT_EQ(model.GetServiceClient(), &client);
}

TEST_F(ScreenModel, OnlyCodesOutsideTheClientsRangeAreLoggedAsUnknown) {
  // The range is 0 to 34: 29 and 30 lie inside it and pass without the warning, while 35 and -1
  // lie just beyond its two ends.
  for (int code : {29, 30, 35, -1}) {
    TestSupport::LogCapture log;
    model.isRead = true;
    client.Emit(CModuleEvent<kHelpDeskModuleType, Client::Traits::TE_EventCode>(code));
    EXPECT_FALSE(model.isRead) << code;
    const bool unknown = log.Text().find(L"Warning: Unknown HelpDeskServiceClient-Event was received") != std::wstring::npos;
    EXPECT_EQ(unknown, code > 34 || code < 0) << code;
    EXPECT_EQ(log.Text().find(L"ptr is NULL"), std::wstring::npos) << code;
  }
  // None of the four codes was recorded, whether it was warned about or not.
  EXPECT_EQ(model.lastEventCode, CKP4HelpDeskScreenModel::kNoEventYet);
}

}  // namespace

namespace {

TEST_F(ScreenModel, ACreatedConversationLeavesTheCurrentOneAndTheListAsTheyAre) {
  std::vector<CConversation> list = {{"c1", "a", "", ""}};
  client.Emit(Client::EvFinishRetrievingConversations(&list));
  CConversation open{"c1", "a", "", "open"};
  // Makes c1 current first, so that a creation event that took over the current conversation would
  // show up as c5.
  client.Emit(Client::EvFinishRetrievingConversation(&open));
  CConversation created{"c5", "New subject", "", "open"};
  client.Emit(Client::EvFinishCreateConversation(&created));
  EXPECT_EQ(model.currentConversation.id, "c1");
  EXPECT_EQ(model.currentConversation.subject, "a");
  ASSERT_EQ(model.conversations.size(), 1u);
  EXPECT_EQ(model.conversations[0].id, "c1");
  EXPECT_EQ(model.lastEventCode, 19);
  EXPECT_FALSE(model.isSubmiting);
}

TEST_F(ScreenModel, ListeningToAnotherClientLeavesTheFirst) {
  // A local of this test, destroyed before the fixture's model; the model lets go of it through
  // ListenTo(nullptr) below.
  Client other("http://127.0.0.1:1/x", "SYS-2", registry, ExtgSOAP::Timeouts(), [] {});
  model.ListenTo(&other);
  EXPECT_EQ(model.GetServiceClient(), &other);
  Send<0>();
  EXPECT_EQ(model.lastEventCode, CKP4HelpDeskScreenModel::kNoEventYet) << "the first client is no longer heard";
  other.Emit(Client::Templ_ModuleEvent<4>());
  EXPECT_EQ(model.lastEventCode, 4);
  model.ListenTo(nullptr);
  // Sent after detaching: the recorded code must stay 4 and not become 8.
  other.Emit(Client::Templ_ModuleEvent<8>());
  EXPECT_EQ(model.lastEventCode, 4);
}

}  // namespace
