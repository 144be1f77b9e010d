#include "SpectrumModel/ReceiverParameterList.h"

#include <boost/tokenizer.hpp>

namespace WQRM {
namespace {

constexpr int kTimeoutMs = 3000;
constexpr int kReplyOk = 1;

}  // namespace

bool ReadParameterList(ReceiverModelPtr model, const char* path, std::vector<std::string>* out) {
  if (!model || !out || !path) return false;
  out->clear();
  std::string reply;
  if (model->GetParameter(path, &reply, kTimeoutMs) != kReplyOk || reply.empty()) return false;
  // Commas and both braces separate and are dropped; empty runs between them are no items.
  const boost::char_separator<char> separators(",{}");
  const boost::tokenizer<boost::char_separator<char>> items(reply, separators);
  out->assign(items.begin(), items.end());
  return true;
}

}  // namespace WQRM
