// yq-tool update, run as its own process over temporary device roots.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ToolProcess.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool as a child process with its device, NAND and card roots below the fixture's root
// folder, then judges it by exit code, printed text and the files left behind. Tool() sets the
// environment and calls the inherited Run(), while the small helpers prepare, read and quote
// paths. Expected results come from outside programs such as sqlite3, md5sum, python3, zip and
// openssl, which must be installed. The tests expect 0 for success, 1 for an operation that fails
// or is refused, and 2 for wrong arguments.
class UpdateGroupTest : public YqToolTest::ToolProcessTest {
 protected:
  // The assignments before the program name apply to that one process only. The arguments are
  // appended unquoted, so callers wrap paths in P().
  int Tool(const std::string& args, std::string* out = nullptr) const {
    return Run("YQ_DEVICE_ROOT='" + root.string() + "' YQ_NAND_ROOT='" + (root / "nand").string() +
                   "' YQ_SDCARD_ROOT='" + (root / "card").string() + "' '" YQ_TOOL_PROGRAM "' update " + args,
               out);
  }
  // The stream is a temporary that closes at the end of its statement, so a process started next
  // reads the complete file.
  static void Write(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
  }
  // A file that cannot be opened reads as an empty string, not as an error.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string P(const fs::path& path) const { return "'" + path.string() + "'"; }
};

TEST_F(UpdateGroupTest, RepoInitOnEmptyRootsLeavesTheCommittedSchema) {
  std::string out;
  ASSERT_EQ(Tool("repo-init", &out), 0);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the line stays free.
  EXPECT_EQ(out.rfind("created ", 0), 0u) << out;
  const fs::path database = root / "nand" / "YQ Data" / "UpdateService" / "Application.db3";
  std::string schema;
  ASSERT_EQ(Run("sqlite3 " + P(database) + " .schema", &schema), 0);
  const fs::path sql = fs::path(YQ_SOURCE_ROOT) / "src/SoftwareUpdate/Repository/sql/Application.sql";
  // The comparison is byte for byte, so the committed script must read exactly as sqlite3 prints a
  // schema, spacing and order included.
  EXPECT_EQ(schema, Read(sql));
  ASSERT_EQ(Tool("repo-init", &out), 0);
  EXPECT_EQ(out.rfind("ready ", 0), 0u) << out;
  EXPECT_EQ(Tool("repo-list", &out), 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(Tool("repo-init extra"), 2);
}

TEST_F(UpdateGroupTest, Md5AgreesWithMd5sum) {
  // 70000 bytes are 1093 full MD5 blocks of 64 bytes plus 48 left over, so the padding of a
  // partial last block is covered too.
  Write(root / "f.bin", std::string(70000, 'z'));
  std::string ours;
  std::string theirs;
  ASSERT_EQ(Tool("md5 " + P(root / "f.bin"), &ours), 0);
  Run("md5sum " + P(root / "f.bin") + " | cut -c1-32", &theirs);
  EXPECT_EQ(ours, theirs);
  EXPECT_EQ(Tool("md5 " + P(root / "missing.bin")), 1);
  EXPECT_EQ(Tool("md5"), 2);
}

TEST_F(UpdateGroupTest, UnzipRefusesAnEntryLeavingTheTarget) {
  // Python stores the name "../x" as given. The harmless entry comes first, so the empty target
  // checked below shows that it is not left behind either.
  Write(root / "make.py",
        "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\nz.writestr('ok.txt','fine')\n"
        "z.writestr('../x','evil')\nz.close()\n");
  ASSERT_EQ(Run("python3 " + P(root / "make.py") + " " + P(root / "bad.zip")), 0);
  // The target lies one level down so that an escaping "../x" would land in "work", where the test
  // can look for it.
  fs::create_directories(root / "work" / "target");
  EXPECT_EQ(Tool("unzip " + P(root / "bad.zip") + " " + P(root / "work" / "target")), 1);
  EXPECT_FALSE(fs::exists(root / "work" / "x"));
  EXPECT_TRUE(fs::is_empty(root / "work" / "target"));
  // The one remaining entry is "target" itself, so no scratch file or folder may stay beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "work"), fs::directory_iterator()), 1);

  Write(root / "src" / "a" / "b.txt", "b");
  ASSERT_EQ(Run("cd " + P(root / "src") + " && zip -qr ../good.zip a"), 0);
  EXPECT_EQ(Tool("unzip " + P(root / "good.zip") + " " + P(root / "work" / "target")), 0);
  EXPECT_EQ(Read(root / "work" / "target" / "a" / "b.txt"), "b");
}

TEST_F(UpdateGroupTest, SignedPartVerifiesWithItsKeyOnly) {
  for (const char* name : {"one", "two"}) {
    const fs::path key = root / (std::string(name) + ".pem");
    ASSERT_EQ(Run("openssl genpkey -algorithm ed25519 -out " + P(key)), 0);
    ASSERT_EQ(Run("openssl pkey -in " + P(key) + " -pubout -out " + P(root / (std::string(name) + ".pub"))), 0);
  }
  const fs::path part = root / "part";
  Write(part / "firmware.bin", std::string(5000, 'f'));
  Write(part / "doc" / "notes.txt", "notes");
  const std::string id = " 6f1c2b3a-0000-4000-8000-00000000abcd 1.2.3.4";
  ASSERT_EQ(Tool("sign-part " + P(root / "one.pem") + " " + P(part) + id), 0);
  EXPECT_TRUE(fs::exists(part / "package.sig"));
  std::string out;
  EXPECT_EQ(Tool("verify-part " + P(part) + id + " --key " + P(root / "one.pub"), &out), 0);
  EXPECT_EQ(out, "verified\n");
  EXPECT_EQ(Tool("verify-part " + P(part) + id + " --key " + P(root / "two.pub"), &out), 1);
  EXPECT_EQ(out, "not verified\n");
  // Without --key the default key of the program folder is used; there is none here.
  EXPECT_EQ(Tool("verify-part " + P(part) + id), 1);
  std::string bytes = Read(part / "firmware.bin");
  // Flips the lowest bit, turning 'f' (0x66) into 'g' (0x67). The length stays 5000, so only a
  // check of the contents can notice.
  bytes[4000] ^= 1;
  Write(part / "firmware.bin", bytes);
  EXPECT_EQ(Tool("verify-part " + P(part) + id + " --key " + P(root / "one.pub")), 1);

  // A malformed identifier or version gives 2, which keeps it apart from the 1 of a part that
  // fails verification.
  EXPECT_EQ(Tool("sign-part " + P(root / "one.pem") + " " + P(part) + " not-a-uuid 1.2.3.4"), 2);
  EXPECT_EQ(Tool("verify-part " + P(part) + " 6f1c2b3a-0000-4000-8000-00000000abcd 1.2.x"), 2);
  EXPECT_EQ(Tool("bogus"), 2);
}

}  // namespace
