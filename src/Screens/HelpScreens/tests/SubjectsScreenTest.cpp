// "Subjects" (386) and a new subject over the real help-desk client and the simulator program:
// the list, View, Delete with both answers, the dispatch of the failure events, and the keyboard's
// OK with an idle and a busy client, a deletion the busy client refuses.

#include <mutex>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Generic/LogCapture.h"
#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "Screens/HelpScreens/Desk/CKP4SupportQAScreen.h"
#include "Screens/HelpScreens/Desk/MessageCommands.h"
#include "Screens/HelpScreens/tests/HelpDeskWorld.h"
#include "Utils/Text/TextConversion.h"

namespace {

using NSHelpDeskServiceClasses::CConversation;
using Screen = CKP4SupportQAScreen;

class SubjectsScreenTest : public HelpDeskWorldTest {
 protected:
  Screen* ShowSubjects() {
    Show(Screen::kScreenId);
    return dynamic_cast<Screen*>(Current());
  }
  // Hides the base fixture's Tick and advances by this screen's own poll period, so one call gives
  // the screen one chance to take up a recorded event.
  void Tick() { HelpDeskWorldTest::Tick(Screen::kPollPeriodMs); }
  // The lines of the simulator's log that begin with the operation.
  std::vector<std::string> Requests(const std::string& operation) const {
    std::vector<std::string> found;
    // rfind with position 0 matches at the start of the line only. The tab ends the operation's
    // name, so asking for "GetConversation" does not also count the "GetConversationList" lines.
    for (const std::string& line : Lines(Log()))
      if (line.rfind(operation + "\t", 0) == 0) found.push_back(line);
    return found;
  }
};

TEST_F(SubjectsScreenTest, ArrivalListsTheSubjectsAndViewOpensTheChosenOne) {
  StartService();
  Screen* screen = ShowSubjects();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetViewButton()->IsDisabled());
  EXPECT_TRUE(screen->GetNewButton()->IsDisabled()) << "all three start off";
  // The buttons change state on this tick, not when the answer arrives: the client records the
  // event and the screen picks it up at its next poll.
  Tick();  // 3: the list
  EXPECT_EQ(Requests("GetConversationList").size(), 1u);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);
  EXPECT_EQ(CellText(screen->GetRows(), 0, 0), L"Support");
  EXPECT_FALSE(screen->GetViewButton()->IsDisabled());
  EXPECT_FALSE(screen->GetNewButton()->IsDisabled());
  EXPECT_FALSE(screen->GetDeleteButton()->IsDisabled());
  EXPECT_TRUE(screen->GetWaiting()->IsInvisible());

  {
    // The open conversation is emptied so that the id and subject checked at the end must have
    // been filled in by the steps below. The lock is released again before the screen is used.
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    Model().currentConversation = CConversation();
  }
  screen->SelectConversation("0");
  auto* view = dynamic_cast<CViewConversationCommand*>(screen->GetViewButton()->GetCommand().get());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetText(), "0") << "the selected row's identifier is View's text";
  EXPECT_NE(dynamic_cast<CDeleteConversationCmd*>(screen->GetDeleteButton()->GetCommand().get()), nullptr);
  {
    TestSupport::LogCapture log;
    screen->ViewSelected();
    // The added line break lets an identifier on the very first log line match the same pattern as
    // one further down. Both line endings are accepted, and "10" or "0 Support" would not match.
    const std::wstring text = L"\n" + log.TextNow();
    EXPECT_TRUE(text.find(L"\n0\n") != std::wstring::npos || text.find(L"\n0\r\n") != std::wstring::npos)
        << "the identifier alone on its line: " << Util::WideToUtf8(text);
    EXPECT_EQ(log.TextNow().find(L"View Conversation"), std::wstring::npos);
  }
  // Pending commands and the slide have to finish before the current screen is asked for its id.
  RunUntilIdle();
  RunSlide();
  EXPECT_EQ(CurrentId(), 384);
  EXPECT_EQ(Model().currentConversation.id, "0");
  EXPECT_EQ(Model().currentConversation.subject, "Support");
}

TEST_F(SubjectsScreenTest, SubjectsAreShownAsStoredAndAnEmptyListLeavesOnlyNew) {
  StartService();
  Screen* screen = ShowSubjects();
  ASSERT_NE(screen, nullptr);
  // The request made on arrival must end first, otherwise its answer could replace the subjects
  // put into the model by hand below.
  client_->GetCommandHandler().WaitIdle();
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    // Texts of the language files: a subject is the user's and never looked up.
    Model().conversations = {CConversation{"7", "View", "", "open"}, CConversation{"8", "Subjects", "", "open"}};
  }
  // The event is recorded by hand, so the screen rebuilds its rows from the model as it stands,
  // without another request to the simulator.
  Record(HelpDeskServiceClient::Traits::kFINISH_RETRIEVING_CONVERSATIONS);
  Tick();
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 2);
  EXPECT_EQ(CellText(screen->GetRows(), 0, 0), L"View");
  EXPECT_EQ(CellText(screen->GetRows(), 1, 0), L"Subjects");

  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    Model().conversations.clear();
  }
  // The same event with an empty list must remove the two old rows. View and Delete need a subject
  // to act on, while New does not, so it alone stays enabled.
  Record(HelpDeskServiceClient::Traits::kFINISH_RETRIEVING_CONVERSATIONS);
  Tick();
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);
  EXPECT_TRUE(screen->GetViewButton()->IsDisabled());
  EXPECT_TRUE(screen->GetDeleteButton()->IsDisabled());
  EXPECT_FALSE(screen->GetNewButton()->IsDisabled());
}

TEST_F(SubjectsScreenTest, DeleteAsksFirstNoFetchesAgainYesDeletesAndRebuildsTheScreen) {
  StartService();
  Screen* screen = ShowSubjects();
  ASSERT_NE(screen, nullptr);
  Tick();
  screen->SelectConversation("0");
  // This only puts the question; nothing is sent until one of the box's buttons runs its command.
  screen->ConfirmDelete();
  RunUntilIdle();
  EXPECT_EQ(MessageText(), L"The Subject will be deleted permanently,\n are You sure about deleting?.");
  Run(window_->GetFirstMessageBox().GetNoButton()->GetCommand());
  client_->GetCommandHandler().WaitIdle();
  // One request came from the arrival and the second from the No answer. The wait before this line
  // makes sure the second is already in the log.
  EXPECT_EQ(Requests("GetConversationList").size(), 2u);
  EXPECT_TRUE(Requests("DeleteConversation").empty());

  // Takes up the list fetched after No. The subject is not selected again, yet the deletion below
  // still names identifier 0, so the choice has to survive the refreshed rows.
  Tick();
  screen->ConfirmDelete();
  RunUntilIdle();
  Run(window_->GetFirstMessageBox().GetYesButton()->GetCommand());
  client_->GetCommandHandler().WaitIdle();
  const auto deleted = Requests("DeleteConversation");
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_NE(deleted[0].find("conversationid=0"), std::string::npos) << deleted[0];
  Tick();  // 27: the screen switches to itself and asks for the list again
  RunSlide();
  EXPECT_EQ(CurrentId(), Screen::kScreenId);
  // The id is the same but the object must be another one. From here on the old pointer serves for
  // this comparison only and must not be dereferenced.
  EXPECT_NE(Current(), screen);
  client_->GetCommandHandler().WaitIdle();
  // Arrival, the No answer and the rebuilt screen's own arrival make three; a screen that merely
  // refreshed its rows after deleting would fail the pointer check above.
  EXPECT_EQ(Requests("GetConversationList").size(), 3u);
}

TEST_F(SubjectsScreenTest, TheFailureEventsShowTheirMessagesTheRefusalsNoneAndTheRowsStay) {
  StartService();
  Screen* screen = ShowSubjects();
  ASSERT_NE(screen, nullptr);
  Tick();
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);
  // A null text means that the event must leave the message box hidden.
  const struct {
    int code;
    const wchar_t* text;
  } rows[] = {{1, L"No Service Available. \n Check Internet Connection."},
              {5, L"No Service Available. \n Check Internet Connection."},
              {25, L"No Service Available. \n Check Internet Connection."},
              {2, nullptr},
              {18, nullptr},
              {13, nullptr},
              {19, nullptr}};
  for (const auto& row : rows) {
    // The box is hidden before each event, so one left over from the previous row cannot pass for
    // this row's message.
    window_->GetFirstMessageBox().SetInvisible(true);
    Record(row.code);
    Tick();
    if (row.text)
      EXPECT_EQ(MessageText(), row.text) << row.code;
    else
      EXPECT_FALSE(MessageShown()) << row.code;
    // Silent events have to be marked as read too, not just those with a message, and none of them
    // may touch the one row already listed.
    EXPECT_TRUE(Model().isRead) << row.code;
    EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 1) << row.code;
  }
  Record(HelpDeskServiceClient::Traits::kSTART_RETRIEVING_CONVERSATIONS);
  Tick();
  EXPECT_FALSE(screen->GetWaiting()->IsInvisible());
}

TEST_F(SubjectsScreenTest, ANewSubjectIsSentAsCustomerAndBecomesTheOpenConversation) {
  // Each stalled request keeps the client busy for 600 ms, which gives the test time to run
  // commands against a busy client.
  StartService({"--fault", "stall", "--stall-ms", "600"});
  Screen* screen = ShowSubjects();
  ASSERT_NE(screen, nullptr);
  client_->GetCommandHandler().WaitIdle();  // the stalled list request has ended
  // The result 0 means the request was accepted. Its stall is what makes the client busy for the
  // command below; without the wait before it, this call could itself be refused.
  ASSERT_EQ(client_->GetConversations(), 0);
  *Model().newConversationText = L"radio link";
  Run(CGUICommandPtr(new CCreateConversationCommand(Model())));
  EXPECT_EQ(MessageText(), L"The help desk is busy, please try again.");
  EXPECT_EQ(*Model().newConversationText, L"radio link") << "the typed subject stays";
  EXPECT_EQ(CurrentId(), Screen::kScreenId);
  // A confirmed deletion that the busy client refuses has no effect: no request, no word.
  window_->GetFirstMessageBox().SetInvisible(true);
  // A subject is chosen so that the deletion has a target and only the busy client can stop it.
  screen->SelectConversation("0");
  client_->GetCommandHandler().WaitIdle();
  ASSERT_EQ(client_->GetConversations(), 0);  // stalls: the client stays busy
  screen->DeleteSelected();
  RunUntilIdle();
  EXPECT_FALSE(MessageShown());
  // The log is read once the client is idle, so a deletion sent late would still be found. The
  // wait also frees the client for the creation that must succeed below.
  client_->GetCommandHandler().WaitIdle();
  EXPECT_TRUE(Requests("DeleteConversation").empty());

  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
    // Emptied so that the identifier checked at the end has to come from the newly created
    // conversation.
    Model().currentConversation = CConversation();
  }
  {
    TestSupport::LogCapture log;
    Run(CGUICommandPtr(new CCreateConversationCommand(Model())));
    // The heading, the typed text and the closing rule are matched as one block, so a change in
    // their order or line breaks fails here.
    EXPECT_NE(log.TextNow().find(L"-------- M E S S A G E CCreateConversationCommand -------------\nradio link\n"
                                 L"------------------------------------\n"),
              std::wstring::npos)
        << log.TextNow();
  }
  // The conversation screen is already open and the typed text cleared before the test waits for
  // the client, so the command does not depend on the server's answer for either.
  EXPECT_EQ(CurrentId(), 384);
  EXPECT_TRUE(Model().newConversationText->empty());
  client_->GetCommandHandler().WaitIdle();
  const auto created = Requests("CreateConversation");
  // Exactly one request proves that the first attempt, refused while the client was busy, was not
  // queued and sent later.
  ASSERT_EQ(created.size(), 1u);
  EXPECT_NE(created[0].find("text=radio link"), std::string::npos) << created[0];
  EXPECT_EQ(LastCode(), HelpDeskServiceClient::Traits::kFINISH_CREATE_CONVERSATION);
  // The base's Tick needs its qualified name because this fixture's own Tick hides it, and that
  // one would use the poll period of the subjects screen, which is no longer current.
  HelpDeskWorldTest::Tick();  // 384 fetches the new conversation
  client_->GetCommandHandler().WaitIdle();
  const auto fetched = Requests("GetConversation");
  ASSERT_FALSE(fetched.empty());
  // The latest fetch is the one that counts, as earlier ones may be in the log as well.
  EXPECT_NE(fetched.back().find("conversationid=0"), std::string::npos) << fetched.back();
  std::lock_guard<CKP4HelpDeskScreenModel> lock(Model());
  EXPECT_EQ(Model().currentConversation.id, "0") << "the fetched conversation is the open one";
}

TEST_F(SubjectsScreenTest, ANewSubjectLeavesTheSubmittingStateToTheClientsEvents) {
  StartService();
  // No event reaches the model: whatever marks it submitting would be the command itself.
  client_->Unsubscribe(&Model());
  *Model().newConversationText = L"antenna";
  Run(CGUICommandPtr(new CCreateConversationCommand(Model())));
  client_->GetCommandHandler().WaitIdle();
  EXPECT_EQ(Requests("CreateConversation").size(), 1u);
  EXPECT_FALSE(Model().isSubmiting);
  // Clearing the text is the command's own work, since it happens here without any event reaching
  // the model.
  EXPECT_TRUE(Model().newConversationText->empty());
}

}  // namespace
