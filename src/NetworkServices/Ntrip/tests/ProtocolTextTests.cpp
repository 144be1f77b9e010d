/*
 * Pins the exact text the Ntrip code writes and accepts, from Base64 and request heads to reply
 * heads, chunked bodies, source tables, reconnect delays and state texts. The tests hand literal
 * bytes straight to the builders and parsers and compare the results, so they need no caster and
 * no network. Many run one loop over a table of cases and stream the input into the failure
 * message to show which row broke. Readers and decoders keep state between feeds, so independent
 * cases each get a fresh object.
 */
#include "Utils/Text/Base64.h"
#include "NetworkServices/Ntrip/ChunkedDecoder.h"
#include "NetworkServices/Ntrip/NtripReply.h"
#include "NetworkServices/Ntrip/NtripRequest.h"
#include "NetworkServices/Ntrip/ReconnectBackoff.h"
#include "NetworkServices/Ntrip/SourceTable.h"

#include <gtest/gtest.h>

using namespace Ntrip;

// The vectors cover each padding length: one leftover byte gives two '=', two bytes give one, and
// a full group of three gives none.
TEST(Base64, EncodesAndDecodesTheRfcVectors) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& v : vectors) {
    EXPECT_EQ(Util::EncodeBase64(v.first), v.second);
    // The "?" stands for a refused decode. It differs from every expected text, the empty one
    // included, so a refusal cannot pass as an empty result.
    EXPECT_EQ(Util::DecodeBase64(v.second).value_or("?"), v.first);
  }
  // Bytes above 0x7F must be taken as unsigned. FF FE splits into the six-bit groups 63, 63 and
  // 56, which are '/', '/' and '4', plus one '=' for the missing third byte.
  EXPECT_EQ(Util::EncodeBase64(std::string("\xFF\xFE", 2)), "//4=");
  // In order: a length that is no multiple of four, a lone character that carries only six bits
  // and so no whole byte, a character outside the alphabet, and padding before the end.
  for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg=="}) EXPECT_FALSE(Util::DecodeBase64(bad)) << bad;
}

// Heads are compared whole, so header order, spacing and the closing blank line are all part of
// the contract. "dTpw" is the Base64 form of "u:p".
TEST(NtripRequest, WritesTheVersion1And2Heads) {
  NtripSettings settings;
  settings.host = "127.0.0.1";
  settings.port = 2101;
  settings.mountPoint = "/RTCM3";
  settings.user = "u";
  settings.password = "p";
  settings.agentVersion = "2.5";
  // A version 1 head carries neither Host nor Ntrip-Version, and the empty third argument leaves
  // no Ntrip-GGA line.
  EXPECT_EQ(BuildClientRequest(settings, 1, ""),
            "GET /RTCM3 HTTP/1.0\r\nUser-Agent: NTRIP YQ/2.5\r\nAuthorization: Basic dTpw\r\n\r\n");
  EXPECT_EQ(BuildClientRequest(settings, 2, "$GPGGA,1*00"),
            "GET /RTCM3 HTTP/1.1\r\nHost: 127.0.0.1:2101\r\nNtrip-Version: Ntrip/2.0\r\n"
            "User-Agent: NTRIP YQ/2.5\r\nNtrip-GGA: $GPGGA,1*00\r\nConnection: close\r\n"
            "Authorization: Basic dTpw\r\n\r\n");
  // With user and password both empty the Authorization line disappears altogether, rather than
  // carrying the encoding of a bare ":".
  settings.user.clear();
  settings.password.clear();
  settings.mountPoint = "/";
  EXPECT_EQ(BuildClientRequest(settings, 1, ""), "GET / HTTP/1.0\r\nUser-Agent: NTRIP YQ/2.5\r\n\r\n");
  // A mount point stored without its slash gains one in the request, while "/RTCM3" above was not
  // given a second. The server request puts the password into its first line as plain text and
  // needs no user.
  settings.mountPoint = "BASE";
  settings.password = "sp";
  EXPECT_EQ(BuildServerRequest(settings), "SOURCE sp /BASE\r\nSource-Agent: NTRIP YQ/2.5\r\n\r\n");
}

// CheckSettings answers Init for settings that may be used and otherwise the state that names the
// faulty field. Its second argument is true for the client rules and false for the server rules,
// which differ in what a password may hold.
TEST(NtripSettings, RefusesTextThatWouldChangeTheRequest) {
  struct Case {
    const char* mount;
    const char* user;
    const char* password;
    NtripState expected;
  };
  // The mount point goes into the request line as it stands, so a space, a line break or an inner
  // slash would alter that line. A colon in the user is refused because Basic credentials are
  // split at the first colon: "us:er" would be read as user "us".
  const Case cases[] = {
      {"MOUNT", "user", "pass", NtripState::Init},
      {"/", "", "", NtripState::Init},
      {"MO UNT", "user", "pass", NtripState::InvalidMountpoint},
      {"MOUNT\r\nX-Evil: 1", "user", "pass", NtripState::InvalidMountpoint},
      {"A/B", "user", "pass", NtripState::InvalidMountpoint},
      {"MOUNT", "us:er", "pass", NtripState::InvalidLogin},
      {"MOUNT", "user\n", "pass", NtripState::InvalidLogin},
      {"MOUNT", "user", "pa ss", NtripState::Init},  // Base64 carries any password
  };
  for (const auto& c : cases) {
    NtripSettings settings;
    settings.mountPoint = c.mount;
    settings.user = c.user;
    settings.password = c.password;
    EXPECT_EQ(CheckSettings(settings, true), c.expected) << c.mount << "|" << c.user << "|" << c.password;
  }
  // Here the password stands unencoded between "SOURCE" and the mount point. A space would end it
  // early and a line break would start a new line, so the "pa ss" accepted for a client is refused
  // for a server.
  NtripSettings server;
  server.mountPoint = "BASE";
  for (const char* password : {"pa ss", "pa\r\nss", "pa\x01ss"}) {
    server.password = password;
    EXPECT_EQ(CheckSettings(server, false), NtripState::InvalidLogin) << password;
  }
  server.password = "srcpass";
  EXPECT_EQ(CheckSettings(server, false), NtripState::Init);
  // An accepted sentence becomes the value of the Ntrip-GGA header, so it must start with '$',
  // hold no line break and stay within a length limit that 301 characters exceed.
  EXPECT_TRUE(IsSendableSentence("$GPGGA,120000,4807.038,N*47"));
  EXPECT_FALSE(IsSendableSentence("$GPGGA\r\nGET / HTTP/1.0"));
  EXPECT_FALSE(IsSendableSentence("GPGGA"));
  EXPECT_FALSE(IsSendableSentence("$" + std::string(300, 'A')));
}

namespace {
// Feeds a whole head in one call and classifies it. The check is EXPECT because ASSERT returns
// without a value and cannot be used in a function that returns one; an incomplete head is
// therefore reported and still classified.
ReplyOutcome Classify(const std::string& head, bool tableRequest) {
  ReplyReader reader;
  EXPECT_EQ(reader.Feed(head.data(), head.size()), ReplyReader::Progress::Complete) << head;
  return ClassifyReply(reader.GetReply(), tableRequest);
}
}  // namespace

// The same reply can mean different things depending on what was asked: a source table is the
// wanted answer to a table request, but for a stream request it means that the mount point is
// unknown.
TEST(NtripReply, MapsEveryReplyFormToItsState) {
  struct Case {
    const char* head;
    bool tableRequest;
    ReplyKind kind;
    NtripState state;
    bool askAgainIn2;
  };
  // ICY, OK and ERROR replies are complete after a single line, while the HTTP and SOURCETABLE
  // heads here end with a blank line. askAgainIn2 is expected only for HTTP/1.1 refusals that
  // settle neither login nor mount point: 503 sets it under HTTP/1.1 but not under HTTP/1.0, and
  // 401 and 404 never do.
  const Case cases[] = {
      {"ICY 200 OK\r\n", false, ReplyKind::Stream, NtripState::Connected, false},
      {"OK\r\n", false, ReplyKind::Stream, NtripState::Connected, false},
      {"HTTP/1.1 200 OK\r\nContent-Type: gnss/data\r\n\r\n", false, ReplyKind::Stream, NtripState::Connected,
       false},
      {"SOURCETABLE 200 OK\r\nContent-Length: 3\r\n\r\n", true, ReplyKind::SourceTable, NtripState::Connected,
       false},
      {"SOURCETABLE 200 OK\r\n\r\n", false, ReplyKind::Refused, NtripState::InvalidMountpoint, false},
      {"HTTP/1.1 200 OK\r\nContent-Type: gnss/sourcetable\r\n\r\n", true, ReplyKind::SourceTable,
       NtripState::Connected, false},
      {"HTTP/1.0 401 Unauthorized\r\n\r\n", false, ReplyKind::Refused, NtripState::InvalidLogin, false},
      {"HTTP/1.1 401 Unauthorized\r\n\r\n", false, ReplyKind::Refused, NtripState::InvalidLogin, false},
      {"HTTP/1.1 404 Not Found\r\n\r\n", false, ReplyKind::Refused, NtripState::InvalidMountpoint, false},
      {"HTTP/1.1 409 Conflict\r\n\r\n", false, ReplyKind::Refused, NtripState::MountpointInUse, true},
      {"HTTP/1.1 503 Service Unavailable\r\n\r\n", false, ReplyKind::Refused, NtripState::CasterOverload,
       true},
      {"HTTP/1.0 503 Service Unavailable\r\n\r\n", false, ReplyKind::Refused, NtripState::CasterOverload,
       false},
      {"HTTP/1.1 400 Bad Request\r\n\r\n", false, ReplyKind::Refused, NtripState::ErrorUnspecified, true},
      {"ERROR - Bad Password\r\n", false, ReplyKind::Refused, NtripState::InvalidLogin, false},
      {"ERROR - Bad Mountpoint\r\n", false, ReplyKind::Refused, NtripState::InvalidMountpoint, false},
      {"ERROR - Mount Point Taken or Invalid\r\n", false, ReplyKind::Refused, NtripState::MountpointInUse,
       false},
      {"GARBAGE\n", false, ReplyKind::Refused, NtripState::ErrorUnspecified, false},
  };
  for (const auto& c : cases) {
    const ReplyOutcome outcome = Classify(c.head, c.tableRequest);
    EXPECT_EQ(outcome.kind, c.kind) << c.head;
    EXPECT_EQ(outcome.state, c.state) << c.head;
    EXPECT_EQ(outcome.askAgainIn2, c.askAgainIn2) << c.head;
  }
}

TEST(NtripReply, KeepsTheBytesBehindTheHeadAndReadsAByteAtATime) {
  const std::string reply =
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nNtrip-Version: Ntrip/2.0\r\n\r\n5\r\n";
  ReplyReader reader;
  ReplyReader::Progress progress = ReplyReader::Progress::NeedMore;
  // The loop runs on past the blank line into "5\r\n", and only the last answer is checked, so a
  // reader that is already complete must keep answering Complete when body bytes arrive.
  for (const char c : reply) progress = reader.Feed(&c, 1);
  EXPECT_EQ(progress, ReplyReader::Progress::Complete);
  EXPECT_TRUE(reader.GetReply().IsChunked());
  // The header was sent as "Ntrip-Version", so the lookup has to ignore case.
  EXPECT_EQ(reader.GetReply().Header("ntrip-version").value_or(""), "Ntrip/2.0");

  ReplyReader icy;
  const std::string stream = "ICY 200 OK\r\n\xD3\x00\x13";
  EXPECT_EQ(icy.Feed(stream.data(), stream.size()), ReplyReader::Progress::Complete);
  EXPECT_EQ(icy.TakeBody(), "\xD3\x00\x13");
}

TEST(NtripReply, EndsAtEveryLengthBound) {
  // Each input is built to break one bound while staying inside the others. The first two contain
  // no end for their long line, so the reader must give up while the line is still open instead of
  // buffering until a break comes.
  const std::string overruns[] = {
      std::string(300, 'H'),                              // status line over 256
      "HTTP/1.1 200 OK\r\nX: " + std::string(1100, 'a'),  // header line over 1 KB
      [] {                                                // more than 64 header lines
        std::string s = "HTTP/1.1 200 OK\r\n";
        // 65 lines of 6 bytes come to 390 bytes, far below the block limit, so only the line count
        // can trip.
        for (int i = 0; i < 65; ++i) s += "X: 1\r\n";
        return s;
      }(),
      [] {  // header block over 16 KB
        std::string s = "HTTP/1.1 200 OK\r\n";
        // Each line is 1005 bytes with its line end, just under 1 KB, and 20 lines are well under
        // 64. Together they make 20100 bytes, which passes 16 KB.
        for (int i = 0; i < 20; ++i) s += "X: " + std::string(1000, 'b') + "\r\n";
        return s;
      }(),
  };
  for (const auto& bytes : overruns) {
    ReplyReader reader;
    EXPECT_EQ(reader.Feed(bytes.data(), bytes.size()), ReplyReader::Progress::Overrun) << bytes.size();
  }
  // The bound is inclusive and leaves out the line end: exactly 256 characters still complete.
  ReplyReader atBound;
  const std::string line = std::string(256, 'S') + "\r\n";
  EXPECT_EQ(atBound.Feed(line.data(), line.size()), ReplyReader::Progress::Complete);
}

TEST(ChunkedDecoder, DecodesSplitChunksAndRefusesBadFraming) {
  // The second chunk's five bytes are "de", CR, LF and "f", so a line break inside the data must
  // be kept as payload. The extension after ';' and the trailer line are dropped, and End comes
  // only with the blank line after the trailer.
  const std::string stream = "3\r\nabc\r\n5;ext=1\r\nde\r\nf\r\n0\r\nTrailer: x\r\n\r\n";
  ChunkedDecoder decoder;
  std::string out;
  ChunkedDecoder::Result result = ChunkedDecoder::Result::Ok;
  for (const char c : stream) result = decoder.Feed(&c, 1, out);
  EXPECT_EQ(result, ChunkedDecoder::Result::End);
  EXPECT_EQ(out, "abcde\r\nf");

  // 100001 is hexadecimal for 1048577, one byte over the largest chunk; twenty F digits would
  // overflow a 64-bit size; "zz" is no number; and in the last one an X stands where the line end
  // after the data belongs.
  for (const std::string bad : {"100001\r\n", "FFFFFFFFFFFFFFFFFFFF\r\n", "zz\r\n", "3\r\nabcX\r\n"}) {
    ChunkedDecoder d;
    std::string ignored;
    EXPECT_EQ(d.Feed(bad.data(), bad.size(), ignored), ChunkedDecoder::Result::Error) << bad;
  }
  // 100000 hexadecimal, 1048576 bytes, is exactly the limit. The answer is Ok and not End because
  // the data is still to come.
  ChunkedDecoder largest;
  std::string data;
  EXPECT_EQ(largest.Feed("100000\r\n", 8, data), ChunkedDecoder::Result::Ok);
}

TEST(SourceTable, ReadsRecordsWithQuotedSeparators) {
  // The unknown XYZ type and the blank line are skipped, a line may end in a bare LF, and nothing
  // behind ENDSOURCETABLE is read. That leaves four records: one CAS, two STR and one NET.
  const SourceTable table = ParseSourceTable(
      "CAS;caster.example;2101;Caster;Op;0;DEU;50.0;8.0;none;0\r\n"
      "STR;RTCM3;\"Frankfurt; Main\";RTCM 3.2;1004(1);2;GPS;NET;DEU;50.1;8.6;1;0;gen;none;B;N;9600;\r\n"
      "NET;NET;Operator;B;N;none;none;none;\r\n"
      "XYZ;ignored\r\n\r\n"
      "STR;VRS;Virtual;RTCM 3;;2;GPS;NET;DEU;50;8;1;1;gen;none;B;N;0;\n"
      "ENDSOURCETABLE\r\n"
      "STR;AFTER;;\r\n");
  EXPECT_TRUE(table.complete);
  // ASSERT stops the test here, since the checks below index into the records.
  ASSERT_EQ(table.records.size(), 4u);
  EXPECT_EQ(table.records[0].type, "CAS");
  // Field counts from the first value after the type, so Field(0) would be "RTCM3". The quotes are
  // removed and the ';' between them does not split the field; an index past the end gives an
  // empty text.
  EXPECT_EQ(table.records[1].Field(1), "Frankfurt; Main");
  EXPECT_EQ(table.records[1].Field(2), "RTCM 3.2");
  EXPECT_EQ(table.records[1].Field(99), "");
  EXPECT_EQ(table.MountPoints(), (std::vector<std::string>{"RTCM3", "VRS"}));
  // Without the ENDSOURCETABLE line the table counts as incomplete, which is how a transfer cut
  // short can be told from a short table.
  EXPECT_FALSE(ParseSourceTable("STR;A;\r\n").complete);
}

// The argument is how long the last connection held, in milliseconds. At 59999 it is one short of
// a minute, so the delay keeps doubling, and the 64000 that would follow 32000 is capped at 60000.
// At 60000 the sequence starts again at 2000, and the next short connection doubles from there.
TEST(ReconnectBackoff, DoublesToAMinuteAndResetsAfterAMinuteConnected) {
  ReconnectBackoff backoff;
  const std::int64_t expected[] = {2000, 4000, 8000, 16000, 32000, 60000, 60000};
  for (const auto delay : expected) EXPECT_EQ(backoff.NextDelayMs(59999), delay);
  EXPECT_EQ(backoff.NextDelayMs(60000), 2000);
  EXPECT_EQ(backoff.NextDelayMs(0), 4000);
}

TEST(NtripState, TextsAreTheStatusScreensOwn) {
  const std::pair<NtripState, const char*> texts[] = {
      {NtripState::Init, "INIT"},
      {NtripState::Connecting, "CONNECTING"},
      {NtripState::Connected, "CONNECTED"},
      {NtripState::InvalidLogin, "INVALID LOGIN/PASSWORD"},
      {NtripState::SocketFailed, "SOCKET FAILED"},
      {NtripState::ErrorTimeout, "ERROR TIMEOUT"},
      {NtripState::InvalidMountpoint, "INVALID MOUNTPOINT"},
      {NtripState::MountpointInUse, "MOUNTPOINT ALREADY IN USE"},
      {NtripState::CasterOverload, "CASTER OVERLOAD"},
      {NtripState::ErrorUnspecified, "ERROR UNSPECIFIED"},
  };
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
  // addresses.
  for (const auto& entry : texts) EXPECT_STREQ(GetStateText(entry.first), entry.second);
}
