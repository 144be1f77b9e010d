// "Conversation" (384) over the real help-desk client, its message database and the simulator
// program on loopback: arrival and the list, the keyboard's OK with the busy client refused, the
// dispatch of the failure events, and a tick that finds the model's lock taken.

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Controls/Tables/ModelItems.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Generic/LogCapture.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "HelpDesk/help_desk_db/HelpDeskDataBaseRegistry.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "Screens/HelpScreens/Desk/CKP4SupportQAConversationScreen.h"
#include "Screens/HelpScreens/Desk/CKP4SupportQAScreen.h"
#include "Screens/HelpScreens/Desk/MessageCommands.h"
#include "Screens/HelpScreens/tests/HelpDeskWorld.h"

namespace {

namespace fs = std::filesystem;
using NSHelpDeskServiceClasses::CConversation;
using NSHelpDeskServiceClasses::CMessage;
using Screen = CKP4SupportQAConversationScreen;

// Checks the row helpers without a screen or a service. Only "ToKelvo" and "FromKelvo" belong to
// the maker's channel; any other type in the table, even the unknown "Other", belongs to the
// technical one.
TEST(ConversationRowsTest, IconsChannelsAndTheViewText) {
  struct Row {
    const char* type;
    // Compared only for technical rows; the 0 of the two maker types is a filler.
    int technicalImage;
    bool technical;
  };
  const Row rows[] = {{"Customer", 472, true},       {"Support", 466, true},       {"System Record", 473, true},
                      {"Update", 473, true},         {"CommunitySend", 461, true}, {"CommunityReceive", 460, true},
                      {"HealthReport", 463, true},   {"Other", 473, true},         {"ToKelvo", 0, false},
                      {"FromKelvo", 0, false}};
  for (const Row& row : rows) {
    CMessage message;
    message.type = row.type;
    EXPECT_EQ(HelpScreens::BelongsTo(message, HelpScreens::Channel::kTechnical), row.technical) << row.type;
    EXPECT_EQ(HelpScreens::BelongsTo(message, HelpScreens::Channel::kMaker), !row.technical) << row.type;
    if (row.technical) {
      EXPECT_EQ(HelpScreens::MessageImage(message, HelpScreens::Channel::kTechnical), row.technicalImage);
    }
  }
  CMessage message;
  // The maker's channel reuses two technical pictures: what comes from the maker has the 466 of
  // "Support", what goes to the maker the 472 of "Customer".
  message.type = "FromKelvo";
  EXPECT_EQ(HelpScreens::MessageImage(message, HelpScreens::Channel::kMaker), 466);
  message.type = "ToKelvo";
  EXPECT_EQ(HelpScreens::MessageImage(message, HelpScreens::Channel::kMaker), 472);

  message.text = "text";
  message.userFirstName = "Ann";
  // The last name decides whether an author line appears. "Ann" alone adds nothing, "Ann" and
  // "Lee" give both names, and "Lee" alone is printed without a leading space. The maker's channel
  // leaves the author out even when a name is there.
  EXPECT_EQ(HelpScreens::ViewText(message, HelpScreens::Channel::kTechnical), "text") << "no last name, no author";
  message.userLastName = "Lee";
  EXPECT_EQ(HelpScreens::ViewText(message, HelpScreens::Channel::kTechnical), "text\n\nAuthor: Ann Lee");
  message.userFirstName.clear();
  EXPECT_EQ(HelpScreens::ViewText(message, HelpScreens::Channel::kTechnical), "text\n\nAuthor: Lee");
  EXPECT_EQ(HelpScreens::ViewText(message, HelpScreens::Channel::kMaker), "text");
  message.isRead = "No";
  EXPECT_TRUE(HelpScreens::IsUnread(message));
  message.isRead = "Yes";
  EXPECT_FALSE(HelpScreens::IsUnread(message));
}

class ConversationScreenTest : public HelpDeskWorldTest {
 protected:
  Screen* ShowConversation() {
    Show(Screen::kScreenId);
    return dynamic_cast<Screen*>(Current());
  }
  // Hides the inherited helper of the same name and fixes the column to 1, where the list keeps
  // the message text.
  static std::wstring CellText(const Screen& screen, int row) {
    return HelpDeskWorldTest::CellText(screen.GetRows(), row, 1);
  }
};

TEST_F(ConversationScreenTest, ArrivalFetchesTheConversationAndListsItsStoredMessages) {
  StartService();
  CMessage earlier;
  earlier.text = "QA01";  // a language key: shown as sent, never translated
  earlier.type = "Customer";
  ASSERT_EQ(client_->CreateMessage(Model().currentConversation, earlier), 0);
  // The client refuses a request while another one runs, so the message has to be finished before
  // the screen's arrival asks for the conversation.
  client_->GetCommandHandler().WaitIdle();

  Screen* screen = ShowConversation();
  ASSERT_NE(screen, nullptr);
  // No row exists before the first tick, so there is nothing to view yet.
  EXPECT_TRUE(screen->GetViewButton()->IsDisabled());
  Tick();  // 7: the conversation is in the database; the stored messages are read
  Tick();  // 28: the rows
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);
  EXPECT_EQ(CellText(*screen, 0), L"QA01");
  EXPECT_FALSE(screen->GetViewButton()->IsDisabled());
  EXPECT_FALSE(screen->GetNewButton()->IsDisabled());
  EXPECT_FALSE(screen->GetDeleteButton()->IsDisabled());
  EXPECT_TRUE(screen->GetWaiting()->IsInvisible());
  EXPECT_TRUE(screen->GetUploadBar()->IsInvisible());
  const auto lines = Lines(Log());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1].rfind("GetConversation", 0), 0u) << lines[1];
}

TEST_F(ConversationScreenTest, TheMakersChannelListsOnlyItsOwnMessagesAndSendsToTheMaker) {
  StartService();
  const struct {
    const char* text;
    const char* type;
  } sent[] = {{"technical", "Customer"}, {"to the maker: \\Storage Card\\new.jpg", "ToKelvo"}};
  // One message for each channel in the same conversation, so both screens read the same stored
  // data and only their filter tells them apart. Waiting inside the loop keeps the second request
  // from being refused.
  for (const auto& one : sent) {
    CMessage message;
    message.text = one.text;
    message.type = one.type;
    ASSERT_EQ(client_->CreateMessage(Model().currentConversation, message), 0);
    client_->GetCommandHandler().WaitIdle();
  }
  Show(CKP4SupportQAKelvoConversationScreen::kScreenId);
  auto* maker = dynamic_cast<Screen*>(Current());
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(maker->GetChannel(), HelpScreens::Channel::kMaker);
  // The maker's screen has no upload bar at all, so code shared by both screens must expect a null
  // pointer here.
  EXPECT_EQ(maker->GetUploadBar(), nullptr);
  Tick();
  Tick();
  ASSERT_EQ(maker->GetRows().GetNumberOfRows(), 1);
  // Looked up as a language text, the "\\n" of the path would come back as a line break.
  EXPECT_EQ(CellText(*maker, 0), L"to the maker: \\Storage Card\\new.jpg");

  // The same conversation seen from the other side: the maker's message must be missing here, as
  // the technical one was missing above.
  Screen* technical = ShowConversation();
  ASSERT_NE(technical, nullptr);
  Tick();
  Tick();
  ASSERT_EQ(technical->GetRows().GetNumberOfRows(), 1);
  EXPECT_EQ(CellText(*technical, 0), L"technical");

  *Model().newMessageText = L"hello maker";
  {
    TestSupport::LogCapture log;
    Run(CGUICommandPtr(new CCreateMessageKelvoCommand(Model())));
    EXPECT_EQ(log.TextNow().find(L"CreateMessage"), std::wstring::npos) << "a message to the maker is not traced";
  }
  // The command itself goes back to the maker's screen; the technical one was showing before it
  // ran.
  EXPECT_EQ(CurrentId(), CKP4SupportQAKelvoConversationScreen::kScreenId);
  client_->GetCommandHandler().WaitIdle();
  // The service log also holds the two earlier messages and the fetches of both screens, so the
  // new message is picked out by its text. Exactly one hit shows it was sent once.
  std::vector<std::string> toMaker;
  for (const std::string& line : Lines(Log()))
    if (line.find("text=hello maker") != std::string::npos) toMaker.push_back(line);
  ASSERT_EQ(toMaker.size(), 1u);
  EXPECT_EQ(toMaker[0].rfind("CreateMessage", 0), 0u) << toMaker[0];
  EXPECT_NE(toMaker[0].find("attachments=0"), std::string::npos) << toMaker[0];
}

TEST_F(ConversationScreenTest, WithoutInternetTheStoredMessagesShowAndNewAndDeleteStayOff) {
  StartService();
  // Set before the screen is shown, because the arrival already decides whether to ask the
  // service.
  devices_.GetSystemState().SetParameter(Screen::kInternetCounter, 0);
  Screen* screen = ShowConversation();
  ASSERT_NE(screen, nullptr);
  Tick();
  // A single tick is enough here: no answer from the service has to be handled before the stored
  // messages are read.
  EXPECT_EQ(LastCode(), HelpDeskServiceClient::Traits::kFINISH_MESSAGES_LOADING);
  EXPECT_TRUE(Lines(Log()).empty()) << "nothing asked of the service";
  EXPECT_TRUE(screen->GetNewButton()->IsDisabled());
  EXPECT_TRUE(screen->GetDeleteButton()->IsDisabled());
}

TEST_F(ConversationScreenTest, OkSendsTheTypedTextOnceAndABusyClientKeepsIt) {
  // Each answer is held back for two seconds, which leaves time to run the command while the
  // client is still busy.
  StartService({"--fault", "stall", "--stall-ms", "2000"});
  auto* attachments = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CKP4HelpDeskAttachmentModel>();
  // A request still running: the client refuses the message.
  ASSERT_EQ(client_->GetConversations(), 0);
  *Model().newMessageText = L"hello";
  Run(CGUICommandPtr(new CCreateMessageCommand(Model(), *attachments)));
  EXPECT_EQ(MessageText(), L"The help desk is busy, please try again.");
  EXPECT_EQ(*Model().newMessageText, L"hello") << "the typed text stays";
  EXPECT_EQ(Model().currentMessage.text, "hello") << "the current message carries it all the same";
  EXPECT_FALSE(Model().isSubmiting) << "a refused request leaves nothing to wait for";
  EXPECT_NE(CurrentId(), Screen::kScreenId) << "the user stays where the text was typed";
  // Once the stalled request is through, the same command with the same kept text is accepted.
  client_->GetCommandHandler().WaitIdle();

  // This copy keeps the sent text alive, so a new text cannot get the same address. The pointer
  // comparison after the send depends on that.
  const std::shared_ptr<std::wstring> typed = Model().newMessageText;
  {
    TestSupport::LogCapture log;
    Run(CGUICommandPtr(new CCreateMessageCommand(Model(), *attachments)));
    const std::wstring trace = log.TextNow();
    // In this order; the service's own thread may log an event between them.
    const auto message = trace.find(L"-------- M E S S A G E CCreateMessageCommand -Do()------------\nhello\n"
                                    L"------------------------------------\n");
    ASSERT_NE(message, std::wstring::npos) << trace;
    // Each search starts at the place the previous one found, which checks the order of the lines
    // as well as their presence.
    const auto reset = trace.find(L"---- ResetNewMessage() ------------\n", message);
    ASSERT_NE(reset, std::wstring::npos) << trace;
    EXPECT_NE(trace.find(L"---- SwitchToScreen(sid_Support_QAConversation) ---Begin------------\n", reset),
              std::wstring::npos)
        << trace;
    // The switch runs between its two lines: its own line comes before the closing one.
    const auto end = trace.find(L"---- SwitchToScreen(sid_Support_QAConversation) ---End--------------");
    ASSERT_NE(end, std::wstring::npos) << trace;
    // Searching backwards from the closing line finds the switch's own line only if it was written
    // before that one.
    EXPECT_NE(trace.rfind(L"SwitchToScreen::DoSwitch() BEGIN", end), std::wstring::npos) << trace;
  }
  EXPECT_EQ(CurrentId(), Screen::kScreenId);
  EXPECT_TRUE(Model().newMessageText->empty());
  EXPECT_NE(Model().newMessageText, typed) << "a new empty text replaces the sent one";
  client_->GetCommandHandler().WaitIdle();
  const auto lines = Lines(Log());
  // One line is for the stalled request and one for the accepted message. The refused first
  // attempt never reached the service.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("CreateMessage"), std::string::npos);
  EXPECT_NE(lines[1].find("conversationid=0"), std::string::npos);
  EXPECT_NE(lines[1].find("text=hello"), std::string::npos);
  EXPECT_NE(lines[1].find("attachments=0"), std::string::npos);
}

// The refusals (4k + 2) say nothing on either screen; the maker's says nothing of a failed send.
TEST_F(ConversationScreenTest, TheFailureEventsShowTheirMessages) {
  StartService();
  const wchar_t* const noService = L"No Service Available. \n Check Internet Connection.";
  // A null text means that no message box may appear. The rows are grouped by screen, so the loop
  // changes screens only twice.
  const struct {
    int screen;
    int code;
    const wchar_t* text;
  } rows[] = {{Screen::kScreenId, 9, noService},
              {Screen::kScreenId, 13, L"Can't create message!"},
              {Screen::kScreenId, 21, noService},
              {Screen::kScreenId, 2, nullptr},
              {Screen::kScreenId, 14, nullptr},
              {Screen::kScreenId, 26, nullptr},
              {CKP4SupportQAKelvoConversationScreen::kScreenId, 9, noService},
              {CKP4SupportQAKelvoConversationScreen::kScreenId, 13, nullptr},
              {CKP4SupportQAKelvoConversationScreen::kScreenId, 21, noService},
              {CKP4SupportQAKelvoConversationScreen::kScreenId, 14, nullptr}};
  for (const auto& row : rows) {
    if (CurrentId() != row.screen) {
      Show(row.screen);
      ASSERT_NE(dynamic_cast<Screen*>(Current()), nullptr);
      // These two ticks use up the events of the arrival itself, so that the code recorded below
      // is the one the next tick handles.
      Tick();
      Tick();
    }
    // Hides the box of the previous row. Without this, code 2 would seem to show the text that
    // code 21 left behind.
    window_->GetFirstMessageBox().SetInvisible(true);
    Record(row.code);
    Tick();
    if (row.text)
      EXPECT_EQ(MessageText(), row.text) << row.screen << " " << row.code;
    else
      EXPECT_FALSE(MessageShown()) << row.screen << " " << row.code;
    // Shows that the event was really taken. Otherwise a silent row would also pass if the tick
    // had never looked at it.
    EXPECT_TRUE(Model().isRead) << row.code;
  }
}

// A request the busy client refuses has no effect on the maker's screen: no word, the submitting
// state as it was.
TEST_F(ConversationScreenTest, TheMakersScreenSaysNothingOfARefusedSendOrDeletion) {
  StartService({"--fault", "stall", "--stall-ms", "2000"});
  Show(CKP4SupportQAKelvoConversationScreen::kScreenId);
  auto* maker = dynamic_cast<Screen*>(Current());
  ASSERT_NE(maker, nullptr);
  // The arrival's own request stalls too. It must end first, or the request below would be refused
  // instead of keeping the client busy.
  client_->GetCommandHandler().WaitIdle();
  ASSERT_EQ(client_->GetConversations(), 0);  // stalls: the client stays busy
  *Model().newMessageText = L"to the maker";
  Run(CGUICommandPtr(new CCreateMessageKelvoCommand(Model())));
  EXPECT_FALSE(MessageShown());
  EXPECT_FALSE(Model().isSubmiting);
  // Selecting hands the identifier to the commands of the buttons; no row needs to be in the list
  // for that.
  maker->SelectMessage("1");
  // The maker's screen's own commands; the selected identifier is in View's text.
  auto* view = dynamic_cast<CViewMessageKelvoCommand*>(maker->GetViewButton()->GetCommand().get());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetText(), "1");
  EXPECT_NE(dynamic_cast<CDeleteMessageKelvoCmd*>(maker->GetDeleteButton()->GetCommand().get()), nullptr);
  {
    TestSupport::LogCapture log;
    // The trace is written although the client refuses the deletion, so these lines in a log do
    // not prove that anything was deleted.
    maker->DeleteSelected();
    // The conversation and the message first, then the technical screen's trace of a deletion.
    EXPECT_NE(log.TextNow().find(L"0\nDelete Message #1\n++++++++++++++++DELETE MESSAGE+++++++++++++++++\n"
                                 L"++++++++++++++++++CONV ID++++++++++++++++++++++\n0\n" +
                                 std::wstring(47, L'+') + L"\nDelete Message #1\n"),
              std::wstring::npos)
        << log.TextNow();
  }
  RunUntilIdle();
  EXPECT_FALSE(MessageShown());
  EXPECT_FALSE(Model().isSubmiting) << "nothing runs that would end it";
  client_->GetCommandHandler().WaitIdle();
  // Checked only after the client is idle, when a request sent by mistake would already have its
  // line in the service log.
  for (const std::string& line : Lines(Log())) {
    EXPECT_EQ(line.rfind("CreateMessage", 0), std::string::npos) << line;
    EXPECT_EQ(line.rfind("DeleteMessage", 0), std::string::npos) << line;
  }
}

// The mediator acts once the screen's initialisation has pointed it at the screen: an event that
// comes before waits, unseen, for the first tick after it.
TEST_F(ConversationScreenTest, AnEventWaitsUntilTheScreenIsInitialised) {
  StartService();
  // The screen is made directly by the factory and not through Show, which leaves it in the state
  // before its initialisation.
  std::unique_ptr<CKP4BaseScreen> made(KP4ScreensFactory::Instance()->CreateScreen(Screen::kScreenId, window_, 0, nullptr));
  auto* screen = dynamic_cast<Screen*>(made.get());
  ASSERT_NE(screen, nullptr);
  Record(HelpDeskServiceClient::Traits::kERROR_CREATE_MESSAGE);
  screen->DoAnimate(eC_Value(1));
  EXPECT_FALSE(Model().isRead);
  EXPECT_FALSE(MessageShown());
  screen->DoInitialize(CKP4BaseScreenDtoPtr());
  // The client must be idle before the event is recorded again, or an event from its own thread
  // could take the place of this one before the tick.
  client_->GetCommandHandler().WaitIdle();
  Record(HelpDeskServiceClient::Traits::kERROR_CREATE_MESSAGE);
  screen->DoAnimate(eC_Value(1));
  EXPECT_TRUE(Model().isRead);
  EXPECT_EQ(MessageText(), L"Can't create message!");
}

TEST_F(ConversationScreenTest, AFailedFetchFallsBackToTheStoredMessagesWithoutAMessage) {
  // The service answers each request with a SOAP fault, so the fetch fails although the service
  // can be reached.
  StartService({"--fault", "soap-fault"});
  Screen* screen = ShowConversation();
  ASSERT_NE(screen, nullptr);
  Tick();  // 5
  Tick();  // 28
  // The first tick handles the failed fetch and turns to the database, the second handles the
  // finished reading. The failure stays silent because the stored messages can still be shown.
  EXPECT_EQ(LastCode(), HelpDeskServiceClient::Traits::kFINISH_MESSAGES_LOADING);
  EXPECT_FALSE(MessageShown());
}

TEST_F(ConversationScreenTest, TheUploadBarAndItsLabelShowOnlyWhileAFileGoesUp) {
  StartService();
  Screen* screen = ShowConversation();
  ASSERT_NE(screen, nullptr);
  Tick();
  Tick();
  CKP4LabelControl* label = screen->GetUploadLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->IsInvisible());
  const TextStyleValues style = label->GetStoredTextStyle();
  EXPECT_EQ(style.GetFont(), 60);
  EXPECT_EQ(style.GetColor(), (StyleColor::FromStyle({50, 50, 50, 255})));
  {
    // The client's thread can write this model as well, so the three values are set together under
    // its lock.
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    Model().isUploading = true;
    Model().uploadProgress = 42;
    Model().uploadFileName = "site photo.jpg";
  }
  // Changing the model does not touch the controls; the bar and the label follow when a tick
  // handles this event.
  Record(HelpDeskServiceClient::Traits::kPROGRESS_UPLOAD_ATTACHMENT);
  Tick();
  EXPECT_FALSE(screen->GetUploadBar()->IsInvisible());
  EXPECT_EQ(screen->GetUploadBar()->GetValue(), 42);
  EXPECT_FALSE(label->IsInvisible());
  EXPECT_EQ(label->GetLabel()->GetText().ToWide(), L"site photo.jpg");
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    Model().isUploading = false;
  }
  Record(HelpDeskServiceClient::Traits::kFINISH_UPLOAD_ATTACHMENT);
  Tick();
  EXPECT_TRUE(screen->GetUploadBar()->IsInvisible());
  // The test clears only isUploading and leaves 42 and the file name in the model, yet the bar
  // must read 0 and the label must be empty. The next upload then does not begin with old values.
  EXPECT_EQ(screen->GetUploadBar()->GetValue(), 0);
  EXPECT_TRUE(label->IsInvisible());
  EXPECT_EQ(label->GetLabel()->GetText().ToWide(), L"");
}

TEST_F(ConversationScreenTest, DeletingReloadingAndAFinishedSendLeaveTheirTraceLines) {
  StartService();
  CMessage earlier;
  earlier.text = "to delete";
  earlier.type = "Customer";
  ASSERT_EQ(client_->CreateMessage(Model().currentConversation, earlier), 0);
  client_->GetCommandHandler().WaitIdle();
  Screen* screen = nullptr;
  {
    TestSupport::LogCapture log;
    screen = ShowConversation();
    ASSERT_NE(screen, nullptr);
    Tick();
    Tick();
    ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);
    EXPECT_NE(log.TextNow().find(L"--ReloadMessages()-begin-\n"), std::wstring::npos);
  }
  {
    // Lines about a tick without news go to a category of their own, so the capture has to name
    // it.
    TestSupport::LogCapture ticks(HelpScreens::kPollTraceCategory);
    Tick();
    EXPECT_NE(ticks.TextNow().find(L"isRead TRUE\n"), std::wstring::npos) << "a tick with nothing new says so";
  }
  // This capture stays open to the end of the test and covers both the deletion and the finished
  // send.
  TestSupport::LogCapture log;
  screen->SelectMessage(HelpScreens::RowId(screen->GetRows(), 0, 1));
  auto* view = dynamic_cast<CViewMessageCommand*>(screen->GetViewButton()->GetCommand().get());
  ASSERT_NE(view, nullptr);
  // The first cast alone would also accept a maker's command derived from the technical one; this
  // second cast rules that out.
  EXPECT_EQ(dynamic_cast<CViewMessageKelvoCommand*>(view), nullptr);
  EXPECT_EQ(view->GetText(), HelpScreens::RowId(screen->GetRows(), 0, 1));
  EXPECT_NE(dynamic_cast<CDeleteMessageCmd*>(screen->GetDeleteButton()->GetCommand().get()), nullptr);
  screen->DeleteSelected();
  EXPECT_NE(log.TextNow().find(L"++++++++++++++++DELETE MESSAGE+++++++++++++++++\n"
                               L"++++++++++++++++++CONV ID++++++++++++++++++++++\n0\n" +
                               std::wstring(47, L'+') + L"\nDelete Message #"),
            std::wstring::npos)
      << log.TextNow();
  // Lets the deletion finish first, so that its events cannot replace the one recorded next.
  client_->GetCommandHandler().WaitIdle();
  Record(HelpDeskServiceClient::Traits::kFINISH_CREATE_MESSAGE);
  Tick();
  EXPECT_NE(log.TextNow().find(L"------ CreateMessageFinished() -----\n0\n------------------------------------\n"),
            std::wstring::npos)
      << log.TextNow();
}

TEST_F(ConversationScreenTest, EachPollTickTracesInTheDefaultCategory) {
  StartService();
  const struct {
    int id;
    // The help desk's list and the conversation screens each name their own poll period. Ticking
    // with the screen's own value makes each call one full poll.
    unsigned periodMs;
    const wchar_t* tick;
    bool tracesCode;
  } screens[] = {{CKP4SupportQAScreen::kScreenId, CKP4SupportQAScreen::kPollPeriodMs, L"CKP4SupportQAScreen::DoAnimate\n", true},
                 {Screen::kScreenId, Screen::kPollPeriodMs, L"CKP4SupportQAConversationScreen::DoAnimate\n", true},
                 {CKP4SupportQAKelvoConversationScreen::kScreenId, Screen::kPollPeriodMs,
                  L"CKP4SupportQAKelvoConversationScreen::DoAnimate\n", false}};
  for (const auto& one : screens) {
    SCOPED_TRACE(one.id);
    Show(one.id);
    // Two polls settle the events of the arrival before the capture starts.
    Tick(one.periodMs);
    Tick(one.periodMs);
    TestSupport::LogCapture log;
    Record(HelpDeskServiceClient::Traits::kERROR_CREATE_CONVERSATION);
    // The first poll takes the recorded event and traces it as the default case; the second finds
    // it already read and traces "isRead TRUE".
    Tick(one.periodMs);
    Tick(one.periodMs);
    const std::wstring text = log.TextNow();
    EXPECT_NE(text.find(one.tick + std::wstring(L"---isDefault---\n")), std::wstring::npos) << text;
    // Compares two truth values: the line with code 17 must be there for the first two screens and
    // must be missing for the maker's.
    EXPECT_EQ(text.find(L" +++++++++++++++  : 17\n") != std::wstring::npos, one.tracesCode) << text;
    EXPECT_NE(text.find(one.tick + std::wstring(L"isRead TRUE\n")), std::wstring::npos) << text;
  }
}

TEST_F(ConversationScreenTest, ATickFindingTheLockTakenWaitsForTheNextOne) {
  StartService();
  Screen* screen = ShowConversation();
  ASSERT_NE(screen, nullptr);
  // Makes sure the fetched conversation's event is already in the model, unread, before the lock
  // is taken.
  client_->GetCommandHandler().WaitIdle();
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false, release = false;
  // A second thread holds the lock, so the tick on this thread meets a lock it does not own.
  // Lock() comes before held is set; once the test sees held, the lock is certainly taken.
  std::thread holder([&] {
    Model().Lock();
    {
      std::lock_guard<std::mutex> guard(mutex);
      held = true;
    }
    changed.notify_all();
    std::unique_lock<std::mutex> wait(mutex);
    // The condition is checked again on each wake-up, so neither a spurious wake-up nor a release
    // that came before the wait can go wrong.
    changed.wait(wait, [&] { return release; });
    Model().Unlock();
  });
  {
    std::unique_lock<std::mutex> wait(mutex);
    changed.wait(wait, [&] { return held; });
  }
  // This tick must return without waiting for the lock. If it blocked, the test would hang,
  // because release is set only further down.
  Tick();
  // The checks made while the holder runs are EXPECT and not ASSERT: an early return would destroy
  // a thread that is still joinable, which ends the whole program.
  EXPECT_EQ(screen->GetBusyTicks(), 1);
  EXPECT_FALSE(Model().isRead) << "the event waits";  // the client is idle: nothing writes the model
  {
    std::lock_guard<std::mutex> guard(mutex);
    release = true;
  }
  changed.notify_all();
  // Joining guarantees that Unlock() has run. Without it the next tick could still find the lock
  // taken and count a second busy tick.
  holder.join();
  Tick();
  EXPECT_EQ(screen->GetBusyTicks(), 1);
  client_->GetCommandHandler().WaitIdle();
  EXPECT_EQ(LastCode(), HelpDeskServiceClient::Traits::kFINISH_MESSAGES_LOADING)
      << "the free tick dispatched the fetched conversation: the stored messages were read";
}

}  // namespace
