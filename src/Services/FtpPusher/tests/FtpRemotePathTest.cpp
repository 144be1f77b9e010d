// Remote names and addresses built from checked, escaped parts.

#include <gtest/gtest.h>

#include "Services/FtpPusher/FtpRemotePath.h"

namespace YQService {
namespace {

// Two dots in a row are refused anywhere in a name, so "a..b" fails although it climbs no folder.
// Control bytes fail too, DEL included, since a line break could end one FTP command and begin
// another. Bytes above 0x7F pass, which lets UTF-8 names through.
TEST(FtpRemotePathTest, NamesThatMayStandOnTheServer) {
  struct Case { const char* name; bool safe; };
  for (const Case& c : {Case{"BASE_20240301.bwx", true}, Case{"a b (1).jps", true}, Case{"\xD0\x9F.txt", true},
                        Case{"", false}, Case{".", false}, Case{"..", false}, Case{"a..b", false},
                        Case{"a/b", false}, Case{"a\\b", false}, Case{"x\r\nDELE y", false}, Case{"tab\there", false},
                        Case{"del\x7F", false}}) {
    EXPECT_EQ(IsSafeRemoteName(c.name), c.safe) << c.name;
  }
  struct HostCase { const char* host; bool safe; };
  for (const HostCase& c : {HostCase{"192.168.1.10", true}, HostCase{"ftp.example.com", true}, HostCase{"", false},
                            HostCase{"evil.com/x?", false}, HostCase{"u:p@host", false}, HostCase{"-x", false},
                            HostCase{"host\r\n", false}}) {
    EXPECT_EQ(IsSafeHost(c.host), c.safe) << c.host;
  }
}

TEST(FtpRemotePathTest, AddressesFromCheckedParts) {
  FtpServerSettings settings;
  settings.address = "10.0.0.5";
  settings.port = 2121;
  settings.user = "u";
  settings.password = "p@ss:word";
  struct Case { const char* folder; const char* file; const char* url; };
  // Backslashes count as separators, repeated and trailing slashes collapse, and each part is
  // escaped by itself: "raw\site 1" becomes raw/site%201. An empty address means refusal, and one
  // bad part in folder or file is enough for it.
  for (const Case& c : {
           Case{"", "a.bwx", "ftp://10.0.0.5:2121/a.bwx"},
           Case{"/data//2024/", "a.bwx", "ftp://10.0.0.5:2121/data/2024/a.bwx"},
           Case{"raw\\site 1", "a b#1?.bwx", "ftp://10.0.0.5:2121/raw/site%201/a%20b%231%3F.bwx"},
           Case{"data/../..", "a.bwx", ""},
           Case{"data\nx", "a.bwx", ""},
           Case{"data", "../a.bwx", ""},
       }) {
    settings.folder = c.folder;
    const std::string url = BuildUploadUrl(settings, c.file);
    EXPECT_EQ(url, c.url) << c.folder << " " << c.file;
    // The login never travels in the address.
    EXPECT_EQ(url.find("p@ss"), std::string::npos);
  }
  // The folder and file are valid from here on, so the port alone decides the result.
  settings.folder = "";
  // Values just outside the range 1 to 65535, plus a negative one.
  for (int port : {0, -1, 65536}) {
    settings.port = port;
    EXPECT_EQ(BuildUploadUrl(settings, "a.bwx"), "") << port;
  }
  EXPECT_EQ(TemporaryRemoteName("a.bwx"), "a.bwx.part");
}

}  // namespace
}  // namespace YQService
