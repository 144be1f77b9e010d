#include "Screens/SystemToolsScreens/HeapRows.h"

#include <boost/format.hpp>

#include "Utils/Text/TextConversion.h"

namespace SystemToolsScreens {

namespace {

template <class... Values>
std::wstring Format(const std::wstring& format, const Values&... values) {
  boost::wformat text(format);
  (text % ... % values);
  return text.str();
}

}  // namespace

std::vector<HeapRow> HeapRows::Rows(const std::vector<Util::HeapRecord>& heaps, const Formats& formats) {
  std::vector<HeapRow> rows;
  for (const Util::HeapRecord& heap : heaps)
    for (const Util::HeapCategory& category : heap.categories)
      rows.push_back({Format(formats.name, heap.heapId, category.name), Format(formats.count, category.blockCount),
                      Format(formats.size, category.totalBytes / 1024)});
  return rows;
}

std::vector<std::string> HeapRows::LogLines(const std::vector<Util::HeapRecord>& heaps) {
  std::vector<std::string> lines;
  for (const Util::HeapRecord& heap : heaps) {
    lines.push_back("--------");
    lines.push_back("Heap: " + std::to_string(heap.heapId));
    for (const Util::HeapCategory& category : heap.categories) {
      const std::string name = Util::WideToUtf8(category.name);
      lines.push_back(name + " count : " + std::to_string(category.blockCount));
      lines.push_back(name + " size : " + std::to_string(category.totalBytes));
    }
  }
  return lines;
}

}  // namespace SystemToolsScreens
