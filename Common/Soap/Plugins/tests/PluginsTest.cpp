/*
 * Drives the plug-ins through the hooks they install in a gSOAP context, without sending a SOAP
 * message. The receive tests run over a connected socket pair, where the test writes to one end
 * and the context reads from the other. The attachment tests use sinks that record or throw.
 * Several tests end the context with soap_done and check that its earlier hooks are back. The last
 * one checks the ids the plug-ins are found by.
 */
#include "Soap/Plugins/DimeReader.h"
#include "Soap/Plugins/DimeWriter.h"
#include "Soap/Plugins/SocketReceive.h"

#include <stdsoap2.h>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// A context whose socket is one end of a connected pair.
struct Pair {
  Pair() {
    // A socket pair gives poll and the runtime's receive a real connected stream without a port or
    // a listener.
    socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    context = soap_new();
    context->socket = ends[0];
  }
  ~Pair() {
    // The pair owns both descriptors. Without this line soap_free would close ends[0] through the
    // context, and the close below would hit a number that may already belong to something else.
    context->socket = SOAP_INVALID_SOCKET;
    soap_free(context);
    close(ends[0]);
    close(ends[1]);
  }
  int ends[2];
  soap* context;
};

// Bytes still queued on the reading end (not yet taken by a receive).
int Queued(int descriptor) {
  // Stays 0 if ioctl fails, which reads as an empty queue.
  int count = 0;
  ioctl(descriptor, FIONREAD, &count);
  return count;
}

TEST(SocketReceiveTest, KeepsReceivingUntilTheBufferIsFull) {
  Pair pair;
  ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(pair.context, 30000), SOAP_OK);
  ASSERT_EQ(write(pair.ends[1], "hel", 3), 3);
  char buffer[5];
  size_t received = 0;
  // The receive blocks until it has all five bytes, so it needs a thread of its own while the test
  // sends the second piece.
  std::thread reader([&] { received = pair.context->frecv(pair.context, buffer, sizeof buffer); });
  // The second piece is sent only once the first has been taken, so one read cannot bring both.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Queued(pair.ends[0]) != 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_EQ(write(pair.ends[1], "lo", 2), 2);
  // After the join, received and buffer can be read without a race.
  reader.join();
  EXPECT_EQ(received, 5u);
  EXPECT_EQ(std::string(buffer, 5), "hello");
}

// After 500 bytes of one receive: the peer's close hands them back, a stalled wait loses them.
TEST(SocketReceiveTest, ThePeersCloseEndsAReceiveAndAStallFailsIt) {
  const std::string bytes(500, 'x');
  // Both runs send 500 bytes into a buffer of 4096, so the receive goes back to wait for more.
  // With the peer closed, the next read gives 0 without an error and the 500 are returned; with
  // the peer open, the wait of 150 ms runs out and the answer is 0.
  for (const bool peerCloses : {true, false}) {
    SCOPED_TRACE(peerCloses);
    Pair pair;
    ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(pair.context, 150), SOAP_OK);
    ASSERT_EQ(write(pair.ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    if (peerCloses) {
      close(pair.ends[1]);
      // Keeps the destructor from closing the same number twice; its close(-1) merely fails.
      pair.ends[1] = -1;
    }
    char buffer[4096];
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(pair.context->frecv(pair.context, buffer, sizeof buffer), peerCloses ? 500u : 0u);
    if (!peerCloses) {
      // The bound is 140 ms for a wait of 150, which leaves room for clock rounding. It shows that
      // the 0 came from the wait and not from an early failure.
      EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(140));
    }
    // Nothing more: the closed connection ends the input at once, the open one after a wait.
    EXPECT_EQ(pair.context->frecv(pair.context, buffer, sizeof buffer), 0u);
  }
}

TEST(SocketReceiveTest, FailsAfterAWaitWithNothingReceivedAndWithoutASocket) {
  Pair pair;
  ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(pair.context, 150), SOAP_OK);
  char buffer[64];
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(pair.context->frecv(pair.context, buffer, sizeof buffer), 0u);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(140));
  ASSERT_EQ(write(pair.ends[1], "hello", 5), 5);
  // Five bytes are queued by now, so the 0 below can only come from the missing socket. The pair
  // still closes the descriptor, as it keeps it in ends.
  pair.context->socket = SOAP_INVALID_SOCKET;
  EXPECT_EQ(pair.context->frecv(pair.context, buffer, sizeof buffer), 0u);
}

TEST(SocketReceiveTest, DoneGivesBackTheRuntimesReceive) {
  soap* context = soap_new();
  auto* original = context->frecv;
  ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(context, 100), SOAP_OK);
  EXPECT_NE(context->frecv, original);
  soap_done(context);
  EXPECT_EQ(context->frecv, original);
  soap_free(context);
}

// The copied context starts with the plug-in's receive already in its hook, so its record must
// take the runtime's receive from the original's record. If it took the hook instead, the receive
// would call itself, and the last check would not find the runtime's own.
TEST(SocketReceiveTest, ACopiedContextHasItsOwnRecordAndBothEndCleanly) {
  soap* context = soap_new();
  auto* original = context->frecv;
  ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(context, 100), SOAP_OK);
  soap* copy = soap_copy(context);
  ASSERT_NE(copy, nullptr);
  void* own = soap_lookup_plugin(copy, ExtgSOAP::Plugin::SocketReceive::kPluginId);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, soap_lookup_plugin(context, ExtgSOAP::Plugin::SocketReceive::kPluginId));
  // The original ends first. If the two shared a record, this would free the one the copy still
  // uses.
  soap_done(context);
  soap_free(context);
  // The copy still bounds its waits after the original is gone, and ends on its own.
  EXPECT_NE(copy->frecv, original);
  soap_done(copy);
  EXPECT_EQ(copy->frecv, original);
  soap_free(copy);
}

struct Sink : ExtgSOAP::Plugin::DimeWriter::IStreamingDimeWriter {
  void* Open(const char* id, const char*, const char*) override {
    opened = id;
    // The sink acts as its own handle. The id "refuse" stands for an attachment it will not take.
    return id && std::string(id) == "refuse" ? nullptr : this;
  }
  int Write(void*, const char* bytes, unsigned long count) override {
    written.append(bytes, count);
    return 0;
  }
  void Close(void*) override { ++closed; }
  std::string opened, written;
  int closed = 0;
};

TEST(DimeWriterTest, HandsAttachmentsToTheSinkAndRestoresTheCallbacks) {
  soap* context = soap_new();
  Sink sink;
  ASSERT_EQ(ExtgSOAP::Plugin::DimeWriter::Register(context, &sink), SOAP_OK);
  ASSERT_NE(soap_lookup_plugin(context, ExtgSOAP::Plugin::DimeWriter::kPluginId), nullptr);
  void* handle = context->fdimewriteopen(context, "att-1", "application/octet-stream", nullptr);
  EXPECT_EQ(handle, &sink);
  EXPECT_EQ(context->fdimewrite(context, handle, "abc", 3), SOAP_OK);
  context->fdimewriteclose(context, handle);
  EXPECT_EQ(sink.opened, "att-1");
  EXPECT_EQ(sink.written, "abc");
  EXPECT_EQ(sink.closed, 1);
  // Comes after the checks on the sink, because this call also overwrites opened. The sink's null
  // reaches the runtime unchanged.
  EXPECT_EQ(context->fdimewriteopen(context, "refuse", nullptr, nullptr), nullptr);
  soap_done(context);
  // A new context has no DIME write hooks, so the restored values are null.
  EXPECT_EQ(context->fdimewriteopen, nullptr);
  EXPECT_EQ(context->fdimewrite, nullptr);
  soap_free(context);
}

// Throws from every call when asked to, as a sink that meets a full disk might.
struct ThrowingSink : ExtgSOAP::Plugin::DimeWriter::IStreamingDimeWriter {
  void* Open(const char*, const char*, const char*) override {
    if (throwOnOpen) throw std::runtime_error("open");
    return this;
  }
  int Write(void*, const char*, unsigned long) override { throw std::bad_alloc(); }
  void Close(void*) override { throw std::runtime_error("close"); }
  // Governs Open alone; Write and Close throw on each call.
  bool throwOnOpen = true;
};

TEST(DimeWriterTest, ASinkThatThrowsFailsOnlyItsCall) {
  soap* context = soap_new();
  ThrowingSink sink;
  ASSERT_EQ(ExtgSOAP::Plugin::DimeWriter::Register(context, &sink), SOAP_OK);
  EXPECT_EQ(context->fdimewriteopen(context, "att-1", nullptr, nullptr), nullptr);
  EXPECT_EQ(context->error, SOAP_EOF);
  sink.throwOnOpen = false;
  // Cleared so that the error of the failed open does not carry over into the next calls.
  context->error = SOAP_OK;
  void* handle = context->fdimewriteopen(context, "att-1", nullptr, nullptr);
  ASSERT_EQ(handle, &sink);
  EXPECT_EQ(context->fdimewrite(context, handle, "abc", 3), SOAP_EOF);
  // Needed for the check below: the close hook sets SOAP_EOF only when no error is present, so an
  // error left by the write would pass for one from the close.
  context->error = SOAP_OK;
  context->fdimewriteclose(context, handle);
  EXPECT_EQ(context->error, SOAP_EOF);
  soap_done(context);
  soap_free(context);
}

// The refusal comes from the plug-in's copy callback, which returns an error and leaves the
// original's record and hooks alone.
TEST(DimeWriterTest, AContextThatStreamsIntoASinkIsNotCopied) {
  soap* context = soap_new();
  Sink sink;
  ASSERT_EQ(ExtgSOAP::Plugin::DimeWriter::Register(context, &sink), SOAP_OK);
  EXPECT_EQ(soap_copy(context), nullptr);
  // The original still writes into its sink and ends cleanly.
  void* handle = context->fdimewriteopen(context, "att-2", nullptr, nullptr);
  EXPECT_EQ(context->fdimewrite(context, handle, "xyz", 3), SOAP_OK);
  context->fdimewriteclose(context, handle);
  EXPECT_EQ(sink.written, "xyz");
  soap_done(context);
  EXPECT_EQ(context->fdimewriteopen, nullptr);
  soap_free(context);
}

// Each plug-in is found under its name behind the one prefix the three share.
TEST(PluginIds, EachPluginIsFoundUnderItsNameBehindOneSharedPrefix) {
  soap* context = soap_new();
  Sink sink;
  ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(context, 100), SOAP_OK);
  ASSERT_EQ(ExtgSOAP::Plugin::DimeWriter::Register(context, &sink), SOAP_OK);
  // These ids are spelled out instead of taken from the constants, so a changed id fails here. The
  // receive plug-in goes by "WindowsSocket", not by the name of its namespace.
  for (const char* name : {"WindowsSocket", "DimeWriter"})
    EXPECT_NE(soap_lookup_plugin(context, (std::string("example.kelvo.ExtgSOAP.Plugin.") + name + ".v0.1").c_str()),
              nullptr)
        << name;
  // No reader is registered on this context, so its id is compared as text and not looked up.
  EXPECT_EQ(std::string(ExtgSOAP::Plugin::DimeReader::kPluginId), "example.kelvo.ExtgSOAP.Plugin.DimeReader.v0.1");
  soap_done(context);
  soap_free(context);
}

}  // namespace
