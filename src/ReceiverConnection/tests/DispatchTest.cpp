// The message dispatcher's three delivery passes and subscription table, and the epoch
// assembler's start/end decisions.

#include "ReceiverConnection/MessageDispatcher.h"
#include "ReceiverConnection/ReceiverModelState.h"
#include "MessageFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WQRM {
namespace {

using Testing::Message;

// Writes an entry such as "all:BWX/PG" to a log shared by several recorders, so the log's order is
// the order of the calls. The entry goes in before the onMessage hook runs.
class Recorder : public IGnssMessageListener {
 public:
  explicit Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override {
    log_.push_back(name_ + ":" + message->GetFormat() + "/" + message->GetId());
    if (onMessage) onMessage();
  }
  std::function<void()> onMessage;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class DispatchTest : public ::testing::Test {
 protected:
  void Send(const std::string& format, const std::string& id) {
    auto message = Message(format, id);
    dispatcher_.Dispatch(message.get());
  }
  // Declared before dispatcher_, whose initializer takes the address of this state's epoch source:
  // members are built in this order and destroyed in reverse.
  ReceiverModelState state_;
  MessageDispatcher dispatcher_{&state_.GetEpochSource()};
  std::vector<std::string> log_;
};

// BWX/PG gives four entries: the wildcard pass calls all, the format pass bwx, the exact pass all
// again and then pg, though pg subscribed first. NMEA/GGA matches the wildcard key alone.
TEST_F(DispatchTest, ThreePassesWildcardThenFormatThenExact) {
  Recorder all("all", log_), bwx("bwx", log_), pg("pg", log_);
  dispatcher_.Subscribe(&pg, "BWX", "PG");
  dispatcher_.Subscribe(&pg, "BWX", "PG");  // once per key
  dispatcher_.Subscribe(&bwx, "BWX", "");
  dispatcher_.Subscribe(&all, "", "");
  dispatcher_.Subscribe(&all, "BWX", "PG");  // a second key: a second call
  Send("BWX", "PG");
  Send("NMEA", "GGA");
  EXPECT_EQ(log_, (std::vector<std::string>{"all:BWX/PG", "bwx:BWX/PG", "all:BWX/PG", "pg:BWX/PG",
                                            "all:NMEA/GGA"}));
}

// One Unsubscribe() takes the listener out of both keys, yet HasSubscribers() stays true: a true
// answer does not mean a listener is left.
TEST_F(DispatchTest, UnsubscribeLeavesEveryKeyButKeepsTheKeys) {
  Recorder one("one", log_);
  dispatcher_.Subscribe(&one, "BWX", "PG");
  dispatcher_.Subscribe(&one, "", "");
  dispatcher_.Unsubscribe(&one);
  Send("BWX", "PG");
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(dispatcher_.HasSubscribers());
}

TEST_F(DispatchTest, AListenerMayUnsubscribeAnotherFromInsideItsCall) {
  Recorder first("a", log_), second("b", log_);
  // Listeners under one key are expected in the order of their addresses, so the hook goes on the
  // lower one. On the other it would run after both calls, and the log would hold two entries.
  Recorder* earlier = &first < &second ? &first : &second;
  Recorder* later = earlier == &first ? &second : &first;
  // Runs inside Dispatch while this key's listeners are being called, so the table changes in the
  // middle of a pass.
  earlier->onMessage = [&] { dispatcher_.Unsubscribe(later); };
  dispatcher_.Subscribe(&first, "BWX", "PG");
  dispatcher_.Subscribe(&second, "BWX", "PG");
  Send("BWX", "PG");
  ASSERT_EQ(log_.size(), 1u);  // the later one was gone before its turn
}

class EpochLog : public IEpochListener {
 public:
  void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) override {
    std::string ids;
    for (int i = 0; i < epoch->GetMessageCount(); ++i) {
      boost::intrusive_ptr<IGnssMessage> message;
      epoch->GetMessage(message, i);
      ids += std::string(ids.empty() ? "" : " ") + message->GetId();
    }
    epochs.push_back(ids);
  }
  std::vector<std::string> epochs;
};

// In the first row the leading PV is dropped as no epoch is open, "~~ PV ::" comes out, the next
// PV is dropped, and the last "~~" stays pending in a new epoch. With an end id alone, as in the
// fourth row, messages gather without a start.
TEST_F(DispatchTest, EpochDecisions) {
  struct Case {
    std::string start, end;
    std::vector<std::string> ids;
    std::vector<std::string> epochs;
    int pendingAfter;
  };
  const std::vector<Case> cases = {
      {"~~", "::", {"PV", "~~", "PV", "::", "PV", "~~"}, {"~~ PV ::"}, 1},
      {"~~", "::", {"::"}, {"::"}, 0},          // an end on an empty epoch is an epoch of one
      {"", "::", {"::"}, {}, 1},                // with only an end id it is just added
      {"", "::", {"PV", "::", "PV"}, {"PV ::"}, 1},
      {"", "", {"~~", "PV", "::"}, {}, 0},       // no delimiters: nothing is kept
      {"~~", "", {"PV", "~~", "PV", "~~"}, {"~~ PV"}, 1},  // a start closes the open epoch
      {"~~", "::", {"~~", "~~", "::"}, {"~~ ~~ ::"}, 0},   // a start inside an open epoch is added
  };
  for (const Case& c : cases) {
    // Each row gets a fresh state and dispatcher, since messages left pending by one row would
    // otherwise count in the next.
    ReceiverModelState state;
    MessageDispatcher dispatcher(&state.GetEpochSource());
    EpochLog log;
    dispatcher.RegisterEpochListener(&log);
    dispatcher.GetEpochDelimiters()->SetEpochStart("BWX", c.start);
    dispatcher.GetEpochDelimiters()->SetEpochEnd("BWX", c.end);
    for (const std::string& id : c.ids) {
      auto message = Message("BWX", id);
      dispatcher.Dispatch(message.get());
    }
    EXPECT_EQ(log.epochs, c.epochs) << c.start << "|" << c.end;
    EXPECT_EQ(dispatcher.GetEpochAssembler()->GetPendingMessageCount(), c.pendingAfter) << c.start << "|" << c.end;
  }
}

TEST_F(DispatchTest, EpochsAreBoundToTheirOwnReceiver) {
  ReceiverModelState other;
  MessageDispatcher otherDispatcher(&other.GetEpochSource());
  struct SourceLog : IEpochListener {
    void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) override {
      sources.push_back(static_cast<Epoch*>(epoch.get())->GetSource());
    }
    std::vector<EpochSource*> sources;
  } log, otherLog;
  dispatcher_.RegisterEpochListener(&log);
  otherDispatcher.RegisterEpochListener(&otherLog);
  for (MessageDispatcher* d : {&dispatcher_, &otherDispatcher}) {
    d->GetEpochDelimiters()->SetEpochStart("BWX", "~~");
    d->GetEpochDelimiters()->SetEpochEnd("BWX", "::");
    // Two whole epochs for each dispatcher, so the source is checked on a later epoch as well as
    // on the first.
    for (const char* id : {"~~", "::", "~~", "::"}) {
      auto message = Message("BWX", id);
      d->Dispatch(message.get());
    }
  }
  EXPECT_EQ(log.sources, (std::vector<EpochSource*>{&state_.GetEpochSource(), &state_.GetEpochSource()}));
  EXPECT_EQ(otherLog.sources, (std::vector<EpochSource*>{&other.GetEpochSource(), &other.GetEpochSource()}));
}

}  // namespace
}  // namespace WQRM
