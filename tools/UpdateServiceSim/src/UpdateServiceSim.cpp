/*
 * Answers three SOAP operations from a folder tree in which each application id has a folder and
 * each version a subfolder such as 1.2.3.4. An operation logs the request, applies the chosen
 * fault and builds its answer in memory owned by the soap context. DownloadUpdate only names the
 * files to attach; gSOAP opens and reads them through the ReadOpen, Read and ReadClose callbacks
 * while the response is being sent. The callbacks are static and find their object through the
 * context's user pointer, which the Server constructor sets. Start must come before Run.
 */
#include "UpdateServiceSim.h"
#include "ServiceSimListener.h"

#include "cppUpdateServiceNSUpdateServiceService.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace cppUpdateServiceNS;

namespace UpdateSim {

// Names must match exactly, including case. An unknown name leaves the caller's fault as it was
// and returns false.
bool ParseFault(const std::string& text, Fault& fault) {
  static const std::pair<const char*, Fault> names[] = {
      {"none", Fault::None},          {"stall", Fault::Stall},          {"soap-fault", Fault::SoapFault},
      {"access_is_denied", Fault::AccessDenied}, {"wrong-uuid", Fault::WrongUuid},
      {"wrong-version", Fault::WrongVersion},    {"../x", Fault::DotDotId},
      {"a/b", Fault::SlashId},        {"missing-file", Fault::MissingFile}, {"corrupt", Fault::CorruptByte}};
  for (const auto& name : names)
    if (text == name.first) {
      fault = name.second;
      return true;
    }
  return false;
}

// Gives the MD5 as 32 lowercase hexadecimal digits, or an empty text when the file cannot be
// opened. An empty file still has a digest, so the two cases can be told apart.
std::string FileMd5(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  EVP_MD_CTX* digest = EVP_MD_CTX_new();
  EVP_DigestInit_ex(digest, EVP_md5(), nullptr);
  std::array<char, 65536> block{};
  while (in) {
    in.read(block.data(), block.size());
    // The last read usually ends short and sets the stream's fail state, but its bytes still
    // count. A file of 70000 bytes comes as 65536 and then 4464, and gcount tells the second size.
    if (in.gcount() > 0) EVP_DigestUpdate(digest, block.data(), static_cast<size_t>(in.gcount()));
  }
  unsigned char sum[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(digest, sum, &length);
  EVP_MD_CTX_free(digest);
  std::string text;
  // Two digits and the terminating zero.
  char hex[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(hex, sizeof hex, "%02x", sum[i]);
    text += hex;
  }
  return text;
}

namespace {

struct VersionNumbers {
  std::array<unsigned int, 4> n{};
  bool operator<(const VersionNumbers& other) const { return n < other.n; }
  std::string Text() const {
    return std::to_string(n[0]) + "." + std::to_string(n[1]) + "." + std::to_string(n[2]) + "." + std::to_string(n[3]);
  }
};

bool ParseVersion(const std::string& text, VersionNumbers& version) {
  unsigned int a, b, c, d;
  char tail;
  if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4) return false;
  version.n = {a, b, c, d};
  return true;
}

// One file being streamed out as an attachment.
struct OutgoingFile {
  // Opened in ReadOpen and closed in ReadClose, which also deletes this object.
  std::FILE* file = nullptr;
  // True until the first block has been read, so that the stall fault can let that block through.
  bool first = true;
};

}  // namespace

struct Server::Impl : public UpdateServiceService {
  // Not owned. The Server sets it right after construction, and it must be there before any
  // operation runs, because the options and the log are reached through it.
  Server* owner = nullptr;
  bool tls = false;
  // Set by DownloadUpdate and cleared by Read, which carries the corrupt fault from building the
  // response to streaming it.
  bool corruptPending = false;

  UpdateServiceService* copy() override { return nullptr; }

  const Options& Opt() const { return owner->GetOptions(); }

  // Takes the first line of name.txt. When the file is missing or that line is empty, the name is
  // made from the first eight characters of the id, for example "Application 1234abcd".
  std::string ApplicationName(const std::string& uuid) const {
    std::ifstream in(fs::path(Opt().root) / uuid / "name.txt");
    std::string name;
    if (in && std::getline(in, name) && !name.empty()) return name;
    return "Application " + uuid.substr(0, 8);
  }

  // The newest offered version of an application, or none.
  bool NewestVersion(const std::string& uuid, VersionNumbers& newest) const {
    std::error_code error;
    const fs::path folder = fs::path(Opt().root) / uuid;
    // An id that is empty or contains a slash or two dots counts as unknown, just like one without
    // a folder.
    if (uuid.empty() || uuid.find('/') != std::string::npos || uuid.find("..") != std::string::npos ||
        !fs::is_directory(folder, error))
      return false;
    bool found = false;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      VersionNumbers version;
      // Anything that is not a folder named with four numbers is passed over, so name.txt and
      // other extras do no harm beside the versions.
      if (!entry.is_directory() || !ParseVersion(entry.path().filename().string(), version)) continue;
      // The first match is taken without a comparison, so what the caller had in newest does not
      // matter. The folder's order is unspecified, which is why every later match is compared.
      if (!found || newest < version) newest = version;
      found = true;
    }
    return found;
  }

  // The files of a version folder, "/"-separated relative paths in byte order.
  std::vector<std::string> PartFiles(const fs::path& folder) const {
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
      if (error) break;
      if (it->is_regular_file()) files.push_back(fs::relative(it->path(), folder).generic_string());
    }
    // Directory iteration has no fixed order. Sorting gives a file the same number, and so the
    // same attachment id, in the update information and in the download, as long as the folder
    // does not change.
    std::sort(files.begin(), files.end());
    return files;
  }

  // Describes one version of an application: its name, its numbers and, for each file, path, MD5,
  // size and attachment id. With withAttachments set it also adds pairs of id and host path to the
  // caller's list, for DownloadUpdate to stream. The soap_new objects belong to the soap context
  // and are released with it, so nothing is deleted here.
  xUpdateServiceNS2__Application* MakeApplication(const std::string& uuid, const VersionNumbers& version,
                                                  bool withAttachments,
                                                  std::vector<std::pair<std::string, std::string>>* attachments) {
    auto* application = soap_new_xUpdateServiceNS2__Application(soap);
    application->UUID = Opt().fault == Fault::WrongUuid ? "00000000-0000-4000-8000-0000000000ff" : uuid;
    application->ApplicationName = soap_new_xUpdateServiceNS2__ApplicationName(soap);
    application->ApplicationName->Name = ApplicationName(uuid);
    auto* part = soap_new_xUpdateServiceNS2__ApplicationPart(soap);
    VersionNumbers answered = version;
    if (Opt().fault == Fault::WrongVersion) answered.n[3] += 1;
    part->Version = soap_new_xUpdateServiceNS2__Version(soap);
    part->Version->Major = answered.n[0];
    part->Version->Minor = answered.n[1];
    part->Version->Maintanence = answered.n[2];
    part->Version->Build = answered.n[3];
    const fs::path folder = fs::path(Opt().root) / uuid / version.Text();
    std::uintmax_t total = 0;
    int index = 0;
    const std::vector<std::string> files = PartFiles(folder);
    for (const std::string& relative : files) {
      const std::string host = (folder / relative).string();
      std::error_code error;
      const std::uintmax_t size = fs::file_size(host, error);
      total += size;
      auto* file = soap_new_xUpdateServiceNS2__ApplicationPartFile(soap);
      file->PublicFilePath = relative;
      file->MD5 = FileMd5(host);
      file->Size = static_cast<unsigned int>(size);
      std::string id = "att-" + std::to_string(++index);
      // The two id faults change the first file only; the others keep att-2, att-3 and so on. The
      // same id goes into the description and the attachment list, so they still match.
      if (index == 1 && Opt().fault == Fault::DotDotId) id = "../x";
      if (index == 1 && Opt().fault == Fault::SlashId) id = "a/b";
      file->AttachmentUUID = soap_new_std__string(soap);
      *file->AttachmentUUID = id;
      part->ApplicationPartFile.push_back(file);
      // The last file stays in the description with its MD5 and size, and only its content is left
      // out. With a single file nothing is attached at all.
      const bool skip = Opt().fault == Fault::MissingFile && index == static_cast<int>(files.size());
      if (withAttachments && attachments && !skip) attachments->emplace_back(id, host);
    }
    part->Size = static_cast<unsigned int>(total);
    // Files are sent as they lie on disk, so packed and unpacked size are the same.
    part->UnpackedSize = static_cast<unsigned int>(total);
    application->ApplicationPart.push_back(part);
    return application;
  }

  // A result other than SOAP_OK is returned by the operations at once. They call this after
  // logging, so refused requests are in the log too.
  int Refuse() {
    if (Opt().fault == Fault::SoapFault) return soap_receiverfault("Service unavailable", "<reason>simulated</reason>");
    return SOAP_OK;
  }

  // Delays the whole answer of GetUpdateInfo. A download stalls between its blocks instead, in
  // Read.
  void MaybeStall() {
    if (Opt().fault == Fault::Stall) std::this_thread::sleep_for(std::chrono::milliseconds(Opt().stallMs));
  }

  void LogRequest(const char* operation, const std::string& machine, int mode,
                  const std::vector<std::pair<std::string, std::string>>& parts) {
    std::string line = std::string(operation) + " machineid=" + machine + " mode=" + std::to_string(mode);
    for (const auto& part : parts) line += " " + part.first + (part.second.empty() ? "" : "@" + part.second);
    owner->Log(line);
  }

  int GetUpdateInfo(_xUpdateServiceNS2__UpdateInfoRequest* request,
                    _xUpdateServiceNS2__UpdateInfoResponse* response) override {
    std::vector<std::pair<std::string, std::string>> asked;
    // Request, body, credential and the single parts may each be null, so each is checked before
    // use. A missing credential is logged as an empty machine id and mode -1.
    const auto* body = request ? request->UpdateInfoRequestBODY : nullptr;
    if (body)
      for (const auto* part : body->UpdateInfoRequestPart)
        if (part) asked.emplace_back(part->UUID, "");
    LogRequest("GetUpdateInfo", body && body->Credential ? body->Credential->machineid : "",
               body && body->Credential ? static_cast<int>(body->Credential->mode) : -1, asked);
    if (int refused = Refuse()) return refused;
    MaybeStall();
    response->UpdateInfoResponseBODY = soap_new_xUpdateServiceNS2__UpdateInfoResponseBODY(soap);
    auto* answer = response->UpdateInfoResponseBODY;
    if (Opt().fault == Fault::AccessDenied) {
      // A refusal of this kind is a regular SOAP answer with a status and no parts, unlike the
      // soap-fault case, which fails the call itself.
      answer->AuthStatus = xUpdateServiceNS2__AuthStatus__access_USCOREis_USCOREdenied;
      return SOAP_OK;
    }
    for (const auto& uuid : asked) {
      auto* part = soap_new_xUpdateServiceNS2__UpdateInfoResponsePart(soap);
      part->UUID = uuid.first;
      VersionNumbers newest;
      if (NewestVersion(uuid.first, newest)) {
        // The request's version plays no part here: an application with at least one version
        // folder is answered as having a new version.
        part->ApplicationStatus = xUpdateServiceNS2__ApplicationStatus__newversion;
        part->Application = MakeApplication(uuid.first, newest, false, nullptr);
      } else {
        part->ApplicationStatus = xUpdateServiceNS2__ApplicationStatus__unknownapplication;
      }
      answer->UpdateInfoResponsePart.push_back(part);
    }
    return SOAP_OK;
  }

  int DownloadUpdateInfo(_xUpdateServiceNS2__DownloadUpdateInfoRequest* request,
                         _xUpdateServiceNS2__DownloadUpdateInfoResponse* response) override {
    const auto* body = request ? request->DownloadUpdateInfoRequestBODY : nullptr;
    owner->Log("DownloadUpdateInfo");
    if (int refused = Refuse()) return refused;
    response->DownloadUpdateInfoResponseBODY = soap_new_xUpdateServiceNS2__DownloadUpdateInfoResponseBODY(soap);
    // A request without a body gets an empty response body, not a fault.
    if (!body) return SOAP_OK;
    for (const auto* asked : body->DownloadUpdateInfoRequestPart) {
      if (!asked) continue;
      auto* part = soap_new_xUpdateServiceNS2__DownloadUpdateInfoResponsePart(soap);
      part->UUID = asked->UUID;
      VersionNumbers newest;
      if (NewestVersion(asked->UUID, newest)) part->Application = MakeApplication(asked->UUID, newest, false, nullptr);
      else part->ApplicationStatus = xUpdateServiceNS2__ApplicationStatus__unknownapplication;
      response->DownloadUpdateInfoResponseBODY->DownloadUpdateInfoResponsePart.push_back(part);
    }
    return SOAP_OK;
  }

  int DownloadUpdate(_xUpdateServiceNS2__DownloadUpdateRequest* request,
                     __xUpdateServiceNS1__DownloadUpdateResponse& response) override {
    std::vector<std::pair<std::string, std::string>> asked;
    const auto* body = request ? request->DownloadUpdateRequestBODY : nullptr;
    if (body)
      for (const auto* part : body->DownloadUpdateRequestPart) {
        if (!part) continue;
        VersionNumbers version;
        // A part without a version keeps an empty text in the list, which ParseVersion refuses
        // below, so it is answered as unknown.
        if (part->Version)
          version.n = {part->Version->Major, part->Version->Minor, part->Version->Maintanence, part->Version->Build};
        asked.emplace_back(part->UUID, part->Version ? version.Text() : "");
      }
    LogRequest("DownloadUpdate", body && body->Credential ? body->Credential->machineid : "",
               body && body->Credential ? static_cast<int>(body->Credential->mode) : -1, asked);
    if (int refused = Refuse()) return refused;
    response.xUpdateServiceNS2__DownloadUpdateResponse = soap_new__xUpdateServiceNS2__DownloadUpdateResponse(soap);
    auto* answer = soap_new_xUpdateServiceNS2__DownloadUpdateResponseBODY(soap);
    response.xUpdateServiceNS2__DownloadUpdateResponse->DownloadUpdateResponseBODY = answer;
    if (Opt().fault == Fault::AccessDenied) {
      answer->AuthStatus = xUpdateServiceNS2__AuthStatus__access_USCOREis_USCOREdenied;
      return SOAP_OK;
    }
    std::vector<std::pair<std::string, std::string>> attachments;
    for (const auto& part : asked) {
      auto* answered = soap_new_xUpdateServiceNS2__DownloadUpdateResponsePart(soap);
      answered->UUID = part.first;
      VersionNumbers version;
      // The version asked for is served, not the newest one, so an older folder can still be
      // downloaded.
      if (!ParseVersion(part.second, version) ||
          !fs::is_directory(fs::path(Opt().root) / part.first / version.Text())) {
        answered->ApplicationStatus = xUpdateServiceNS2__ApplicationStatus__unknownapplication;
      } else {
        answered->Application = MakeApplication(part.first, version, true, &attachments);
      }
      answer->DownloadUpdateResponsePart.push_back(answered);
    }
    // Leaves before DIME is switched on, so an answer without files goes out as plain XML.
    if (attachments.empty()) return SOAP_OK;
    auto* files = soap_new__xUpdateServiceNS2__DownloadUpdateResponseFile(soap);
    for (const auto& attachment : attachments) {
      xsd__base64Binary value;
      value.soap_default(soap);
      std::error_code error;
      // The length is needed now, because the DIME header with the size goes out before the
      // content is read.
      value.__size = static_cast<int>(fs::file_size(attachment.second, error));
      // The streaming reader opens the file named here when the attachment goes out.
      value.__ptr = reinterpret_cast<unsigned char*>(soap_strdup(soap, attachment.second.c_str()));
      // The strings are copied into the soap context because the local list is gone by the time
      // the response is sent.
      value.id = soap_strdup(soap, attachment.first.c_str());
      value.type = soap_strdup(soap, "application/octet-stream");
      files->file.push_back(value);
    }
    response.xUpdateServiceNS2__DownloadUpdateResponseFile = files;
    soap_set_omode(soap, SOAP_ENC_DIME);
    // Armed only when files go out, so a request answered without attachments does not use up the
    // fault.
    corruptPending = Opt().fault == Fault::CorruptByte;
    return SOAP_OK;
  }

  // The incoming handle is the path that DownloadUpdate stored as the attachment's pointer. What
  // is returned becomes the handle for Read and ReadClose. If the file cannot be opened, null and
  // SOAP_EOF tell gSOAP to stop sending.
  static void* ReadOpen(struct soap* context, void* handle, const char*, const char*, const char*) {
    auto* out = new OutgoingFile;
    out->file = std::fopen(static_cast<const char*>(handle), "rb");
    if (!out->file) {
      delete out;
      context->error = SOAP_EOF;
      return nullptr;
    }
    return out;
  }

  static size_t Read(struct soap* context, void* handle, char* buffer, size_t length) {
    auto* out = static_cast<OutgoingFile*>(handle);
    auto* self = static_cast<Impl*>(context->user);
    // The first block goes out at once and each later call waits, so the client sees a transfer
    // that begins and then hangs.
    if (!out->first && self->Opt().fault == Fault::Stall)
      std::this_thread::sleep_for(std::chrono::milliseconds(self->Opt().stallMs));
    const size_t got = std::fread(buffer, 1, length, out->file);
    if (got > 0 && self->corruptPending) {
      // Flips the lowest bit of the first byte, for example 0x50 to 0x51. The length stays right,
      // but the content no longer matches the MD5, which was taken from the file on disk. Clearing
      // the flag limits this to one byte per response.
      buffer[0] = static_cast<char>(buffer[0] ^ 0x01);
      self->corruptPending = false;
    }
    out->first = false;
    return got;
  }

  static void ReadClose(struct soap*, void* handle) {
    auto* out = static_cast<OutgoingFile*>(handle);
    std::fclose(out->file);
    delete out;
  }
};

Server::Server(Options options) : ServerBase(std::move(options)), impl_(new Impl) {
  impl_->owner = this;
  // Must be set before the first attachment is sent, since Read casts it back to Impl without a
  // check.
  impl_->soap->user = impl_.get();
  impl_->soap->bind_flags = SO_REUSEADDR;
  impl_->soap->accept_timeout = -100000;  // 100 ms, so the loop sees Stop()
  // Positive gSOAP time-outs are seconds and negative ones microseconds, so a silent client is
  // dropped after ten seconds.
  impl_->soap->recv_timeout = 10;
  impl_->soap->send_timeout = 10;
  impl_->soap->fdimereadopen = &Impl::ReadOpen;
  impl_->soap->fdimeread = &Impl::Read;
  impl_->soap->fdimereadclose = &Impl::ReadClose;
}

// Defined here because Impl is a complete type only in this source file.
Server::~Server() = default;

// Listen also gets the tls flag that Run later passes on, so the two have to be called in this
// order.
int Server::Start() {
  return ServiceSim::Listen(*impl_, options_.tlsCertificate, options_.tlsKey, "update-sim-", impl_->tls, error_);
}

void Server::Run() { ServiceSim::ServeUntil(*impl_, impl_->tls, stop_); }

}  // namespace UpdateSim

// The skeleton's operations are the service program's to define; the simulator's own class
// overrides them, so these are never reached.
namespace cppUpdateServiceNS {
int UpdateServiceService::GetUpdateInfo(_xUpdateServiceNS2__UpdateInfoRequest*, _xUpdateServiceNS2__UpdateInfoResponse*) {
  return SOAP_NO_METHOD;
}
int UpdateServiceService::DownloadUpdateInfo(_xUpdateServiceNS2__DownloadUpdateInfoRequest*,
                                             _xUpdateServiceNS2__DownloadUpdateInfoResponse*) {
  return SOAP_NO_METHOD;
}
int UpdateServiceService::DownloadUpdate(_xUpdateServiceNS2__DownloadUpdateRequest*,
                                         __xUpdateServiceNS1__DownloadUpdateResponse&) {
  return SOAP_NO_METHOD;
}
}  // namespace cppUpdateServiceNS
