#include "ReceiverData/Parsers/IParserOptions.h"

#include <utility>

void ParserOptions::AddSection(const std::string& section) {
  if (Find(section) == kNone) sections_.emplace_back(section, std::vector<ParserOptionItem>{});
}

void ParserOptions::AddMessage(const std::string& section, ParserOptionItem item) {
  AddSection(section);
  sections_[Find(section)].second.push_back(std::move(item));
}

std::size_t ParserOptions::Find(const std::string& name) const {
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (sections_[i].first == name) return i;
  }
  return kNone;
}

bool ParserOptions::SelectSection(const char* name) {
  selected_ = name != nullptr ? Find(name) : kNone;
  next_ = 0;
  return selected_ != kNone;
}

const ParserOptionItem* ParserOptions::FirstItem() {
  next_ = 0;
  return NextItem();
}

const ParserOptionItem* ParserOptions::NextItem() {
  if (selected_ == kNone) return nullptr;
  const std::vector<ParserOptionItem>& items = sections_[selected_].second;
  return next_ < items.size() ? &items[next_++] : nullptr;
}
