// The check made before the toolkit starts: when the user picked a Qt
// platform, and what counts as a reachable display on X11/Wayland systems.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DisplayCheck.h"

namespace {

// Sets the display variables for one test and puts the old values back.
class DisplayEnvironment {
 public:
  // Starts each test with none of these variables set, so the settings of the machine running the
  // tests cannot change a result. A variable that is set but empty is remembered too, as that
  // differs from being unset.
  DisplayEnvironment() {
    for (const char* name : kNames) {
      if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
      qunsetenv(name);
    }
  }
  ~DisplayEnvironment() {
    for (const char* name : kNames) {
      const auto it = saved_.find(name);
      // A variable without a saved value was unset before the test, so it is removed again;
      // writing an empty value would leave it set.
      if (it == saved_.end()) qunsetenv(name); else qputenv(name, it->second);
    }
  }
  // A copy would put the old values back when it is destroyed, while the first object's test is
  // still running.
  DisplayEnvironment(const DisplayEnvironment&) = delete;
  DisplayEnvironment& operator=(const DisplayEnvironment&) = delete;

  void Set(const char* name, const QByteArray& value) { qputenv(name, value); }

 private:
  // Clearing and restoring cover just these names. A test that sets another variable must add it
  // here, or the value leaks into the tests that follow.
  static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                                           "QT_PLUGIN_PATH", "XAUTHORITY"};
  std::map<std::string, QByteArray> saved_;
};

// Builds an argument vector like the one main receives. The strings are taken by value because the
// pointers must be to writable characters, and they stay alive until the call returns.
bool Chosen(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  // The closing null is not part of the count that is passed, as with main's own argv.
  argv.push_back(nullptr);
  return QtPlatformChosen(static_cast<int>(arguments.size()), argv.data());
}

}  // namespace

TEST(DisplayCheck, PlatformChoiceComesFromTheEnvironmentOrTheOption) {
  struct Case {
    // No value leaves the variable unset, while an empty array sets it to the empty string; the
    // two are separate cases.
    std::optional<QByteArray> environment;
    std::vector<std::string> arguments;
    bool chosen;
  };
  const Case cases[] = {
      {std::nullopt, {"rmchart-demo"}, false},
      {std::nullopt, {"rmchart-demo", "/iq"}, false},
      {QByteArray(""), {"rmchart-demo", "/iq"}, false},  // empty is no choice: Qt ignores it too
      {QByteArray("offscreen"), {"rmchart-demo"}, true},
      {std::nullopt, {"rmchart-demo", "-platform", "offscreen"}, true},
      {std::nullopt, {"rmchart-demo", "/iq", "--platform", "xcb"}, true},
      {std::nullopt, {"rmchart-demo", "-platform"}, false},  // no value: Qt takes no platform from it
      {std::nullopt, {"rmchart-demo", "-platformx", "offscreen"}, false},
  };
  for (const Case& c : cases) {
    // Made anew inside the loop, so a platform set by one case is gone before the next case runs.
    DisplayEnvironment env;
    if (c.environment) env.Set("QT_QPA_PLATFORM", *c.environment);
    std::string shown;
    for (const std::string& a : c.arguments) shown += a + " ";
    EXPECT_EQ(Chosen(c.arguments), c.chosen) << shown << "with QT_QPA_PLATFORM=" << c.environment.value_or("(unset)").constData();
  }
}

TEST(DisplayCheck, MessageIsOneLineNamingTheWayOut) {
  const std::string message = NoDisplayMessage("neither DISPLAY nor WAYLAND_DISPLAY is set");
  EXPECT_EQ(message.find('\n'), std::string::npos);
  EXPECT_NE(message.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos);
  EXPECT_NE(message.find("xvfb-run ./run"), std::string::npos);
  EXPECT_NE(message.find("desktop session"), std::string::npos);
}

// An empty result means the start may go on. With the display variables cleared, only the chosen
// platform can bring that about.
TEST(DisplayCheck, ChosenPlatformSkipsTheProbe) {
  DisplayEnvironment env;  // no display at all
  env.Set("QT_QPA_PLATFORM", "offscreen");
  std::string program = "rmchart-demo";
  char* argv[] = {program.data(), nullptr};
  EXPECT_EQ(CheckDisplayBeforeStart(1, argv), "");
}

#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)

namespace {
// A display number with no X server behind it on this machine.
QByteArray UnusedXDisplay() {
  // An X server on display n normally keeps its socket at this path, so the first number without a
  // file is taken: if X917 is missing, the result is ":917". After a hundred occupied numbers it
  // falls back to ":1017".
  for (int n = 917; n < 1017; ++n) {
    if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) return ":" + QByteArray::number(n);
  }
  return ":1017";
}

}  // namespace

TEST(DisplayCheck, NoDisplayVariablesAtAll) {
  DisplayEnvironment env;
  const std::string reason = DisplayUnreachableReason();
  EXPECT_NE(reason.find("neither DISPLAY nor WAYLAND_DISPLAY"), std::string::npos) << reason;
  std::string program = "rmchart-demo";
  char* argv[] = {program.data(), nullptr};
  // The full check must wrap the very reason the probe gives, so both are run in the same empty
  // environment and compared.
  EXPECT_EQ(CheckDisplayBeforeStart(1, argv), NoDisplayMessage(reason));
}

TEST(DisplayCheck, XServerThatIsNotThere) {
  DisplayEnvironment env;
  const QByteArray display = UnusedXDisplay();
  env.Set("DISPLAY", display);
  const std::string reason = DisplayUnreachableReason();
  // The reason has to name the display that was tried, for example "DISPLAY=:917", and stay on one
  // line because it becomes part of a one-line message.
  EXPECT_NE(reason.find("DISPLAY=" + display.toStdString()), std::string::npos) << reason;
  EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
}

TEST(DisplayCheck, WaylandSocketWithoutCompositorAndNoX) {
  DisplayEnvironment env;
  // A Wayland display name is looked up inside the runtime folder. A new temporary folder makes
  // sure that no real compositor's socket is found there.
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  env.Set("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  env.Set("WAYLAND_DISPLAY", "wayland-7");  // nothing listens there
  const std::string reason = DisplayUnreachableReason();
  EXPECT_NE(reason.find("wayland-7"), std::string::npos) << reason;
  // Both routes failed, so the reason must speak of both, not only of the Wayland socket that was
  // tried.
  EXPECT_NE(reason.find("DISPLAY is not set"), std::string::npos) << reason;
}

// A compositor that answers is enough once Qt has a Wayland plugin: the
// listening socket plays the compositor, an empty file the plugin.
TEST(DisplayCheck, AnsweringWaylandCompositorWithPlugin) {
  DisplayEnvironment env;
  QTemporaryDir runtime;
  QTemporaryDir plugins;
  ASSERT_TRUE(runtime.isValid() && plugins.isValid());
  // Qt looks for platform plugins in a "platforms" folder below each entry of QT_PLUGIN_PATH.
  ASSERT_TRUE(QDir(plugins.path()).mkpath(QStringLiteral("platforms")));
  QFile plugin(plugins.filePath(QStringLiteral("platforms/libqwayland-generic.so")));
  ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
  plugin.close();
  QLocalServer compositor;
  // Socket options take effect when the socket is created, so this has to come before listen().
  compositor.setSocketOptions(QLocalServer::UserAccessOption);
  // Given a full path, the server puts its socket exactly there, where the runtime folder and the
  // name "wayland-3" lead.
  ASSERT_TRUE(compositor.listen(runtime.filePath(QStringLiteral("wayland-3"))));

  env.Set("QT_PLUGIN_PATH", QFile::encodeName(plugins.path()));
  env.Set("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  env.Set("WAYLAND_DISPLAY", "wayland-3");
  EXPECT_EQ(DisplayUnreachableReason(), "");
  // The same compositor named by its full path.
  env.Set("WAYLAND_DISPLAY", QFile::encodeName(compositor.fullServerName()));
  // A full path does not need the runtime folder, so the probe must succeed with that variable
  // empty.
  env.Set("XDG_RUNTIME_DIR", "");
  EXPECT_EQ(DisplayUnreachableReason(), "");
}

#endif
