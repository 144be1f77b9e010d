/*
 * Checks the in-memory application, part and file entities, along with the column terms and key
 * classes of their tables. The first tests build an Application from one-file parts and watch how
 * a file's availability and the stored version show through to it. The later ones follow a file's
 * location as it is split into a device and a relative path and joined again. Those need the
 * device fixture, because the roots depend on its folders and card; the others run without it.
 */
#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "SoftwareUpdate/Repository/ApplicationTables.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "RepositoryFixture.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/string_generator.hpp>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
namespace {

// With a single file in the part, that file's availability alone decides whether the part is
// available.
boost::shared_ptr<ApplicationPart> PartWithFile(const Util::CVersion& version, const FileAvailability& availability) {
  auto part = boost::make_shared<ApplicationPart>(version, 10);
  auto file = boost::make_shared<ApplicationPartFile>("a.bin", "00", 1);
  file->SetAvailability(availability);
  part->AddFile(file);
  return part;
}

TEST(EntitiesTest, UpdateIsOfferedForAStoredVersionOtherThanTheInstalledOne) {
  struct Case {
    Util::CVersion current;
    Util::CVersion stored;
    bool expected;
  } cases[] = {
      {Util::CVersion(1, 0, 0, 0), Util::CVersion(1, 0, 0, 1), true},
      {Util::CVersion(1, 9, 0, 0), Util::CVersion(1, 10, 0, 0), true},
      {Util::CVersion(2, 0, 0, 0), Util::CVersion(1, 0, 0, 1), true},  // the service offers an older one
      {Util::CVersion(1, 0, 0, 1), Util::CVersion(1, 0, 0, 1), false},
      {Util::CVersion(), Util::CVersion(1, 0, 0, 1), false},
  };
  for (const Case& c : cases) {
    Application application;
    application.SetCurrentVersion(c.current);
    // Without a part there is nothing to offer, even though the current version is already set.
    EXPECT_FALSE(application.IsUpdateAvailable());
    application.AddPart(PartWithFile(c.stored, FileAvailability::Available));
    EXPECT_EQ(application.IsUpdateAvailable(), c.expected) << c.current.ToString().size();
  }
}

TEST(EntitiesTest, PartsAreKeptByVersionAndAvailabilityNeedsEveryFile) {
  Application application;
  auto first = PartWithFile(Util::CVersion(1, 0, 0, 0), FileAvailability::Available);
  auto second = PartWithFile(Util::CVersion(1, 0, 0, 0), FileAvailability::NotAvailable);
  application.AddPart(first);
  application.AddPart(second);
  ASSERT_EQ(application.GetParts().size(), 1u);
  EXPECT_EQ(application.GetNewestPart(), second);
  EXPECT_TRUE(second->NeedDownload());
  EXPECT_FALSE(application.IsNewestPartAvailable());
  // A part with no files counts as not available; "every file is available" must not hold merely
  // because the list is empty.
  ApplicationPart empty;
  EXPECT_TRUE(empty.NeedDownload());
  EXPECT_FALSE(empty.IsAvailable());
  // Being replaced in the application leaves the first part itself unchanged, and the test's
  // shared pointer keeps it alive.
  EXPECT_TRUE(first->IsAvailable());
}

TEST(EntitiesTest, ACopySharesNoPartAndNoFile) {
  Application source;
  source.AddPart(PartWithFile(Util::CVersion(1, 2, 3, 4), FileAvailability::NotAvailable));
  Application copy(source);
  // The change goes through the copy down to its file. Were only the pointers copied, the source's
  // file would turn Available as well.
  copy.GetNewestPart()->GetFiles().front()->SetAvailability(FileAvailability::Available);
  EXPECT_NE(copy.GetNewestPart(), source.GetNewestPart());
  EXPECT_EQ(source.GetNewestPart()->GetFiles().front()->GetAvailability(), FileAvailability::NotAvailable);
  EXPECT_EQ(copy.GetNewestPart()->GetVersion(), Util::CVersion(1, 2, 3, 4));
}

// Every column of every table has its term, under the column's own name.
TEST(EntitiesTest, EveryColumnHasATermNamedAfterIt) {
  namespace DB = ApplicationDB;
  // Naming each term is most of the check: a missing or renamed one stops the build, and the loop
  // then makes sure that none is null.
  const DB::Application::table application;
  for (const DB::ColumnTerm& term :
       {DB::Application::ID(application), DB::Application::Name(application), DB::Application::UUID(application),
        DB::Application::ModificationTs(application)})
    EXPECT_NE(term, nullptr);
  const DB::ApplicationPart::table part;
  namespace P = DB::ApplicationPart;
  for (const DB::ColumnTerm& term :
       {P::ID(part), P::ApplicationID(part), P::ExternalFileSystem(part), P::Major(part), P::Minor(part),
        P::Maintenance(part), P::Build(part), P::Size(part), P::UnpackedSize(part), P::ModificationTs(part)})
    EXPECT_NE(term, nullptr);
  const DB::ApplicationPartFile::table file;
  namespace F = DB::ApplicationPartFile;
  for (const DB::ColumnTerm& term :
       {F::ID(file), F::ApplicationPartID(file), F::FilePath(file), F::PackageSubPath(file), F::Device(file),
        F::Availability(file), F::MD5(file), F::Size(file), F::ModificationTs(file)})
    EXPECT_NE(term, nullptr);
  const DB::Version::table version;
  for (const DB::ColumnTerm& term :
       {DB::Version::ID(version), DB::Version::Version(version), DB::Version::ModificationTs(version)})
    EXPECT_NE(term, nullptr);
}

// Each table's keys: over a row, its ID as the row has it at every call; by value, its own.
TEST(EntitiesTest, EachTableHasItsKeyClasses) {
  namespace P = ApplicationDB::ApplicationPart;
  ApplicationPart part;
  part.SetID(5);
  // The key keeps the address of the part and no copy of the ID, which is why it reports 6 after
  // being made while the ID was 5. The part must therefore outlive the key.
  P::detail::interface_based_primary_key overRow(&part);
  const P::detail::iprimary_key& key = overRow;
  part.SetID(6);
  EXPECT_EQ(key.GetID(), 6);
  P::detail::value_based_primary_key own;
  EXPECT_EQ(own.GetID(), 0);
  // Setting goes through one interface and reading through another, yet both reach the same stored
  // ID, so the 9 written here is read back below.
  P::ivalue_based_primary_key& settable = own;
  settable.SetID(9);
  EXPECT_EQ(static_cast<const P::detail::iprimary_key&>(own).GetID(), 9);
  ApplicationDB::Version::detail::value_based_primary_key version;
  ApplicationDB::Application::detail::value_based_primary_key application;
  ApplicationDB::ApplicationPartFile::detail::value_based_primary_key file;
  // Fresh keys by value start at 0 in these tables too.
  EXPECT_EQ(version.GetID() + application.GetID() + file.GetID(), 0);
}

TEST(EntitiesTest, UuidTextIsLowerCaseEightFourFourFourTwelve) {
  // The braces and capitals of the input are accepted by the parser and do not come back in the
  // text. A nil UUID is written out as zeros, not as an empty string.
  const auto id = boost::uuids::string_generator()(std::string("{0123ABCD-4567-89ef-0A1b-C2D3E4F5A6B7}"));
  EXPECT_EQ(UuidToText(id), L"0123abcd-4567-89ef-0a1b-c2d3e4f5a6b7");
  EXPECT_EQ(UuidToText(boost::uuids::uuid{}), L"00000000-0000-0000-0000-000000000000");
}

class FileLocationTest : public RepositoryTest::DeviceFixture {};

TEST_F(FileLocationTest, SetFileRecordsTheDeviceAndTheSlashJoinedPath) {
  SetCard(true);
  ApplicationPartFile file;
  // The card folder is a null pointer when no card is present. The empty folder used instead lets
  // the test fail at its expectations and not on a null dereference.
  Util::FileSystem::Directory folder = GetCardRepositoryDirectory() ? *GetCardRepositoryDirectory()
                                                                    : Util::FileSystem::Directory();
  file.SetFile(Util::FileSystem::File(folder, L"u/1.0.0.0/NK.nb0"));
  EXPECT_EQ(file.GetDevice(), StorageDevice::SDCard);
  // The root "\Storage Card" is left out of the stored path, as the device already stands for it;
  // GetFile joins the two again.
  EXPECT_EQ(file.GetFilePath(), "YQ Data/UpdateService/u/1.0.0.0/NK.nb0");
  EXPECT_EQ(file.GetFile().GetFullPath(), L"\\Storage Card/YQ Data/UpdateService/u/1.0.0.0/NK.nb0");
  // A file without a root keeps the device.
  file.SetFile(Util::FileSystem::File(Util::FileSystem::Directory(), L"x/y.bin"));
  // Only the path is replaced here, so the device from the first SetFile is still in force.
  EXPECT_EQ(file.GetDevice(), StorageDevice::SDCard);
  EXPECT_EQ(file.GetFilePath(), "x/y.bin");
}

// A stored path is read as folders below its device's root: names that would climb out of it
// are dropped. A device that is no storage of this machine gives no root.
TEST_F(FileLocationTest, AStoredPathStaysBelowItsDevicesRoot) {
  struct Case {
    const char* path;
    const StorageDevice* device;
    const wchar_t* fullPath;
  } cases[] = {
      {"../../etc/passwd", &StorageDevice::Nand, L"\\Mounted Volume/etc/passwd"},
      {"/etc/passwd", &StorageDevice::Nand, L"\\Mounted Volume/etc/passwd"},
      {"YQ Data/./x.bin", &StorageDevice::SDCard, L"\\Storage Card/YQ Data/x.bin"},
      {"a//x.bin", &StorageDevice::Nand, L"\\Mounted Volume/a/x.bin"},
      {"a\\..\\x.bin", &StorageDevice::Nand, L"\\Mounted Volume/a/x.bin"},
      {"YQ Data/x.bin", &StorageDevice::Nand, L"\\Mounted Volume/YQ Data/x.bin"},
  };
  // Names such as ".." are dropped, not resolved: "a\..\x.bin" becomes "a/x.bin" and not "x.bin".
  // Backslashes separate folders just as slashes do, and a leading slash or an empty name between
  // two slashes adds no folder.
  for (const Case& c : cases) {
    ApplicationPartFile file;
    file.SetDevice(*c.device);
    file.SetFilePath(c.path);
    EXPECT_EQ(file.GetFile().GetFullPath(), c.fullPath) << c.path;
  }
  ApplicationPartFile other;
  // Without a root the file still gives its name, so callers have to look at the root to learn
  // that it lies on no known storage.
  other.SetDevice(StorageDevice::Other);
  other.SetFilePath("YQ Data/x.bin");
  EXPECT_EQ(other.GetFile().GetDirectory().GetRoot(), nullptr);
  EXPECT_EQ(other.GetFile().GetName(), L"x.bin");
}

}  // namespace
}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
