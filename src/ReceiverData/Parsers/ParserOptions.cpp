#include "ReceiverData/Parsers/IParserOptions.h"

#include <utility>

void ParserOptions::AddMessage(const std::string& format, MessageDescriptionEntry entry) {
  for (auto& known : formats_) {
    if (known.first == format) {
      known.second.push_back(std::move(entry));
      return;
    }
  }
  formats_.emplace_back(format, std::vector<MessageDescriptionEntry>{std::move(entry)});
}

bool ParserOptions::SelectFormat(const std::string& name,
                                      std::vector<MessageDescriptionEntry>& messages) const {
  for (const auto& known : formats_) {
    if (known.first == name) {
      messages = known.second;
      return true;
    }
  }
  return false;
}
