#pragma once
// The detached Ed25519 signature of one application part: the file "package.sig" beside the
// part's files. It signs a manifest rebuilt from the files themselves:
//
//   YQ-PART-MANIFEST 1
//   <uuid, lower case>
//   <a.b.c.d>
//   <sha256, lower-case hex> <size> <path inside the package>     one line per file,
//                                                                  in byte order of the path
//
// so a part counts as verified only when every file is the one the key holder signed.

#include "Utils/Versions/CVersion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

class PackageSignature {
 public:
  static const char* const kSignatureFileName;  // "package.sig"

  struct PartFile {
    std::string packageSubPath;  // "/"-separated
    std::string hostPath;
  };

  // Every regular file below the folder except "package.sig"; empty on a folder that cannot be
  // read or that holds anything but plain files and folders.
  static std::vector<PartFile> ListFolder(const std::string& folder);
  // The same; false when the folder cannot be read, is a link itself, or holds
  // a symbolic link or anything else that is not a plain file or folder: such a part is never
  // taken, signed or not, since a link leads outside what the signature covers.
  static bool ListFolder(const std::string& folder, std::vector<PartFile>& files);
  // Empty when a file cannot be read or a path would not fit on one line.
  static std::string BuildManifest(const std::string& uuidText, const Util::CVersion& version,
                                   std::vector<PartFile> files);

  // The signature made with the PEM private key; empty on failure.
  static std::vector<unsigned char> Sign(const std::string& privateKeyPem, const std::string& manifest);
  static bool Verify(const std::string& publicKeyPem, const std::string& manifest,
                     const std::vector<unsigned char>& signature);

  // Writes "package.sig" into the folder; false when the key or a file cannot be read.
  static bool SignFolder(const std::string& privateKeyPemFile, const std::string& folder, const std::string& uuidText,
                         const Util::CVersion& version);
  // The folder's files against its "package.sig" and the public key file.
  static bool VerifyFolder(const std::string& publicKeyPemFile, const std::string& folder,
                           const std::string& uuidText, const Util::CVersion& version);

  static bool ReadFile(const std::string& path, std::string& contents);
};

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
