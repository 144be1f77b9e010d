#pragma once
// Checks and unpacking of the files of an application part: MD5 digests against the expected
// text, the unpacked size of a zip package, and extraction of a zip package into a folder.

#include "SoftwareUpdate/Repository/ApplicationEntities.h"

#include <cstdint>
#include <string>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

// 32 lower-case hexadecimal digits and a terminating zero into text (33 bytes); a file that
// cannot be opened leaves text as it was, so callers clear it first and take an empty text for
// "no digest". A read that fails part-way digests the bytes read before it.
void CalculateFileMd5(const char* path, char* text);

// The digest of the file that GetFile() names against its MD5 text, ignoring letter case.
bool CheckPartFileMd5(const ApplicationPartFile& file);

// Whole UTF-8 texts compared without regard to letter case.
bool EqualsIgnoringCase(const std::string& a, const std::string& b);

// 0 done, 1 empty path or no output, 2 missing or not a zip archive, 3 an unreadable entry
// header. The total is summed in 64 bits; an archive without entries gives 0.
int GetZipUnpackedSize(const std::wstring& zipPath, std::uint64_t* total);

// 0 when every entry was extracted, -1 otherwise. Entries are streamed in blocks, each no further
// than its header's size; an entry whose read is short or whose CRC differs fails without a
// message of its own. A "\" in a name separates folders as "/" does; names that are absolute
// or hold a ".." component are refused. Everything is unpacked into a temporary sibling folder
// first: on any failure the destination is left as it was;
// on success the files are moved into the destination, replacing files of the same names; a
// symbolic link (or anything but a plain file or folder) met in the destination fails the move,
// so nothing is written through it.
int UnzipPackage(const std::wstring& zipPath, const std::wstring& destination);

// Whether an entry name may be unpacked at all (before the path is resolved).
bool IsSafeEntryName(const std::string& name);

// A "/"-separated path that stays below the folder it is joined to: not empty, not absolute, no
// "\", no ":" and no empty, "." or ".." component. Such a path from outside is refused whole,
// never rewritten into another one.
bool IsPlainRelativePath(const std::string& path);

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
