#include "RemoteCommandRequest.h"

namespace Telvarin {

Util::Range<const char* const*> RemoteCommandRequest::GetParameters() const {
  if (parameters_.empty()) return {};
  return {parameters_.data(), parameters_.data() + parameters_.size()};
}

void RemoteCommandRequest::SetResultBytes(const char* data, int length) {
  if (data == nullptr || length <= 0) {
    result_.clear();
    return;
  }
  result_.assign(data, static_cast<std::size_t>(length));
}

void RemoteCommandRequest::AddParameter(const std::string& text) {
  storage_.push_back(text);
  parameters_.push_back(storage_.back().c_str());
}

}  // namespace Telvarin
