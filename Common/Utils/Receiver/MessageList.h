#pragma once
// The receiver's output messages as a list: which message of which data format at which period,
// with optional first and last messages that frame every epoch (for example "RT" ... "ET"). A
// list turns into the receiver's enable and disable commands, which take brace-enclosed lists of
// "/msg/" paths such as {/msg/bwx/RT:1,/msg/bwx/PV:1,/msg/bwx/ET:1}.
//
// The header, when set, is also the first entry; the trailer, when set, is also the last entry
// and later additions go before the last entry. Copies keep both.

#include <string>
#include <vector>

struct MessageEntry {
  // Data format code (DataFormatName); 0 means no message and is never sent.
  int format = 0;
  // Empty for the "def" format.
  std::string name;
  // Seconds between outputs; 0 or less when none is given.
  double period = 0;
};

// Matches entries of its format, and of its name too unless the name is empty.
struct MessageKey {
  int format = 0;
  std::string name;
  bool Matches(const MessageEntry& entry) const;
};

class MessageList {
 public:
  MessageList() = default;
  MessageList(const MessageList&) = default;
  MessageList& operator=(const MessageList&) = default;
  ~MessageList() = default;

  // False, adding nothing, when an entry of the same (non-zero) format and name exists.
  bool Add(const MessageEntry& entry);
  bool Add(int format, const std::string& name, double period) {
    return Add(MessageEntry{format, name, period});
  }
  bool Add(int format, double period) { return Add(MessageEntry{format, std::string(), period}); }
  void AddAll(const MessageList& other);

  // Removes the matching entries, then puts the entry first (header) or last (trailer).
  void SetHeader(int format, const std::string& name, double period);
  void SetTrailer(int format, const std::string& name, double period);

  // Erases every entry matching the key.
  void Remove(int format, const std::string& name);
  const MessageEntry* Find(int format, const std::string& name) const;
  MessageEntry* Find(int format, const std::string& name);
  bool Contains(int format, const std::string& name) const;
  // out = 0 and false without a match.
  bool GetPeriod(int format, const std::string& name, double& out) const;
  bool SetPeriod(int format, const std::string& name, double period);

  // The receiver's identifiers of the first and last message ("~~" for "RT" or the default
  // set, "::" for "ET", ...); empty for an empty list.
  std::string FirstMessageId() const;
  std::string LastMessageId() const;

  // One or more texts "{item,item,...}", each at most maxLength characters before its closing
  // brace. An item longer than that on its own gets a text of its own. An empty list leaves out
  // unchanged.
  void BuildCommands(std::vector<std::string>& out, bool withPeriods, unsigned maxLength) const;
  // Pairs of name and period separated by ":" and ","; a missing or non-numeric period reads as
  // 0. For format 2 a name "def" (any case) stands for the default message set (format 1, no
  // name); the pairs after it keep the given format.
  void Parse(int format, const std::string& text);

  // Removes every entry and gives back the vector's storage; the header and trailer settings stay.
  void Clear() { std::vector<MessageEntry>().swap(entries_); }

  const std::vector<MessageEntry>& Entries() const { return entries_; }
  bool IsEmpty() const { return entries_.empty(); }

  // "def", "bwx", "nmea", "rtcm", "rtcm3", "cmr", "binex" for 1 to 7; empty otherwise.
  static std::string DataFormatName(int code);
  // "RT" -> "~~", "ET" -> "::", "EV" -> "==", "EE" -> "||"; other names unchanged.
  static std::string MessageIdFromName(const std::string& name);

  // The names other parts of the receiver services use.
  void SetFirst(int format, const std::string& name, double period) { SetHeader(format, name, period); }
  void SetLast(int format, const std::string& name, double period) { SetTrailer(format, name, period); }
  std::string GetEpochStartId() const { return FirstMessageId(); }
  std::string GetEpochEndId() const { return LastMessageId(); }
  bool AddItem(int format, const std::string& name, double period) { return Add(format, name, period); }

 private:

  std::vector<MessageEntry> entries_;
  MessageEntry header_;
  MessageEntry trailer_;
};

using MessageRequest = MessageList;

namespace Util {
using IdTextList = ::MessageList;
}  // namespace Util
