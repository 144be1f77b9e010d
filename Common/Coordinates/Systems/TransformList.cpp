#include "Coordinates/Systems/TransformList.h"

#include "SqliteWrapper/Database.h"
#include "Utils/Text/TextConversion.h"

#include <expat.h>

#include <boost/algorithm/string/predicate.hpp>

#include <memory>

namespace {

struct ParseContext {
  TransformEntryList* list = nullptr;
  std::vector<std::wstring> labels;
  bool closed = false;
  std::wstring captured;
  std::wstring rootTag;
  bool selected = false;
  XML_Parser parser = nullptr;
};

std::wstring Wide(const XML_Char* text) { return Util::Utf8ToWide(text != nullptr ? text : ""); }

std::vector<std::wstring> FilesOf(const std::wstring& script) {
  std::vector<std::wstring> files;
  static const std::wstring marker = L"FILE=\"";
  std::size_t at = script.find(marker);
  while (at != std::wstring::npos) {
    const std::size_t start = at + marker.size();
    const std::size_t end = script.find(L'"', start);
    if (end == std::wstring::npos) break;
    files.push_back(script.substr(start, end - start));
    at = script.find(marker, end + 1);
  }
  return files;
}

void XMLCALL OnEnd(void* data, const XML_Char* rawName);

void XMLCALL OnStart(void* data, const XML_Char* rawName, const XML_Char** attributes) {
  auto& c = *static_cast<ParseContext*>(data);
  try {
    const std::wstring name = Wide(rawName);
    std::wstring label = name;
    if (c.labels.empty()) {
      c.rootTag = L"<" + name;
      for (const XML_Char** a = attributes; a[0] != nullptr; a += 2)
        c.rootTag += L" " + Wide(a[0]) + L"=\"" + XmlEscape(Wide(a[1])) + L"\"";
      c.rootTag += L">";
    } else {
      // Each offered transformation starts unselected: a child without the attribute must not
      // inherit the flag of the one before it.
      if (c.labels.size() == 1) c.selected = false;
      if (c.labels.size() > 1 && !c.closed) c.captured += L">";
      c.captured += L"\n<" + name;
      for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) {
        const std::wstring attribute = Wide(a[0]);
        const std::wstring value = Wide(a[1]);
        if (boost::iequals(attribute, L"NAME")) label = value;
        if (boost::iequals(attribute, L"selected") && boost::iequals(name, L"TRANSFORM")) {
          c.captured += L" selected=\"true\"";
          c.selected = boost::iequals(value, L"true");
        } else {
          c.captured += L" " + attribute + L"=\"" + XmlEscape(value) + L"\"";
        }
      }
    }
    c.labels.push_back(label);
    c.closed = false;
  } catch (...) {
    // Out of memory inside a handler: no further handler runs, and the parse is not left.
    XML_SetElementHandler(c.parser, nullptr, nullptr);
  }
}

void XMLCALL OnEnd(void* data, const XML_Char* rawName) {
  auto& c = *static_cast<ParseContext*>(data);
  try {
    if (c.labels.size() < 2) {
      if (!c.labels.empty()) c.labels.pop_back();
      c.closed = true;
      return;
    }
    if (c.closed)
      c.captured += L"\n</" + Wide(rawName) + L">";
    else
      c.captured += L" />";
    if (c.labels.size() == 2) {
      TransformEntry entry;
      entry.name = c.labels.back();
      entry.script = c.rootTag + c.captured + L"</TRANSFORM_LIST>";
      c.captured.clear();
      entry.files = FilesOf(entry.script);
      entry.selected = c.selected;
      c.list->push_back(std::move(entry));
    }
    c.labels.pop_back();
    c.closed = true;
  } catch (...) {
    XML_SetElementHandler(c.parser, nullptr, nullptr);
  }
}

}  // namespace

void ParseTransformList(const std::wstring& text, TransformEntryList& list) {
  // The answer is UTF-8 on disk; the program holds it as wide text and hands expat UTF-8 again,
  // whatever the declaration says.
  const std::string utf8 = Util::WideToUtf8(text);
  std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                                     &XML_ParserFree);
  if (!parser) return;
  ParseContext context;
  context.list = &list;
  context.parser = parser.get();
  XML_SetUserData(parser.get(), &context);
  XML_SetElementHandler(parser.get(), &OnStart, &OnEnd);
  // A text that cannot be encoded (a lone surrogate) is parsed as nothing. A parse error is not
  // reported further: the entries completed before it stay.
  if (text.empty() || !utf8.empty()) XML_Parse(parser.get(), utf8.data(), static_cast<int>(utf8.size()), 1);
}

TransformEntry GetSelectedTransform(const TransformEntryList& list) {
  for (const TransformEntry& entry : list)
    if (entry.selected) return entry;
  return list.empty() ? TransformEntry() : list.front();
}

std::wstring XmlEscape(const std::wstring& text) { return Database::EscapeXml(text); }
