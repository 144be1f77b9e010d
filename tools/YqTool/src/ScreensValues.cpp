#include "ScreensValues.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

namespace YqTool {

std::string PlaceholderIn(const std::string& text) {
  // Each as a value of its own: "65535" not inside a longer number, "--" not part of an arrow
  // or a longer rule of dashes drawn as a separator.
  static const std::vector<std::pair<std::regex, std::string>> kPlaceholders = {
      {std::regex(R"(\?\?)"), "??"},
      {std::regex(R"(\?\.\?)"), "?.?"},
      {std::regex(R"((^|[^0-9.])65535(?!\.?[0-9]))"), "65535"},
      {std::regex(R"((^|[^A-Za-z])[Uu]nknown([^A-Za-z]|$))"), "Unknown"},
      {std::regex(R"((^|[^A-Za-z/])N/A([^A-Za-z/]|$))"), "N/A"},
      {std::regex(R"((^|[^-<>=])-{2,4}([^->]|$))"), "--"},
  };
  for (const auto& [pattern, name] : kPlaceholders)
    if (std::regex_search(text, pattern)) return name;
  return {};
}

std::vector<Finding> FindPlaceholders(const std::vector<DrawnText>& texts) {
  std::vector<Finding> findings;
  for (const DrawnText& text : texts) {
    if (text.covered) continue;
    const std::string& shown = text.fullText.empty() ? text.text : text.fullText;
    const std::string placeholder = PlaceholderIn(shown);
    if (!placeholder.empty())
      findings.push_back({"placeholder", shown, "\"" + placeholder + "\" where a value belongs"});
  }
  return findings;
}

bool SourcelessStates::Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) continue;
    try {
      Mark(std::stoi(line.substr(0, first)), line.substr(first + 1, second - first - 1),
           line.substr(second + 1));
    } catch (const std::exception&) {
      continue;
    }
  }
  return true;
}

void SourcelessStates::Mark(int screenId, const std::string& state, const std::string& text) {
  marks_.emplace(screenId, state, text);
}

bool SourcelessStates::IsMarked(int screenId, const std::string& state, const std::string& text) const {
  return marks_.count({screenId, state, "*"}) || marks_.count({screenId, state, text});
}

std::string Steady(const std::string& text) {
  static const std::regex kClock(R"(\b\d{1,2}:\d{1,2}(:\d{1,2}(\.\d+)?)?\b)");
  static const std::regex kDate(R"(\b\d{4}-\d{2}-\d{2}\b|\b\d{1,2}[./]\d{1,2}[./]\d{2,4}\b)");
  return std::regex_replace(std::regex_replace(text, kDate, "#"), kClock, "#");
}

namespace {

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

bool AppendValues(const std::string& path, int screenId, const std::string& state,
                  const std::vector<std::string>& texts) {
  std::ofstream out(path, std::ios::app);
  out << "shot\t" << screenId << "\t" << state << "\n";
  for (const std::string& text : texts)
    out << "value\t" << screenId << "\t" << state << "\t" << OneLine(text) << "\n";
  return static_cast<bool>(out);
}

bool ReadValues(const std::string& path, ShotValues& values) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab; fields.size() < 3 && (tab = line.find('\t', from)) != std::string::npos;
         from = tab + 1)
      fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    if (fields.size() < 3) continue;
    int id = 0;
    try {
      id = std::stoi(fields[1]);
    } catch (const std::exception&) {
      continue;
    }
    auto& texts = values[{id, fields[2]}];
    if (fields[0] == "value" && fields.size() == 4) texts.push_back(fields[3]);
  }
  return true;
}

std::vector<OrderDifference> CompareOrders(const ShotValues& first, const ShotValues& second) {
  std::vector<OrderDifference> differences;
  for (const auto& [shot, texts] : first) {
    const auto other = second.find(shot);
    if (other == second.end()) continue;
    std::vector<std::string> a, b;
    std::transform(texts.begin(), texts.end(), std::back_inserter(a), Steady);
    std::transform(other->second.begin(), other->second.end(), std::back_inserter(b), Steady);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    OrderDifference difference{shot.first, shot.second, {}, {}};
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(difference.onlyFirst));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(difference.onlySecond));
    if (!difference.onlyFirst.empty() || !difference.onlySecond.empty())
      differences.push_back(std::move(difference));
  }
  return differences;
}

}  // namespace YqTool
