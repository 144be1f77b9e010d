/*
 * Passes detector calls on to the attached parser, whose lock guards the changes, so no locking is
 * added here; the reference held on the parser keeps it alive as long as the facade.
 */
#include "ReceiverData/Runtime/DataStreamParserDetectors.h"

// The local copy of the count is what gets returned, since the member is gone after the delete.
int DataStreamParserDetectors::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

void DataStreamParserDetectors::AddDetector(IParserData* detector) {
  if (parser_) parser_->AddDetector(detector);
}

int DataStreamParserDetectors::GetDetectorCount() { return parser_ ? parser_->GetDetectorCount() : 0; }

// A null name can mean no parser or an index out of range.
const char* DataStreamParserDetectors::GetDetectorName(int index) {
  return parser_ ? parser_->GetDetectorName(index) : nullptr;
}

IParserData* DataStreamParserDetectors::GetDetector(int index) {
  return parser_ ? parser_->GetDetector(index) : nullptr;
}

void DataStreamParserDetectors::SetDetectorEnabled(int index, bool enabled) {
  if (parser_) parser_->SetDetectorEnabled(index, enabled);
}

bool DataStreamParserDetectors::IsDetectorEnabled(int index) {
  return parser_ && parser_->IsDetectorEnabled(index);
}

void DataStreamParserDetectors::ConfigureDetector(int index, IParserOptions* description) {
  if (parser_) parser_->ConfigureDetector(index, description);
}

void DataStreamParserDetectors::SetDetectorAcceptUnknownIds(int index, int value) {
  if (parser_) parser_->SetDetectorAcceptUnknownIds(index, value);
}
