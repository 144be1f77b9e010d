#pragma once
// One receiver port, already open at the right rate, made a working connection: it owns the
// port channel (writes), the reading thread (reads, by mode), the stream parser fed from the data
// mode, the message dispatcher with its epoch assembler, the reply assembler and the raw stream
// buffer; it attaches and detaches ports, sends commands and waits for their tagged replies, and
// keeps the connection's statistics.
//
// Lock order: the connection lock, then the locks of its parts, never the other way round. The
// dispatcher's "anybody listening" questions are answered without its lock, so a listener that
// subscribes from inside a delivery cannot deadlock against another thread's subscription.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/ReplyWaiter.h"
#include "ReceiverConnection/MessageDispatcher.h"
#include "ReceiverConnection/ParserFeed.h"
#include "ReceiverConnection/PortChannel.h"
#include "ReceiverConnection/RawStreamBuffer.h"
#include "ReceiverConnection/ReadingThread.h"
#include "ReceiverConnection/ReceiverModelState.h"
#include "ReceiverConnection/ReplyAssembler.h"
#include "Utils/Time/WaitClock.h"
#include "ReceiverData/Parsers/IParserData.h"

class IDropListener;

namespace WQRM {

// How a command sender waits for its reply.
enum class WaitMode {
  Collecting = 0,  // a first wait, then more while parts keep coming; never a time-out
  Strict = 1,      // one reply; parts in progress extend the wait; silence is a time-out
};

// Which count GetStatistic answers.
namespace Statistic {
constexpr int DroppedBytes = 0;
constexpr int ErrorReplies = 1;
constexpr int FailedAttempts = 2;  // also "commands that ended with 0"
constexpr int TimedOut = 3;
}  // namespace Statistic

class ReceiverLink {
 public:
  static constexpr int kAttempts = 3;
  static constexpr int kParameterTimeoutMs = 3000;

  explicit ReceiverLink(ReceiverModelState& state, std::shared_ptr<Util::IWaitClock> clock = Util::GetSteadyWaitClock());
  virtual ~ReceiverLink();
  ReceiverLink(const ReceiverLink&) = delete;
  ReceiverLink& operator=(const ReceiverLink&) = delete;

  // --- the port
  // Attaches (or, with an empty handle, drops) the port: the reading thread stops, a fresh parser
  // starts, the counters start again. The port already held changes nothing, also after a Close:
  // a link that was closed takes up only another port.
  void SetPort(PortHandle port);
  // Takes the port out, still open; waiters are not told.
  PortHandle ReleasePort();
  // Stops reading, tells every waiter, closes the port.
  void Close();
  bool IsConnected() const;
  int GetPortKind() const { return channel_.GetPortKind(); }
  PortHandle GetPort() const { return channel_.GetPort(); }

  // --- raw bytes
  // Without force: refused while the state does not allow sending.
  bool SendText(const std::string& text);
  bool WriteBytes(const char* bytes, int length);
  bool WriteBytes(const std::vector<char>& bytes);
  // The bytes read in the data mode since the last call (false while not connected).
  bool ReadReceived(std::vector<char>& out);
  void AddWriteListener(IWriteListener* listener) { channel_.AddWriteListener(listener); }
  void RemoveWriteListener(IWriteListener* listener) { channel_.RemoveWriteListener(listener); }
  void AddStreamListener(IStreamListener* listener) { reading_.AddListener(ReceiverModelMode::Stream, listener); }
  void RemoveStreamListener(IStreamListener* listener) {
    reading_.RemoveListener(ReceiverModelMode::Stream, listener);
  }

  // --- decoded messages and epochs
  int Subscribe(IGnssMessageListener* listener, const std::string& format, const std::string& id);
  void Unsubscribe(IGnssMessageListener* listener);
  int RegisterEpochListener(IEpochListener* listener);
  void UnregisterEpochListener(IEpochListener* listener);
  void AttachFeedIfNeeded();
  void DetachFeedIfUnused();
  EpochDelimiters* GetEpochDelimiters() { return dispatcher_.GetEpochDelimiters(); }
  EpochAssembler* GetEpochAssembler() { return dispatcher_.GetEpochAssembler(); }
  // Kept for the parser of every port attached later too; 1 when a parser exists now.
  int SetDropCallback(IDropListener* listener);

  // --- stream detectors beyond the standard five
  // Keeps the detector (the receiver's cycle-slip lines, say): a clone of it is in the stream
  // parser of the present port and of every port attached later, enabled. A detector of a name
  // kept before is only enabled again. 1 when kept, 0 for a null detector or a parser that failed.
  int AddStreamDetector(IParserData* prototype);
  // The kept detector of that name, in the present parser and the later ones; false when none
  // of that name is kept.
  bool SetStreamDetectorEnabled(const char* name, bool enabled);
  bool IsStreamDetectorEnabled(const char* name) const;

  // --- replies
  void AddReplyListener(IReplyListener* listener) { replies_.AddListener(listener); }
  void RemoveReplyListener(IReplyListener* listener) { replies_.RemoveListener(listener); }

  // --- commands
  // Up to three attempts with one tag; the reply body (or the error text) in `reply`.
  int Execute(const std::string& command, std::string& reply, int firstTimeoutMs, int followingTimeoutMs,
              WaitMode mode, bool force);
  int Print(const std::string& path, std::string& reply, int firstTimeoutMs, int followingTimeoutMs, WaitMode mode);
  int Set(const std::string& path, const std::string& value, int timeoutMs, std::string& reply);
  // Without waiting: the line with the given or a new tag (`tag` tells which), with its checksum.
  bool SendTagged(const std::string& command, std::string& tag, bool generate);
  bool PrintNoWait(const std::string& path, std::string& tag, bool generate);
  bool SetNoWait(const std::string& path, const std::string& value, std::string& tag);

  // --- reading modes
  int GetReadingMode() const { return reading_.GetMode(); }
  void RequestReadingMode(int mode) { reading_.RequestMode(mode); }
  void StartTransfer(const std::string& path, int trailing) { reading_.StartTransfer(path, trailing); }
  // The file stream reads in the transfer mode and follows the mode changes: it joins that
  // mode's listeners and the mode event here.
  ReadingThread& GetReadingThread() { return reading_; }

  // `arg` goes nowhere: the parser's dropped count takes none.
  int GetStatistic(int kind, int arg = 0) const;
  ReceiverModelState& GetState() { return state_; }
  const std::shared_ptr<Util::IWaitClock>& GetClock() const { return clock_; }

 private:
  bool Connect(const PortHandle& port);
  // Starts the parser with the kept detectors and gives it the link's settings; false when it
  // cannot start or has no detectors.
  bool StartParser(ReceiverStreamParser& parser);
  void StopParser();
  int Attempt(ReplyWaiter& waiter, const std::string& line, std::string& reply, int firstTimeoutMs,
              int followingTimeoutMs, WaitMode mode, bool force);

  ReceiverModelState& state_;
  std::shared_ptr<Util::IWaitClock> clock_;
  mutable std::recursive_mutex lock_;
  PortChannel channel_;
  ReadingThread reading_;
  MessageDispatcher dispatcher_;
  ReplyAssembler replies_;
  RawStreamBuffer raw_;
  ParserFeed feed_;
  boost::intrusive_ptr<ReceiverStreamParser> parser_;
  // Kept for the parser of every port attached later, not only the present one.
  IDropListener* dropListener_ = nullptr;
  struct AddedDetector {
    ParserDataPtr prototype;
    std::string name;
    bool enabled = true;
  };
  std::vector<AddedDetector> addedDetectors_;
  bool feedRegistered_ = false;
  std::atomic<int> status_{0};
  std::atomic<int> failedAttempts_{0};
  std::atomic<int> timeouts_{0};
};

// The name the receiver-side services call the link by.
using ReceiverConnectionCore = ReceiverLink;

}  // namespace WQRM
