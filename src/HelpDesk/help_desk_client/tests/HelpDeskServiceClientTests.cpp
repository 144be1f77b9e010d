// The client's admission and the order of its events, against the generated service on loopback.

#include "CategoryLog.h"
#include "FakeDeviceState.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "HelpDesk/help_desk_client/ProgressNotifier.h"
#include "LoopbackService.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <set>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>

namespace {

using namespace cppHelpDeskServiceNS;
using HelpDeskTest::LoopbackAnswers;
using HelpDeskTest::LoopbackService;
using CMessage = NSHelpDeskServiceClasses::CMessage;
using CConversation = NSHelpDeskServiceClasses::CConversation;

// Records the codes of help-desk events; the payload of 28 as the number of messages.
class Recorder : public CModuleEventListener {
 public:
  void doOnModuleEvent(const IModuleEvent& event) override {
    // Events may come from the client's worker while the test thread waits in WaitFor, so both
    // sides take this mutex.
    std::lock_guard<std::mutex> lock(mutex);
    if (event.GetModuleType() != kHelpDeskModuleType) return;
    // The typed event gives the code; an event of this module with another class is ignored rather
    // than recorded wrongly.
    const auto* typed =
        dynamic_cast<const CModuleEvent<kHelpDeskModuleType, HelpDeskServiceClient::Traits::TE_EventCode>*>(&event);
    if (typed == nullptr) return;
    codes.push_back(typed->GetEventCode());
    // Only the size is kept, so nothing of the event's payload is held after this call.
    if (const auto* loaded = dynamic_cast<const HelpDeskServiceClient::EvFinishMessagesLoading*>(&event)) {
      loadedCounts.push_back(loaded->messages->size());
    }
    changed.notify_all();
  }
  // The codes once the last one is `last`.
  std::vector<int> WaitFor(int last, std::size_t atLeast = 1) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(10),
                     [&] { return codes.size() >= atLeast && !codes.empty() && codes.back() == last; });
    // After ten seconds without a match the codes seen so far are returned, and the caller's
    // comparison fails instead of the test hanging. Clearing them makes each wait report just the
    // codes since the previous one.
    std::vector<int> seen = codes;
    codes.clear();
    return seen;
  }
  // Tests read this without the mutex, so they do it once the worker is idle.
  std::vector<std::size_t> loadedCounts;

 private:
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> codes;
};

// Gives each test its own database folder with a random name, so that stored messages and read
// marks do not leak from one test into the next.
class Client : public ::testing::Test {
 protected:
  Client()
      : root(std::filesystem::temp_directory_path() / ("yq-helpdesk-events-" + std::to_string(std::random_device()()))),
        registry([this] { return root.wstring(); }, std::filesystem::path(YQ_TEST_HELPDESK_TEMPLATE).wstring()) {
    std::filesystem::create_directories(root);
  }
  ~Client() override {
    // The overload with an error code does not throw, which matters in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // Must stay before the registry: members are built in this order, and the registry is given a
  // function that reads this path.
  std::filesystem::path root;
  WQDomHelpDesk::HelpDeskDataBaseRegistry registry;
};

TEST_F(Client, EventOrderOfEachRequest) {
  // The service's answer captures this by reference, so the same handler can fail the first delete
  // and accept the second.
  bool deleteFails = true;
  LoopbackAnswers answers;
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation*,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    // Objects made by soap_new_ belong to the soap context and are freed with it, so the handlers
    // delete nothing.
    out.GetConversationResponseBODY = soap_new_xHelpDeskServiceNS2__GetConversationResponseBODY(s.soap);
    auto* conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
    conversation->id = "c1";
    conversation->messages = soap_new_xHelpDeskServiceNS2__messages(s.soap);
    auto* message = soap_new_xHelpDeskServiceNS2__message(s.soap);
    message->id = "m1";
    message->type = "FromKelvo";
    conversation->messages->message.push_back(message);
    out.GetConversationResponseBODY->conversation = conversation;
    return SOAP_OK;
  };
  answers.deleteMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__DeleteMessage*,
                              _xHelpDeskServiceNS2__DeleteMessageResponse& out) {
    // A SOAP fault, unlike the denied status in the next handler, means that the call itself
    // fails.
    if (deleteFails) return s.soap_receiverfault("no", nullptr);
    out.DeleteMessageResponseBODY = soap_new_xHelpDeskServiceNS2__DeleteMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  answers.deleteConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__DeleteConversation*,
                                   _xHelpDeskServiceNS2__DeleteConversationResponse& out) {
    out.DeleteConversationResponseBODY = soap_new_xHelpDeskServiceNS2__DeleteConversationResponseBODY(s.soap);
    // The call succeeds at the SOAP level but carries a refusal; the client reports it as 26.
    out.DeleteConversationResponseBODY->AuthStatus = xHelpDeskServiceNS2__AuthStatus__access_is_denied;
    return SOAP_OK;
  };
  LoopbackService service(answers);
  Recorder recorder;
  ExtgSOAP::Timeouts timeouts;
  timeouts.connectSeconds = timeouts.sendSeconds = timeouts.receiveSeconds = 2;
  HelpDeskServiceClient client(service.Endpoint(), "SYS-1", registry, timeouts, [] {});
  client.Subscribe(&recorder);
  // What the database holds when the delete is reported finished: the local copy goes after it.
  class StoredAtFinishedDelete : public CModuleEventListener {
   public:
    explicit StoredAtFinishedDelete(WQDomHelpDesk::HelpDeskDataBaseRegistry& r) : registry(r) {}
    void doOnModuleEvent(const IModuleEvent& event) override {
      const auto* typed =
          dynamic_cast<const CModuleEvent<kHelpDeskModuleType, HelpDeskServiceClient::Traits::TE_EventCode>*>(&event);
      if (typed == nullptr || typed->GetEventCode() != HelpDeskServiceClient::Traits::kFINISH_DELETE_MESSAGE) return;
      std::vector<CMessage> messages;
      // Reads the store from inside the event handler, while the client is still in the middle of
      // the delete. Reading after the request would find the message already gone.
      NSHelpDeskServiceClasses::HelpDeskWebOperations(std::string(), std::string(), registry).ReadMessagesFromDB(messages);
      counts.push_back(messages.size());
    }
    WQDomHelpDesk::HelpDeskDataBaseRegistry& registry;
    std::vector<std::size_t> counts;
  } storedAtFinish(registry);
  client.Subscribe(&storedAtFinish);
  // Events arrive before the request ends: the next one is admitted once the worker is idle.
  auto done = [&](int last) {
    std::vector<int> codes = recorder.WaitFor(last);
    client.GetCommandHandler().WaitIdle();
    return codes;
  };
  CMessage m1;
  m1.messageId = "m1";

  // The conversation asked for is "other", but the service answers with c1 and its message m1
  // whatever is asked.
  ASSERT_EQ(0, client.GetConversation(CConversation{"other", "", "", ""}));
  EXPECT_EQ((std::vector<int>{4, 28, 7}), done(7));
  ASSERT_EQ(0, client.ReadMessagesFromDB());
  // The read from the database reports 28 alone: there is no start or finish event of a service
  // call around it.
  EXPECT_EQ((std::vector<int>{28}), done(28));
  // The list request has no answer set: the service faults.
  ASSERT_EQ(0, client.GetConversations());
  EXPECT_EQ((std::vector<int>{0, 1}), done(1));
  // A delete the service did not take still goes on as finished: the local copy goes too.
  ASSERT_EQ(0, client.DeleteMessage(m1));
  // 21 reports the failed call, and 23 and 28 follow all the same. The accepted delete further
  // down gives the same sequence without the 21.
  EXPECT_EQ((std::vector<int>{20, 21, 23, 28}), done(28));
  deleteFails = false;
  // Fetched again because the failed delete also removed the local copy; the second delete needs a
  // stored message for its count.
  ASSERT_EQ(0, client.GetConversation(CConversation{"c1", "", "", ""}));
  EXPECT_EQ((std::vector<int>{4, 28, 7}), done(7));
  ASSERT_EQ(0, client.DeleteMessage(m1));
  EXPECT_EQ((std::vector<int>{20, 23, 28}), done(28));
  ASSERT_EQ(0, client.DeleteConversation(CConversation{"c1", "", "", ""}));
  EXPECT_EQ((std::vector<int>{24, 26}), done(26));
  // In order: 0 in the first fetch, whose 28 does not yet show the message just received; 1 in the
  // database read after it; 0 after the first delete; 0 in the second fetch, for the same reason
  // as the first; 0 after the second delete.
  EXPECT_EQ((std::vector<std::size_t>{0, 1, 0, 0, 0}), recorder.loadedCounts);
  // Each of the two deletes still had its message stored when 23 was sent.
  EXPECT_EQ((std::vector<std::size_t>{1, 1}), storedAtFinish.counts);
  // This listener is declared after the client and so is destroyed before it; it has to be
  // unsubscribed while it still exists.
  client.Unsubscribe(&storedAtFinish);
  client.Unsubscribe(&recorder);
}

TEST_F(Client, SecondRequestIsRefusedWhileOneRuns) {
  std::mutex gate;
  // Locked before the service starts, so the handler cannot answer until the test unlocks it.
  std::unique_lock<std::mutex> held(gate);
  LoopbackAnswers answers;
  answers.getMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetMessage*,
                           _xHelpDeskServiceNS2__GetMessageResponse& out) {
    std::lock_guard<std::mutex> wait(gate);  // the service answers once the test lets it
    out.GetMessageResponseBODY = soap_new_xHelpDeskServiceNS2__GetMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  Recorder recorder;
  HelpDeskServiceClient client(service.Endpoint(), "SYS-1", registry, ExtgSOAP::Timeouts(), [] {});
  client.Subscribe(&recorder);
  ASSERT_EQ(0, client.GetMessage(CMessage()));
  // The start event proves that the first request has been admitted and is running; without this
  // wait the refusals below would depend on timing.
  EXPECT_EQ((std::vector<int>{8}), recorder.WaitFor(8));
  // The result 1 means refused, and 0 admitted. The refusal is immediate: nothing is queued for
  // later, as the event sequence after the unlock shows.
  EXPECT_EQ(1, client.GetConversations());
  EXPECT_EQ(1, client.Run(0));  // running again is refused too and frees nothing
  EXPECT_EQ(1, client.ReadMessagesFromDB());
  held.unlock();
  EXPECT_EQ((std::vector<int>{11}), recorder.WaitFor(11));
  // Event 11 comes before the worker is free, so a request made straight after it could still be
  // refused.
  client.GetCommandHandler().WaitIdle();
  EXPECT_EQ(0, client.ReadMessagesFromDB());
  EXPECT_EQ((std::vector<int>{28}), recorder.WaitFor(28));
  client.Unsubscribe(&recorder);
}

class Counters : public NSHelpDeskServiceClasses::IHelpDeskCounters {
 public:
  void Add(Counter counter, int amount) override { values[counter] += amount; }
  void Set(Counter counter, int value) override { values[counter] = value; }
  // A counter that was never set reads as 2147483647, which is how "not 0" comes out for the
  // reachability counter.
  int Get(Counter counter) override { return values.count(counter) ? values[counter] : 2147483647; }
  // Has no lock of its own: the client writes it while a request runs, so tests read it after
  // WaitIdle.
  std::map<int, int> values;
};

TEST_F(Client, CountNewMessagesRefreshesOnlyWhenTheInternetWasReached) {
  LoopbackAnswers answers;
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation*,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    out.GetConversationResponseBODY = soap_new_xHelpDeskServiceNS2__GetConversationResponseBODY(s.soap);
    auto* conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
    conversation->messages = soap_new_xHelpDeskServiceNS2__messages(s.soap);
    for (const char* id : {"m1", "m2"}) {
      auto* message = soap_new_xHelpDeskServiceNS2__message(s.soap);
      message->id = id;
      message->type = "FromKelvo";
      conversation->messages->message.push_back(message);
    }
    out.GetConversationResponseBODY->conversation = conversation;
    return SOAP_OK;
  };
  LoopbackService service(answers);
  Recorder recorder;
  Counters counters;
  // Has to be set to 0 explicitly, because an unset counter counts as reached.
  counters.values[Counters::kInternetReachable] = 0;
  HelpDeskServiceClient client(service.Endpoint(), "SYS-1", registry, ExtgSOAP::Timeouts(), [] {});
  client.SetCounters(&counters);
  client.Subscribe(&recorder);

  // The request is admitted and ends normally although the internet was not reached; it just makes
  // no service call.
  ASSERT_EQ(0, client.CountNewMessagesDB());
  client.GetCommandHandler().WaitIdle();
  EXPECT_EQ(0, counters.values[Counters::kRequests]);
  EXPECT_EQ(0, counters.values[Counters::kUnreadAll]);

  counters.values[Counters::kInternetReachable] = 1;
  ASSERT_EQ(0, client.CountNewMessagesDB());
  // The recorder was not emptied after the first count, so this exact sequence also shows that the
  // first one emitted no events.
  EXPECT_EQ((std::vector<int>{4, 28, 7}), recorder.WaitFor(7));
  client.GetCommandHandler().WaitIdle();
  EXPECT_EQ(1, counters.values[Counters::kRequests]);
  EXPECT_EQ(0, counters.values[Counters::kFailedRequests]);
  // Both messages are new and of the type "FromKelvo", so they count in the total and in the help
  // desk's share, and the share of others stays 0.
  EXPECT_EQ(2, counters.values[Counters::kUnreadAll]);
  EXPECT_EQ(2, counters.values[Counters::kUnreadFromHelpDesk]);
  EXPECT_EQ(0, counters.values[Counters::kUnreadOther]);

  CMessage m1;
  m1.messageId = "m1";
  ASSERT_EQ(0, client.SetMessageIsRead(m1));
  EXPECT_EQ((std::vector<int>{28}), recorder.WaitFor(28));
  client.GetCommandHandler().WaitIdle();
  // Marking m1 as read updates the counters in the same request: of two unread messages one is
  // left.
  EXPECT_EQ(1, counters.values[Counters::kUnreadAll]);
  client.Unsubscribe(&recorder);
}

// Consecutive progress events (32) folded into one: their number depends on the runtime's blocks.
std::vector<int> Folded(const std::vector<int>& codes) {
  // For example 34, 32, 32, 32, 33 becomes 34, 32, 33. Repeats of other codes are kept, so a start
  // event sent twice would still show.
  std::vector<int> folded;
  for (int code : codes)
    if (folded.empty() || code != 32 || folded.back() != 32) folded.push_back(code);
  return folded;
}

TEST_F(Client, CreateMessageSendsTheReportAndStreamsTheFilesInOrder) {
  // Holds copies of what the service received, because the request's own objects are gone once the
  // call is over. The handler fills it and the test reads it after the worker is idle.
  struct Seen {
    std::string machine, conversation, text, receiver, communitySend, communityReceive;
    std::vector<std::string> names, lengths, types, uuids, contents;
    std::size_t versions = 0, hardware = 0, software = 0, battery = 0, environment = 0, settings = 0;
  } seen;
  // Captured by reference: the test changes the text between requests to choose how the next one
  // is answered.
  const char* authStatus = "successful";
  LoopbackAnswers answers;
  answers.createMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateMessage* in,
                              _xHelpDeskServiceNS2__CreateMessageResponse& out) {
    const auto* r = in->CreateMessageRequest;
    // Starts afresh on every call; otherwise the lists of an earlier message would be added to
    // those of the next.
    seen = Seen();
    seen.machine = r->HelpDeskService->machineid;
    seen.conversation = r->conversationid;
    seen.text = r->message->text;
    seen.receiver = r->message->receivername;
    seen.communitySend = r->communitysend;
    seen.communityReceive = r->communityreceive;
    for (const auto* file : r->FileAttachments) {
      seen.names.push_back(file->name);
      seen.lengths.push_back(file->length);
      seen.types.push_back(file->type);
      seen.uuids.push_back(file->uuid);
      // The size is given explicitly because the data is binary and need not end at a zero byte.
      seen.contents.push_back(std::string(reinterpret_cast<const char*>(file->data.__ptr), file->data.__size));
    }
    const auto* snapshot = r->message->statesnapshot;
    seen.versions = snapshot->versions->version.size();
    // The hardware section arrives without an item list when the device state is not ready, so
    // this pointer is tested before use.
    seen.hardware = snapshot->hardware->items ? snapshot->hardware->items->item.size() : 0;
    seen.software = snapshot->software->items->item.size();
    seen.battery = snapshot->battery->items->item.size();
    seen.environment = snapshot->environment->items->item.size();
    seen.settings = snapshot->settings->items->item.size();
    out.CreateMessageResponseBODY = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(s.soap);
    soap_s2xHelpDeskServiceNS2__AuthStatus(s.soap, authStatus, &out.CreateMessageResponseBODY->AuthStatus);
    out.CreateMessageResponseBODY->messageid = "m42";
    return SOAP_OK;
  };
  LoopbackService service(answers);
  Recorder recorder;
  HelpDeskTest::FakeDeviceState state;
  HelpDeskServiceClient client(service.Endpoint(), "SYS-1", registry, ExtgSOAP::Timeouts(), [] {});
  client.SetDeviceStateSource(&state);
  client.Subscribe(&recorder);
  auto done = [&](int last) {
    std::vector<int> codes = recorder.WaitFor(last);
    client.GetCommandHandler().WaitIdle();
    return Folded(codes);
  };
  const std::filesystem::path photo = root / "photo.jpg", voice = root / "voice.wav";
  std::ofstream(photo, std::ios::binary) << std::string(100, 'p');
  std::ofstream(voice, std::ios::binary) << std::string(300, 'v');
  std::vector<NSHelpDeskServiceClasses::CAttachment> files(3);
  files[0].path = photo.string();
  files[0].name = "photo.jpg";
  files[0].size = 7;  // stale: the file is measured again when it is sent
  files[1].path = voice.string();
  files[1].name = "voice.wav";
  files[1].size = 300;
  files[1].type = NSHelpDeskServiceClasses::kUserAudio;
  // The same photo again under another name and with a type that has no name, so one file is sent
  // twice in a single message.
  files[2] = files[0];
  files[2].name = "odd";
  files[2].type = static_cast<NSHelpDeskServiceClasses::AttachmentType>(0);
  CMessage message;
  message.text = "GNSS board stops tracking";
  message.type = "Customer";

  ASSERT_EQ(0, client.CreateMessage(CConversation{"c7", "Tracking", "2026-12-19", "open"}, message, files));
  // 12 opens the message and 15 ends it. Between them each of the three files gives 34, its folded
  // 32s and 33, one file after the other and in the order of the list.
  EXPECT_EQ((std::vector<int>{12, 34, 32, 33, 34, 32, 33, 34, 32, 33, 15}), done(15));
  // The machine id comes from the device state source, not from the "SYS-1" given to the client.
  EXPECT_EQ(seen.machine, "SYS-7");
  EXPECT_EQ(seen.conversation, "c7");
  EXPECT_EQ(seen.text, message.text);
  EXPECT_EQ(seen.receiver, "Rover 7");
  EXPECT_EQ(seen.communitySend, "Yes");
  EXPECT_EQ(seen.communityReceive, "No");
  EXPECT_EQ(seen.names, (std::vector<std::string>{"photo.jpg", "voice.wav", "odd"}));
  // The first length is the measured 100 and not the stale 7.
  EXPECT_EQ(seen.lengths, (std::vector<std::string>{"100", "300", "100"}));
  EXPECT_EQ(seen.types, (std::vector<std::string>{"UserImage", "UserAudio", "Undefined"}));
  EXPECT_EQ(seen.contents[0], std::string(100, 'p'));
  EXPECT_EQ(seen.contents[1], std::string(300, 'v'));
  // Two entries send the same file, yet each gets an id of its own.
  EXPECT_EQ(std::set<std::string>(seen.uuids.begin(), seen.uuids.end()).size(), 3u);
  EXPECT_EQ(seen.uuids[0].size(), 38u);
  EXPECT_EQ(seen.versions, 6u);
  EXPECT_EQ(seen.hardware, 29u);
  EXPECT_EQ(seen.software, 36u);
  EXPECT_EQ(seen.environment, 5u);
  EXPECT_EQ(seen.settings, 2u);

  // Without a list nothing is attached and no upload is reported; the report goes all the same.
  state.ready = false;
  ASSERT_EQ(0, client.CreateMessage(CConversation{"c7", "", "", ""}, message));
  EXPECT_EQ((std::vector<int>{12, 15}), done(15));
  EXPECT_TRUE(seen.names.empty());
  EXPECT_EQ(seen.versions, 0u);
  EXPECT_EQ(seen.hardware, 0u);
  EXPECT_EQ(seen.software, 36u);

  authStatus = "invalid_machine_id";
  ASSERT_EQ(0, client.CreateMessage(CConversation{"c8", "", "", ""}, message));
  // A refusal in the answer ends with 14; a call that fails at the SOAP level ends with 13.
  EXPECT_EQ((std::vector<int>{12, 14}), done(14));

  // A file that vanished fails the call at the SOAP level.
  std::filesystem::remove(voice);
  authStatus = "successful";
  ASSERT_EQ(0, client.CreateMessage(CConversation{"c9", "", "", ""}, message, files));
  // The photo is sent completely before the missing file is reached. That file gets no 34, as the
  // start event reports an opened file, and the third one is not tried.
  EXPECT_EQ((std::vector<int>{12, 34, 32, 33, 13}), done(13));
  client.Unsubscribe(&recorder);
}

// The report a message carries reads the usage counters the client writes: its "SOAP_RQ" counts
// the calls made before this one, as the request is counted once it is built.
TEST_F(Client, AMessagesReportCountsTheCallsBeforeIt) {
  std::vector<std::string> reported;
  LoopbackAnswers answers;
  answers.createMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateMessage* in,
                              _xHelpDeskServiceNS2__CreateMessageResponse& out) {
    // The software items are sorted by label, so SOAP_ER is met before SOAP_RQ in each report.
    for (const auto* item : in->CreateMessageRequest->message->statesnapshot->software->items->item)
      if (item->name == "SOAP_RQ" || item->name == "SOAP_ER") reported.push_back(item->name + "=" + item->value);
    out.CreateMessageResponseBODY = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  Counters counters;
  // Answers the report's counter questions from the same map the client writes, which works
  // because the report's type numbers are the values of the Counter enum: 19 for requests and 20
  // for failed ones.
  struct CountedState : HelpDeskTest::FakeDeviceState {
    explicit CountedState(Counters& c) : written(c) {}
    std::optional<std::uint32_t> Counter(int type) override {
      // A counter not yet written is given as 0 rather than as missing, so the first report shows
      // "0" and not the text for a counter that is not held.
      return static_cast<std::uint32_t>(written.values.count(type) ? written.values[type] : 0);
    }
    Counters& written;
  } state(counters);
  HelpDeskServiceClient client(service.Endpoint(), "SYS-1", registry, ExtgSOAP::Timeouts(), [] {});
  client.SetCounters(&counters);
  client.SetDeviceStateSource(&state);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(0, client.CreateMessage(CConversation{"c1", "", "", ""}, CMessage()));
    client.GetCommandHandler().WaitIdle();
  }
  // The first report says 0 requests and the second 1, while the total after both is 2: a report
  // does not include the call that carries it.
  EXPECT_EQ(reported, (std::vector<std::string>{"SOAP_ER=0", "SOAP_RQ=0", "SOAP_ER=0", "SOAP_RQ=1"}));
  EXPECT_EQ(counters.values[Counters::kRequests], 2);
}

TEST_F(Client, AnAlarmMessageReadsTheConversationAndSendsNoFiles) {
  std::vector<std::size_t> attachmentCounts;
  std::vector<std::string> conversations;
  LoopbackAnswers answers;
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation*,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    out.GetConversationResponseBODY = soap_new_xHelpDeskServiceNS2__GetConversationResponseBODY(s.soap);
    out.GetConversationResponseBODY->conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
    // The id differs from the c1 used for the first message, so the test can tell which
    // conversation the alarm is sent to. No messages are set in this answer.
    out.GetConversationResponseBODY->conversation->id = "c5";
    return SOAP_OK;
  };
  answers.createMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateMessage* in,
                              _xHelpDeskServiceNS2__CreateMessageResponse& out) {
    attachmentCounts.push_back(in->CreateMessageRequest->FileAttachments.size());
    conversations.push_back(in->CreateMessageRequest->conversationid);
    out.CreateMessageResponseBODY = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  Recorder recorder;
  HelpDeskServiceClient client(service.Endpoint(), "SYS-1", registry, ExtgSOAP::Timeouts(), [] {});
  client.Subscribe(&recorder);
  const std::filesystem::path photo = root / "photo.jpg";
  std::ofstream(photo, std::ios::binary) << "jpeg";
  std::vector<NSHelpDeskServiceClasses::CAttachment> files(1);
  files[0].path = photo.string();
  files[0].name = "photo.jpg";
  // An ordinary message with a file goes first, so that an attachment list kept from it would show
  // up in the alarm message.
  ASSERT_EQ(0, client.CreateMessage(CConversation{"c1", "", "", ""}, CMessage(), files));
  // Takes the codes of the first message out of the recorder; the next wait then sees the alarm's
  // codes alone.
  recorder.WaitFor(15);
  client.GetCommandHandler().WaitIdle();
  ASSERT_EQ(0, client.CreateAlarmMessage(CMessage()));
  // One request makes two calls: the conversation is fetched (4, 28, 7), then the message is sent
  // to it (12, 15). No 34, 32 or 33 appears because no file is uploaded.
  EXPECT_EQ((std::vector<int>{4, 28, 7, 12, 15}), Folded(recorder.WaitFor(15)));
  client.GetCommandHandler().WaitIdle();
  EXPECT_EQ(attachmentCounts, (std::vector<std::size_t>{1, 0}));
  // The alarm goes to c5, the id in the fetched conversation.
  EXPECT_EQ(conversations, (std::vector<std::string>{"c1", "c5"}));
  client.Unsubscribe(&recorder);
}

// The payloads of the attachment listing and of the upload's start.
class Payloads : public CModuleEventListener {
 public:
  void doOnModuleEvent(const IModuleEvent& event) override {
    if (const auto* listed = dynamic_cast<const HelpDeskServiceClient::EvFinishGetAvailableAttachments*>(&event)) {
      std::lock_guard<std::mutex> lock(mutex);
      // Keeps the latest listing alone, so an empty listing leaves this empty too, and the counter
      // below tells it from no event at all.
      names.clear();
      for (const auto& a : *listed->attachments)
        names.push_back(a.name + ":" + std::to_string(a.size) + ":" + a.createDate);
      type = *listed->attachmentType;
      ++listings;
    }
    if (const auto* started = dynamic_cast<const HelpDeskServiceClient::EvProgressStartUploadAttachment*>(&event))
      startedPaths.push_back(started->filePath);
    if (const auto* progress = dynamic_cast<const HelpDeskServiceClient::EvProgressUploadAttachment*>(&event))
      percents.push_back(progress->percent);
  }
  std::mutex mutex;
  std::vector<std::string> names, startedPaths;
  std::vector<int> percents;
  int type = 0, listings = 0;
};

TEST_F(Client, AvailableAttachmentsOfAKindAndTheUploadNotifier) {
  std::ofstream(root / "p1.png", std::ios::binary) << "12345";
  // No service runs in this test: listing files and passing on progress make no call.
  HelpDeskServiceClient client("http://127.0.0.1:1/x", "SYS-1", registry, ExtgSOAP::Timeouts(), [] {});
  std::vector<NSHelpDeskServiceClasses::AttachmentType> asked;
  // Each file is dated by the time its listing gives, not by what the file says now.
  client.SetMediaFiles([&](NSHelpDeskServiceClasses::AttachmentType type) {
    asked.push_back(type);
    std::vector<Util::FileEntry> files(2);
    files[0].name = (root / "p1.png").wstring();
    // The seconds are turned into 100 ns ticks and moved to the 1601 start; the unsigned 64-bit
    // literal keeps the product from overflowing a 32-bit type.
    files[0].creationTime = Util::TicksToFileTime(1362492429ULL * 10000000 + Util::kFileTimeOfUnixEpoch);
    files[1].name = (root / "gone.png").wstring();
    files[1].creationTime = FILETIME{0xFFFFFFFFu, 0xFFFFFFFFu};
    return files;
  });
  Payloads payloads;
  client.Subscribe(&payloads);
  {
    // A listed file that is gone is offered with size 0; a time that cannot be converted is told.
    HelpDeskTest::CategoryLog lines(Util::LogDefault);
    ASSERT_EQ(0, client.GetAvailableAttachments({}, NSHelpDeskServiceClasses::kUserImage));
    // The listing is made by the worker, so it must be idle before the log is read and before the
    // capture ends.
    client.GetCommandHandler().WaitIdle();
    // The comparison is exact: the date that could be converted logs nothing, and the missing file
    // adds no line about its size.
    EXPECT_EQ(lines.Text(), "HelpDeskServiceClient::FillUserAttachments: failed to set creation date\n");
  }
  EXPECT_EQ(payloads.names,
            (std::vector<std::string>{"p1.png:5:2013-03-05 14:07:09\n", "gone.png:0:0000-00-00 00:00:00"}));
  EXPECT_EQ(payloads.type, 1);
  // Another kind lists nothing, and the event still comes; the wrong kind is told in the
  // default category.
  {
    HelpDeskTest::CategoryLog lines(Util::LogDefault);
    ASSERT_EQ(0, client.GetAvailableAttachments({}, static_cast<NSHelpDeskServiceClasses::AttachmentType>(3)));
    client.GetCommandHandler().WaitIdle();
    EXPECT_NE(lines.Text().find("HelpDeskServiceClient::FillUserAttachments: unknown attachment type\n"),
              std::string::npos);
  }
  EXPECT_TRUE(payloads.names.empty());
  EXPECT_EQ(payloads.listings, 2);
  // For the unknown kind the file source was not asked at all.
  EXPECT_EQ(asked.size(), 1u);

  // The notifier is used directly on this thread and its events have arrived when each call
  // returns, so no wait is needed before the checks.
  StrategyImpl::ProgressNotifier notifier(&client);
  notifier.OnStart(nullptr);
  notifier.OnProgress(100, 123456789);
  notifier.OnFinish(0);
  EXPECT_EQ(payloads.startedPaths, (std::vector<std::string>{""}));
  EXPECT_EQ(payloads.percents, (std::vector<int>{100}));
  client.Unsubscribe(&payloads);
}

}  // namespace
