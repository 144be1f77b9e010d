/*
 * Gives a test a signed repository on disk and an environment that points to it, with settings the
 * test can switch as it goes. SetUp makes a key pair, opens the repository and fills in the
 * environment; StorePart then adds parts, and Stored reads an application back. A derived fixture
 * with its own SetUp has to call this one first, because the repository and the environment are
 * usable only afterwards.
 */
#pragma once
// A device of its own per test with a real repository: parts written into the repository
// folder with their digests, signed with a key made for the test, and stored in
// "Application.db3".

#include "RepositoryFixture.h"

#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "SoftwareUpdate/Repository/PackageSignature.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/string_generator.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace UpdateTest {

namespace App = WQDom::DomainModelNS::ApplicationNS;
namespace fs = std::filesystem;

class UpdateFixture : public RepositoryTest::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    ASSERT_EQ(Shell("openssl genpkey -algorithm ed25519 -out '" + Key() + "'"), 0);
    // The public key is derived from the private key file, so the order of the two commands is
    // fixed.
    ASSERT_EQ(Shell("openssl pkey -in '" + Key() + "' -pubout -out '" + PublicKey() + "'"), 0);
    repository = std::make_unique<App::KP4DomainModel>(&App::GetInternalRepositoryDirectory, &App::GetCardRepositoryDirectory);
    environment.repository = repository.get();
    environment.trust.publicKeyFile = PublicKey();
    // The set is consulted at each query, so inserting an id takes effect at once, even for
    // applications already built.
    environment.settingOn = [this](const char* id) { return settingsOn.count(id) > 0; };
  }

  std::string Key() const { return (root / "key.pem").string(); }
  std::string PublicKey() const { return (root / "key.pub.pem").string(); }

  // Text that is not a UUID makes the generator throw std::runtime_error.
  static boost::uuids::uuid Uuid(const std::wstring& text) { return boost::uuids::string_generator()(text); }

  // The folder of a part in the internal repository, as a host path.
  static fs::path PartFolder(const std::wstring& uuid, const Util::CVersion& version) {
    return Util::ToHostPathUtf8(
        App::KP4DomainModel::PartFolder(App::GetInternalRepositoryDirectory(), Uuid(uuid), version).GetPath());
  }

  // Writes the files (name -> contents) into the part's folder, signs it and stores the part.
  // notAvailable names files recorded "NotAvailable" (their contents are still written).
  void StorePart(const std::wstring& uuid, const std::string& name, const Util::CVersion& version,
                 const std::map<std::string, std::string>& files, std::int64_t size = 1000,
                 std::int64_t unpackedSize = 5000, const std::set<std::string>& notAvailable = {}, bool sign = true) {
    const fs::path folder = PartFolder(uuid, version);
    for (const auto& file : files) Write(folder / file.first, file.second);
    // Signing has to wait until the files are written, and it has to come before the loop below,
    // which reads the signature file's digest and size from disk.
    if (sign) {
      ASSERT_TRUE(App::PackageSignature::SignFolder(Key(), folder.string(),
                                                    Util::WideToUtf8(App::UuidToText(Uuid(uuid))), version));
    }
    auto part = boost::make_shared<App::ApplicationPart>(version, size);
    part->SetUnpackedSize(unpackedSize);
    std::map<std::string, std::string> all = files;
    // Only the key is used here: the loop takes names from the map and everything else from disk,
    // so the empty contents are never written.
    if (sign) all[App::PackageSignature::kSignatureFileName] = "";
    for (const auto& file : all) {
      // An MD5 digest takes 32 hexadecimal digits, plus one byte for the terminating zero.
      char md5[33] = {0};
      App::CalculateFileMd5((folder / file.first).c_str(), md5);
      auto record = boost::make_shared<App::ApplicationPartFile>(
          file.first, md5, static_cast<std::uint32_t>(fs::file_size(folder / file.first)));
      record->SetFile(Util::FileSystem::File(
          App::KP4DomainModel::PartFolder(App::GetInternalRepositoryDirectory(), Uuid(uuid), version),
          Util::Utf8ToWide(file.first)));
      record->SetAvailability(notAvailable.count(file.first) ? App::FileAvailability::NotAvailable
                                                             : App::FileAvailability::Available);
      part->AddFile(record);
    }
    auto application = repository->GetApplication(Uuid(uuid));
    // Starting from a copy of the stored application keeps its earlier parts, so repeated calls
    // with rising versions build up a history. The first call for an id starts from an empty
    // application.
    App::Application stored = application ? App::Application(*application) : App::Application();
    stored.SetName(name);
    stored.SetUUID(Uuid(uuid));
    stored.AddPart(part);
    ASSERT_TRUE(repository->SaveApplication(stored));
  }

  boost::shared_ptr<App::Application> Stored(const std::wstring& uuid) { return repository->GetApplication(Uuid(uuid)); }

  // A zip of the files (relative name -> contents) made with the zip program.
  std::string MakeZip(const std::string& name, const std::map<std::string, std::string>& files) {
    // Use a new name for each archive in a test, because files from an earlier call with the same
    // name would still be in the folder and end up in the zip.
    const fs::path source = root / ("zip-" + name);
    for (const auto& file : files) Write(source / file.first, file.second);
    const fs::path zip = root / (name + ".zip");
    // Changing into the folder first makes the entry names relative, such as "GeoData/a.txt",
    // instead of carrying the path of the test folder.
    EXPECT_EQ(Shell("cd '" + source.string() + "' && zip -qr '" + zip.string() + "' ."), 0);
    return Read(zip);
  }

  // Declared before the environment, which holds a plain pointer to it, so it is destroyed after
  // the environment.
  std::unique_ptr<App::KP4DomainModel> repository;
  UpgradableApplications::ApplicationEnvironment environment;
  std::set<std::string> settingsOn;
};

}  // namespace UpdateTest
