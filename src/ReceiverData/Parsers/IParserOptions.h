#pragma once
// What a stream detector's LoadOptions needs of its options source: whether it loaded, the
// selection of the section named after the detector, and that section's items in order, each
// with its key (a message id), its length limits and its field list.

#include <string>
#include <utility>
#include <vector>

struct MessageFieldDescription {
  std::string name;
  int typeCode = 0;
};

struct ParserOptionItem {
  std::string key;
  int maxLength = 0;
  int fixedLength = -1;  // negative: any length
  bool hasFieldList = true;
  std::vector<MessageFieldDescription> fields;
};

class IParserOptions {
 public:
  virtual ~IParserOptions() = default;

  virtual bool IsLoaded() const = 0;
  // False, and no section selected, when the source has no section of that name.
  virtual bool SelectSection(const char* name) = 0;
  // The selected section's first item, then each next one; null after the last, or without a
  // selected section.
  virtual const ParserOptionItem* FirstItem() = 0;
  virtual const ParserOptionItem* NextItem() = 0;
};

// An in-memory source: sections by name, each an ordered list of items.
class ParserOptions : public IParserOptions {
 public:
  // A section without items still replaces a detector's table.
  void AddSection(const std::string& section);
  void AddMessage(const std::string& section, ParserOptionItem item);
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  bool HasSection(const std::string& name) const { return Find(name) != kNone; }

  bool IsLoaded() const override { return loaded_; }
  bool SelectSection(const char* name) override;
  const ParserOptionItem* FirstItem() override;
  const ParserOptionItem* NextItem() override;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t Find(const std::string& name) const;

  bool loaded_ = true;
  std::vector<std::pair<std::string, std::vector<ParserOptionItem>>> sections_;
  std::size_t selected_ = kNone;
  std::size_t next_ = 0;
};
