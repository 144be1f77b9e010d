#pragma once
// Pooled messages made by hand, for the dispatcher and epoch tests.

#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace WQRM {
namespace Testing {

inline boost::intrusive_ptr<IGnssMessage> Message(const std::string& format, const std::string& id,
                                                  const std::string& bytes = "") {
  ParsedMessageInfo info;
  info.SetFormat(format.c_str());
  info.SetId(id);
  boost::intrusive_ptr<IGnssMessage> message(GnssMessage::Create(info));
  const std::string data = bytes.empty() ? id + "000" : bytes;
  if (message) message->SetData(data.data(), static_cast<int>(data.size()));
  return message;
}

}  // namespace Testing
}  // namespace WQRM
