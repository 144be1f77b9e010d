/*
 * Sends one local file to an FTP server in a single blocking libcurl transfer and sorts the
 * outcome into a result kind. Upload first turns away a bad login, URL or host and an unreadable
 * file, so that none of these opens a connection, then sets up the handle and runs it. Meanwhile
 * libcurl calls OnProgress and OnReplyLine, which share one Transfer on Upload's stack: the first
 * passes byte counts out and an abort back, the second keeps the last reply. Afterwards the curl
 * code, the reply number and that Transfer decide what the caller is told.
 */
#include "Services/FtpPusher/FtpUploader.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <memory>

#include "Services/Curl/CurlLibrary.h"
#include "Services/FtpPusher/FtpRemotePath.h"
#include "Utils/Sockets/NetworkGuard.h"

namespace YQService {
namespace {

struct Transfer {
  const FtpUploader::Progress* progress = nullptr;
  std::string lastReply;
  bool encrypted = false;
};

// The data carries no terminating zero, so the length comes from size * count. Returning another
// number would make libcurl fail the transfer.
size_t OnReplyLine(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string line(data, size * count);
  // Only the server's numbered replies; a continuation line keeps the reply it belongs to.
  if (line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0]))) {
    transfer->lastReply = line;
    // 234: the server accepted the request for TLS; libcurl goes on only under it.
    if (line.compare(0, 4, "234 ") == 0) transfer->encrypted = true;
  }
  return size * count;
}

// A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which Upload reports as
// Aborted. An empty Progress never aborts.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  auto* transfer = static_cast<Transfer*>(user);
  if (transfer->progress && *transfer->progress && !(*transfer->progress)(static_cast<std::int64_t>(uploaded)))
    return 1;
  return 0;
}

// Codes that mean no usable session came about, a refused login among them: a 530 to the password
// gives CURLE_LOGIN_DENIED and so ConnectFailed, while a 553 to the file gives UploadFailed.
bool IsConnectError(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASS_REPLY:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
      return true;
    default:
      return false;
  }
}

struct CurlSlist {
  curl_slist* list = nullptr;
  ~CurlSlist() { curl_slist_free_all(list); }
  void Add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

}  // namespace

// The CR LF that ends a reply line goes with the other control bytes, so "550 Denied\r\n" becomes
// "550 Denied". Bytes from 0x80 up stay, and just the kept bytes count towards the limit.
std::string FtpUploader::CleanReply(const std::string& reply) {
  std::string out;
  for (const char c : reply) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) continue;
    if (out.size() >= kLongestReply) break;
    out += c;
  }
  return out;
}

FtpUploadResult FtpUploader::Upload(const FtpServerSettings& settings, const std::string& localPath,
                                    const std::string& remoteName, const Progress& progress) const {
  FtpUploadResult result;
  const std::string url = BuildUploadUrl(settings, TemporaryRemoteName(remoteName));
  if (!IsSafeLogin(settings.user) || !IsSafeLogin(settings.password)) {
    result.kind = FtpUploadResult::ConnectFailed;
    result.detail = "the login was refused";
    return result;
  }
  // An empty URL does not say which part was refused, so host and port are tested again: port
  // 70000 gives ConnectFailed, while a good host with port 21 leaves the folder or name to blame
  // and gives UploadFailed.
  if (url.empty()) {
    result.kind = IsSafeHost(settings.address) && settings.port > 0 && settings.port <= 65535
                      ? FtpUploadResult::UploadFailed
                      : FtpUploadResult::ConnectFailed;
    result.detail = "the server address, folder or file name was refused";
    return result;
  }
  if (!Util::NetworkGuard::AllowsUrl(url)) {
    result.kind = FtpUploadResult::ConnectFailed;
    result.detail = "the server lies outside the loopback the guard allows";
    return result;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(localPath.c_str(), "rb"), &std::fclose);
  if (!file) {
    result.detail = "the file cannot be read";
    return result;
  }
  std::fseek(file.get(), 0, SEEK_END);
  const long size = std::ftell(file.get());
  // Back to the start, since libcurl reads from the current position and would otherwise meet the
  // end of the file at once.
  std::fseek(file.get(), 0, SEEK_SET);

  CurlLibrary::Initialise();
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    result.detail = "libcurl could not start";
    return result;
  }
  Transfer transfer;
  transfer.progress = &progress;
  char errorText[CURL_ERROR_SIZE] = {0};
  // The rename runs after the transfer in the file's own folder; both names passed the checks,
  // so neither can end the command line.
  CurlSlist rename;
  rename.Add("RNFR " + TemporaryRemoteName(remoteName));
  rename.Add("RNTO " + remoteName);

  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(handle, CURLOPT_USERNAME, settings.user.c_str());
  curl_easy_setopt(handle, CURLOPT_PASSWORD, settings.password.c_str());
  // Never silently plain: a server without TLS gets no login unless the settings allow it.
  curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(settings.allowPlain ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  curl_easy_setopt(handle, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle, CURLOPT_READDATA, file.get());
  curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  curl_easy_setopt(handle, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
  // libcurl sends these only after a successful transfer, and a refused rename fails the whole
  // call, so Done also means that the final name is in place.
  curl_easy_setopt(handle, CURLOPT_POSTQUOTE, rename.list);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits_.connectTimeoutS);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerS);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits_.lowSpeedTimeS);
  // Progress calls are off by default; without this OnProgress would not run and the caller could
  // not abort a stalled transfer.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnReplyLine);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = curl_easy_perform(handle);
  result.detail = errorText[0] ? errorText : curl_easy_strerror(code);
  result.encrypted = transfer.encrypted;
  result.noTls = code == CURLE_USE_SSL_FAILED;
  if (result.noTls) result.detail = "the server offers no TLS and plain FTP is not allowed";
  if (code == CURLE_OK) {
    result.kind = FtpUploadResult::Done;
    return result;
  }
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.kind = FtpUploadResult::Aborted;
    return result;
  }
  result.kind = IsConnectError(code) ? FtpUploadResult::ConnectFailed : FtpUploadResult::UploadFailed;
  // A 550 passes the test below and its text is shown, while a link that broke after a 150 leaves
  // replyText empty.
  long replyCode = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &replyCode);
  // A refusal the server explained (4xx and 5xx); timeouts and broken connections have none.
  if (replyCode >= 400) result.replyText = CleanReply(transfer.lastReply);
  return result;
}

}  // namespace YQService
