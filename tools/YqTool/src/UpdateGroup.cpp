/*
 * Routes the words after `update` to their handlers. RunUpdateGroup matches the command name
 * together with its argument count; the repository commands build a domain model over the device
 * roots, and the others call the package helpers directly. Whatever matches nothing here is
 * offered first to the install commands and then to the service commands, and the combined usage
 * text appears only when both decline.
 */
#include "UpdateGroup.h"

#include "UpdateInstallTool.h"
#include "UpdateServiceTool.h"

#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "SoftwareUpdate/Repository/PackageSignature.h"
#include "SoftwareUpdate/Repository/PartTrustPolicy.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/string_generator.hpp>

namespace YqTool {

const char* const kUpdateUsage =
    "update [repo-init | repo-list | md5 FILE | unzip ZIP DIR | sign-part KEY DIR UUID VERSION |\n"
    "        verify-part DIR UUID VERSION [--key PUB]]";

namespace {

namespace Repo = WQDom::DomainModelNS::ApplicationNS;

// "a.b.c.d" with four non-negative numbers, and a UUID text boost accepts.
bool ParsePartIdentity(const std::string& uuid, const std::string& version, Util::CVersion& parsed,
                       std::ostream& err) {
  try {
    // The parsed UUID is dropped because only the exception matters; the callers pass the original
    // text on.
    boost::uuids::string_generator()(uuid);
  } catch (const std::exception&) {
    err << "not a UUID: " << uuid << "\n";
    return false;
  }
  parsed = Util::CVersion(Util::Utf8ToWide(version));
  // The text has to survive the round trip unchanged, so a spelling that parses but prints back
  // differently, for instance without a leading zero, is refused.
  if (!parsed.IsValid() || parsed.GetMajor() < 0 || parsed.GetRevision() < 0 ||
      Util::WideToUtf8(parsed.ToString()) != version) {
    err << "not a version a.b.c.d: " << version << "\n";
    return false;
  }
  return true;
}

int RepoInit(std::ostream& out, std::ostream& err) {
  Repo::KP4DomainModel model(&Repo::GetInternalRepositoryDirectory, &Repo::GetCardRepositoryDirectory);
  // Indexed by the numeric value of Outcome, so the names must keep the order of its enumerators,
  // and a new outcome needs a new name here.
  static const char* const names[] = {"ready", "created", "recreated", "refused", "failed"};
  const auto outcome = model.GetDatabase().GetOutcome();
  // The outcome and path go to `out` even when preparing failed; the complaint and exit code 1
  // come on top.
  out << names[static_cast<int>(outcome)] << " " << model.GetDatabase().GetHostPath() << "\n";
  if (outcome == Repo::ApplicationDataBase::Outcome::Refused || outcome == Repo::ApplicationDataBase::Outcome::Failed) {
    err << "the repository database could not be prepared\n";
    return 1;
  }
  return 0;
}

int RepoList(std::ostream& out) {
  Repo::KP4DomainModel model(&Repo::GetInternalRepositoryDirectory, &Repo::GetCardRepositoryDirectory);
  for (const auto& application : model.GetApplications()) {
    // One line is printed for each part, so an application without parts leaves no trace in the
    // list.
    for (const auto& entry : application->GetParts()) {
      out << Util::WideToUtf8(Repo::UuidToText(application->GetUUID())) << "\t" << application->GetName() << "\t"
          << Util::WideToUtf8(entry.first.ToString()) << "\t"
          << (entry.second->IsAvailable() ? "Available" : "NotAvailable") << "\n";
    }
  }
  return 0;
}

}  // namespace

int RunUpdateGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? std::string() : args[0];
  if (command == "repo-init" && args.size() == 1) return RepoInit(out, err);
  if (command == "repo-list" && args.size() == 1) return RepoList(out);
  if (command == "md5" && args.size() == 2) {
    // Room for the 32 hexadecimal digits of an MD5 digest and the terminator. The buffer starts
    // empty, and a first character that is still zero after the call is taken as a failed read.
    char text[33] = {0};
    Repo::CalculateFileMd5(args[1].c_str(), text);
    if (text[0] == '\0') {
      err << "cannot read " << args[1] << "\n";
      return 1;
    }
    out << text << "\n";
    return 0;
  }
  if (command == "unzip" && args.size() == 3) {
    if (Repo::UnzipPackage(Util::Utf8ToWide(args[1]), Util::Utf8ToWide(args[2])) != 0) {
      err << "unpacking refused or failed; the folder is unchanged\n";
      return 1;
    }
    return 0;
  }
  if (command == "sign-part" && args.size() == 5) {
    Util::CVersion version;
    // A malformed identity ends with 2 before the folder or the key is touched, which keeps it
    // apart from a failed signing with 1.
    if (!ParsePartIdentity(args[3], args[4], version, err)) return 2;
    if (!Repo::PackageSignature::SignFolder(args[1], args[2], args[3], version)) {
      err << "the part could not be signed\n";
      return 1;
    }
    return 0;
  }
  if (command == "verify-part" && (args.size() == 4 || (args.size() == 6 && args[4] == "--key"))) {
    Util::CVersion version;
    if (!ParsePartIdentity(args[2], args[3], version, err)) return 2;
    // The policy starts from the settings, and --key replaces only its public key file; the other
    // fields keep their configured values.
    Repo::PartTrustPolicy policy = Repo::PartTrustPolicy::FromSettings();
    if (args.size() == 6) policy.publicKeyFile = args[5];
    if (!policy.IsPartTrusted(args[1], args[2], version)) {
      out << "not verified\n";
      return 1;
    }
    out << "verified\n";
    return 0;
  }
  // A negative result means the command belongs to someone else; 0 and above is a final exit code,
  // so the service commands are tried only after the install commands have declined.
  const int install = RunUpdateInstallCommand(args, out, err);
  if (install >= 0) return install;
  const int service = RunUpdateServiceCommand(args, out, err);
  if (service >= 0) return service;
  err << "usage: yq-tool " << kUpdateUsage << "\n       yq-tool " << kUpdateServiceUsage << "\n       yq-tool "
      << kUpdateInstallUsage << "\n";
  return 2;
}

}  // namespace YqTool
