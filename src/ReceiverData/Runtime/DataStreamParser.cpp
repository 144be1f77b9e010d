#include "ReceiverData/Runtime/DataStreamParser.h"

#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Messages/IGnssMessage.h"
#include "ReceiverData/Runtime/IDropListener.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/IParserOwner.h"
#include "Utils/Logging/Log.h"
#include "Utils/Threads/Thread.h"

DataStreamParser::DataStreamParser(IParserOwner* owner)
    : worker_(std::make_unique<Util::Thread>(kThreadName, this)),
      owner_(owner),
      input_(new ParseBufferHandle()),
      record_(new ParsedMessageInfo()) {}

DataStreamParser::~DataStreamParser() { Stop(); }

DataStreamParser* DataStreamParser::Create(IParserOwner* owner, IParsedMessageSink* sink,
                                           StreamDetectorSet* detectors) {
  auto* parser = new DataStreamParser(owner);
  parser->AddRef();
  if (owner) owner->CountParser();
  parser->detectors_ = detectors ? detectors->Clone() : new StreamDetectorSet();
  parser->SetSink(sink);
  return parser;
}

DataStreamParser* DataStreamParser::Clone() {
  if (owner_ && owner_->GetParserCount() > ParserSettings::GetCloneLimit() + 1) return nullptr;
  std::lock_guard<std::mutex> guard(lock_);
  return Create(owner_, sink_, detectors_.get());
}

int DataStreamParser::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

void DataStreamParser::AddDetector(IParserData* detector) {
  std::lock_guard<std::mutex> guard(lock_);
  detectors_->AddDetector(detector);
}

const char* DataStreamParser::GetDetectorName(int index) {
  std::lock_guard<std::mutex> guard(lock_);
  return detectors_->GetDetectorName(index);
}

void DataStreamParser::SetDetectorEnabled(int index, bool enabled) {
  std::lock_guard<std::mutex> guard(lock_);
  detectors_->SetDetectorEnabled(index, enabled ? 1 : 0);
}

void DataStreamParser::ConfigureDetector(int index, const IMessageDescription* description) {
  std::lock_guard<std::mutex> guard(lock_);
  detectors_->ConfigureDetector(index, description);
}

void DataStreamParser::SetDetectorAcceptUnknownIds(int index, int value) {
  std::lock_guard<std::mutex> guard(lock_);
  detectors_->SetDetectorAcceptUnknownIds(index, value);
}

void DataStreamParser::ApplyPriority() {
  std::lock_guard<std::mutex> guard(lock_);
  worker_->SetPriority(ParserSettings::GetPriority());
}

void DataStreamParser::SetName(const char* name) {
  std::lock_guard<std::mutex> guard(lock_);
  name_ = name ? name : "";
}

void DataStreamParser::Start() {
  if (alive_.load()) return;
  std::lock_guard<std::mutex> guard(lock_);
  detectors_->Reset();
  worker_->SetPriority(ParserSettings::GetPriority());
  alive_ = true;
  worker_->Start();
  worker_->WaitForStart(-1);
  finished_ = 0;
}

void DataStreamParser::Stop() {
  stop_ = 1;
  input_->Close();
  worker_->RequestStop();
  if (OnWorkerThread()) {
    // A listener stopping its own parser: the worker leaves its loop after this step and
    // empties the input on its way out.
    finished_ = 1;
    resetOnExit_ = true;
    return;
  }
  // The buffers are reset only once the worker can no longer be inside a parse attempt.
  worker_->Join(-1);
  finished_ = 1;
  input_->Reset();
  input_->GetBuffer()->NotifyWaiters();
  stop_ = 0;
}

bool DataStreamParser::OnWorkerThread() const { return workerId_.load() == std::this_thread::get_id(); }

void DataStreamParser::FinishInput() {
  if (finished_.exchange(1) != 0) return;
  input_->GetBuffer()->SetClosed(true);
}

void DataStreamParser::WaitIdle() {
  if (!alive_.load() || OnWorkerThread()) return;
  input_->GetBuffer()->WaitUntilReaderIdle(ParserSettings::GetIdleWait(), alive_);
}

void DataStreamParser::Reopen() {
  if (finished_.exchange(0) != 0) input_->GetBuffer()->SetClosed(false);
}

int DataStreamParser::Write(const char* data, int length) {
  const int written = input_->Write(data, length);
  Reopen();
  return written;
}

int DataStreamParser::WriteBlock(const char* data, int length) {
  const int written = input_->WriteBlock(data, length);
  Reopen();
  return written;
}

int DataStreamParser::WriteByte(char value) {
  const int written = input_->WriteByte(value);
  Reopen();
  return written;
}

void DataStreamParser::Reset() {
  Stop();
  finished_ = 0;
  std::lock_guard<std::mutex> guard(lock_);
  detectors_->Reset();
  input_->Reset();
}

void DataStreamParser::Run() {
  workerId_ = std::this_thread::get_id();
  if (!detectors_->HasEnabledDetector()) {
    FinishRun();
    return;
  }
  detectors_->Reset();
  bool ranOutOfData = false;
  ParseBuffer* input = input_->GetBuffer();
  while (!stop_.load()) {
    if (ranOutOfData || !input->HasPendingData()) {
      ranOutOfData = false;
      input->WaitForInput();
      if (worker_->IsStopRequested() || stop_.load()) break;
      continue;
    }
    ParseStep(ranOutOfData);
  }
  FinishRun();
}

void DataStreamParser::FinishRun() {
  if (resetOnExit_.exchange(false)) {
    input_->Reset();
    stop_ = 0;
  }
  workerId_ = std::thread::id();
  alive_ = false;
  input_->GetBuffer()->NotifyWaiters();
}

void DataStreamParser::ParseStep(bool& ranOutOfData) {
  ParserDataPtr detector(detectors_->GetCurrent());
  if (!detector) {
    DropOneByte();
    detectors_->Reset();
    return;
  }
  record_->Clear();
  ++attempts_;
  int claimed = 0;
  {
    ParserLock lock(detector.get());
    claimed = detector->TryParse(input_->GetBuffer(), record_.get());
  }
  if (claimed) {
    DeliverClaim();
    detectors_->MoveCurrentToFront();
    return;
  }
  input_->Rewind();
  if (input_->LastReadOk() || finished_.load()) {
    detectors_->Next();
  } else {
    ranOutOfData = true;
  }
}

void DataStreamParser::DeliverClaim() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!name_.empty()) record_->SetSource(name_.c_str());
  }
  IParsedMessageSink* sink = sink_.load();
  WQRM::IGnssMessage* message = sink ? sink->CreateMessage(record_.get()) : nullptr;
  if (!message) {
    // Leaving the claimed bytes unconsumed would make the worker claim them again and again.
    input_->Commit(nullptr);
    Util::Log("DataStreamParser::DeliverClaim() no message object, message dropped", true,
              Util::LogGnssReceiver);
    return;
  }
  boost::intrusive_ptr<WQRM::IGnssMessage> held(message);
  input_->Commit(message);
  sink->Dispatch(message);
}

void DataStreamParser::DropOneByte() {
  unsigned char byte = 0;
  if (!input_->DropByte(byte)) return;
  ++dropped_;
  if (IDropListener* listener = dropListener_.load()) {
    const char value = static_cast<char>(byte);
    listener->OnDropped(&value, 1);
  }
}
