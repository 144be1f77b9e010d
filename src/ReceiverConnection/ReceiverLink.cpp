#include "ReceiverConnection/ReceiverLink.h"

#include <algorithm>

#include "ReceiverData/Runtime/DataStreamParserDetectors.h"
#include "ReceiverData/Runtime/DataStreamParserSettings.h"

namespace WQRM {
namespace {
constexpr int kConnected = 2;
}  // namespace

ReceiverLink::ReceiverLink(ReceiverModelState& state, std::shared_ptr<Util::IWaitClock> clock)
    : state_(state),
      clock_(std::move(clock)),
      channel_(state),
      reading_(state, clock_),
      dispatcher_(&state.GetEpochSource()),
      replies_(clock_) {
  reading_.AddListener(ReceiverModelMode::Stream, &raw_);
  Subscribe(&replies_, "BWX", "RE");
  Subscribe(&replies_, "BWX", "ER");
}

ReceiverLink::~ReceiverLink() {
  Unsubscribe(&replies_);
  reading_.RemoveListener(ReceiverModelMode::Stream, &raw_);
  reading_.Stop();
  status_ = 0;
  replies_.NotifyDisconnect();
  channel_.Close();
  StopParser();
}

void ReceiverLink::StopParser() {
  feed_.SetParser(nullptr);
  if (parser_) parser_->Stop();
  parser_.reset();
}

void ReceiverLink::SetPort(PortHandle port) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // The port already held, closed or not, is no new port: nothing restarts and the counts stay.
  if (channel_.GetPort() == port) return;
  reading_.Stop();
  channel_.Attach(port);
  if (port) {
    Connect(port);
    status_ = kConnected;
  } else {
    // The reading thread must not keep the dropped port open.
    reading_.SetSource(nullptr);
    status_ = 0;
  }
}

bool ReceiverLink::StartParser(ReceiverStreamParser& parser) {
  // The kept detectors go in before the worker starts: its start-up walks the set without a
  // lock, so a detector appended afterwards would race it.
  const bool started = parser.Start(&dispatcher_, [this](DataStreamParserDetectors& detectors) {
    for (const AddedDetector& added : addedDetectors_) {
      const int index = detectors.GetDetectorCount();
      detectors.AddDetector(added.prototype.get());
      detectors.SetDetectorEnabled(index, added.enabled);
    }
  });
  if (!started) return false;
  if (DataStreamParserSettings* settings = parser.GetSettings()) {
    settings->SetCloneLimit(0);
    settings->SetRetries(1);
    settings->SetReadWait(500);
  }
  // The flag is taken under the detector's own lock, which the worker holds around every try,
  // so the running worker sees it from its next attempt.
  DataStreamParserDetectors* detectors = parser.GetDetectors();
  if (detectors == nullptr) return false;
  for (int i = 0; i < detectors->GetDetectorCount(); ++i) detectors->SetDetectorAcceptUnknownIds(i, 1);
  if (dropListener_) parser.SetDropCallback(dropListener_);
  return true;
}

bool ReceiverLink::Connect(const PortHandle& port) {
  // The old parser gets no more bytes (the reading thread is stopped) and its worker goes now.
  if (parser_) parser_->Stop();
  parser_ = boost::intrusive_ptr<ReceiverStreamParser>(CreateReceiverStreamParser(), false);
  failedAttempts_ = 0;
  timeouts_ = 0;
  replies_.ResetErrorReplyCount();
  // The remembered "SI" list belongs to the board as it was: a board restarted (a firmware
  // update, a power cycle) or tracking other satellites after the gap sends per-satellite
  // arrays that the old list would hand to the wrong satellites until its next "SI".
  state_.GetEpochSource().ForgetSatelliteIndices();
  if (!StartParser(*parser_)) return false;
  feed_.SetParser(parser_);
  raw_.Clear();
  reading_.SetSource(port);
  AttachFeedIfNeeded();
  reading_.Start();
  return true;
}

int ReceiverLink::AddStreamDetector(IParserData* prototype) {
  if (prototype == nullptr) return 0;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const std::string name = prototype->GetName();
  for (const AddedDetector& added : addedDetectors_) {
    if (added.name == name) return SetStreamDetectorEnabled(name.c_str(), true) ? 1 : 0;
  }
  addedDetectors_.push_back(AddedDetector{ParserDataPtr(prototype), name, true});
  if (!parser_) return 1;
  // A running worker walks its detector set without a lock, so the set is never grown under it:
  // the port gets a new parser with the detector in it. Bytes the old one held unparsed are lost.
  boost::intrusive_ptr<ReceiverStreamParser> parser(CreateReceiverStreamParser(), false);
  if (!StartParser(*parser)) return 0;
  parser_->Stop();
  parser_ = parser;
  feed_.SetParser(parser);
  return 1;
}

bool ReceiverLink::SetStreamDetectorEnabled(const char* name, bool enabled) {
  if (name == nullptr) return false;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  bool known = false;
  for (AddedDetector& added : addedDetectors_) {
    if (added.name != name) continue;
    added.enabled = enabled;
    known = true;
  }
  if (!known) return false;
  DataStreamParserDetectors* detectors = parser_ ? parser_->GetDetectors() : nullptr;
  if (detectors == nullptr) return true;
  // The enabled flags are atomic: a running worker sees the change from its next attempt.
  const int standard = detectors->GetDetectorCount() - static_cast<int>(addedDetectors_.size());
  for (int i = standard > 0 ? standard : 0; i < detectors->GetDetectorCount(); ++i) {
    const char* detectorName = detectors->GetDetectorName(i);
    if (detectorName != nullptr && std::string(detectorName) == name) detectors->SetDetectorEnabled(i, enabled);
  }
  return true;
}

bool ReceiverLink::IsStreamDetectorEnabled(const char* name) const {
  if (name == nullptr) return false;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (const AddedDetector& added : addedDetectors_) {
    if (added.name == name) return added.enabled;
  }
  return false;
}

PortHandle ReceiverLink::ReleasePort() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  status_ = 0;
  reading_.Stop();
  reading_.SetSource(nullptr);
  return channel_.Detach();
}

void ReceiverLink::Close() {
  reading_.Stop();
  status_ = 0;
  replies_.NotifyDisconnect();
  channel_.Close();
}

bool ReceiverLink::IsConnected() const { return status_.load() == kConnected && channel_.IsOpen(); }

bool ReceiverLink::SendText(const std::string& text) {
  return IsConnected() && channel_.WriteString(text.c_str(), false);
}

bool ReceiverLink::WriteBytes(const char* bytes, int length) {
  return IsConnected() && length > 0 && channel_.Write(bytes, length) == length;
}

bool ReceiverLink::WriteBytes(const std::vector<char>& bytes) {
  return !bytes.empty() && WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
}

bool ReceiverLink::ReadReceived(std::vector<char>& out) {
  if (!IsConnected()) return false;
  raw_.Take(out);
  return true;
}

int ReceiverLink::Subscribe(IGnssMessageListener* listener, const std::string& format,
                                      const std::string& id) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const int result = dispatcher_.Subscribe(listener, format, id);
  AttachFeedIfNeeded();
  return result;
}

void ReceiverLink::Unsubscribe(IGnssMessageListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  dispatcher_.Unsubscribe(listener);
  DetachFeedIfUnused();
}

int ReceiverLink::RegisterEpochListener(IEpochListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const int result = dispatcher_.RegisterEpochListener(listener);
  AttachFeedIfNeeded();
  return result;
}

void ReceiverLink::UnregisterEpochListener(IEpochListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  dispatcher_.UnregisterEpochListener(listener);
  DetachFeedIfUnused();
}

void ReceiverLink::AttachFeedIfNeeded() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (feedRegistered_ || !(dispatcher_.HasSubscribers() || dispatcher_.HasEpochListeners())) return;
  reading_.AddListener(ReceiverModelMode::Stream, &feed_);
  feedRegistered_ = true;
}

void ReceiverLink::DetachFeedIfUnused() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!feedRegistered_ || dispatcher_.HasSubscribers() || dispatcher_.HasEpochListeners()) return;
  reading_.RemoveListener(ReceiverModelMode::Stream, &feed_);
  feedRegistered_ = false;
}

int ReceiverLink::SetDropCallback(IDropListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  dropListener_ = listener;
  if (!parser_) return 0;
  parser_->SetDropCallback(listener);
  return 1;
}

int ReceiverLink::GetStatistic(int kind, int) const {
  switch (kind) {
    case Statistic::DroppedBytes: {
      std::lock_guard<std::recursive_mutex> guard(lock_);
      return parser_ ? parser_->GetDroppedCount() : 0;
    }
    case Statistic::ErrorReplies: return replies_.GetErrorReplyCount();
    case Statistic::FailedAttempts: return failedAttempts_.load();
    case Statistic::TimedOut: return timeouts_.load();
    default: return 0;
  }
}

int ReceiverLink::Attempt(ReplyWaiter& waiter, const std::string& line, std::string& reply,
                                    int firstTimeoutMs, int followingTimeoutMs, WaitMode mode, bool force) {
  if (!channel_.WriteString(line.c_str(), force)) return ReplyCode::False;
  bool failed = true;
  try {
    failed = WaitReply(waiter, reply, firstTimeoutMs, followingTimeoutMs, mode == WaitMode::Strict);
  } catch (const ReplyTimeoutError&) {
    ++timeouts_;
    return ReplyCode::Timeout;
  }
  if (failed) {
    ++failedAttempts_;
    return ReplyCode::False;
  }
  return ReplyCode::Done;
}

int ReceiverLink::Execute(const std::string& command, std::string& reply, int firstTimeoutMs,
                                    int followingTimeoutMs, WaitMode mode, bool force) {
  if (!IsConnected()) return ReplyCode::NoConnection;
  if (!force && !state_.CanCommand()) return ReplyCode::NotAccepting;
  std::string line, tag;
  BuildCommandLine(command, line, tag, true, true);
  ReplyWaiter waiter(clock_);
  waiter.SetTag(tag);
  // Whatever is still pending under this tag belongs to a command long gone.
  replies_.ForgetPending(tag);
  replies_.AddListener(&waiter);
  int result = ReplyCode::False;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    result = Attempt(waiter, line, reply, firstTimeoutMs, followingTimeoutMs, mode, force);
    if (result == ReplyCode::Done) break;
    if (!IsConnected()) {
      result = ReplyCode::NoConnection;
      break;
    }
    if (!force && !state_.CanCommand()) {
      result = ReplyCode::NotAccepting;
      break;
    }
    if (attempt == kAttempts) break;
    waiter.Reset();
  }
  replies_.RemoveListener(&waiter);
  return result;
}

int ReceiverLink::Print(const std::string& path, std::string& reply, int firstTimeoutMs,
                                  int followingTimeoutMs, WaitMode mode) {
  return Execute(BuildPrint(path), reply, firstTimeoutMs, followingTimeoutMs, mode, false);
}

int ReceiverLink::Set(const std::string& path, const std::string& value, int timeoutMs,
                                std::string& reply) {
  return Execute(BuildSet(path, value), reply, timeoutMs, 0, WaitMode::Strict, false);
}

bool ReceiverLink::SendTagged(const std::string& command, std::string& tag, bool generate) {
  if (!IsConnected()) return false;
  std::string line;
  BuildCommandLine(command, line, tag, generate, true);
  return channel_.WriteString(line.c_str(), false);
}

bool ReceiverLink::PrintNoWait(const std::string& path, std::string& tag, bool generate) {
  return SendTagged(BuildPrint(path), tag, generate);
}

bool ReceiverLink::SetNoWait(const std::string& path, const std::string& value, std::string& tag) {
  return SendTagged(BuildSet(path, value), tag, true);
}

}  // namespace WQRM
