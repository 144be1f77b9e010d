// The command table, the key table, the board parameter commands, the base64 of screenshots and
// the GUI-thread barrier, without screens.

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <future>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "AutoTests/Commands/HardwareKeys.h"
#include "AutoTests/Commands/KeyboardCommands.h"
#include "AutoTests/Commands/ReceiverAndMapCommands.h"
#include "AutoTests/Commands/RemoteRequestUiCommands.h"
#include "AutoTests/Commands/RpcCommandProcessor.h"
#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Commands/tests/GuiThread.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Commands/DelegatedCommand.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Input/ScriptedEventSource.h"
#include "GuiKit/Loop/CGUI.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "Telvarin/RemoteCommandRequest.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Streams/IByteWriter.h"

namespace CommandTests {

Telvarin::RemoteCommandRequest Request(const std::string& name, const std::vector<std::string>& parameters = {}) {
  Telvarin::RemoteCommandRequest request(name);
  for (const auto& p : parameters) request.AddParameter(p);
  return request;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST(CommandTable, ListsFourteenCommandsAndFindsNamesAndShortNamesInAnyCase) {
  AutoTests::RpcCommandProcessor processor("GetControlPropertyValue", "ExecuteControlMethod");
  auto list = Request("?");
  processor.ProcessRequest(&list);
  EXPECT_EQ(list.GetErrorCode(), 0);
  std::vector<std::string> names;
  for (const auto& line : Lines(list.GetResult())) names.push_back(line.substr(0, line.find_first_of("( ")));
  EXPECT_EQ(names, (std::vector<std::string>{"?", "ExecuteControlMethod", "GetControlAllPropertyValues",
                                              "GetControlMethodList", "GetControlProperties", "GetControlPropertyValue",
                                              "GetControlsIds", "GetHardwareKeyList", "KordaPrintParameter",
                                              "KordaSetParameter", "PressHardwareKey", "ResetToFactorySettings",
                                              "SwitchToScreen", "TakeScreenshot"}));
  EXPECT_EQ(Lines(list.GetResult())[0], "? - displays this commands list");
  EXPECT_EQ(Lines(list.GetResult())[12], "SwitchToScreen(\"Screen Name\")");

  for (const char* name : {"GHKL", "ghkl", "GetHardwareKeyList", "gethardwarekeylist"}) {
    auto keys = Request(name);
    processor.ProcessRequest(&keys);
    EXPECT_EQ(keys.GetErrorCode(), 0) << name;
  }
  // Nothing beyond the table is served, the pointer's press and release by name or short name
  // among them.
  const std::vector<std::pair<const char*, std::vector<std::string>>> unknowns = {
      {"Help", {}}, {"PointerDown", {"Control 1"}}, {"pd", {"Control 1"}}, {"PointerUp", {}}, {"PU", {}}};
  for (const auto& [name, parameters] : unknowns) {
    auto unknown = Request(name, parameters);
    processor.ProcessRequest(&unknown);
    EXPECT_EQ(unknown.GetResult(), "Unknown command") << name;
    EXPECT_EQ(unknown.GetErrorCode(), 1) << name;
  }
  auto listWithParameter = Request("?", {"x"});
  processor.ProcessRequest(&listWithParameter);
  EXPECT_EQ(listWithParameter.GetResult(), "Invalid parameters");
  EXPECT_EQ(listWithParameter.GetErrorCode(), 1);
  EXPECT_EQ(AutoTests::RpcCommandProcessor::ShortNameOf("SwitchToScreen"), "STS");
  EXPECT_EQ(AutoTests::RpcCommandProcessor::ShortNameOf("?"), "");
  auto press = Request("PressHardwareKey", {"Home", "b"});
  EXPECT_EQ(AutoTests::FormatRequestText(&press), "PressHardwareKey(\"Home\", \"b\")");
  auto none = Request("TS");
  EXPECT_EQ(AutoTests::FormatRequestText(&none), "TS()");
  auto typed = Request("ExecuteControlMethod", {"Password", "EnterString", "secret"});
  EXPECT_EQ(AutoTests::FormatRequestText(&typed), "ExecuteControlMethod(\"Password\", \"EnterString\", <6 characters>)");
}

// The request is logged in the automation category as two records: the caption without a line
// end, then the request's text with one.
TEST(CommandTable, LogsTheCaptionAndThenTheRequestText) {
  struct Sink final : IByteWriter {
    int Write(const void* data, int length) override {
      records.emplace_back(static_cast<const char*>(data), static_cast<std::size_t>(length));
      return 1;
    }
    int Write(const std::vector<unsigned char>& data) override { return Write(data.data(), static_cast<int>(data.size())); }
    std::vector<std::string> records;
  };
  Util::Logger& logger = Util::Logger::Instance();
  const unsigned outputs = logger.GetOutputs();
  const bool enabled = logger.IsEnabled();
  const bool automationOn = logger.IsCategoryEnabled(Util::LogAutomation);
  auto sink = std::make_shared<Sink>();
  logger.SetOutput(false, outputs);
  logger.SetOutput(true, Util::LogOutput::Port);
  logger.SetPortSink(sink);
  logger.SetEnabled(true);
  logger.EnableCategory(Util::LogAutomation, true);
  AutoTests::RpcCommandProcessor processor("GetControlPropertyValue", "ExecuteControlMethod");
  auto unknown = Request("Help", {"Home"});
  processor.ProcessRequest(&unknown);
  logger.SetPortSink(nullptr);
  logger.SetOutput(false, logger.GetOutputs());
  logger.SetOutput(true, outputs);
  logger.SetEnabled(enabled);
  logger.EnableCategory(Util::LogAutomation, automationOn);
  EXPECT_EQ(sink->records, (std::vector<std::string>{"Processing command: ", "Help(\"Home\")\n"}));
  EXPECT_EQ(unknown.GetResult(), "Unknown command");
}

TEST(HardwareKeys, TwoLayoutsEachNameAndCodeOnce) {
  for (const bool longLayout : {true, false}) {
    const auto table = AutoTests::GetHardwareKeyTable(longLayout);
    EXPECT_EQ(table.size(), longLayout ? 29u : 15u);
    std::set<int> codes;
    for (const auto& entry : table) codes.insert(entry.second);
    EXPECT_EQ(codes.size(), table.size());
    EXPECT_EQ(table.at("HOME"), 12);
    EXPECT_EQ(table.at("ACTION"), 1);
    EXPECT_EQ(table.count("F1"), longLayout ? 0u : 1u);
    EXPECT_EQ(table.count("MUTE"), longLayout ? 1u : 0u);
  }
  auto list = Request("GetHardwareKeyList");
  AutoTests::OnGetHardwareKeyList(&list);
  const auto lines = Lines(list.GetResult());
  EXPECT_EQ(lines.size(), AutoTests::GetHardwareKeyTable().size());
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
  auto extra = Request("GetHardwareKeyList", {"x"});
  AutoTests::OnGetHardwareKeyList(&extra);
  EXPECT_EQ(extra.GetResult(), "Invalid parameters");
}

// The board's command port: answers the parameters it holds, records the writes.
class BoardPort : public WQRM::ReceiverModel {
 public:
  int GetParameter(const char* path, std::string* reply, int) override {
    gets.push_back(path);
    const auto found = parameters.find(path);
    if (found == parameters.end()) return 4;
    *reply = found->second;
    return 1;
  }
  int SetParameter(const char* path, const char* value, int, std::string* reply) override {
    sets.emplace_back(path, value);
    if (reply) *reply = "set reply";
    return 1;
  }
  std::map<std::string, std::string> parameters;
  std::vector<std::string> gets;
  std::vector<std::pair<std::string, std::string>> sets;
};

class BoardParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    AutoTests::SetReceiverModelSource([this] { return held; });
  }
  void TearDown() override { AutoTests::SetReceiverModelSource(nullptr); }
  BoardPort& model = *new BoardPort;
  WQRM::ReceiverModelPtr held{&model};
};

TEST_F(BoardParameters, ReadAndSetAnswerTheBoardAndRefuseASecondCommand) {
  model.parameters["/par/spectr/n_aver"] = "16";
  auto read = Request("KordaPrintParameter", {"/par/spectr/n_aver"});
  AutoTests::OnKordaPrintParameter(&read);
  EXPECT_EQ(read.GetResult(), "16");
  EXPECT_EQ(read.GetErrorCode(), 0);
  auto set = Request("KordaSetParameter", {"/par/spectr/n_aver", "8"});
  AutoTests::OnKordaSetParameter(&set);
  EXPECT_EQ(set.GetResult(), "Ok");
  EXPECT_EQ(set.GetErrorCode(), 0);
  EXPECT_EQ(model.sets, (std::vector<std::pair<std::string, std::string>>{{"/par/spectr/n_aver", "8"}}));

  // A line end, or a ";" the board reads as the end of a command, would start a command of its
  // own on the board; every other byte goes through as the caller wrote it.
  for (const auto& parameters : std::vector<std::vector<std::string>>{
           {"/par/a%", " 1%\t\x01\x7F "},
           {"/par/B", "{1;2}"},
           {"/par/C", "\"1;2\""},
           {"/par/D", "{\"}\";x}"},
           {"/par/E", "}{;}"}}) {
    auto passed = Request("KordaSetParameter", parameters);
    AutoTests::OnKordaSetParameter(&passed);
    EXPECT_EQ(passed.GetResult(), "Ok");
    EXPECT_EQ(model.sets.back(), std::make_pair(parameters[0], parameters[1]));
  }
  for (const auto& parameters : std::vector<std::vector<std::string>>{
           {"/par/a", "1\r\n%set,/par/b,2"}, {"/par/a", "1\rset,/par/b,2"}, {"/par/a\n", "1"}, {"/par/a"},
           {"/a", "1", "2"}, {"/par/a", "1;init,/par/"}, {"/par/a;init,/par/", "1"}, {"/par/a", "{1};x"},
           {"/par/a", "\"1\";x"}, {"/par/a", "}1;x"}, {"/par/a\"", "\";init,/par/"}}) {
    auto refused = Request("KordaSetParameter", parameters);
    AutoTests::OnKordaSetParameter(&refused);
    EXPECT_EQ(refused.GetResult(), "Invalid parameters");
    EXPECT_EQ(refused.GetErrorCode(), 1);
  }
  auto unknown = Request("KordaPrintParameter", {"/par/none"});
  AutoTests::OnKordaPrintParameter(&unknown);
  EXPECT_EQ(unknown.GetErrorCode(), 1);
  auto refusedRead = Request("KordaPrintParameter", {"/par/a\n"});
  AutoTests::OnKordaPrintParameter(&refusedRead);
  EXPECT_EQ(refusedRead.GetResult(), "Invalid parameters");
  auto secondRead = Request("KordaPrintParameter", {"/par/a;init,/par/"});
  AutoTests::OnKordaPrintParameter(&secondRead);
  EXPECT_EQ(secondRead.GetResult(), "Invalid parameters");
  auto percentRead = Request("KordaPrintParameter", {"/par/%x"});
  AutoTests::OnKordaPrintParameter(&percentRead);
  EXPECT_EQ(model.sets.size(), 6u) << "nothing refused reached the board";
  EXPECT_EQ(model.gets, (std::vector<std::string>{"/par/spectr/n_aver", "/par/none", "/par/%x"}));
}

std::string Bytes(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += char((i * 37 + 11) & 0xFF);
  return bytes;
}

// Python's base64.encodebytes of each size's bytes, one Python run for all, each answer ended by
// a line "#".
std::vector<std::string> PythonBase64(const std::vector<std::size_t>& sizes) {
  std::string list;
  for (std::size_t size : sizes) list += std::to_string(size) + ",";
  const std::string command =
      "python3 -c \"import base64,sys\nfor n in [" + list +
      "]:\n  sys.stdout.write(base64.encodebytes(bytes((i*37+11)&255 for i in range(n))).decode()+'#\\n')\"";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  if (pipe) ::pclose(pipe);
  std::vector<std::string> answers;
  for (std::size_t start = 0, at; (at = out.find("#\n", start)) != std::string::npos; start = at + 2)
    answers.push_back(out.substr(start, at - start));
  return answers;
}

TEST(Base64, LinesOf76WithCrLfAsPythonWritesThem) {
  const std::vector<std::size_t> sizes = {0, 1, 2, 3, 56, 57, 58, 114, 115, 1000};
  const std::vector<std::string> oracle = PythonBase64(sizes);
  ASSERT_EQ(oracle.size(), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const std::string bytes = Bytes(sizes[i]);
    // The oracle ends every line with LF; ours ends lines with CR LF, and only full ones.
    std::string crlf;
    for (char c : oracle[i]) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (sizes[i] % 57 != 0 && crlf.size() >= 2) crlf.resize(crlf.size() - 2);
    EXPECT_EQ(AutoTests::EncodeBase64(reinterpret_cast<const unsigned char*>(bytes.data()), sizes[i]), crlf) << sizes[i];
  }
  const std::string text57 = AutoTests::EncodeBase64(reinterpret_cast<const unsigned char*>(Bytes(57).data()), 57);
  EXPECT_EQ(text57.size(), 78u);
  EXPECT_EQ(text57.substr(76), "\r\n");
}

using AutoTestsTesting::GuiThread;

TEST(Barrier, RunAndWaitReturnsAfterTheCommandAndTheBusyScreenAndGivesUpOnlyWhenAbandoned) {
  AutoTests::UiBusyState state;
  AutoTests::SetCurrentBusyState(&state);
  GuiThread gui;
  std::atomic<int> runs{0};
  EXPECT_TRUE(state.RunAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([&] { ++runs; }))));
  EXPECT_EQ(runs, 1);

  // A command that leaves its screen busy: the wait lasts until the screen says idle.
  std::promise<void> ran;
  auto waited = std::async(std::launch::async, [&] {
    return state.RunAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([&] {
      state.SetBusy();
      ran.set_value();
    })));
  });
  ran.get_future().wait();
  EXPECT_EQ(waited.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  state.SetIdle();
  EXPECT_TRUE(waited.get());

  // The host going ends a wait held by a busy screen, and every later one at once.
  state.SetBusy();
  auto abandoned = std::async(std::launch::async, [&] {
    return state.RunAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([&] { ++runs; })));
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (runs < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(runs, 2);
  state.Abandon();
  EXPECT_FALSE(abandoned.get());
  EXPECT_FALSE(state.RunAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([] {}))));
  AutoTests::SetCurrentBusyState(nullptr);
}

// The kit's own loop with the program's input media, as the program runs it, except that a turn
// with nothing to do waits for input a good deal longer than the program's 50 ms, or until
// something wakes it (a posted command does).
class WaitingKitLoop {
 public:
  WaitingKitLoop() {
    std::promise<void> started;
    thread_ = std::thread([this, &started] {
      auto source = std::make_unique<ScriptedEventSource>();
      source_ = source.get();
      CGUIInputWindowsEx::CreateInstance(nullptr, nullptr, std::move(source));
      CGUI root(0, 0, 800, 480, 5);
      root.SetMaxWaitMs(500);
      started.set_value();
      while (!stop_) root.RunOnce();
    });
    started.get_future().wait();
  }
  ~WaitingKitLoop() {
    Stop();
    CGUICommandHandler::Instance().RemoveAllCommands();
    CGUIInputMedia::DeleteInstance();
  }
  // Ends the loop; the media stays until the loop goes, for a request still asking it.
  void Stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new ::Commands::DelegatedCommand([] {})));
    thread_.join();
  }
  // The GUI thread is inside a turn's wait for input.
  bool Waiting() const { return source_->IsWaiting(); }

 private:
  std::atomic<bool> stop_{false};
  ScriptedEventSource* source_ = nullptr;
  std::thread thread_;
};

// The request looks at the pending input while the GUI thread, its work done, waits for the next
// input: the turn holds the input media through its wait, and the media is served in turn, so the
// answer comes once that one wait ends, never after wait upon wait. The command leaves its screen
// busy, and the screen turns idle only once the GUI thread is inside its wait, so the request
// comes to the input media exactly then.
TEST(Barrier, ARequestIsAnsweredOnceTheGuiThreadsWaitForInputEnds) {
  AutoTests::UiBusyState state;
  AutoTests::SetCurrentBusyState(&state);
  {
    WaitingKitLoop loop;
    std::atomic<int> runs{0};
    auto answered = std::async(std::launch::async, [&] {
      return state.RunAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([&] {
        state.SetBusy();
        ++runs;
      })));
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(runs == 1 && loop.Waiting()) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(runs == 1 && loop.Waiting());
    state.SetIdle();
    const bool inTime = answered.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(inTime) << "the answer waited out more than the one wait for input under way";
    state.Abandon();
    loop.Stop();
    const bool settled = answered.get();
    if (inTime) {
      EXPECT_TRUE(settled);
    }
    EXPECT_EQ(runs, 1);
  }
  AutoTests::SetCurrentBusyState(nullptr);
}

// Whether a thread of this process is asleep (blocked), not running or ready to run.
bool ThreadAsleep(long tid) {
  std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t name = text.rfind(')');
  return name != std::string::npos && name + 2 < text.size() && text[name + 2] == 'S';
}

// A request held by a busy screen sleeps until the screen is idle; one that spins takes a core from
// the GUI thread it waits for.
TEST(Barrier, ARequestHeldByABusyScreenSleepsRatherThanSpins) {
  AutoTests::UiBusyState state;
  AutoTests::SetCurrentBusyState(&state);
  GuiThread gui;
  state.SetBusy();
  std::promise<long> waiter;
  auto answered = std::async(std::launch::async, [&] {
    waiter.set_value(::syscall(SYS_gettid));
    return state.RunAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([] {})));
  });
  const long tid = waiter.get_future().get();
  // Seen asleep three looks in a row; a spinning wait is never seen so.
  int inARow = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (inARow < 3 && std::chrono::steady_clock::now() < deadline) {
    inARow = ThreadAsleep(tid) ? inARow + 1 : 0;
    std::this_thread::yield();
  }
  EXPECT_EQ(inARow, 3) << "the waiting request kept its thread running";
  EXPECT_EQ(answered.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "answered while busy";
  state.SetIdle();
  EXPECT_TRUE(answered.get());
  AutoTests::SetCurrentBusyState(nullptr);
}

TEST(Barrier, ARequestCommandThatCameTooLateLeavesTheRequestAlone) {
  auto request = Request("TakeScreenshot", {"x"});
  SmartPtr::SharedPtr<AutoTests::Commands::TakeScreenshotAutoTestCommand> command(
      new AutoTests::Commands::TakeScreenshotAutoTestCommand(&request));
  command->Detach();
  command->Do();
  EXPECT_EQ(request.GetResult(), "");
  auto fresh = Request("TakeScreenshot", {"x"});
  SmartPtr::SharedPtr<AutoTests::Commands::TakeScreenshotAutoTestCommand> other(
      new AutoTests::Commands::TakeScreenshotAutoTestCommand(&fresh));
  other->Do();
  EXPECT_EQ(fresh.GetResult(), "Invalid parameters");
}

// The text and the confirmation reach only a keyboard that is open: with none, a text meant for
// it must not be confirmed into whatever field a keyboard edited last. A text the entry refuses
// is answered with the entry's reason, never as a success.
class RecordingKeyboard : public AutoTests::IKeyboardEditor {
 public:
  void SetText(const std::wstring& text) override { texts.push_back(text); }
  bool Confirm(std::wstring& message) override {
    ++confirms;
    if (texts.empty() || texts.back() != L"bad") return true;
    message = L"Invalid value";
    return false;
  }
  std::vector<std::wstring> texts;
  int confirms = 0;
};

TEST(EnterString, ReachesTheInstalledKeyboardAndReportsARefusedText) {
  AutoTests::RpcCommandHandlers::EnterStringAutoTestMethod method;
  RecordingKeyboard keyboard;
  struct Uninstall {
    ~Uninstall() { AutoTests::SetKeyboardEditor(nullptr); }
  } uninstall;

  AutoTests::SetKeyboardEditor(&keyboard);
  const struct {
    std::string text;
    std::wstring typed;
    std::string result;
    int code;
  } cases[] = {{"Grüße", L"Grüße", "Ok", 0}, {"", L"", "Ok", 0}, {"bad", L"bad", "Invalid value", 1}};
  for (const auto& c : cases) {
    auto request = Request("ExecuteControlMethod", {"CurrentScreen", "EnterString", c.text});
    AutoTests::InvokeAutoTestMethod(method, nullptr, &request);
    ASSERT_FALSE(keyboard.texts.empty());
    EXPECT_EQ(keyboard.texts.back(), c.typed);
    EXPECT_EQ(request.GetResult(), c.result) << c.text;
    EXPECT_EQ(request.GetErrorCode(), c.code) << c.text;
  }
  EXPECT_EQ(keyboard.confirms, 3);
}

// With no key-editor screen of its own installed, the text goes to the keyboard state's request,
// shown or not: stored through the request's converter after OK, as the keyboard's own OK does,
// also once that request was accepted (the keyboard screen still shows it).
TEST(EnterString, GoesToTheKeyboardStatesRequest) {
  AutoTests::RpcCommandHandlers::EnterStringAutoTestMethod method;
  struct Reset {
    ~Reset() { GetKeyboardEditorState().Reset(); }
  } reset;
  const auto stored = std::make_shared<std::wstring>(L"Old");
  auto converter =
      std::make_shared<KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4StringConverter, KP4Keyboard::CKP4PointerSource>>();
  converter->GetSource().SetTarget(stored);
  KeyboardEditorArgs args;
  args.converter = converter;
  SetKeyboardEditorArgs(args);

  auto first = Request("ExecuteControlMethod", {"CurrentScreen", "EnterString", "Station"});
  AutoTests::InvokeAutoTestMethod(method, nullptr, &first);
  EXPECT_EQ(first.GetResult(), "Ok");
  EXPECT_EQ(*stored, L"Station");

  auto again = Request("ExecuteControlMethod", {"CurrentScreen", "EnterString", "Other"});
  AutoTests::InvokeAutoTestMethod(method, nullptr, &again);
  EXPECT_EQ(again.GetResult(), "Ok");
  EXPECT_EQ(*stored, L"Other");
}

}  // namespace CommandTests
