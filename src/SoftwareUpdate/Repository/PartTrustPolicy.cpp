/*
 * Decides whether an application part is trusted by checking its files against a detached
 * signature and a configured public key. FromSettings fills the policy, and both IsPartTrusted
 * overloads find the key through ResolvedKeyFile. One passes a whole folder to PackageSignature,
 * the other builds the manifest from the part's own file list.
 */
#include "SoftwareUpdate/Repository/PartTrustPolicy.h"

#include "Settings/Model/SettingsAccess.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Settings/Registrations/SettingObjectFactoryFiller.h"
#include "SoftwareUpdate/Repository/PackageSignature.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <filesystem>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

namespace {

// A missing object, a dummy object and an empty value all give the fallback.
std::wstring SettingOr(const char* id, const wchar_t* fallback) {
  const Settings::SettingObjectPtr object = Settings::GetObjectById(id);
  if (!object || Settings::IsDummySettingObject(object.get())) return fallback;
  const std::wstring value = object->GetValue();
  return value.empty() ? std::wstring(fallback) : value;
}

}  // namespace

PartTrustPolicy PartTrustPolicy::FromSettings() {
  PartTrustPolicy policy;
  policy.publicKeyFile = Util::WideToUtf8(SettingOr(Settings::kUpdatePackageKeySettingId, L"update-key.pem"));
  return policy;
}

std::string PartTrustPolicy::ResolvedKeyFile() const {
  const std::filesystem::path key(publicKeyFile);
  // A bare "update-key.pem" is joined to the program folder, while "keys/update-key.pem" has a
  // parent and is returned unchanged. An empty name stays empty, since joining it would name the
  // folder itself.
  if (key.empty() || key.has_parent_path()) return publicKeyFile;
  return (std::filesystem::path(Util::WideToUtf8(Util::GetFolderRoot(Util::FolderRoot::Program))) / key).string();
}

bool PartTrustPolicy::IsPartTrusted(const std::string& folder, const std::string& uuidText,
                                    const Util::CVersion& version) const {
  return PackageSignature::VerifyFolder(ResolvedKeyFile(), folder, uuidText, version);
}

bool PartTrustPolicy::IsPartTrusted(const boost::uuids::uuid& uuid, const ApplicationPart& part) const {
  std::vector<PackageSignature::PartFile> files;
  std::string signaturePath;
  for (const auto& file : part.GetFiles()) {
    const std::string host = Util::ToHostPathUtf8(file->GetFile().GetFullPath());
    if (file->GetPackageSubPath() == PackageSignature::kSignatureFileName) signaturePath = host;
    else files.push_back(PackageSignature::PartFile{file->GetPackageSubPath(), host});
  }
  const std::string uuidText = Util::WideToUtf8(UuidToText(uuid));
  std::string key;
  std::string signature;
  // The order matters: a part without a signature file is refused before anything is read, and an
  // unreadable key or signature ends the check before the manifest is built.
  const bool verified = !signaturePath.empty() && PackageSignature::ReadFile(ResolvedKeyFile(), key) &&
                        PackageSignature::ReadFile(signaturePath, signature) &&
                        PackageSignature::Verify(key, PackageSignature::BuildManifest(uuidText, part.GetVersion(), files),
                                                 std::vector<unsigned char>(signature.begin(), signature.end()));
  return verified;
}

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
