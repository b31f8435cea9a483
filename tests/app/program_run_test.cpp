// Whole runs of build/kalendrion on the offscreen platform.  The program
// writes "kalendrion: ..." trace lines to standard error when
// KALENDRION_TRACE is set; the tests wait for them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/settings.h"
#include "foreign_listener.h"
#include "location/atomic_file.h"
#include "platform/instance_guard.h"

namespace kal {
namespace {

const QString kProgram = QStringLiteral(KALENDRION_BUILD_DIR "/kalendrion");

class ProgramRun : public ::testing::Test {
 protected:
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KALENDRION_TRACE", "1");
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.insert("KALENDRION_INSTANCE_KEY", QString("test-%1").arg(getpid()));
    env.remove("KALENDRION_ORBIT");
    env.remove("KALENDRION_PLATFORM_VERSION");
    env.remove("KALENDRION_COPROCESSOR");
    env.remove("KALENDRION_HOME");
    return env;
  }

  std::unique_ptr<QProcess> Start(const QStringList &args, const QProcessEnvironment &env,
                                  const QString &program = kProgram) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->start(program, QStringList{"--home", home_.path()} + args);
    EXPECT_TRUE(p->waitForStarted(5000));
    return p;
  }

  // Waits until the process's standard error holds `text`; gathers it.
  bool WaitForError(QProcess &p, const QString &text, QString &errors, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!errors.contains(text) && clock.elapsed() < ms) {
      p.waitForReadyRead(50);
      errors += QString::fromUtf8(p.readAllStandardError());
      if (p.state() == QProcess::NotRunning) {
        errors += QString::fromUtf8(p.readAllStandardError());
        break;
      }
    }
    return errors.contains(text);
  }

  // Runs to the end; the standard error in `errors`.
  int RunToEnd(const QStringList &args, const QProcessEnvironment &env, QString &errors,
               const QString &program = kProgram) {
    auto p = Start(args, env, program);
    EXPECT_TRUE(p->waitForFinished(10000)) << "still running";
    errors = QString::fromUtf8(p->readAllStandardError());
    return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
  }

  // Sends SIGTERM and waits for the ordinary shut-down.
  int Stop(QProcess &p) {
    p.terminate();
    EXPECT_TRUE(p.waitForFinished(10000));
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  std::string IniPath() const { return home_.path().toStdString() + "/" + kSettingsFileName; }

  QTemporaryDir home_;
  QTemporaryDir runtime_;
};

TEST_F(ProgramRun, StartsHeadlessWritesTheFirstRunFileAndEndsWithZero) {
  QString errors;
  auto p = Start({}, Environment());
  ASSERT_TRUE(WaitForError(*p, "window shown", errors)) << errors.toStdString();
  EXPECT_TRUE(WaitForError(*p, "first run", errors)) << errors.toStdString();
  EXPECT_TRUE(errors.contains("loaded ORBIT_FP.so"));
  EXPECT_EQ(ReadWholeFile(IniPath()), FormatSettingsFile(FirstRunSettings(true), "+00.0"));
  EXPECT_EQ(Stop(*p), 0);
}

TEST_F(ProgramRun, SecondStartActivatesTheFirstAndEnds) {
  QString first, second;
  auto p = Start({}, Environment());
  ASSERT_TRUE(WaitForError(*p, "window shown", first)) << first.toStdString();
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(RunToEnd({}, Environment(), second), 0);
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_TRUE(second.contains("already running")) << second.toStdString();
  EXPECT_FALSE(second.contains("window shown"));
  EXPECT_TRUE(WaitForError(*p, "activation: bringing the window to the top", first)) << first.toStdString();
  EXPECT_EQ(p->state(), QProcess::Running);
  EXPECT_EQ(Stop(*p), 0);
}

TEST_F(ProgramRun, StartsUnderAnotherHomeRunBeside) {
  QString first, second;
  auto p = Start({}, Environment());
  ASSERT_TRUE(WaitForError(*p, "window shown", first)) << first.toStdString();
  QTemporaryDir otherHome;
  auto q = std::make_unique<QProcess>();
  q->setProcessEnvironment(Environment());
  q->start(kProgram, {"--home", otherHome.path()});
  ASSERT_TRUE(q->waitForStarted(5000));
  EXPECT_TRUE(WaitForError(*q, "window shown", second)) << second.toStdString();
  EXPECT_FALSE(second.contains("already running"));
  EXPECT_EQ(Stop(*q), 0);
  EXPECT_EQ(Stop(*p), 0);
  first += QString::fromUtf8(p->readAllStandardError());
  EXPECT_FALSE(first.contains("activation"));
}

// The socket path the program takes in Environment(): the test key and
// runtime folder set here for the time of the call.
std::string ProgramSocketPath(const QProcessEnvironment &env, const QString &home) {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), key = qgetenv("KALENDRION_INSTANCE_KEY");
  qputenv("XDG_RUNTIME_DIR", env.value("XDG_RUNTIME_DIR").toUtf8());
  qputenv("KALENDRION_INSTANCE_KEY", env.value("KALENDRION_INSTANCE_KEY").toUtf8());
  const std::string path = platform::InstanceSocketPath(home.toStdString(), "");
  qputenv("XDG_RUNTIME_DIR", runtime);
  qputenv("KALENDRION_INSTANCE_KEY", key);
  return path;
}

TEST_F(ProgramRun, AnotherUsersSocketNeitherStopsTheStartNorIsAsked) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
  // Where the program listens, a listener of another user that claims to
  // have shown the window.
  const std::string path = ProgramSocketPath(Environment(), home_.path());
  ASSERT_FALSE(path.empty());
  test::ForeignListener stranger(path, test::kNobody);
  ASSERT_TRUE(stranger.listening());
  QString errors;
  auto p = Start({}, Environment());
  EXPECT_TRUE(WaitForError(*p, "window shown", errors)) << errors.toStdString();
  EXPECT_TRUE(errors.contains("is another user's; it is not asked and is replaced")) << errors.toStdString();
  EXPECT_EQ(Stop(*p), 0);

  // Without a runtime folder, the shared temporary folder holds a private
  // folder of ours; one that someone else made there first is not used.
  QTemporaryDir tmp;
  const std::string own = tmp.path().toStdString() + "/kalendrion-" + std::to_string(::geteuid());
  ASSERT_EQ(::mkdir(own.c_str(), 0777), 0);
  ASSERT_EQ(::chown(own.c_str(), test::kNobody, test::kNobody), 0);
  QProcessEnvironment env = Environment();
  env.remove("XDG_RUNTIME_DIR");
  env.insert("TMPDIR", tmp.path());
  errors.clear();
  p = Start({}, env);
  EXPECT_TRUE(WaitForError(*p, "window shown", errors)) << errors.toStdString();
  EXPECT_TRUE(errors.contains("instance guard: no private folder for the socket (" + QString::fromStdString(own) +
                              " belongs to another user)"))
      << errors.toStdString();
  EXPECT_EQ(Stop(*p), 0);
}

TEST_F(ProgramRun, ClosingAfterChangingNothingLeavesTheFileAsItWas) {
  // Readable but not as the program writes it: blanks, extra text, LF ends.
  std::string file = "+\n0\n1\n.\n0\n 1\n1 yes\n0\n";
  QFile out(QString::fromStdString(IniPath()));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(file.data(), static_cast<qint64>(file.size()));
  out.close();
  QString errors;
  auto p = Start({}, Environment());
  ASSERT_TRUE(WaitForError(*p, "window shown", errors)) << errors.toStdString();
  EXPECT_EQ(Stop(*p), 0);
  EXPECT_EQ(ReadWholeFile(IniPath()), file);
}

TEST_F(ProgramRun, LibraryBuildFollowsTheCoprocessorAndTheOverrides) {
  struct Case {
    QStringList args;
    const char *variable, *value;
    const char *loaded;
  } cases[] = {
      {{}, nullptr, nullptr, "loaded ORBIT_FP.so"},
      {{}, "KALENDRION_COPROCESSOR", "0", "loaded ORBIT_SW.so"},
      {{}, "KALENDRION_ORBIT", "SW", "loaded ORBIT_SW.so"},
      {{"--orbit", "sw"}, nullptr, nullptr, "loaded ORBIT_SW.so"},
      {{"--orbit", "fp"}, "KALENDRION_COPROCESSOR", "0", "loaded ORBIT_FP.so"},
  };
  for (const Case &c : cases) {
    QProcessEnvironment env = Environment();
    if (c.variable != nullptr) env.insert(c.variable, c.value);
    QString errors;
    auto p = Start(c.args, env);
    EXPECT_TRUE(WaitForError(*p, c.loaded, errors)) << c.loaded << "\n" << errors.toStdString();
    EXPECT_EQ(Stop(*p), 0);
  }
}

TEST_F(ProgramRun, MissingLibraryEndsWithZeroAndNoMessage) {
  QTemporaryDir alone;
  QString copy = alone.path() + "/kalendrion";
  ASSERT_TRUE(QFile::copy(kProgram, copy));
  QString errors;
  EXPECT_EQ(RunToEnd({}, Environment(), errors, copy), 0);
  EXPECT_TRUE(errors.contains("cannot load ORBIT_FP.so from " + alone.path())) << errors.toStdString();
  EXPECT_FALSE(errors.contains("message box"));
  EXPECT_FALSE(errors.contains("window shown"));
}

TEST_F(ProgramRun, PlatformOlderThan31GivesTheVersionErrorBox) {
  QProcessEnvironment env = Environment();
  env.insert("KALENDRION_PLATFORM_VERSION", "3.0");
  QString errors;
  EXPECT_EQ(RunToEnd({}, env, errors), 1);
  EXPECT_TRUE(errors.contains("message box \"Version Error\" (stop): Requires Windows 3.1 or later"))
      << errors.toStdString();
  EXPECT_FALSE(errors.contains("window shown"));
  // The settings were read (and here written) before the check, as
  // start-up orders it; the older shell's first-run values went in.
  EXPECT_EQ(ReadWholeFile(IniPath()), FormatSettingsFile(FirstRunSettings(false), "+00.0"));
}

TEST_F(ProgramRun, DamagedOrSpecialFilesAreToldAndTheWindowStillOpens) {
  const std::string home = home_.path().toStdString();
  Settings own = FirstRunSettings(true);
  own.PositionContinent = 10;
  own.PositionCity = -1;
  own.UserCity = true;
  ASSERT_FALSE(ReplaceFileAtomically(IniPath(), FormatSettingsFile(own, "+00.0")));
  ASSERT_FALSE(ReplaceFileAtomically(home + "/KALENDRN.ZON",
                                     "Nowhere\r\n52\r\n12\r\nNE\r\n0\r\n7\r\n0\r\n+1e30\r\n"));
  QString errors;
  auto p = Start({}, Environment());
  EXPECT_TRUE(WaitForError(*p, "window shown", errors)) << errors.toStdString();
  EXPECT_TRUE(WaitForError(*p, "message box \"File Error\" (exclamation): KALENDRN.ZON, line 8: \"+1e30\" is no time zone",
                           errors))
      << errors.toStdString();
  EXPECT_EQ(Stop(*p), 0);
  EXPECT_FALSE(errors.contains("Runtime error"));

  // A FIFO for a settings file is refused at once; the program runs on the
  // first-run values and leaves it alone.
  ASSERT_EQ(::unlink(IniPath().c_str()), 0);
  ASSERT_EQ(::mkfifo(IniPath().c_str(), 0600), 0);
  errors.clear();
  p = Start({}, Environment());
  EXPECT_TRUE(WaitForError(*p, "window shown", errors)) << errors.toStdString();
  EXPECT_TRUE(errors.contains("message box \"File Error\" (exclamation): The settings file KALENDR4.INI could not be "
                              "read (not a regular file)"))
      << errors.toStdString();
  EXPECT_EQ(Stop(*p), 0);
}

TEST_F(ProgramRun, FirstRunThatCannotWriteItsFileSpeaksOfNoEarlierFile) {
  QProcess p;
  p.setProcessEnvironment(Environment());
  p.setChildProcessModifier([] {
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);
  });
  p.start(kProgram, {"--home", home_.path()});
  ASSERT_TRUE(p.waitForStarted(5000));
  QString errors;
  ASSERT_TRUE(WaitForError(p, "window shown", errors)) << errors.toStdString();
  EXPECT_TRUE(errors.contains("message box \"File Error\" (exclamation): The settings file KALENDR4.INI could not be "
                              "created ("))
      << errors.toStdString();
  // The first-run dialogs that follow save the settings, and fail as well.
  EXPECT_TRUE(WaitForError(p, "The settings could not be saved: KALENDR4.INI could not be created (", errors))
      << errors.toStdString();
  EXPECT_FALSE(errors.contains("previous")) << errors.toStdString();
  EXPECT_EQ(Stop(p), 0);
  EXPECT_TRUE(QDir(home_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ProgramRun, CommandLineErrorsAndCommands) {
  QString errors;
  EXPECT_EQ(RunToEnd({"--orbit", "x87"}, Environment(), errors), 2);
  EXPECT_TRUE(errors.startsWith("kalendrion: --orbit takes fp or sw")) << errors.toStdString();
  EXPECT_TRUE(errors.contains("usage: kalendrion"));
  EXPECT_EQ(RunToEnd({"stats", "1996-02-30", "1996-12-31"}, Environment(), errors), 2);
  EXPECT_TRUE(errors.contains("there is no date 1996-02-30")) << errors.toStdString();

  auto p = Start({"--version"}, Environment());
  ASSERT_TRUE(p->waitForFinished(5000));
  EXPECT_EQ(p->exitCode(), 0);
  EXPECT_EQ(p->readAllStandardOutput().trimmed(), "Kalendrion v4.03");
}

}  // namespace
}  // namespace kal
