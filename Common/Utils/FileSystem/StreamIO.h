#pragma once
// An open file of the C runtime with its path and an optional write listener. Recordings and
// diagnostic logs are written through it: every successful write is flushed at once, so that
// the file on the medium is complete after each write, and the listener may then reopen it.
// Paths may be device paths ("\Mounted Volume\...") or host paths.

#include <cstdio>
#include <memory>
#include <string>

namespace Util {
namespace FileSystem {

class StreamIO;

class IStreamWriteListener {
 public:
  virtual ~IStreamWriteListener() = default;
  // Called after every write that wrote something.
  virtual void OnWrite(StreamIO& stream) = 0;
};

class StreamIO {
 public:
  StreamIO() = default;
  // Adopts a file that is already open (the path stays empty).
  explicit StreamIO(FILE* file) : file_(file) {}
  StreamIO(const std::wstring& path, const std::wstring& mode) { Open(path, mode); }
  StreamIO(const std::string& path, const std::string& mode) { Open(path, mode); }
  StreamIO(const StreamIO&) = delete;
  StreamIO& operator=(const StreamIO&) = delete;
  virtual ~StreamIO();

  // Closes the current file, keeps the new path and opens it with the runtime's mode letters
  // ("wb", "a+b", "rb"). 0 on success, else the runtime's error number; the stream then stays
  // closed with the new path.
  int Open(const std::wstring& path, const std::wstring& mode);
  int Open(const std::string& path, const std::string& mode);
  // Opens the same path again with another mode.
  int Reopen(const std::wstring& mode);
  // Closes the file and clears the path; nothing when closed.
  void Close();

  bool IsOpen() const { return file_ != nullptr; }
  const std::wstring& GetPath() const { return path_; }

  // 0 (null for ReadLine) and nothing done when closed.
  std::size_t Read(void* buffer, std::size_t size, std::size_t count);
  // At most size - 1 bytes, up to and including a line feed; null at the end or on an error.
  char* ReadLine(char* buffer, int size);
  std::size_t Write(const void* data, std::size_t size, std::size_t count);
  std::size_t WriteText(const char* text);
  std::size_t WriteLine() { return WriteText("\n"); }

  bool IsGood() const;
  // True when closed or at the end of the file.
  bool IsEof() const;
  // -1 (EOF) when closed.
  int Flush();
  long Tell() const;

  // Takes ownership; the previous listener is deleted.
  void SetWriteListener(IStreamWriteListener* listener) { listener_.reset(listener); }

 protected:
  // Writes with the runtime; when something was written, flushes and calls the listener.
  virtual std::size_t DoWrite(const void* data, std::size_t size, std::size_t count);

 private:
  FILE* file_ = nullptr;
  std::unique_ptr<IStreamWriteListener> listener_;
  std::wstring path_;
};

}  // namespace FileSystem
}  // namespace Util
