/*
 * Carries receiver messages into the shared fix records. A delivery copies the start of the
 * message body into the listener's packed struct, and the Publish specialisation for that struct
 * hands its fields on. The bundle looks the model up for each subscribe or unsubscribe and keeps
 * one flag per listener, so both calls can be repeated.
 */
#include "Guidance/Hydro/ReceiverListeners.h"

#include <cstring>
#include <string>

#include "ReceiverData/Messages/MessageBody.h"

namespace HydroGuidance {

bool CopyFirstRecord(const boost::intrusive_ptr<WQRM::IGnssMessage>& message, void* record, int size) {
  if (!message) return false;
  int length = 0;
  const char* frame = message->GetDataPointer(length);
  if (frame == nullptr || length < 6) return false;
  const char* body = WQRM::GetMessageBody(frame, length);
  // The size test comes before the copy, so a rejected message never leaves the record half
  // overwritten.
  if (body == nullptr || length < size) return false;
  std::memcpy(record, body, static_cast<std::size_t>(size));
  return true;
}

template <>
void HGListener<PvBody>::Publish() {
  records_.PublishPv(Yt::YVector3d(body_.x, body_.y, body_.z), body_.solutionType);
}
template <>
void HGListener<PgBody>::Publish() {
  records_.PublishPg(Yt::YVector3d(body_.latitude, body_.longitude, body_.height), body_.solutionType);
}
template <>
void HGListener<VgBody>::Publish() {
  records_.PublishVg(Yt::YVector3f(body_.v0, body_.v1, body_.v2));
}
template <>
void HGListener<BlBody>::Publish() {
  records_.PublishBl(Yt::YVector3d(body_.x, body_.y, body_.z), body_.solutionType);
}

namespace {
ReceiverListeners::ModelLookup& ProgramModelLookup() {
  // Built on first use, so a lookup can be installed even during static initialisation.
  static ReceiverListeners::ModelLookup lookup;
  return lookup;
}
}  // namespace

void ReceiverListeners::SetProgramModelLookup(ModelLookup lookup) { ProgramModelLookup() = std::move(lookup); }

ReceiverListeners::ReceiverListeners()
    : ReceiverListeners([] {
        const ModelLookup& lookup = ProgramModelLookup();
        return lookup ? lookup() : WQRM::ReceiverModelPtr();
      }) {}

ReceiverListeners::ReceiverListeners(ModelLookup lookup, FixRecords& records)
    : lookup_(std::move(lookup)), pv_(records), pg_(records), vg_(records), bl_(records) {
  // Runs once the listeners and flags are built, since messages may arrive from here on.
  Subscribe();
}

ReceiverListeners::~ReceiverListeners() { Unsubscribe(); }

// The order must match kIds and the flags in Subscribe; an index outside 0 to 2 gives the "BL"
// listener.
WQRM::IGnssMessageListener& ReceiverListeners::Listener(int index) {
  switch (index) {
    case 0:
      return pv_;
    case 1:
      return pg_;
    case 2:
      return vg_;
    default:
      return bl_;
  }
}

bool ReceiverListeners::Subscribe() {
  // The model is looked up afresh and held only for this call.
  const WQRM::ReceiverModelPtr model = lookup_ ? lookup_() : nullptr;
  if (model) {
    std::string reply;
    model->SetParameter(kHeadingModePath, "on", kParameterTimeoutMs, &reply);
    static const char* const kIds[4] = {"PV", "PG", "VG", "BL"};
    for (int i = 0; i < 4; ++i)
      if (!subscribed_[i]) subscribed_[i] = model->Subscribe(&Listener(i), "BWX", kIds[i]) != 0;
  }
  // "BL" doesn't count: if it alone fails, the result is true, but its flag stays false and the
  // next call retries it.
  return subscribed_[0] && subscribed_[1] && subscribed_[2];
}

bool ReceiverListeners::Unsubscribe() {
  const WQRM::ReceiverModelPtr model = lookup_ ? lookup_() : nullptr;
  if (model) {
    for (int i = 0; i < 4; ++i)
      if (subscribed_[i]) {
        model->Unsubscribe(&Listener(i));
        subscribed_[i] = false;
      }
  }
  return !subscribed_[0] && !subscribed_[1] && !subscribed_[2];
}

}  // namespace HydroGuidance
