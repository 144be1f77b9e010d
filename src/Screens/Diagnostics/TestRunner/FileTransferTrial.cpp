#include "Screens/Diagnostics/TestRunner/FileTransferTrial.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Services/Curl/CurlLibrary.h"
#include "Utils/Text/TextConversion.h"

namespace Diagnostics {
namespace TestRunner {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File OpenFile(const std::wstring& path, const char* mode) {
  return File(std::fopen(Util::WideToUtf8(path).c_str(), mode), &std::fclose);
}

size_t ReadFromFile(char* buffer, size_t size, size_t count, void* file) {
  return std::fread(buffer, size, count, static_cast<FILE*>(file));
}

size_t WriteToFile(char* buffer, size_t size, size_t count, void* file) {
  return std::fwrite(buffer, size, count, static_cast<FILE*>(file));
}

// libcurl's global set-up for one transfer. The process-wide start comes first, so that the
// memory functions it installs stay those of the library; this set-up and its clean-up then only
// count up and down, and the clean-up tears nothing down under the other users of libcurl.
class GlobalScope {
 public:
  GlobalScope() {
    FileTransferTrial::InitializeLibrary();
    curl_global_init(CURL_GLOBAL_ALL);
  }
  ~GlobalScope() { curl_global_cleanup(); }
  GlobalScope(const GlobalScope&) = delete;
  GlobalScope& operator=(const GlobalScope&) = delete;
};

// Runs the transfer, then closes the file and releases the handle.
bool Perform(CURL* curl, File& file) {
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, FileTransferTrial::kTransferTimeoutSeconds);
  // With a time-out set libcurl would otherwise arm an alarm signal, which is unsafe in a
  // program with threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  const CURLcode result = curl_easy_perform(curl);
  file.reset();
  curl_easy_cleanup(curl);
  return result == CURLE_OK;
}

}  // namespace

void FileTransferTrial::InitializeLibrary() {
  YQService::CurlLibrary::Initialise();
}

std::string FileTransferTrial::Segment(const std::wstring& id) {
  static const char kKept[] = "-._~!$&'()*+,;=:@";
  static const char kHex[] = "0123456789ABCDEF";
  const std::string text = Util::WideToUtf8(id);
  const bool dotSegment = text == "." || text == "..";
  std::string segment;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool kept = (byte < 0x80 && std::isalnum(byte) != 0) || (c != '\0' && std::strchr(kKept, c) != nullptr);
    if (kept && !(dotSegment && c == '.')) {
      segment += c;
    } else {
      segment += '%';
      segment += kHex[byte >> 4];
      segment += kHex[byte & 15];
    }
  }
  return segment;
}

std::string FileTransferTrial::UploadUrl(const std::wstring& sessionId) const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/yq/file_transfer_test/save/" + Segment(sessionId) + "/";
}

std::string FileTransferTrial::DownloadUrl(const std::wstring& sessionId, const std::wstring& fileId) const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/yq/file_transfer_test/get/" + Segment(sessionId) + "/" +
         Segment(fileId) + "/";
}

bool FileTransferTrial::Upload(const std::string& url, const std::wstring& path) const {
  File file = OpenFile(path, "rb");
  if (!file) return false;
  std::fseek(file.get(), 0, SEEK_END);
  const long size = std::ftell(file.get());
  std::fseek(file.get(), 0, SEEK_SET);
  const GlobalScope global;
  CURL* curl = curl_easy_init();
  if (!curl) {
    file.reset();
    return false;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadFromFile);
  curl_easy_setopt(curl, CURLOPT_READDATA, file.get());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size < 0 ? 0 : size));
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  return Perform(curl, file);
}

bool FileTransferTrial::Download(const std::string& url, const std::wstring& path) const {
  File file = OpenFile(path, "wb");
  if (!file) return false;
  const GlobalScope global;
  CURL* curl = curl_easy_init();
  if (!curl) {
    file.reset();
    return false;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, file.get());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl-agent/1.0");
  return Perform(curl, file);
}

}  // namespace TestRunner
}  // namespace Diagnostics
