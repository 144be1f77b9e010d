/*
 * Holds one C runtime file and the path it was opened with; on a closed stream the calls return a
 * fixed value without reaching the runtime. Both write methods go through DoWrite, which flushes
 * and then informs the listener.
 */
#include "Utils/FileSystem/StreamIO.h"

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <cerrno>
#include <cstring>

namespace Util {
namespace FileSystem {

StreamIO::~StreamIO() { Close(); }

int StreamIO::Open(const std::wstring& path, const std::wstring& mode) {
  Close();
  path_ = path;
  const std::string narrowMode = WideToUtf8(mode);
  // Clearing errno keeps an older error from being reported, and EINVAL stands in when none was
  // set, since 0 means success.
  errno = 0;
  file_ = std::fopen(ToHostPathUtf8(path).c_str(), narrowMode.c_str());
  if (file_ != nullptr) return 0;
  return errno != 0 ? errno : EINVAL;
}

int StreamIO::Open(const std::string& path, const std::string& mode) {
  return Open(Utf8ToWide(path), Utf8ToWide(mode));
}

int StreamIO::Reopen(const std::wstring& mode) {
  // Close clears path_, so the path is copied first.
  const std::wstring path = path_;
  Close();
  return Open(path, mode);
}

void StreamIO::Close() {
  // The early return keeps the path after a failed Open, so Reopen can try it again.
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  path_.clear();
}

std::size_t StreamIO::Read(void* buffer, std::size_t size, std::size_t count) {
  return file_ ? std::fread(buffer, size, count, file_) : 0;
}

char* StreamIO::ReadLine(char* buffer, int size) { return file_ ? std::fgets(buffer, size, file_) : nullptr; }

std::size_t StreamIO::Write(const void* data, std::size_t size, std::size_t count) {
  return file_ ? DoWrite(data, size, count) : 0;
}

std::size_t StreamIO::WriteText(const char* text) {
  if (file_ == nullptr || text == nullptr) return 0;
  return DoWrite(text, 1, std::strlen(text));
}

bool StreamIO::IsGood() const { return file_ != nullptr && std::ferror(file_) == 0; }

bool StreamIO::IsEof() const { return file_ == nullptr || std::feof(file_) != 0; }

int StreamIO::Flush() { return file_ ? std::fflush(file_) : EOF; }

long StreamIO::Tell() const { return file_ ? std::ftell(file_) : -1; }

std::size_t StreamIO::DoWrite(const void* data, std::size_t size, std::size_t count) {
  const std::size_t written = std::fwrite(data, size, count, file_);
  if (written == 0) return 0;
  std::fflush(file_);
  // The listener may reopen the stream, so file_ is not used after this call.
  if (listener_) listener_->OnWrite(*this);
  return written;
}

}  // namespace FileSystem
}  // namespace Util
