/*
 * Signs small part folders and checks which changes make verification fail, then runs the same
 * signature through the trust policy. Each test starts from a fresh temporary device with two
 * ed25519 key pairs and a three-file part folder. The usual path is to sign the folder with a
 * private key, change one thing, and verify with a public key. Hashes, keys and some signatures
 * come from command line tools, so the code is measured against an independent implementation. The
 * tests need openssl, sha256sum, cut and mkfifo in the shell's path.
 */
#include "SoftwareUpdate/Repository/PackageSignature.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/PartTrustPolicy.h"

#include <boost/make_shared.hpp>
#include <functional>
#include <vector>
#include <boost/uuid/string_generator.hpp>
#include "RepositoryFixture.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace fs = std::filesystem;

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
namespace {

// Written with upper-case hex digits on purpose of the manifest test, which expects the same id in
// lower case.
const char kSignedUuid[] = "6F1C2B3A-0000-4000-8000-00000000ABCD";

// Adds keys and a part folder to the device. For each name the .pem file holds the private key and
// the .pub file the public key derived from it. Everything lies under root, so the base class
// removes it with the rest.
class PackageSignatureTest : public RepositoryTest::DeviceFixture {
 protected:
  void SetUp() override {
    // Must come first: it sets root, from which the key and part paths below are built.
    DeviceFixture::SetUp();
    for (const char* name : {"one", "two"}) {
      const std::string key = (root / (std::string(name) + ".pem")).string();
      ASSERT_EQ(Shell("openssl genpkey -algorithm ed25519 -out '" + key + "'"), 0);
      ASSERT_EQ(Shell("openssl pkey -in '" + key + "' -pubout -out '" + (root / (std::string(name) + ".pub")).string() +
                      "'"),
                0);
    }
    // The three files cover a body long enough to change in the middle, a subfolder and a file of
    // zero bytes. Write creates the missing folders.
    Write(Part() / "firmware.bin", std::string(3000, 'f'));
    Write(Part() / "sub" / "version.txt", "1.2.3.4");
    Write(Part() / "empty.bin", "");
  }
  fs::path Part() const { return root / "part"; }
  std::string Key(const char* name) const { return (root / name).string(); }
  // Id and version are fixed, so a differing result can come only from the key or from the
  // folder's contents.
  bool VerifyWith(const char* pub) const {
    return PackageSignature::VerifyFolder(Key(pub), Part().string(), kSignedUuid, Util::CVersion(1, 2, 3, 4));
  }
};

TEST_F(PackageSignatureTest, ManifestListsEveryFileButTheSignatureInPathOrder) {
  // An old signature lies in the folder, yet the expected text has no line for it. A signature
  // cannot cover itself, and signing again must give the same manifest.
  Write(Part() / "package.sig", "old");
  const std::string manifest =
      PackageSignature::BuildManifest(kSignedUuid, Util::CVersion(1, 2, 3, 4), PackageSignature::ListFolder(Part().string()));
  // Three header lines come first: the format mark, the id and the version. Each file then adds
  // its SHA-256, size and path relative to the part, so sub/version.txt is listed with size 7 and
  // empty.bin with size 0.
  std::string expected = "YQ-PART-MANIFEST 1\n6f1c2b3a-0000-4000-8000-00000000abcd\n1.2.3.4\n";
  for (const char* file : {"empty.bin", "firmware.bin", "sub/version.txt"}) {
    std::string sha;
    Shell("sha256sum '" + (Part() / file).string() + "' | cut -c1-64", &sha);
    // Drops the newline that cut prints, which would otherwise break the manifest line after the
    // hash.
    sha.pop_back();
    expected += sha + " " + std::to_string(fs::file_size(Part() / file)) + " " + file + "\n";
  }
  EXPECT_EQ(manifest, expected);
}

TEST_F(PackageSignatureTest, SignedPartVerifiesOnlyWithItsKeyAndUnchangedFiles) {
  ASSERT_TRUE(PackageSignature::SignFolder(Key("one.pem"), Part().string(), kSignedUuid, Util::CVersion(1, 2, 3, 4)));
  EXPECT_TRUE(VerifyWith("one.pub"));
  EXPECT_FALSE(VerifyWith("two.pub"));
  EXPECT_FALSE(PackageSignature::VerifyFolder(Key("one.pub"), Part().string(), kSignedUuid, Util::CVersion(1, 2, 3, 5)));
  // One byte changed, a file added, the signature missing: none verifies.
  std::string bytes = Read(Part() / "firmware.bin");
  // The size stays 3000, so only the hash can reveal the change.
  bytes[1000] = 'g';
  Write(Part() / "firmware.bin", bytes);
  EXPECT_FALSE(VerifyWith("one.pub"));
  // Signing again covers the changed bytes, so the next refusal is due to the extra file alone.
  ASSERT_TRUE(PackageSignature::SignFolder(Key("one.pem"), Part().string(), kSignedUuid, Util::CVersion(1, 2, 3, 4)));
  Write(Part() / "extra.bin", "x");
  EXPECT_FALSE(VerifyWith("one.pub"));
  fs::remove(Part() / "extra.bin");
  // With the extra file gone the folder matches its signature again, without being signed anew.
  EXPECT_TRUE(VerifyWith("one.pub"));
  fs::remove(Part() / "package.sig");
  EXPECT_FALSE(VerifyWith("one.pub"));
  // A private key is no public key.
  EXPECT_FALSE(PackageSignature::SignFolder(Key("one.pub"), Part().string(), kSignedUuid, Util::CVersion(1, 2, 3, 4)));
}

TEST_F(PackageSignatureTest, LinksAndSpecialFilesInASignedFolderAreRefused) {
  // The link target exists and can be read, so a refusal is not merely a failed read.
  Write(root / "outside" / "passwd", "secret");
  struct Case {
    const char* name;
    std::function<void()> add;
    std::function<void()> undo;
  };
  // Each undo takes away just the entry its add made; fs::remove deletes a link itself and leaves
  // its target alone.
  const std::vector<Case> cases = {
      {"link to a file outside", [&] { fs::create_symlink(root / "outside" / "passwd", Part() / "sub" / "p"); },
       [&] { fs::remove(Part() / "sub" / "p"); }},
      {"link to a folder outside", [&] { fs::create_directory_symlink(root / "outside", Part() / "maps"); },
       [&] { fs::remove(Part() / "maps"); }},
      {"dangling link", [&] { fs::create_symlink(root / "nowhere", Part() / "gone"); },
       [&] { fs::remove(Part() / "gone"); }},
      {"named pipe", [&] { ASSERT_EQ(Shell("mkfifo '" + (Part() / "pipe").string() + "'"), 0); },
       [&] { fs::remove(Part() / "pipe"); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(PackageSignature::SignFolder(Key("one.pem"), Part().string(), kSignedUuid, Util::CVersion(1, 2, 3, 4)));
    c.add();
    // Added after signing, the link is no file the manifest lists, yet it must not pass.
    EXPECT_FALSE(VerifyWith("one.pub")) << c.name;
    // Signing must refuse the folder as well, and listing it must report failure.
    EXPECT_FALSE(PackageSignature::SignFolder(Key("one.pem"), Part().string(), kSignedUuid, Util::CVersion(1, 2, 3, 4)))
        << c.name;
    std::vector<PackageSignature::PartFile> files;
    EXPECT_FALSE(PackageSignature::ListFolder(Part().string(), files)) << c.name;
    c.undo();
    // Passing again shows that the added entry was the sole reason for the refusal, and that the
    // refused signing left the earlier package.sig intact.
    EXPECT_TRUE(VerifyWith("one.pub")) << c.name;
  }
  // The part folder itself may not be a link either.
  fs::create_directory_symlink(Part(), root / "linked-part");
  // The folder behind the link has just verified, so only the link can cause this refusal.
  EXPECT_FALSE(PackageSignature::VerifyFolder(Key("one.pub"), (root / "linked-part").string(), kSignedUuid,
                                              Util::CVersion(1, 2, 3, 4)));
}

TEST_F(PackageSignatureTest, SignaturesAgreeWithOpenssl) {
  const std::string manifest =
      PackageSignature::BuildManifest(kSignedUuid, Util::CVersion(1, 2, 3, 4), PackageSignature::ListFolder(Part().string()));
  // Kept outside the part folder, where it would count as an extra file.
  Write(root / "manifest.txt", manifest);
  // openssl signs, we verify.
  ASSERT_EQ(Shell("openssl pkeyutl -sign -rawin -inkey '" + Key("two.pem") + "' -in '" + (root / "manifest.txt").string() +
                  "' -out '" + (Part() / "package.sig").string() + "'"),
            0);
  EXPECT_TRUE(VerifyWith("two.pub"));
  // We sign, openssl verifies.
  ASSERT_TRUE(PackageSignature::SignFolder(Key("one.pem"), Part().string(), kSignedUuid, Util::CVersion(1, 2, 3, 4)));
  // The manifest text written earlier still holds, because replacing package.sig does not change
  // it.
  EXPECT_EQ(Shell("openssl pkeyutl -verify -rawin -pubin -inkey '" + Key("one.pub") + "' -in '" +
                  (root / "manifest.txt").string() + "' -sigfile '" + (Part() / "package.sig").string() + "'"),
            0);
  EXPECT_NE(Shell("openssl pkeyutl -verify -rawin -pubin -inkey '" + Key("two.pub") + "' -in '" +
                  (root / "manifest.txt").string() + "' -sigfile '" + (Part() / "package.sig").string() + "'"),
            0);
}

TEST_F(PackageSignatureTest, PolicyRefusesUnsignedAndBadlySignedParts) {
  PartTrustPolicy policy = PartTrustPolicy::FromSettings();
  // The default is a bare file name, which resolves against the program folder that the fixture
  // points at the template.
  EXPECT_EQ(policy.publicKeyFile, "update-key.pem");
  EXPECT_EQ(policy.ResolvedKeyFile(), std::string(YQ_TEST_TEMPLATE_DIR) + "/update-key.pem");

  // A part as the repository records it: its files under the internal root, "package.sig" one of them.
  const boost::uuids::uuid id = boost::uuids::string_generator()(std::string(kSignedUuid));
  ApplicationPart part(Util::CVersion(1, 2, 3, 4), 0);
  Write(Nand() / "R" / "firmware.bin", std::string(3000, 'f'));
  // The record names package.sig before that file exists on disk, so the first policy checks meet
  // a part whose signature is missing.
  for (const char* name : {"firmware.bin", "package.sig"}) {
    auto file = boost::make_shared<ApplicationPartFile>(name, "", 0);
    file->SetFile(Util::FileSystem::File(GetInternalRootDirectory(), L"R/" + Util::Utf8ToWide(name)));
    part.AddFile(file);
  }
  policy.publicKeyFile = Key("one.pub");
  // Refused and accepted parts alike leave the log as it was: the callers say what failed.
  TestSupport::LogCapture log;
  EXPECT_FALSE(policy.IsPartTrusted(id, part));  // no signature yet
  EXPECT_FALSE(policy.IsPartTrusted((Nand() / "R").string(), kSignedUuid, part.GetVersion()));
  // Built from firmware.bin alone: package.sig is a file of the part but never a line of the
  // manifest.
  const std::string manifest = PackageSignature::BuildManifest(
      kSignedUuid, part.GetVersion(), {PackageSignature::PartFile{"firmware.bin", (Nand() / "R" / "firmware.bin").string()}});
  std::string pem;
  ASSERT_TRUE(PackageSignature::ReadFile(Key("one.pem"), pem));
  const std::vector<unsigned char> signature = PackageSignature::Sign(pem, manifest);
  Write(Nand() / "R" / "package.sig", std::string(signature.begin(), signature.end()));
  // The part object is the same as before; only the signature file on disk is new.
  EXPECT_TRUE(policy.IsPartTrusted(id, part));
  policy.publicKeyFile = Key("two.pub");
  EXPECT_FALSE(policy.IsPartTrusted(id, part));
  EXPECT_EQ(log.Text(), L"");
}

}  // namespace
}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
