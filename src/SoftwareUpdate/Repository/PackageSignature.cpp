/*
 * Signs the files of a folder with an Ed25519 key and later checks that signature. Signing and
 * checking take the same path: the folder is listed, each file is hashed, and a text manifest is
 * built from the identifier, the version and the hashes. The signature covers that manifest, not
 * the files directly, so both sides must produce it byte for byte alike. Failures travel as false
 * or as empty values, and the later steps refuse an empty manifest, key or signature.
 */
#include "SoftwareUpdate/Repository/PackageSignature.h"


#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

// Relative to the top of the folder. Signing writes this name, checking reads it and the listing
// leaves it out, so all three must agree.
const char* const PackageSignature::kSignatureFileName = "package.sig";

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
typedef std::unique_ptr<EVP_PKEY, KeyFree> Key;

// Gives a null key for text that does not parse and for any key type other than Ed25519; callers
// test for null. The memory BIO reads pem in place without copying it, so pem has to outlive the
// BIO, which ends with this function.
Key LoadKey(const std::string& pem, bool isPrivate) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) return Key();
  Key key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                    : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return Key();
  return key;
}

// Size is counted from the same reads that feed the digest, so both describe the same bytes. On
// success hex holds 64 lower-case digits.
bool Sha256OfFile(const std::string& path, std::string& hex, std::uint64_t& size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return false;
  std::vector<char> block(64 * 1024);
  size = 0;
  // The last read normally comes up short and sets the fail state, yet its bytes still count. A
  // file of 100000 bytes gives one block of 65536 and then one of 34464.
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::size_t read = static_cast<std::size_t>(in.gcount());
    size += read;
    if (read > 0 && EVP_DigestUpdate(context.get(), block.data(), read) != 1) return false;
  }
  // Reaching the end also stops the loop; only bad() tells a read error from it, and without this
  // test a partial digest would pass as complete.
  if (in.bad()) return false;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return false;
  hex.clear();
  char pair[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return true;
}

std::string VersionText(const Util::CVersion& version) {
  return std::to_string(version.GetMajor()) + "." + std::to_string(version.GetMinor()) + "." +
         std::to_string(version.GetBuild()) + "." + std::to_string(version.GetRevision());
}

}  // namespace

// An empty file succeeds with empty contents, so callers must handle empty text themselves.
bool PackageSignature::ReadFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  contents = text.str();
  return !in.bad();
}

// An empty result stands for a folder without files as well as for one that could not be listed.
// Signing and checking use the overload that tells the two apart.
std::vector<PackageSignature::PartFile> PackageSignature::ListFolder(const std::string& folder) {
  std::vector<PartFile> files;
  ListFolder(folder, files);
  return files;
}

bool PackageSignature::ListFolder(const std::string& folder, std::vector<PartFile>& files) {
  files.clear();
  std::error_code error;
  const fs::path root(folder);
  // The status is taken without following links, so a folder that is itself a symbolic link is
  // refused.
  if (fs::symlink_status(root, error).type() != fs::file_type::directory) return false;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    const fs::file_type type = it->symlink_status(error).type();
    if (error) break;
    if (type == fs::file_type::directory) continue;
    const std::string sub = it->path().lexically_relative(root).generic_string();
    // One link, socket or other special entry fails the whole listing, since the manifest could
    // not describe it.
    if (type != fs::file_type::regular) {
      files.clear();
      return false;
    }
    // The signature cannot cover itself. Only the top-level file is skipped; one of the same name
    // in a subfolder has a longer sub path and is listed like any other.
    if (sub == kSignatureFileName) continue;
    files.push_back(PartFile{sub, it->path().string()});
  }
  if (error) {
    files.clear();
    return false;
  }
  return true;
}

std::string PackageSignature::BuildManifest(const std::string& uuidText, const Util::CVersion& version,
                                            std::vector<PartFile> files) {
  // Directory iteration has no fixed order, so sorting by path makes the manifest independent of
  // it.
  std::sort(files.begin(), files.end(),
            [](const PartFile& a, const PartFile& b) { return a.packageSubPath < b.packageSubPath; });
  std::string lowerUuid = uuidText;
  std::transform(lowerUuid.begin(), lowerUuid.end(), lowerUuid.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string manifest = "YQ-PART-MANIFEST 1\n" + lowerUuid + "\n" + VersionText(version) + "\n";
  for (const PartFile& file : files) {
    // A line break in a path could imitate a further manifest line. Spaces are harmless because
    // the path is the last field.
    if (file.packageSubPath.empty() || file.packageSubPath.find('\n') != std::string::npos) return std::string();
    std::string hex;
    std::uint64_t size = 0;
    if (!Sha256OfFile(file.hostPath, hex, size)) return std::string();
    manifest += hex + " " + std::to_string(size) + " " + file.packageSubPath + "\n";
  }
  return manifest;
}

std::vector<unsigned char> PackageSignature::Sign(const std::string& privateKeyPem, const std::string& manifest) {
  Key key = LoadKey(privateKeyPem, true);
  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return std::vector<unsigned char>();
  std::size_t length = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(manifest.data());
  if (EVP_DigestSign(context.get(), nullptr, &length, data, manifest.size()) != 1) return std::vector<unsigned char>();
  std::vector<unsigned char> signature(length);
  if (EVP_DigestSign(context.get(), signature.data(), &length, data, manifest.size()) != 1)
    return std::vector<unsigned char>();
  signature.resize(length);
  return signature;
}

bool PackageSignature::Verify(const std::string& publicKeyPem, const std::string& manifest,
                              const std::vector<unsigned char>& signature) {
  // An empty manifest is how BuildManifest reports failure, so it must never count as verified. A
  // folder without files still yields the three header lines.
  if (manifest.empty() || signature.empty()) return false;
  Key key = LoadKey(publicKeyPem, false);
  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return false;
  // Only 1 means a match; 0 is a mismatch and a negative value an error, so the result must not be
  // tested as a plain truth value.
  return EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                          reinterpret_cast<const unsigned char*>(manifest.data()), manifest.size()) == 1;
}

bool PackageSignature::SignFolder(const std::string& privateKeyPemFile, const std::string& folder,
                                  const std::string& uuidText, const Util::CVersion& version) {
  std::string pem;
  if (!ReadFile(privateKeyPemFile, pem)) return false;
  std::vector<PartFile> files;
  if (!ListFolder(folder, files)) return false;
  const std::string manifest = BuildManifest(uuidText, version, files);
  if (manifest.empty()) return false;
  const std::vector<unsigned char> signature = Sign(pem, manifest);
  if (signature.empty()) return false;
  std::ofstream out(fs::path(folder) / kSignatureFileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(signature.data()), static_cast<std::streamsize>(signature.size()));
  return static_cast<bool>(out);
}

bool PackageSignature::VerifyFolder(const std::string& publicKeyPemFile, const std::string& folder,
                                    const std::string& uuidText, const Util::CVersion& version) {
  std::string pem;
  std::string signature;
  if (!ReadFile(publicKeyPemFile, pem) || !ReadFile((fs::path(folder) / kSignatureFileName).string(), signature))
    return false;
  std::vector<PartFile> files;
  return ListFolder(folder, files) &&
         Verify(pem, BuildManifest(uuidText, version, files), std::vector<unsigned char>(signature.begin(), signature.end()));
}

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
