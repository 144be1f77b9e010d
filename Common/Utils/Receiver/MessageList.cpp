/*
 * Keeps an ordered list of message entries and turns it into command texts. Entries from callers
 * and from Parse pass through Add, which refuses duplicates and, once a trailer is set, keeps the
 * last entry at the end. BuildCommands then walks the list in order and packs the paths into
 * brace-enclosed texts. Order carries meaning throughout, because the identifiers of an epoch's
 * first and last message are read from the two ends of the list.
 */
#include "Utils/Receiver/MessageList.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/tokenizer.hpp>

#include <algorithm>
#include <sstream>

namespace {

constexpr int kDefaultSetFormat = 1;
constexpr int kOwnProtocolFormat = 2;

// A period that is not a number reads as 0: the message goes out at the receiver's own rate.
double PeriodOf(const std::string& text) {
  // The text must be a number as a whole: "0.5" gives 0.5, while "1s" throws and gives 0.
  try {
    return boost::lexical_cast<double>(text);
  } catch (const boost::bad_lexical_cast&) {
    return 0;
  }
}

}  // namespace

bool MessageKey::Matches(const MessageEntry& entry) const {
  return entry.format == format && (name.empty() || entry.name == name);
}

bool MessageList::Add(const MessageEntry& entry) {
  // The new entry's name decides the match, so an entry without a name is refused as soon as its
  // format occurs at all. Entries of format 0 skip this test.
  if (entry.format != 0 && Find(entry.format, entry.name) != nullptr) return false;
  // With a trailer set an entry goes before the last element; a list emptied by Clear has none
  // to go before, and the entry is appended.
  if (trailer_.format != 0 && !entries_.empty())
    entries_.insert(entries_.end() - 1, entry);
  else
    entries_.push_back(entry);
  return true;
}

void MessageList::AddAll(const MessageList& other) {
  // Copied first: adding a list to itself must not walk a growing vector.
  const std::vector<MessageEntry> entries = other.entries_;
  // Add's result is dropped: entries already present keep their own period.
  for (const MessageEntry& entry : entries) Add(entry);
}

void MessageList::SetHeader(int format, const std::string& name, double period) {
  header_ = MessageEntry{format, name, period};
  // Removing first keeps the message from being listed twice; with an empty name this takes out
  // all entries of the format.
  Remove(format, name);
  entries_.insert(entries_.begin(), header_);
}

void MessageList::SetTrailer(int format, const std::string& name, double period) {
  // A non-zero format here is what makes Add insert before the last entry: with RT, ET and ET as
  // trailer, adding PV gives RT, PV, ET.
  trailer_ = MessageEntry{format, name, period};
  Remove(format, name);
  entries_.push_back(trailer_);
}

void MessageList::Remove(int format, const std::string& name) {
  const MessageKey key{format, name};
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&key](const MessageEntry& entry) { return key.Matches(entry); }),
                 entries_.end());
}

const MessageEntry* MessageList::Find(int format, const std::string& name) const {
  const MessageKey key{format, name};
  // The first match wins. The pointer goes into the vector, so adding, removing or clearing
  // entries can leave it dangling.
  for (const MessageEntry& entry : entries_)
    if (key.Matches(entry)) return &entry;
  return nullptr;
}

MessageEntry* MessageList::Find(int format, const std::string& name) {
  return const_cast<MessageEntry*>(static_cast<const MessageList&>(*this).Find(format, name));
}

bool MessageList::Contains(int format, const std::string& name) const {
  return format != 0 && Find(format, name) != nullptr;
}

bool MessageList::GetPeriod(int format, const std::string& name, double& out) const {
  const MessageEntry* entry = Find(format, name);
  // Written in both cases; only the result tells a missing entry from one stored with period 0.
  out = entry ? entry->period : 0;
  return entry != nullptr;
}

bool MessageList::SetPeriod(int format, const std::string& name, double period) {
  MessageEntry* entry = Find(format, name);
  if (entry == nullptr) return false;
  entry->period = period;
  return true;
}

std::string MessageList::FirstMessageId() const {
  if (entries_.empty()) return std::string();
  const MessageEntry& first = entries_.front();
  return MessageIdFromName(first.format == kDefaultSetFormat ? "RT" : first.name);
}

std::string MessageList::LastMessageId() const {
  return entries_.empty() ? std::string() : MessageIdFromName(entries_.back().name);
}

void MessageList::BuildCommands(std::vector<std::string>& out, bool withPeriods, unsigned maxLength) const {
  if (entries_.empty()) return;
  // Cleared only after the test for an empty list, so a list holding nothing but format 0 entries
  // gives an empty result.
  out.clear();
  std::string text;
  bool open = false;
  for (const MessageEntry& entry : entries_) {
    if (entry.format == 0) continue;
    std::ostringstream path;
    path << "/msg/" << DataFormatName(entry.format);
    if (entry.format != kDefaultSetFormat) path << "/" << entry.name;
    if (withPeriods && entry.period > 0) path << ":" << entry.period;
    const std::string item = path.str();
    // The 1 is the comma. With maxLength 30 and items of 13 characters such as "/msg/bwx/RT:1",
    // the text grows to 14 and then 28; a third item would make 42, so the text is closed and the
    // item opens the next one.
    if (open && text.size() + 1 + item.size() > maxLength) {
      out.push_back(text + "}");
      open = false;
    }
    if (!open) {
      text = "{" + item;
      open = true;
    } else {
      text += "," + item;
    }
  }
  // The last text is still open when the loop ends.
  if (open) out.push_back(text + "}");
}

void MessageList::Parse(int format, const std::string& text) {
  const boost::char_separator<char> separator(":,");
  const boost::tokenizer<boost::char_separator<char>> tokenizer(text, separator);
  const std::vector<std::string> tokens(tokenizer.begin(), tokenizer.end());
  // Pairing goes by position alone, so each name except the last needs a period after it:
  // "RT:1,PV:0.5" gives the tokens RT, 1, PV, 0.5.
  for (std::size_t i = 0; i < tokens.size(); i += 2) {
    MessageEntry entry{format, tokens[i], i + 1 < tokens.size() ? PeriodOf(tokens[i + 1]) : 0};
    if (format == kOwnProtocolFormat && boost::iequals(entry.name, "def")) {
      entry.format = kDefaultSetFormat;
      entry.name.clear();
    }
    // A repeated name is refused, so "RT:1,RT:2" keeps period 1.
    Add(entry);
  }
}

std::string MessageList::DataFormatName(int code) {
  static const char* const kNames[] = {"def", "bwx", "nmea", "rtcm", "rtcm3", "cmr", "binex"};
  return code >= 1 && code <= 7 ? kNames[code - 1] : std::string();
}

std::string MessageList::MessageIdFromName(const std::string& name) {
  if (name == "RT") return "~~";
  if (name == "ET") return "::";
  if (name == "EV") return "==";
  if (name == "EE") return "||";
  return name;
}
