#include "Screens/Diagnostics/TestRunner/FileTransferTrial.h"

#include <curl/curl.h>

#include <cstdio>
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

// One path segment, percent-encoded; empty (and the reason) when it is refused.
std::string Segment(const std::wstring& id, const wchar_t* what, std::wstring& error) {
  if (id.empty() || id.find(L'/') != std::wstring::npos || id.find(L"..") != std::wstring::npos) {
    error = std::wstring(what) + L" must not be empty or hold \"/\" or \"..\".";
    return std::string();
  }
  const std::string text = Util::WideToUtf8(id);
  std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())),
                                                 &curl_free);
  return escaped ? escaped.get() : std::string();
}

size_t ReadFromFile(char* buffer, size_t size, size_t count, void* file) {
  return std::fread(buffer, size, count, static_cast<FILE*>(file));
}

size_t WriteToFile(char* buffer, size_t size, size_t count, void* file) {
  return std::fwrite(buffer, size, count, static_cast<FILE*>(file));
}

bool Perform(CURL* curl) {
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, FileTransferTrial::kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, FileTransferTrial::kTransferTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return result == CURLE_OK;
}

}  // namespace

void FileTransferTrial::InitializeLibrary() {
  YQService::CurlLibrary::Initialise();
}

std::string FileTransferTrial::UploadUrl(const std::wstring& sessionId, std::wstring& error) const {
  const std::string session = Segment(sessionId, L"Session ID", error);
  if (session.empty()) return std::string();
  return "http://127.0.0.1:" + std::to_string(port_) + "/yq/file_transfer_test/save/" + session + "/";
}

std::string FileTransferTrial::DownloadUrl(const std::wstring& sessionId, const std::wstring& fileId,
                                           std::wstring& error) const {
  const std::string session = Segment(sessionId, L"Session ID", error);
  const std::string file = session.empty() ? std::string() : Segment(fileId, L"File ID", error);
  if (file.empty()) return std::string();
  return "http://127.0.0.1:" + std::to_string(port_) + "/yq/file_transfer_test/get/" + session + "/" + file + "/";
}

bool FileTransferTrial::Upload(const std::string& url, const std::wstring& path) const {
  InitializeLibrary();
  File file = OpenFile(path, "rb");
  if (!file) return false;
  std::fseek(file.get(), 0, SEEK_END);
  const long size = std::ftell(file.get());
  std::fseek(file.get(), 0, SEEK_SET);
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadFromFile);
  curl_easy_setopt(curl, CURLOPT_READDATA, file.get());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size < 0 ? 0 : size));
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  return Perform(curl);
}

bool FileTransferTrial::Download(const std::string& url, const std::wstring& path) const {
  InitializeLibrary();
  File file = OpenFile(path, "wb");
  if (!file) return false;
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, file.get());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl-agent/1.0");
  return Perform(curl);
}

}  // namespace TestRunner
}  // namespace Diagnostics
