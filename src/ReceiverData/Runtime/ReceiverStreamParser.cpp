/*
 * Builds one parser with its detectors and two facades, then forwards stream calls to it. Start
 * builds once and ends in Run, which resets the parser before starting its worker. Until a Start
 * with a sink succeeds, the forwarding calls do nothing or answer 0 or false.
 */
#include "ReceiverData/Runtime/ReceiverStreamParser.h"

#include "ReceiverData/Parsers/BwxParser.h"
#include "ReceiverData/Parsers/CmrParser.h"
#include "ReceiverData/Parsers/NmeaStreamParser.h"
#include "ReceiverData/Parsers/Rtcm3Parser.h"
#include "ReceiverData/Parsers/RtcmParser.h"
#include "ReceiverData/Parsers/TUnknown.h"

namespace {

template <class T>
void AddPrototype(DataStreamParserDetectors& detectors) {
  // AddDetector stores a clone, so the prototype may go when this pointer leaves scope.
  ParserDataPtr prototype(new TUnknown<T>());
  detectors.AddDetector(prototype.get());
}

}  // namespace

ReceiverStreamParser* CreateReceiverStreamParser() {
  auto* front = new ReceiverStreamParser();
  front->AddRef();
  return front;
}

ReceiverStreamParser::~ReceiverStreamParser() {
  // Both facades hold references to the parser, so the front's own reference is dropped last; if
  // no other remains, the parser's destructor stops the worker.
  detectors_.reset();
  settings_.reset();
  parser_.reset();
}

int ReceiverStreamParser::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

bool ReceiverStreamParser::Start(IParsedMessageSink* sink, const Preparation& prepare) {
  if (IsStarted()) return true;
  if (!sink) return false;
  sink_ = sink;
  DataStreamParser* parser = DataStreamParser::Create(this, sink, nullptr);
  if (!parser) return false;
  // Create already returns a count of 1; false adopts it, where adding another would keep the
  // parser from ever being deleted.
  parser_ = boost::intrusive_ptr<DataStreamParser>(parser, false);

  settings_ = new DataStreamParserSettings(parser);
  // With a limit of 5, Clone still succeeds at a parser count of 6 and answers null from 7.
  settings_->SetCloneLimit(kStartCloneLimit);
  detectors_ = new DataStreamParserDetectors(parser);
  AddPrototype<BwxParser>(*detectors_);
  AddPrototype<NmeaStreamParser>(*detectors_);
  AddPrototype<RtcmParser>(*detectors_);
  AddPrototype<Rtcm3Parser>(*detectors_);
  AddPrototype<CmrParser>(*detectors_);
  if (prepare) prepare(*detectors_);

  // Set before Run, which would otherwise call Start with a null sink, get false and leave the
  // worker unstarted.
  started_ = 1;
  Run();
  return true;
}

void ReceiverStreamParser::SetDropCallback(IDropListener* listener) {
  if (IsStarted()) parser_->SetDropCallback(listener);
}

int ReceiverStreamParser::GetDroppedCount() const { return IsStarted() ? parser_->GetDroppedCount() : 0; }

bool ReceiverStreamParser::Run() {
  if (!IsStarted() && !Start(nullptr)) return false;
  // Reset stops a worker that is still running; without it the parser's Start would return at
  // once.
  parser_->Reset();
  parser_->Start();
  return true;
}

void ReceiverStreamParser::WaitIdle() {
  if (IsStarted()) parser_->WaitIdle();
}

void ReceiverStreamParser::Stop() {
  if (IsStarted()) parser_->Stop();
}

int ReceiverStreamParser::Write(const char* data, int length) {
  if (!IsStarted() && !Start(nullptr)) return 0;
  return parser_->Write(data, length);
}

int ReceiverStreamParser::WriteBlock(const char* data, int length, int reserved1, int reserved2) {
  if (!IsStarted() && !Start(nullptr)) return 0;
  return parser_->WriteBlock(data, length, reserved1, reserved2);
}

void ReceiverStreamParser::FinishInput() {
  if (IsStarted()) parser_->FinishInput();
}
