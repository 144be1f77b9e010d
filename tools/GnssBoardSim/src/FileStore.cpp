/*
 * Keeps the board's files as a name-sorted map of sizes and times, without storing any bytes.
 * Contents computes the bytes from the seed, the name and the position, so a file lengthened by
 * Grow keeps its earlier bytes and gains new ones at the end. Grow needs a prior Add, since it
 * does not create files.
 */
#include "FileStore.h"

#include "DeterministicNoise.h"

namespace GnssSim {

void FileStore::Add(const std::string& name, std::int64_t size, const CalendarTime& time) {
  // A name already present gets the new size and time; its old entry is replaced.
  files_[name] = StoredFile{size, time};
}

bool FileStore::Grow(const std::string& name, std::int64_t bytes) {
  const auto it = files_.find(name);
  if (it == files_.end()) return false;
  it->second.size += bytes;
  return true;
}

std::int64_t FileStore::SizeOf(const std::string& name) const {
  const auto it = files_.find(name);
  return it == files_.end() ? 0 : it->second.size;
}

std::int64_t FileStore::TotalSize() const {
  std::int64_t total = 0;
  for (const auto& file : files_) total += file.second.size;
  return total;
}

std::string FileStore::ListText() const {
  std::string text = "{";
  for (const auto& file : files_) {
    const CalendarTime& t = file.second.time;
    if (text.size() > 1) text += ",";
    text += file.first + "={" + std::to_string(file.second.size) + "," + std::to_string(t.year) + "Y" +
            std::to_string(t.month) + "M" + std::to_string(t.day) + "D" + std::to_string(t.hour) + "h" +
            std::to_string(t.minute) + "m" + std::to_string(t.second) + "s}";
  }
  return text + "}";
}

std::string FileStore::Contents(const std::string& name) const {
  const auto it = files_.find(name);
  if (it == files_.end()) return {};
  std::uint64_t nameHash = 1469598103934665603ull;
  for (unsigned char c : name) nameHash = (nameHash ^ c) * 1099511628211ull;
  std::string bytes(static_cast<std::size_t>(it->second.size), '\0');
  // One hash word fills eight bytes, lowest byte first. A 10-byte file takes only two bytes from
  // its second word.
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t word = Hash(seed_, nameHash, i / 8);
    for (std::size_t k = 0; k < 8 && i + k < bytes.size(); ++k)
      bytes[i + k] = static_cast<char>(word >> (8 * k));
  }
  return bytes;
}

}  // namespace GnssSim
