#pragma once
// The receiver's list of its stored files, as the reply to printing "/log:on" gives it:
// {name={size,YYYYyMMmDDDhhhmmmsss},...} with the date as numbers each followed by its letter
// ("2013Y5M17D10h4m59s").

#include <cstdint>
#include <string>
#include <vector>

namespace WQRM {

struct FileTime {
  std::uint16_t year = 0, month = 0, dayOfWeek = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
};

struct FileListEntry {
  std::string name;
  std::int64_t size = 0;  // the largest value when the reply's size is not a number
  FileTime time;
};
using ReceiverFileInfo = FileListEntry;

// True when a complete list was read. Entries are appended as they are read, so after a syntax
// error the list holds the entries before the faulty one. Only spaces count as blanks.
bool ParseFileList(const std::string& reply, std::vector<FileListEntry>& out);

}  // namespace WQRM
