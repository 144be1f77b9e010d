#pragma once
// The heaps viewer's texts from a heap list: the table's rows (one per category, heap after heap)
// and the lines written to the log (14 per heap). Kept apart from the screen so that a fake heap
// list gives exact rows.

#include <string>
#include <vector>

#include "Utils/Diagnostics/HeapStatistics.h"

namespace SystemToolsScreens {

struct HeapRow {
  std::wstring name;   // heap id in hexadecimal, " : ", the category
  std::wstring count;
  std::wstring size;   // whole kilobytes, " k"
};

class HeapRows {
 public:
  // The translated formats: "%1$x : %2%", "%1%" and "%1% k".
  struct Formats {
    std::wstring name = L"%1$x : %2%";
    std::wstring count = L"%1%";
    std::wstring size = L"%1% k";
  };
  static std::vector<HeapRow> Rows(const std::vector<Util::HeapRecord>& heaps, const Formats& formats);
  static std::vector<HeapRow> Rows(const std::vector<Util::HeapRecord>& heaps) { return Rows(heaps, Formats()); }
  static std::vector<std::string> LogLines(const std::vector<Util::HeapRecord>& heaps);
};

}  // namespace SystemToolsScreens
