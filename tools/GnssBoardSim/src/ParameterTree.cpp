/*
 * Keeps the board's parameters in one sorted map from key to definition and current value, and
 * answers prints and sets from it. Sorting matters: the keys of a group lie next to each other, so
 * a group is printed by walking from the first key with its prefix. Set checks a value against the
 * parameter's kind, while Override and the loading of defaults write without a check. Ports are
 * remembered apart from the entries, so that a reset can add them again. Methods taking a key
 * expect the form NormalizePath returns.
 */
#include "ParameterTree.h"

#include "ParameterDefaults.h"
#include "ReceiverClientParameters.h"
#include "GsmModemParameters.h"
#include "PppParameters.h"
#include "SpectrumParameters.h"
#include "CycleSlipScenario.h"

#include <algorithm>
#include <cstdlib>

namespace GnssSim {
namespace {

// The whole text has to be consumed: "12" passes, "12a" stops at "a" and fails. The empty text
// needs its own test, because strtoll would stop at once on the terminating null and it would
// count as a number. A sign is accepted, and there is no range check, as an overflowing number is
// still consumed to its end.
bool IsInteger(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtoll(text.c_str(), &end, 10);
  return *end == '\0';
}

// Same test as for integers but with strtod, so "25", "0.5" and "1e3" all pass.
bool IsReal(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// Splits "{y,,n}" into "y", "" and "n". Text without the outer braces gives no fields at all,
// while "{}" gives one empty field; callers rely on that difference to tell a list from other
// text. Inner braces are not tracked, so each comma separates.
std::vector<std::string> Fields(const std::string& list) {
  std::vector<std::string> fields;
  if (list.size() < 2 || list.front() != '{' || list.back() != '}') return fields;
  std::string current;
  for (std::size_t i = 1; i + 1 < list.size(); ++i) {
    if (list[i] == ',') {
      fields.push_back(current);
      current.clear();
    } else {
      current += list[i];
    }
  }
  fields.push_back(current);
  return fields;
}

// Lays the given fields over the current ones by position. With "{y,y,n,y}" stored, "{n,,y}" gives
// "{n,y,y,y}": the empty second field and the absent fourth keep their values. More fields than
// stored are an error.
std::string MergeFields(const std::string& current, const std::string& value, std::string& error) {
  std::vector<std::string> now = Fields(current);
  const std::vector<std::string> given = Fields(value);
  if (given.empty() || given.size() > now.size()) {
    error = "invalid value";
    return current;
  }
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (given[i].empty()) continue;
    if (given[i] != "y" && given[i] != "n") {
      error = "invalid value";
      return current;
    }
    // Changes go to a local copy, so a bad field further on leaves nothing half applied.
    now[i] = given[i];
  }
  std::string merged = "{";
  for (std::size_t i = 0; i < now.size(); ++i) merged += (i ? "," : "") + now[i];
  return merged + "}";
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string joined = "{";
  for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
  return joined + "}";
}

}  // namespace

// Returns an empty text when the value is acceptable. `stored` receives what should be kept, which
// differs from `value` only for a FieldList; the caller must ignore it when an error comes back.
std::string CheckValue(const ParameterDefinition& definition, const std::string& current,
                       const std::string& value, std::string& stored) {
  stored = value;
  const auto& choices = definition.choices;
  const bool listed = std::find(choices.begin(), choices.end(), value) != choices.end();
  switch (definition.kind) {
    case ValueKind::Text:
      return {};
    case ValueKind::ReadOnly:
      return "read-only parameter";
    case ValueKind::OnOff:
      return value == "on" || value == "off" ? std::string() : "invalid value";
    case ValueKind::YesNo:
      return value == "y" || value == "n" ? std::string() : "invalid value";
    case ValueKind::Integer:
      // For Integer the choices are optional: an empty list allows each integer, a filled one only
      // its exact texts.
      if (!IsInteger(value) || (!choices.empty() && !listed)) return "invalid value";
      return {};
    case ValueKind::Real:
      return IsReal(value) ? std::string() : "invalid value";
    case ValueKind::Choice:
      return listed ? std::string() : "invalid value";
    case ValueKind::FieldList: {
      std::string error;
      stored = MergeFields(current, value, error);
      return error;
    }
  }
  // Reached only for a kind outside the enumerators, since each case above returns.
  return "invalid value";
}

ParameterTree::ParameterTree() { ResetToDefaults(); }

// Clearing also removes port entries and parameters created by Override. Ports return from
// `ports_` with their power-up rates; overrides do not.
void ParameterTree::ResetToDefaults() {
  entries_.clear();
  for (const ParameterDefinition& definition : DefaultParameters())
    entries_[definition.key] = Entry{definition, definition.value};
  for (const ParameterDefinition& definition : UhfProtocolParameters())
    entries_[definition.key] = Entry{definition, definition.value};
  for (const ParameterDefinition& definition : ReceiverClientParameters())
    entries_[definition.key] = Entry{definition, definition.value};
  for (const ParameterDefinition& definition : GsmModemParameters())
    entries_[definition.key] = Entry{definition, definition.value};
  for (const ParameterDefinition& definition : PppParameters())
    entries_[definition.key] = Entry{definition, definition.value};
  for (const ParameterDefinition& definition : SpectrumParameters())
    entries_[definition.key] = Entry{definition, definition.value};
  for (const ParameterDefinition& definition : CycleSlipParameters())
    entries_[definition.key] = Entry{definition, definition.value};
  // AddPort writes to `ports_`, so the loop runs over a copy.
  const std::map<std::string, int> ports = ports_;
  for (const auto& port : ports) AddPort(port.first, port.second);
}

// "/par" and "/par/" both become the empty key, which Print takes as the whole tree.
std::string ParameterTree::NormalizePath(const std::string& path) {
  if (path.compare(0, 5, "/par/") == 0) return path.substr(5);
  if (path == "/par") return {};
  if (path.compare(0, 4, "/log") == 0 || path.compare(0, 4, "/msg") == 0) return path;
  if (!path.empty() && path.front() == '/') return path.substr(1);
  return path;
}

// For the keys "rcv/id" and "rcv/ver/hw" the prefix "rcv/" gives "{id=YQSIM0001,ver={hw=2}}". The
// prefix has to end with a slash, or be empty for the root.
std::string ParameterTree::PrintGroup(const std::string& prefix) const {
  // Children one level below the prefix, in key order; deeper ones nest as groups.
  std::string out = "{";
  std::string lastChild;
  bool first = true;
  for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    const std::string rest = it->first.substr(prefix.size());
    const std::size_t slash = rest.find('/');
    const std::string child = rest.substr(0, slash);
    // Several keys below one subgroup yield the same child name in a row; the first prints the
    // whole subgroup and the rest are passed over.
    if (child.empty() || child == lastChild) continue;
    lastChild = child;
    out += first ? "" : ",";
    first = false;
    if (slash == std::string::npos)
      out += child + "=" + it->second.value;
    else
      out += child + "=" + PrintGroup(prefix + child + "/");
  }
  return out + "}";
}

// The board addresses each item of a list parameter on its own: "spectr/calib/2" is item 2 of
// "spectr/calib" (the first is 0).
const ParameterTree::Entry* ParameterTree::FindListItem(const std::string& key, std::size_t& index) const {
  const std::size_t slash = key.rfind('/');
  if (slash == std::string::npos || slash + 1 == key.size()) return nullptr;
  const std::string number = key.substr(slash + 1);
  // Digits only and at most three of them, so stoul below cannot throw; a key ending in a slash
  // was already turned away.
  if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 3) return nullptr;
  const auto list = entries_.find(key.substr(0, slash));
  if (list == entries_.end() || list->second.definition.kind != ValueKind::Text) return nullptr;
  index = static_cast<std::size_t>(std::stoul(number));
  // Text that is no list has zero fields, so no index fits and the result is null.
  return index < Fields(list->second.value).size() ? &list->second : nullptr;
}

// An exact key wins over a list item, and a list item over a group. On false `out` is left
// untouched.
bool ParameterTree::Print(const std::string& key, std::string& out) const {
  const auto it = entries_.find(key);
  if (it != entries_.end()) {
    out = it->second.value;
    return true;
  }
  std::size_t index = 0;
  if (const Entry* list = FindListItem(key, index)) {
    out = Fields(list->value)[index];
    return true;
  }
  const std::string prefix = key.empty() ? std::string() : key + "/";
  const auto below = entries_.lower_bound(prefix);
  if (below == entries_.end() || below->first.compare(0, prefix.size(), prefix) != 0) return false;
  out = PrintGroup(prefix);
  return true;
}

std::string ParameterTree::Set(const std::string& key, const std::string& value) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    std::size_t index = 0;
    const Entry* list = FindListItem(key, index);
    if (list == nullptr) return "unknown parameter";
    // A comma or brace inside an item would change how the list splits next time and shift the
    // items after it.
    if (value.empty() || value.find_first_of(",{}") != std::string::npos) return "invalid value";
    std::vector<std::string> items = Fields(list->value);
    items[index] = value;
    // The entry belongs to this object's non-const map, so writing through the cast is allowed.
    // Setting item 1 of "{1,2,3}" to 9 stores "{1,9,3}".
    const_cast<Entry*>(list)->value = JoinFields(items);
    return {};
  }
  std::string stored;
  const std::string error = CheckValue(it->second.definition, it->second.value, value, stored);
  if (error.empty()) it->second.value = stored;
  return error;
}

// An existing parameter keeps its kind, so a read-only one takes the new value here and still
// refuses Set.
void ParameterTree::Override(const std::string& key, const std::string& value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_[key] = Entry{ParameterDefinition{key, value, ValueKind::Text, {}}, value};
    return;
  }
  it->second.value = value;
}

// Empty both for a missing key and for an empty value; Has tells them apart. List items and groups
// are not resolved.
std::string ParameterTree::Value(const std::string& key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? std::string() : it->second.value;
}

// `ports_` keeps the rate given here, so a reset undoes a rate changed by Set. Calling it again
// for a port restores that port's three parameters.
void ParameterTree::AddPort(const std::string& portKey, int rate) {
  ports_[portKey] = rate;
  const std::string rateText = std::to_string(rate);
  entries_[portKey + "/rate"] =
      Entry{{portKey + "/rate", rateText, ValueKind::Integer, SerialRates()}, rateText};
  entries_[portKey + "/rtscts"] = Entry{{portKey + "/rtscts", "off", ValueKind::OnOff, {}}, "off"};
  entries_[portKey + "/imode"] = Entry{
      {portKey + "/imode", "cmd", ValueKind::Choice, {"none", "cmd", "rtcm", "rtcm3", "cmr", "bwx"}}, "cmd"};
}

}  // namespace GnssSim
