#pragma once
// Views of the receiver messages of an epoch by id: one traits type per message gives its id and
// element, GetView the bounded view of the first such message's body (empty when the epoch lacks
// it) and GetRawFrame its whole frame.

#include <string>

#include "ReceiverData/Epochs/MessageSet.h"
#include "ReceiverData/Views/MessageArray.h"

namespace WQRM {

#define YQ_RECEIVER_MESSAGE(Name, IdText, ElementSize) \
  struct Name {                                        \
    using Element = BodyElement<ElementSize>;          \
    static constexpr const char* kId = IdText;         \
    static bool GetId(std::string& out) {              \
      out = kId;                                       \
      return true;                                     \
    }                                                  \
  };

namespace MessageIdTraits {
YQ_RECEIVER_MESSAGE(MR, "MR", 20)
YQ_RECEIVER_MESSAGE(PG, "PG", 29)
YQ_RECEIVER_MESSAGE(VG, "VG", 16)
YQ_RECEIVER_MESSAGE(PV, "PV", 45)
YQ_RECEIVER_MESSAGE(DO, "DO", 8)
YQ_RECEIVER_MESSAGE(TimeOfDay, "~~", 4)
YQ_RECEIVER_MESSAGE(RD, "RD", 5)
YQ_RECEIVER_MESSAGE(GT, "GT", 6)
YQ_RECEIVER_MESSAGE(DP, "DP", 13)
YQ_RECEIVER_MESSAGE(SI, "SI", 1)
YQ_RECEIVER_MESSAGE(NN, "NN", 1)
YQ_RECEIVER_MESSAGE(EL, "EL", 1)
YQ_RECEIVER_MESSAGE(AZ, "AZ", 1)
YQ_RECEIVER_MESSAGE(DC, "DC", 4)
YQ_RECEIVER_MESSAGE(D1, "D1", 4)
YQ_RECEIVER_MESSAGE(D2, "D2", 4)
YQ_RECEIVER_MESSAGE(D3, "D3", 4)
YQ_RECEIVER_MESSAGE(D5, "D5", 4)
YQ_RECEIVER_MESSAGE(EC, "EC", 1)
YQ_RECEIVER_MESSAGE(E1, "E1", 1)
YQ_RECEIVER_MESSAGE(E2, "E2", 1)
YQ_RECEIVER_MESSAGE(E3, "E3", 1)
YQ_RECEIVER_MESSAGE(E5, "E5", 1)
YQ_RECEIVER_MESSAGE(SC, "SC", 2)
YQ_RECEIVER_MESSAGE(S2, "S2", 2)
YQ_RECEIVER_MESSAGE(SignalC, "sc", 4)
YQ_RECEIVER_MESSAGE(Signal2, "s2", 4)
YQ_RECEIVER_MESSAGE(Signal3, "s3", 4)
YQ_RECEIVER_MESSAGE(SS, "SS", 1)
YQ_RECEIVER_MESSAGE(PS, "PS", 1)
YQ_RECEIVER_MESSAGE(SG, "SG", 17)
YQ_RECEIVER_MESSAGE(SP, "SP", 41)
YQ_RECEIVER_MESSAGE(SV, "SV", 41)
}  // namespace MessageIdTraits

#undef YQ_RECEIVER_MESSAGE

// The whole frame (header and checksum included) of the epoch's first message with the id, with
// its length in size; null with size unchanged when the epoch has none.
template <class Id>
const char* GetRawFrame(MessageSet& set, int& size) {
  IGnssMessage* message = set.FindMessage(Id::kId);
  if (!message) return nullptr;
  return message->GetDataPointer(size);
}

template <class Id>
MessageArray<typename Id::Element> GetView(MessageSet& set) {
  int size = 0;
  const char* frame = GetRawFrame<Id>(set, size);
  return MakeMessageArray<typename Id::Element>(frame, size);
}

// The "SS" body with its last byte kept apart.
inline StatusArray GetStatusView(MessageSet& set) {
  int size = 0;
  const char* frame = GetRawFrame<MessageIdTraits::SS>(set, size);
  return MakeStatusArray(frame, size);
}

// The first element of a view, or null.
template <class T>
const unsigned char* FirstElement(const MessageArray<T>& view) {
  return view.empty() ? nullptr : view.data()->bytes;
}

}  // namespace WQRM
