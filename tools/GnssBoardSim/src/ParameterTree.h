#pragma once
// The board's parameter tree: every path the program reads or writes, with the board's
// defaults and the values each one accepts. Keys are stored without the "/par/" prefix
// ("/par/pos/msint", "pos/msint" and "/pos/msint" name the same parameter).

#include <map>
#include <string>
#include <vector>

namespace GnssSim {

enum class ValueKind {
  Text,      // any text
  ReadOnly,  // the board reports it; "set" is refused
  OnOff,     // "on" / "off"
  YesNo,     // "y" / "n"
  Integer,   // decimal integer
  Real,      // decimal real
  Choice,    // one of the listed words
  FieldList  // "{a,b,c,d}" with "y"/"n" fields; empty fields of a "set" keep their value
};

struct ParameterDefinition {
  std::string key;
  std::string value;
  ValueKind kind = ValueKind::Text;
  std::vector<std::string> choices;  // Choice only; for Integer an optional list of allowed values
};

class ParameterTree {
 public:
  ParameterTree();

  // "/par/x/y" -> "x/y"; paths outside "/par" ("/log", "/msg") stay as they are.
  static std::string NormalizePath(const std::string& path);

  bool Has(const std::string& key) const { return entries_.count(key) != 0; }
  // A leaf value, or for a group "{name=value,...}" of everything below it.
  bool Print(const std::string& key, std::string& out) const;
  // Empty error text on success.
  std::string Set(const std::string& key, const std::string& value);
  // Scenario and test overrides: no checks, creates the parameter when missing.
  void Override(const std::string& key, const std::string& value);
  std::string Value(const std::string& key) const;
  // Adds rate, flow-control and input-mode parameters of a board port ("dev/ser/a").
  void AddPort(const std::string& portKey, int rate);
  void ResetToDefaults();

 private:
  struct Entry {
    ParameterDefinition definition;
    std::string value;
  };
  std::string PrintGroup(const std::string& prefix) const;
  // The list parameter whose item the key names, with the item's index; null when it names none.
  const Entry* FindListItem(const std::string& key, std::size_t& index) const;

  std::map<std::string, Entry> entries_;
  std::map<std::string, int> ports_;  // port key and its power-up rate
};

std::string CheckValue(const ParameterDefinition& definition, const std::string& current,
                       const std::string& value, std::string& stored);

}  // namespace GnssSim
