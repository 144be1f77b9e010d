#include "Soap/Plugins/DimeReader.h"
#include "Soap/Plugins/DimeWriter.h"
#include "Soap/Plugins/SocketReceive.h"

#include <stdsoap2.h>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

// A context whose socket is one end of a connected pair.
struct Pair {
  Pair() {
    socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    context = soap_new();
    context->socket = ends[0];
  }
  ~Pair() {
    context->socket = SOAP_INVALID_SOCKET;
    soap_free(context);
    close(ends[0]);
    close(ends[1]);
  }
  int ends[2];
  soap* context;
};

TEST(SocketReceiveTest, ReturnsTheBytesThatArrivedWithoutWaitingForMore) {
  Pair pair;
  ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(pair.context, 5000), SOAP_OK);
  ASSERT_EQ(write(pair.ends[1], "hello", 5), 5);
  char buffer[4096];
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(pair.context->frecv(pair.context, buffer, sizeof buffer), 5u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(std::string(buffer, 5), "hello");
}

TEST(SocketReceiveTest, FailsOnlyAfterAWaitWithNothingReceived) {
  Pair pair;
  ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(pair.context, 150), SOAP_OK);
  char buffer[64];
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(pair.context->frecv(pair.context, buffer, sizeof buffer), 0u);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(140));
  EXPECT_LT(waited, std::chrono::seconds(2));
  // The peer's close is the end of input at once.
  close(pair.ends[1]);
  pair.ends[1] = -1;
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

TEST(SocketReceiveTest, ACopiedContextHasItsOwnRecordAndBothEndCleanly) {
  soap* context = soap_new();
  auto* original = context->frecv;
  ASSERT_EQ(ExtgSOAP::Plugin::SocketReceive::Register(context, 100), SOAP_OK);
  soap* copy = soap_copy(context);
  ASSERT_NE(copy, nullptr);
  void* own = soap_lookup_plugin(copy, ExtgSOAP::Plugin::SocketReceive::kPluginId);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, soap_lookup_plugin(context, ExtgSOAP::Plugin::SocketReceive::kPluginId));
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
  EXPECT_EQ(context->fdimewriteopen(context, "refuse", nullptr, nullptr), nullptr);
  soap_done(context);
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
  bool throwOnOpen = true;
};

TEST(DimeWriterTest, ASinkThatThrowsFailsOnlyItsCall) {
  soap* context = soap_new();
  ThrowingSink sink;
  ASSERT_EQ(ExtgSOAP::Plugin::DimeWriter::Register(context, &sink), SOAP_OK);
  EXPECT_EQ(context->fdimewriteopen(context, "att-1", nullptr, nullptr), nullptr);
  EXPECT_EQ(context->error, SOAP_EOF);
  sink.throwOnOpen = false;
  context->error = SOAP_OK;
  void* handle = context->fdimewriteopen(context, "att-1", nullptr, nullptr);
  ASSERT_EQ(handle, &sink);
  EXPECT_EQ(context->fdimewrite(context, handle, "abc", 3), SOAP_EOF);
  context->error = SOAP_OK;
  context->fdimewriteclose(context, handle);
  EXPECT_EQ(context->error, SOAP_EOF);
  soap_done(context);
  soap_free(context);
}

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
  for (const char* name : {"WindowsSocket", "DimeWriter"})
    EXPECT_NE(soap_lookup_plugin(context, (std::string("example.kelvo.ExtgSOAP.Plugin.") + name + ".v0.1").c_str()),
              nullptr)
        << name;
  EXPECT_EQ(std::string(ExtgSOAP::Plugin::DimeReader::kPluginId), "example.kelvo.ExtgSOAP.Plugin.DimeReader.v0.1");
  soap_done(context);
  soap_free(context);
}

}  // namespace
