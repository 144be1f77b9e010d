/*
 * The constructor starts the bus daemon, reads its address from a pipe, starts the mock with that
 * address in its environment, connects to the bus and waits until org.bluez has an owner. A step
 * that fails stores its reason and leaves the object not ready, so callers check Available()
 * before they add adapters or devices. The destructor closes the connection and then stops both
 * processes.
 */
#pragma once
// A private session bus (dbus-daemon) with python-dbusmock's BlueZ template on it, for tests of
// the BlueZ backend. Available() is false, with the reason, when either cannot be started.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace BluetoothTest {

class MockBluezBus {
 public:
  MockBluezBus() {
    int out[2];
    if (::pipe(out) != 0) {
      Fail("pipe");
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The daemon's standard output becomes the pipe's write end; the read end stays with the test
    // alone.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // With --nofork the spawned process is the daemon itself, so its process id stays right for
    // the kill in the destructor. The address goes to descriptor 1, the pipe.
    const char* daemonArgs[] = {"dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr};
    const int r = posix_spawnp(&daemon_, "dbus-daemon", &actions, nullptr, const_cast<char**>(daemonArgs), environ);
    // The parent's write end is closed next. Left open, it would keep the read loop below waiting
    // if the daemon ended without printing.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (r != 0) {
      ::close(out[0]);
      // The process id is unspecified after a failed spawn; -1 makes the destructor pass it over.
      daemon_ = -1;
      Fail("dbus-daemon cannot be started");
      return;
    }
    // Read byte by byte up to the line end, which is left out; an end of file stops the loop too.
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
    ::close(out[0]);
    if (address_.empty()) {
      Fail("dbus-daemon printed no address");
      return;
    }

    std::vector<std::string> env;
    // An inherited bus address is left out, so the one added below is the only entry. 25 is the
    // length of the compared prefix with its equals sign.
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "DBUS_SESSION_BUS_ADDRESS=", 25) != 0) env.emplace_back(*e);
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + address_);
    std::vector<char*> envp;
    // These pointers lead into the strings of env, which must stay unchanged until the spawn.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* mockArgs[] = {"/usr/bin/python3", "-m", "dbusmock", "--session", "--template", "bluez5", nullptr};
    // The mock logs every call on its standard output: kept out of the test's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawn(&mock_, "/usr/bin/python3", &quiet, nullptr, const_cast<char**>(mockArgs), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
      mock_ = -1;
      Fail("python3-dbusmock cannot be started");
      return;
    }
    // Address and client mode must be set before the start. Client mode makes sd-bus say Hello,
    // which a bus daemon requires before other messages.
    if (sd_bus_new(&bus_) < 0 || sd_bus_set_address(bus_, address_.c_str()) < 0 || sd_bus_set_bus_client(bus_, 1) < 0 ||
        sd_bus_start(bus_) < 0) {
      Fail("the private bus does not answer");
      return;
    }
    // The template needs its time to start on a loaded machine.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
      // A mock that ended early is noticed at once instead of after 60 seconds. This call has also
      // reaped it, so mock_ is reset and the destructor won't signal that process id again.
      if (::waitpid(mock_, nullptr, WNOHANG) == mock_) {
        mock_ = -1;
        Fail("the BlueZ mock ended at start");
        return;
      }
      int has = 0;
      sd_bus_message* reply = nullptr;
      // The question goes to the bus daemon, which can answer before the mock has taken its name.
      if (sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "NameHasOwner", nullptr, &reply, "s", "org.bluez") >= 0 &&
          sd_bus_message_read(reply, "b", &has) >= 0 && has) {
        sd_bus_message_unref(reply);
        ready_ = true;
        return;
      }
      // The reply is still null when the call failed; sd-bus accepts that.
      sd_bus_message_unref(reply);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Fail("the BlueZ mock did not come up");
  }

  ~MockBluezBus() {
    // The connection is closed while its daemon still runs; a null one is accepted.
    sd_bus_flush_close_unref(bus_);
    // The mock is stopped before the bus it is connected to, and each child is waited for so no
    // zombie remains.
    for (pid_t pid : {mock_, daemon_}) {
      if (pid <= 0) continue;
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }

  bool Available() const { return ready_; }
  const std::string& Reason() const { return reason_; }
  const std::string& Address() const { return address_; }
  sd_bus* Bus() { return bus_; }

  bool AddAdapter(const char* name, const char* alias) {
    return sd_bus_call_method(bus_, "org.bluez", "/org/bluez", "org.bluez.Mock", "AddAdapter", nullptr, nullptr, "ss",
                              name, alias) >= 0;
  }
  bool AddDevice(const char* adapter, const char* address, const char* alias) {
    return sd_bus_call_method(bus_, "org.bluez", "/org/bluez", "org.bluez.Mock", "AddDevice", nullptr, nullptr, "sss",
                              adapter, address, alias) >= 0;
  }
  // A device object the adapter only remembers: its name and address, no signal of an inquiry.
  bool AddRememberedDevice(const char* adapter, const char* address, const char* name) {
    // Object paths allow no colons: 00:00:00:00:00:77 on hci0 becomes
    // /org/bluez/hci0/dev_00_00_00_00_00_77.
    std::string path = std::string("/org/bluez/") + adapter + "/dev_" + address;
    for (char& c : path)
      if (c == ':') c = '_';
    sd_bus_message* request = nullptr;
    int r = sd_bus_message_new_method_call(bus_, &request, "org.bluez", "/org/bluez", "org.freedesktop.DBus.Mock",
                                           "AddObject");
    // Each step runs only if the one before succeeded, so r keeps the first error and the message
    // is released in one place.
    if (r >= 0) r = sd_bus_message_append(request, "ss", path.c_str(), "org.bluez.Device1");
    // The 2 is the number of entries; each is a key, the type of its variant and the value.
    if (r >= 0) r = sd_bus_message_append(request, "a{sv}", 2, "Address", "s", address, "Name", "s", name);
    // An empty array: the object gets no methods of its own.
    if (r >= 0) r = sd_bus_message_append(request, "a(ssss)", 0);
    if (r >= 0) r = sd_bus_call(bus_, request, 0, nullptr, nullptr);
    sd_bus_message_unref(request);
    return r >= 0;
  }
  // How often the object's method was called (python-dbusmock's call log).
  int CallCount(const char* path, const char* method) {
    // A failed query gives -1, so it can't pass for a method that was not called.
    sd_bus_message* reply = nullptr;
    if (sd_bus_call_method(bus_, "org.bluez", path, "org.freedesktop.DBus.Mock", "GetMethodCalls", nullptr, &reply, "s",
                           method) < 0)
      return -1;
    int count = 0;
    // Each entry is skipped whole, since only their number counts; the skip gives 0 at the end of
    // the array.
    if (sd_bus_message_enter_container(reply, 'a', "(tav)") >= 0) {
      while (sd_bus_message_skip(reply, "(tav)") > 0) ++count;
    }
    sd_bus_message_unref(reply);
    return count;
  }

 private:
  void Fail(const char* reason) { reason_ = reason; }

  pid_t daemon_ = -1;
  pid_t mock_ = -1;
  sd_bus* bus_ = nullptr;
  std::string address_;
  std::string reason_;
  bool ready_ = false;
};

}  // namespace BluetoothTest
