#pragma once
// What a stream parser's LoadOptions needs of its options source: whether it loaded and, for a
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
  int fixedLength = -1;  // negative: any length
  bool hasFieldList = true;
  std::vector<MessageFieldDescription> fields;
};

class IParserOptions {
 public:
  virtual ~IParserOptions() = default;

  virtual bool IsLoaded() const = 0;
  // The messages of the named format in the description's order; false when there is no such
  // format.
  virtual bool SelectFormat(const std::string& name,
                            std::vector<MessageDescriptionEntry>& messages) const = 0;
};

// An in-memory description: formats by name, each an ordered list of messages.
class ParserOptions : public IParserOptions {
 public:
  void AddMessage(const std::string& format, MessageDescriptionEntry entry);
  void SetLoaded(bool usable) { usable_ = usable; }

  bool IsLoaded() const override { return usable_; }
  bool SelectFormat(const std::string& name, std::vector<MessageDescriptionEntry>& messages) const override;

 private:
  bool usable_ = true;
  std::vector<std::pair<std::string, std::vector<MessageDescriptionEntry>>> formats_;
};
