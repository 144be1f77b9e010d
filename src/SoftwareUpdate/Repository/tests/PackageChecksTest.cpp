/*
 * Checks the digest, size and unpacking functions for packages against outside references: the
 * RFC's MD5 values, md5sum, unzip and zip archives made on the spot. Archives with ordinary
 * content come from the zip tool, while those with odd names or unknown compression come from
 * short Python scripts, and a few are damaged afterwards by patching bytes. The unpacking tests
 * compare whole folder listings, so an extra file shows up as well as a missing one. Tests of
 * messages send the process-wide logger to a file, and switch it off again before they read that
 * file.
 */
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "RepositoryFixture.h"
#include "Utils/Text/TextConversion.h"

#include <minizip/unzip.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Utils/Logging/Log.h"

namespace fs = std::filesystem;

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
namespace {

class PackageChecksTest : public RepositoryTest::DeviceFixture {
 protected:
  // The buffer starts with a known word, so a call that writes nothing can be recognised: a
  // missing file gives back "untouched".
  std::string Md5(const fs::path& path) {
    char text[33] = "untouched";
    CalculateFileMd5(path.c_str(), text);
    return text;
  }
  std::wstring W(const fs::path& path) const { return Util::Utf8ToWide(path.string()); }
  // A zip written by python's zipfile, which writes any name it is given.
  fs::path PythonZip(const std::string& name, const std::string& entries) {
    const fs::path zip = root / (name + ".zip");
    // entries is Python source that works on the open archive z. Each line has to end with a line
    // break, because z.close() is appended directly after it. With no entries the script makes a
    // valid archive that holds nothing.
    const std::string script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n" + entries + "z.close()\n";
    Write(root / "make.py", script);
    // EXPECT is used since googletest's ASSERT macros return without a value and so cannot stand
    // in a function that returns a path.
    EXPECT_EQ(Shell("python3 '" + (root / "make.py").string() + "' '" + zip.string() + "'"), 0);
    return zip;
  }
  // Lists the folder by relative paths in sorted order, so two folders in different places can be
  // compared as text. An existing but empty folder gives ".\n".
  std::string Tree(const fs::path& folder) {
    std::string out;
    Shell("cd '" + folder.string() + "' && find . | sort", &out);
    return out;
  }
};

TEST_F(PackageChecksTest, Md5MatchesTheRfcSuiteAndMd5sum) {
  const std::pair<const char*, const char*> suite[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& entry : suite) {
    Write(root / "m.txt", entry.first);
    EXPECT_EQ(Md5(root / "m.txt"), entry.second) << entry.first;
  }
  // Block-size edges and a large sparse file, against md5sum.
  for (std::size_t size : {std::size_t(1023), std::size_t(1024), std::size_t(1025), std::size_t(65535),
                           std::size_t(65536), std::size_t(65537)}) {
    Write(root / "b.bin", std::string(size, 'x'));
    std::string expected;
    Shell("md5sum '" + (root / "b.bin").string() + "' | cut -c1-32", &expected);
    EXPECT_EQ(Md5(root / "b.bin") + "\n", expected) << size;
  }
  // truncate sets the length without writing data, so the 64 MiB file reads as zeros and takes up
  // next to no disk space.
  Shell("truncate -s 64M '" + (root / "sparse.bin").string() + "'");
  std::string expected;
  Shell("md5sum '" + (root / "sparse.bin").string() + "' | cut -c1-32", &expected);
  EXPECT_EQ(Md5(root / "sparse.bin") + "\n", expected);
  EXPECT_EQ(Md5(root / "missing.bin"), "untouched");
}

TEST_F(PackageChecksTest, PartFileCheckIgnoresCaseAndFailsForAMissingFile) {
  Write(Nand() / "p" / "a.bin", "abc");
  // This is the digest of "abc" in upper case, while the computed one has lower-case digits. The
  // value set next differs only in its last digit, 3 instead of 2.
  ApplicationPartFile file("a.bin", "900150983CD24FB0D6963F7D28E17F72", 3);
  file.SetFile(Util::FileSystem::File(GetInternalRootDirectory(), L"p/a.bin"));
  EXPECT_TRUE(CheckPartFileMd5(file));
  file.SetMD5("900150983cd24fb0d6963f7d28e17f73");
  EXPECT_FALSE(CheckPartFileMd5(file));
  file.SetFile(Util::FileSystem::File(GetInternalRootDirectory(), L"p/gone.bin"));
  EXPECT_FALSE(CheckPartFileMd5(file));
  // The location still names the missing file, whose digest comes out empty, so it equals a record
  // that has no digest.
  file.SetMD5("");
  EXPECT_TRUE(CheckPartFileMd5(file));  // empty against empty
  EXPECT_TRUE(EqualsIgnoringCase("Update.ZIP", "update.zip"));
  EXPECT_FALSE(EqualsIgnoringCase("update.zip", "update.zi"));
}

TEST_F(PackageChecksTest, UnpackedSizeMatchesUnzipListing) {
  Write(root / "src" / "dir" / "sub" / "file.txt", std::string(5000, 'a'));
  Write(root / "src" / "empty.txt", "");
  ASSERT_EQ(Shell("cd '" + (root / "src").string() + "' && zip -qr ../p.zip dir empty.txt"), 0);
  // The 7 is a marker that shows whether the function wrote to total. Result 1, for an empty file
  // name, leaves it at 7; result 2, for an archive that cannot be opened, sets it to 0.
  std::uint64_t total = 7;
  EXPECT_EQ(GetZipUnpackedSize(W(root / "p.zip"), &total), 0);
  std::string listed;
  // unzip -Zt prints one line of totals, from which sed takes the number of uncompressed bytes.
  // Here that is 5000 for file.txt and 0 for empty.txt and the folder entries.
  Shell("unzip -Zt '" + (root / "p.zip").string() + "' | sed -E 's/^[0-9]+ files, ([0-9]+) bytes.*/\\1/'", &listed);
  EXPECT_EQ(std::to_string(total) + "\n", listed);

  total = 7;
  EXPECT_EQ(GetZipUnpackedSize(L"", &total), 1);
  EXPECT_EQ(total, 7u);
  EXPECT_EQ(GetZipUnpackedSize(W(root / "none.zip"), &total), 2);
  EXPECT_EQ(total, 0u);
  Write(root / "text.zip", "not a zip");
  EXPECT_EQ(GetZipUnpackedSize(W(root / "text.zip"), &total), 2);
  // An archive without entries is a success with size 0, unlike a file that is no archive, which
  // gives 2.
  const fs::path empty = PythonZip("empty", "");
  EXPECT_EQ(GetZipUnpackedSize(W(empty), &total), 0);
  EXPECT_EQ(total, 0u);
}

TEST_F(PackageChecksTest, UnzipRebuildsTheTreeThatUnzipMakes) {
  Write(root / "src" / "dir" / "sub" / "file.txt", "hello");
  Write(root / "src" / "empty.txt", "");
  ASSERT_EQ(Shell("cd '" + (root / "src").string() + "' && zip -qr ../p.zip dir empty.txt"), 0);
  // The target exists beforehand with one file that the archive also holds and one that it does
  // not. The first has to be replaced, here by an empty file, and the second has to stay.
  Write(root / "out" / "empty.txt", "old contents are replaced");
  Write(root / "out" / "other.txt", "untouched");
  EXPECT_EQ(UnzipPackage(W(root / "p.zip"), W(root / "out")), 0);
  // unzip makes the reference tree in a fresh folder, so other.txt is added there by hand to make
  // the two listings comparable.
  ASSERT_EQ(Shell("unzip -q '" + (root / "p.zip").string() + "' -d '" + (root / "ref").string() + "'"), 0);
  Write(root / "ref" / "other.txt", "untouched");
  EXPECT_EQ(Tree(root / "out"), Tree(root / "ref"));
  EXPECT_EQ(Read(root / "out" / "dir" / "sub" / "file.txt"), "hello");
  EXPECT_EQ(fs::file_size(root / "out" / "empty.txt"), 0u);
  // Nothing of the staging folder is left beside the target.
  EXPECT_EQ(Tree(root).find(".out."), std::string::npos);
  const fs::path empty = PythonZip("empty", "");
  EXPECT_EQ(UnzipPackage(W(empty), W(root / "out2")), 0);
}

TEST_F(PackageChecksTest, BackslashesInEntryNamesSeparateFolders) {
  // Each backslash is escaped for C++ and again for Python, so four of them here are one in the
  // entry's name. The first name ends in a backslash and so stands for a folder, which has to
  // appear although it is empty.
  const fs::path zip = PythonZip("windows", "z.writestr(zipfile.ZipInfo('maps\\\\dir\\\\'),'')\n"
                                            "z.writestr(zipfile.ZipInfo('maps\\\\sub\\\\a.txt'),'win')\n"
                                            "z.writestr('maps/b.txt','unix')\n");
  EXPECT_EQ(UnzipPackage(W(zip), W(root / "out")), 0);
  EXPECT_EQ(Tree(root / "out"), ".\n./maps\n./maps/b.txt\n./maps/dir\n./maps/sub\n./maps/sub/a.txt\n");
  EXPECT_EQ(Read(root / "out" / "maps" / "sub" / "a.txt"), "win");
}

TEST_F(PackageChecksTest, LinksInTheTargetAreNeverWrittenThrough) {
  struct Case {
    const char* name;
    const char* link;  // below the target
    bool folder;
  } cases[] = {
      {"folder link", "maps", true},
      {"deeper folder link", "data/maps", true},
      {"file link", "data/version.txt", false},
      {"the target itself", "", true},
  };
  for (const Case& c : cases) {
    // Each case starts from a new tree, since the link of the case before would otherwise still be
    // in place.
    fs::remove_all(root / "t");
    Write(root / "t" / "outside" / "version.txt", "outside");
    fs::create_directories(root / "t" / "out" / "data");
    const fs::path link = std::string(c.link).empty() ? root / "t" / "out" : root / "t" / "out" / c.link;
    // A link cannot be created where a folder already stands, so the target folder is removed
    // before the link takes its place.
    if (std::string(c.link).empty()) fs::remove_all(link);
    if (c.folder)
      fs::create_directory_symlink(root / "t" / "outside", link);
    else
      fs::create_symlink(root / "t" / "outside" / "version.txt", link);
    // The same archive serves all cases: its three entries lead through "maps", "data/maps" and
    // "data/version.txt", so each kind of link is met by one of them.
    const fs::path zip = PythonZip("links", "z.writestr('maps/version.txt','new')\n"
                                            "z.writestr('data/maps/version.txt','new')\n"
                                            "z.writestr('data/version.txt','new')\n");
    EXPECT_EQ(UnzipPackage(W(zip), W(root / "t" / "out")), -1) << c.name;
    EXPECT_EQ(Read(root / "t" / "outside" / "version.txt"), "outside") << c.name;
    // The listing is checked as well as the content, because a write through the link could also
    // add a new file in the outside folder.
    EXPECT_EQ(Tree(root / "t" / "outside"), ".\n./version.txt\n") << c.name;
  }
  // Two dots are refused only as a whole path component, so "b..c" is allowed while "a/../b" is
  // not.
  EXPECT_TRUE(IsPlainRelativePath("a/b..c/d.txt"));
  for (const char* bad : {"", "/abs", "a//b", "a/./b", "a/../b", "..", "a/", "a\\b", "C:x"})
    EXPECT_FALSE(IsPlainRelativePath(bad)) << bad;
}

// The unpacking's failures are logged with the system's error number after their label.
TEST_F(PackageChecksTest, AFolderThatCannotBeMadeIsLoggedWithItsErrorNumber) {
  const fs::path trace = root / "unzip-trace.txt";
  // The logger is shared by the whole process. Each test that turns it on has to turn it off
  // again, or later tests would go on writing to this test's file.
  Util::Logger& logger = Util::Logger::Instance();
  logger.SetFileName(trace.string());
  logger.SetOutput(true, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, true);
  // A plain file stands where a parent folder is needed, so creating "plain/out" fails with
  // ENOTDIR, the number expected in the log.
  Write(root / "plain", "a file where the folder should be");
  const fs::path zip = PythonZip("one", "z.writestr('a.txt','x')\n");
  EXPECT_EQ(UnzipPackage(W(zip), W(root / "plain" / "out")), -1);
  logger.SetOutput(false, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, false);
  std::ifstream in(trace);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Can not create extracting dir: " + (root / "plain" / "out").string() + "\nError code" +
                            std::to_string(ENOTDIR) + "\n"),
            std::string::npos)
      << text.str();
}

// An entry the reader cannot open (a compression it does not know) is logged with the reader's
// code, on lines of their own; the entries after it are still tried, so each such entry has its
// lines, and the destination is left as it was.
TEST_F(PackageChecksTest, AnEntryThatCannotBeOpenedIsLoggedWithTheReadersCode) {
  const fs::path trace = root / "open-trace.txt";
  Util::Logger& logger = Util::Logger::Instance();
  logger.SetFileName(trace.string());
  logger.SetOutput(true, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, true);
  // The two LZMA entries cannot be opened by the reader, while the one between them can. This
  // order shows that the unpack goes on after the first failure and still reports the second.
  const fs::path zip = PythonZip("bz", "z.writestr('b.txt','x'*64,compress_type=zipfile.ZIP_LZMA)\n"
                                       "z.writestr('ok.txt','fine')\n"
                                       "z.writestr('c.txt','y'*64,compress_type=zipfile.ZIP_LZMA)\n");
  EXPECT_EQ(UnzipPackage(W(zip), W(root / "out")), -1);
  logger.SetOutput(false, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, false);
  std::ifstream in(trace);
  std::stringstream text;
  text << in.rdbuf();
  const std::string lines = "Can not unzOpenCurrentFile\nResult code is:" + std::to_string(UNZ_BADZIPFILE) + "\n\n";
  const std::size_t first = text.str().find(lines);
  ASSERT_NE(first, std::string::npos) << text.str();
  // The search starts behind the first match, so a second message of its own is needed to pass.
  EXPECT_NE(text.str().find(lines, first + lines.size()), std::string::npos) << text.str();
  // The target folder has been created but is empty: ok.txt could be read, yet it does not arrive
  // when other entries fail.
  EXPECT_EQ(Tree(root / "out"), ".\n");
}

// A refused name, a short read and a CRC that differs fail the unpack without a message: the
// log has no text for them.
TEST_F(PackageChecksTest, RefusedNamesAndDamagedArchivesChangeNothingAndLogNothing) {
  const fs::path trace = root / "refused-trace.txt";
  Util::Logger& logger = Util::Logger::Instance();
  logger.SetFileName(trace.string());
  logger.SetOutput(true, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, true);
  // Each archive begins with a harmless entry, so the refusal comes when there is already
  // something to unpack. That entry must not reach the target either.
  struct Case {
    const char* name;
    std::string entries;
  } cases[] = {
      {"parent", "z.writestr('ok.txt','fine')\nz.writestr('../x','evil')\n"},
      {"absolute", "z.writestr('ok.txt','fine')\nz.writestr(zipfile.ZipInfo('/abs'),'evil')\n"},
      {"backslash", "z.writestr('ok.txt','fine')\nz.writestr(zipfile.ZipInfo('a\\\\..\\\\x'),'evil')\n"},
      {"inner parent", "z.writestr('ok.txt','fine')\nz.writestr('a/../../x','evil')\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(root / "t");
    Write(root / "t" / "out" / "keep.txt", "old");
    const fs::path zip = PythonZip("bad", c.entries);
    EXPECT_EQ(UnzipPackage(W(zip), W(root / "t" / "out")), -1) << c.name;
    // The listing starts one level above the target, so a file written by "../x" would appear here
    // as "./x".
    EXPECT_EQ(Tree(root / "t"), ".\n./out\n./out/keep.txt\n") << c.name;
  }
  EXPECT_FALSE(IsSafeEntryName(""));
  EXPECT_TRUE(IsSafeEntryName("a/b..c/d.txt"));
  // A ":" is an ordinary character of a name here: the entry lands below the destination.
  EXPECT_TRUE(IsSafeEntryName("C:x"));
  {
    fs::remove_all(root / "t");
    const fs::path zip = PythonZip("colon", "z.writestr('ok.txt','fine')\nz.writestr(zipfile.ZipInfo('C:x'),'plain')\n");
    EXPECT_EQ(UnzipPackage(W(zip), W(root / "t" / "out")), 0);
    EXPECT_EQ(Read(root / "t" / "out" / "C:x"), "plain");
  }

  // One flipped byte of the stored data: the CRC check fails the whole unpack.
  Write(root / "plain" / "data.txt", std::string(4000, 'q'));
  // Option -0 stores the data uncompressed, so the run of "q" characters can be found in the
  // archive's bytes and changed there.
  ASSERT_EQ(Shell("cd '" + (root / "plain").string() + "' && zip -q0 ../stored.zip data.txt"), 0);
  std::string bytes = Read(root / "stored.zip");
  const std::size_t at = bytes.find(std::string(100, 'q'));
  ASSERT_NE(at, std::string::npos);
  // Position 50 lies well inside the 4000 equal bytes, so only file data changes and the headers
  // stay valid. The recorded CRC then no longer fits the data.
  bytes[at + 50] = 'r';
  Write(root / "flipped.zip", bytes);
  fs::remove_all(root / "t");
  EXPECT_EQ(UnzipPackage(W(root / "flipped.zip"), W(root / "t" / "out")), -1);
  EXPECT_FALSE(fs::exists(root / "t" / "out" / "data.txt"));

  // A header claiming 4 GiB over 10 bytes of data: the read comes up short.
  const fs::path huge = PythonZip("huge", "z.writestr('big.bin','x'*10)\n");
  // The script overwrites the uncompressed size in both places where it is kept: at offset 24 of
  // the central directory entry and offset 22 of the local header, as 32-bit little-endian
  // numbers. The value stays below 0xFFFFFFFF, which would mark a zip64 size.
  Write(root / "patch.py",
        "import sys,struct\nb=bytearray(open(sys.argv[1],'rb').read())\n"
        "c=b.find(b'PK\\x01\\x02')\nstruct.pack_into('<I',b,c+24,0xFFFFFFF0)\n"
        "l=b.find(b'PK\\x03\\x04')\nstruct.pack_into('<I',b,l+22,0xFFFFFFF0)\nopen(sys.argv[1],'wb').write(b)\n");
  ASSERT_EQ(Shell("python3 '" + (root / "patch.py").string() + "' '" + huge.string() + "'"), 0);
  std::uint64_t total = 0;
  // The total is added up from the sizes in the headers, without reading the data, so the false
  // 4294967280 is reported as a success. Only the unpack notices the 10 real bytes.
  EXPECT_EQ(GetZipUnpackedSize(W(huge), &total), 0);
  EXPECT_EQ(total, 0xFFFFFFF0u);
  EXPECT_EQ(UnzipPackage(W(huge), W(root / "t" / "out")), -1);
  EXPECT_FALSE(fs::exists(root / "t" / "out" / "big.bin"));

  // A symbolic link where the unpack would put a folder.
  fs::remove_all(root / "t");
  fs::create_directories(root / "t" / "out");
  fs::create_directories(root / "t" / "elsewhere");
  fs::create_directory_symlink(root / "t" / "elsewhere", root / "t" / "out" / "maps");
  const fs::path linked = PythonZip("linked", "z.writestr('maps/a.txt','new')\n");
  EXPECT_EQ(UnzipPackage(W(linked), W(root / "t" / "out")), -1);
  EXPECT_FALSE(fs::exists(root / "t" / "elsewhere" / "a.txt"));

  logger.SetOutput(false, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, false);
  // The log file may not exist at all when nothing was written, which counts as empty. The check
  // covers every unpack in this test, including the one stopped by the link.
  EXPECT_EQ(fs::exists(trace) ? Read(trace) : std::string(), "");
}

}  // namespace
}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
