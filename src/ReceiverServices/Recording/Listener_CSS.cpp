#include "ReceiverServices/Recording/Listener_CSS.h"

#include <algorithm>
#include <limits>
#include <string>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

namespace WQRM {

void Listener_CSS::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (!message) return;
  std::vector<char> bytes;
  message->GetData(bytes);
  const std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> tokens;
  boost::split(tokens, text, boost::is_any_of(","), boost::token_compress_on);
  tokens.erase(std::remove(tokens.begin(), tokens.end(), std::string()), tokens.end());
  if (tokens.size() != 7) return;
  CycleSlipRecord record;
  for (std::size_t i = 0; i < record.values.size(); ++i) {
    std::int32_t value = 0;
    if (!boost::conversion::try_lexical_convert(tokens[i + 1], value)) value = std::numeric_limits<std::int32_t>::max();
    record.values[i] = value;
  }
  std::lock_guard<std::mutex> hold(lock_);
  records_.push_back(record);
}

void Listener_CSS::ClearRecords() {
  std::lock_guard<std::mutex> hold(lock_);
  records_.clear();
}

void Listener_CSS::CopyRecords(std::vector<CycleSlipRecord>& out) {
  std::lock_guard<std::mutex> hold(lock_);
  out = records_;
}

}  // namespace WQRM
