#pragma once
// What a stream parser's Configure needs of a message description: a usability check and, for a
// format name, its messages in order with their id, length limits and field list.

#include <string>
#include <vector>

struct MessageFieldDescription {
  std::string name;
  int typeCode = 0;
};

struct MessageDescriptionEntry {
  std::string id;
  int maxLength = 0;
  int expectedLength = -1;  // negative: any length
  bool hasFieldList = true;
  std::vector<MessageFieldDescription> fields;
};

class IMessageDescription {
 public:
  virtual ~IMessageDescription() = default;

  virtual bool IsUsable() const = 0;
  // The messages of the named format in the description's order; false when there is no such
  // format.
  virtual bool SelectFormat(const std::string& name,
                            std::vector<MessageDescriptionEntry>& messages) const = 0;
};

// An in-memory description: formats by name, each an ordered list of messages.
class MessageDescription : public IMessageDescription {
 public:
  void AddMessage(const std::string& format, MessageDescriptionEntry entry);
  void SetUsable(bool usable) { usable_ = usable; }

  bool IsUsable() const override { return usable_; }
  bool SelectFormat(const std::string& name, std::vector<MessageDescriptionEntry>& messages) const override;

 private:
  bool usable_ = true;
  std::vector<std::pair<std::string, std::vector<MessageDescriptionEntry>>> formats_;
};
