#include "SpectrumModel/ReceiverParameterList.h"

namespace WQRM {
namespace {

constexpr int kTimeoutMs = 3000;
constexpr int kReplyOk = 1;

}  // namespace

bool ReadReceiverParameterList(ReceiverModelPtr model, const char* path, std::vector<std::string>* out) {
  if (!model || !out || !path) return false;
  out->clear();
  std::string reply;
  if (model->GetParameter(path, &reply, kTimeoutMs) != kReplyOk || reply.empty()) return false;
  std::string item;
  for (const char c : reply) {
    if (c == ',' || c == '{' || c == '}') {
      if (!item.empty()) out->push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  if (!item.empty()) out->push_back(item);
  return true;
}

}  // namespace WQRM
