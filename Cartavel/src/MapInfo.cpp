/*
 * Loads and saves a tile database's description as a small XML file. Reading gives false for a
 * file that is not XML or has another version, and throws for one that cannot be opened or has bad
 * values; the version is checked before the caller's map info is touched. Range and view values
 * are parsed strictly, layer ids leniently. Writing builds the whole tree in memory before it
 * opens the file.
 */
#include "MapInfo.h"

#include "Utils/Text/TextConversion.h"

#include <boost/lexical_cast.hpp>
#include <tinyxml.h>

#include <cstdio>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Cartavel {

// Written to new files and compared as text on reading, so "1.1" does not match "1.10", and
// changing the value makes existing files return false.
const char* const kMapInfoVersion = "1.10";

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The returned text belongs to the document and lasts no longer than it. An element that is
// present but empty counts as missing, since GetText gives null for it.
const char* TextOf(const TiXmlElement& parent, const char* name) {
  const TiXmlElement* child = parent.FirstChildElement(name);
  const char* text = child != nullptr ? child->GetText() : nullptr;
  if (text == nullptr) throw std::runtime_error(std::string("Missing map info element ") + name);
  return text;
}

// The whole text: an optional sign and decimal digits within the range of int.
int IntOf(const TiXmlElement& parent, const char* name) { return boost::lexical_cast<int>(std::string(TextOf(parent, name))); }

// The whole text as a C-locale stream reads a number: no infinity or NaN, which the conversion
// library would take and a view rectangle cannot hold.
double DoubleOf(const TiXmlElement& parent, const char* name) {
  std::istringstream in{std::string(TextOf(parent, name))};
  in.imbue(std::locale::classic());
  double value = 0.0;
  in >> std::noskipws >> value;
  // The fail test comes first because peeking at the end of input can itself set the fail flag.
  // Text such as "0.5 " leaves a blank unread and throws.
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) throw boost::bad_lexical_cast();
  return value;
}

void ReadRange(const TiXmlElement& parent, const char* minName, const char* maxName, int& min, int& max) {
  const int hi = IntOf(parent, maxName);
  const int lo = IntOf(parent, minName);
  if (lo > hi) throw std::runtime_error("Min can't be greater than max");
  // Assigned after both values are read and checked, so a throw leaves the pair as it was. Equal
  // ends are allowed.
  min = lo;
  max = hi;
}

// Leading blanks skipped, the number ends where it cannot go on; no number, or one an int cannot
// hold, is 0.
int WStringToInt(const std::wstring& text) {
  std::wistringstream in(text);
  in.imbue(std::locale::classic());
  int value = 0;
  in >> value;
  // On overflow the stream stores the nearest int limit in value, so the fail flag has to decide:
  // 99999999999 gives 0.
  return in.fail() ? 0 : value;
}

// A missing id throws, but a malformed one does not: "12;" is id 12 and "abc" is id 0.
int IdOf(const char* text) {
  if (text == nullptr) throw std::runtime_error("Missing map info layer id");
  return WStringToInt(Util::Utf8ToWide(text));
}

void AddText(TiXmlElement& parent, const char* name, const std::string& text) {
  TiXmlElement child(name);
  // InsertEndChild stores a copy of the node, so the local element and text may go out of scope.
  child.InsertEndChild(TiXmlText(text.c_str()));
  parent.InsertEndChild(child);
}

void AddInt(TiXmlElement& parent, const char* name, int value) { AddText(parent, name, std::to_string(value)); }

}  // namespace

LayerInfo ReadLayerInfo(const TiXmlElement& element) {
  LayerInfo layer(IdOf(element.Attribute("id")));
  ReadRange(element, "MipLevelMin", "MipLevelMax", layer.mipLevelMin, layer.mipLevelMax);
  ReadRange(element, "XIndexMin", "XIndexMax", layer.xIndexMin, layer.xIndexMax);
  ReadRange(element, "YIndexMin", "YIndexMax", layer.yIndexMin, layer.yIndexMax);
  // The view rectangle is optional and stays all NaN without its element, but once that is present
  // all four sides must be there.
  if (const TiXmlElement* view = element.FirstChildElement("DefaultViewRect")) {
    layer.defaultViewRect = {DoubleOf(*view, "XRelMin"), DoubleOf(*view, "YRelMin"), DoubleOf(*view, "XRelMax"),
                             DoubleOf(*view, "YRelMax")};
  }
  return layer;
}

bool ReadMapInfo(MapInfo& info, const std::wstring& fileName) {
  const File file(std::fopen(Util::WideToUtf8(fileName).c_str(), "rb"));
  if (!file) throw std::runtime_error("Can't open file for reading");
  TiXmlDocument document;
  if (!document.LoadFile(file.get())) return false;  // not XML: rebuilt from the database
  const TiXmlElement* root = document.FirstChildElement();
  if (root == nullptr) return false;
  const TiXmlElement* version = root->FirstChildElement("Version");
  if (version == nullptr || version->GetText() == nullptr || std::string(version->GetText()) != kMapInfoVersion)
    return false;
  // Filled in place: a file that fails part way leaves what was read so far, which is no matter
  // to the opening of a tile database, since the failure ends it.
  info.layers.clear();
  info.imageTileSize = IntOf(*root, "ImageTileSize");
  ReadRange(*root, "MipLevelMin", "MipLevelMax", info.mipLevelMin, info.mipLevelMax);
  for (const TiXmlElement* layer = root->FirstChildElement("Layer"); layer != nullptr;
       layer = layer->NextSiblingElement()) {
    const LayerInfo parsed = ReadLayerInfo(*layer);
    info.layers.emplace(parsed.id, parsed);
  }
  return true;
}

void WriteLayerInfo(const LayerInfo& layer, TiXmlElement& parent) {
  TiXmlElement element("Layer");
  element.SetAttribute("id", std::to_string(layer.id).c_str());
  AddInt(element, "MipLevelMin", layer.mipLevelMin);
  AddInt(element, "MipLevelMax", layer.mipLevelMax);
  AddInt(element, "XIndexMin", layer.xIndexMin);
  AddInt(element, "XIndexMax", layer.xIndexMax);
  AddInt(element, "YIndexMin", layer.yIndexMin);
  AddInt(element, "YIndexMax", layer.yIndexMax);
  parent.InsertEndChild(element);
}

void WriteMapInfo(const MapInfo& info, const std::wstring& fileName) {
  TiXmlDocument document;
  TiXmlElement root("MapInfo");
  root.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
  root.SetAttribute("xsi:schemaLocation", "MapInfoSchema.xsd");
  AddInt(root, "ImageTileSize", info.imageTileSize);
  AddText(root, "Version", kMapInfoVersion);
  AddInt(root, "MipLevelMin", info.mipLevelMin);
  AddInt(root, "MipLevelMax", info.mipLevelMax);
  // Layers go last: after the first Layer the reader takes each following element for a layer too.
  // The map yields them in ascending id order.
  for (const auto& entry : info.layers) WriteLayerInfo(entry.second, root);
  document.InsertEndChild(root);
  const File file(std::fopen(Util::WideToUtf8(fileName).c_str(), "wb"));
  if (!file) throw std::runtime_error("Can't open file for writing");
  document.Print(file.get());
  // Buffered output may fail as late as the flush, and FileCloser drops the result of fclose, so a
  // full disk has to be caught here.
  if (std::fflush(file.get()) != 0 || std::ferror(file.get()) != 0) throw std::runtime_error("Can't write file");
}

}  // namespace Cartavel
