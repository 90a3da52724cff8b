// What the program does so that no setting or list is lost: one running
// copy per home folder, a word at start when nothing can be kept, and a
// close whose write fails says so and lets the user stay.

#include "DiskFaults.h"
#include "TestSupport.h"
#include "shell/StartUp.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/SettingsLock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <optional>
#include <pwd.h>
#include <unistd.h>

using TestSupport::FileBytes;
using TestSupport::FolderEntries;
using TestSupport::Message;
using TestSupport::OnlyMessage;

namespace {

const QString AlreadyRunning = QStringLiteral("The program is already running.");
const QString AlreadyRunningWhy =
    QStringLiteral("Zintra Dodadiv Ezezivu is already open for this user. Please use the window "
                   "that is open: only one copy at a time can keep your lists and settings.");

QString CloseExplanation(const QString& reason) {
    return reason + QStringLiteral(
                        "\r\rPress Cancel to keep the program open with your lists and settings, "
                        "put the problem right, and close it again to try once more.\rPress O.K. "
                        "to close without keeping your latest changes.");
}

// Run as a second program on the home folder of the test (see main below):
// the start-up check with a message box that prints what it shows. With
// ZINTRA_TEST_READ_ONLY set, that folder cannot be written during the check.
int RunAsSecondCopy(int argc, char** argv) {
    QApplication app(argc, argv);
    Preferences::SetMessageHandler([](const QString& m, const QString& e, bool) {
        std::printf("%s|%s\n", qPrintable(m), qPrintable(e));
        return true;
    });
    bool mayRun = false;
    {
        std::optional<TestSupport::ReadOnlyFolder> readOnly;
        if (qEnvironmentVariableIsSet("ZINTRA_TEST_READ_ONLY"))
            readOnly.emplace(qEnvironmentVariable("ZINTRA_TEST_READ_ONLY"));
        mayRun = StartUp::TakeSettingsLock();
    }
    if (!mayRun) return 0;
    std::printf("runs\n");
    Preferences::UnlockSettingsFolder();
    return 0;
}

struct Run {
    int exitCode = -1;
    QString output;
};

Run RunSecondCopy(const QString& home, const QString& readOnlyFolder = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("ZINTRA_TEST_SECOND_COPY"), QStringLiteral("1"));
    if (!readOnlyFolder.isEmpty()) env.insert(QStringLiteral("ZINTRA_TEST_READ_ONLY"), readOnlyFolder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForFinished(30000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed()};
}

}  // namespace

class TestKeepingSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    TestSupport::MessageLog log_;

    QString settingsFolder() const { return QFileInfo(Preferences::PreferencesPath()).absolutePath(); }

private slots:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("HOME", QFile::encodeName(home_->path()));
        TestSupport::ResetAll();
        log_.clear();
        log_.install();
    }
    void cleanup() {
        Preferences::UnlockSettingsFolder();
        Preferences::SetMessageHandler({});
        home_.reset();
    }

    // ---- one copy per home folder ----------------------------------------

    void firstCopyTakesTheLock() {
        QVERIFY(StartUp::TakeSettingsLock());
        QCOMPARE(log_.shown, QList<Message>{});
        QVERIFY(QFileInfo::exists(Preferences::SettingsLockPath()));
        Preferences::UnlockSettingsFolder();
        QVERIFY(!QFileInfo::exists(Preferences::SettingsLockPath()));
    }

    void secondCopyOnlySaysSo() {
        QVERIFY(QDir().mkpath(settingsFolder()));
        QLockFile other(Preferences::SettingsLockPath());
        QVERIFY(other.tryLock(0));
        QVERIFY(!StartUp::TakeSettingsLock());
        QCOMPARE(log_.shown, OnlyMessage(AlreadyRunning, AlreadyRunningWhy));
    }

    void missingHomeFolderIsNotMade() {
        const QString missing = QDir(home_->path()).filePath(QStringLiteral("gone"));
        qputenv("HOME", QFile::encodeName(missing));
        QVERIFY(StartUp::TakeSettingsLock());
        QCOMPARE(log_.shown, QList<Message>{});
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(FolderEntries(home_->path()), QStringList{});
    }

    // Said once at start, so that nobody works for hours on what cannot be kept.
    void settingsFolderThatCannotBeWritten() {
        QVERIFY(QDir().mkpath(settingsFolder()));
        bool mayRun = false;
        {
            TestSupport::ReadOnlyFolder readOnly(settingsFolder());
            mayRun = StartUp::TakeSettingsLock();
        }
        QVERIFY(mayRun);
        QCOMPARE(log_.shown,
                 OnlyMessage(QStringLiteral("Error writing file"),
                             QStringLiteral("The folder %1 cannot be written to.\rChanges to your "
                                            "lists and settings cannot be kept until this is put "
                                            "right.")
                                 .arg(QDir::toNativeSeparators(settingsFolder()))));
    }

    void staleTemporaryFileIsRemovedAtStart() {
        QVERIFY(QDir().mkpath(settingsFolder()));
        const QString stale =
            Preferences::PreferencesPath() + QStringLiteral(".~zintra-writing-q7Xz0p");
        QFile f(stale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("half a file");
        f.close();
        QVERIFY(StartUp::TakeSettingsLock());
        QVERIFY(!QFileInfo::exists(stale));
    }

    // Copies of the settings file the user keeps beside it stay byte for
    // byte at start, whatever their names; only what the writer left goes.
    void usersOwnCopiesStayAtStart() {
        Preferences::Init();
        Preferences::OverviewPassed = true;
        QVERIFY(Preferences::WritePreferences());
        const QString path = Preferences::PreferencesPath();
        const QByteArray settings = FileBytes(path);
        const QStringList kept = {".backup", ".2024v1", ".bak", ".bad", ".bad.2"};
        for (const QString& suffix : kept) {
            QFile f(path + suffix);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the user's copy " + suffix.toUtf8());
        }
        const QString leftover = path + QStringLiteral(".~zintra-writing-Zk4a9Q");
        QFile f(leftover);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(settings.left(1000));
        f.close();

        QVERIFY(StartUp::TakeSettingsLock());
        QCOMPARE(log_.shown, QList<Message>{});
        for (const QString& suffix : kept)
            QCOMPARE(FileBytes(path + suffix), "the user's copy " + suffix.toUtf8());
        QCOMPARE(FileBytes(path), settings);
        QVERIFY(!QFileInfo::exists(leftover));
        Preferences::UnlockSettingsFolder();
        QStringList expected = {QFileInfo(path).fileName()};
        for (const QString& suffix : kept) expected.append(QFileInfo(path).fileName() + suffix);
        expected.sort();
        QCOMPARE(FolderEntries(settingsFolder()), expected);
    }

    // A copy that starts while the settings folder cannot be written still
    // holds this home folder: a second copy, whether the folder can be
    // written at its start or not, says the program is already running.
    // Once the first gives its locks back, a start runs.
    void secondCopyWhenTheSettingsFolderIsReadOnly_data() {
        QTest::addColumn<bool>("firstReadOnly");
        QTest::addColumn<bool>("secondReadOnly");
        QTest::newRow("read-only at both starts") << true << true;
        QTest::newRow("read-only at the first start") << true << false;
        QTest::newRow("read-only at the second start") << false << true;
    }
    void secondCopyWhenTheSettingsFolderIsReadOnly() {
        QFETCH(bool, firstReadOnly);
        QFETCH(bool, secondReadOnly);
        QVERIFY(QDir().mkpath(settingsFolder()));
        bool mayRun = false;
        {
            std::optional<TestSupport::ReadOnlyFolder> readOnly;
            if (firstReadOnly) readOnly.emplace(settingsFolder());
            mayRun = StartUp::TakeSettingsLock();
        }
        QVERIFY(mayRun);
        if (firstReadOnly)
            QCOMPARE(log_.shown,
                     OnlyMessage(QStringLiteral("Error writing file"),
                                 QStringLiteral("The folder %1 cannot be written to.\rChanges to "
                                                "your lists and settings cannot be kept until "
                                                "this is put right.")
                                     .arg(QDir::toNativeSeparators(settingsFolder()))));
        else
            QCOMPARE(log_.shown, QList<Message>{});
        const QStringList folderBefore = FolderEntries(settingsFolder());

        const Run second =
            RunSecondCopy(home_->path(), secondReadOnly ? settingsFolder() : QString());
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.output, AlreadyRunning + QLatin1Char('|') + AlreadyRunningWhy);
        QCOMPARE(FolderEntries(settingsFolder()), folderBefore);

        Preferences::UnlockSettingsFolder();
        const Run next = RunSecondCopy(home_->path());
        QCOMPARE(next.exitCode, 0);
        QCOMPARE(next.output, QStringLiteral("runs"));
    }

    // Without a runtime folder that can hold a lock, the lock beside the
    // settings file does alone.
    void withoutARuntimeFolder() {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), temp = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
            temp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", temp);
        });
        // Neither the given runtime folder nor the one Qt falls back on in the
        // temporary folder can be had: both are a file.
        const passwd* user = ::getpwuid(::geteuid());
        QVERIFY(user);
        const QString notAFolder = QDir(home_->path()).filePath(
            QStringLiteral("runtime-") + QFile::decodeName(user->pw_name));
        QFile f(notAFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(notAFolder));
        qputenv("TMPDIR", QFile::encodeName(home_->path()));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());

        QVERIFY(StartUp::TakeSettingsLock());
        QCOMPARE(log_.shown, QList<Message>{});
        QVERIFY(QFileInfo::exists(Preferences::SettingsLockPath()));
        Preferences::UnlockSettingsFolder();

        QLockFile other(Preferences::SettingsLockPath());
        QVERIFY(other.tryLock(0));
        QVERIFY(!StartUp::TakeSettingsLock());
        QCOMPARE(log_.shown, OnlyMessage(AlreadyRunning, AlreadyRunningWhy));
    }

    // The real program runs; a second one started on the same home folder
    // says so, ends with 0 and leaves the settings file alone; once the
    // first is killed, the next start runs.
    void twoProgramsOnOneHome() {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/zintra");
        QVERIFY2(QFileInfo(program).isExecutable(), "build the program first");
        // A user who has passed the overview, with a list.
        Preferences::Init();
        Preferences::OverviewPassed = true;
        Preferences::ShowOverview = false;
        Preferences::CustomListNames[0] = QStringLiteral("Zoo");
        Preferences::CustomListStrs[0][0] = QStringLiteral("n.,lion,león,,N");
        Preferences::nCustomLists = 1;
        QVERIFY(Preferences::WritePreferences());
        const QString path = Preferences::PreferencesPath();
        const QByteArray before = FileBytes(path);
        const QDateTime modified = QFileInfo(path).lastModified();

        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home_->path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        first.setProcessEnvironment(env);
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [] { return QFileInfo::exists(Preferences::SettingsLockPath()); }, 20000));

        const Run second = RunSecondCopy(home_->path());
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.output, AlreadyRunning + QLatin1Char('|') + AlreadyRunningWhy);
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);

        // A crash: the lock stays behind, and the next start clears it.
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished());
        QVERIFY(QFileInfo::exists(Preferences::SettingsLockPath()));
        const Run next = RunSecondCopy(home_->path());
        QCOMPARE(next.exitCode, 0);
        QCOMPARE(next.output, QStringLiteral("runs"));
        QCOMPARE(FileBytes(path), before);
    }

    // ---- closing --------------------------------------------------------

    // The write at close fails on a full disk: Cancel keeps the window and
    // everything in it, O.K. closes; the file on disk stays as it was.
    void closeWhoseWriteFails() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        const QString path = Preferences::PreferencesPath();
        const QByteArray before = FileBytes(path);
        Preferences::CustomListNames[0] = QStringLiteral("Zoo");
        Preferences::CustomListStrs[0][0] = QStringLiteral("n.,lion,león,,N");
        Preferences::nCustomLists = 1;
        const QList<Message> failed =
            OnlyMessage(QStringLiteral("Error writing file"),
                        CloseExplanation(QStringLiteral("The disk is full.")), true);

        w.log.answers = {false};
        bool closed = true;
        {
            TestSupport::FileSizeLimit full(0);
            closed = w->close();
        }
        QVERIFY(!closed);
        QCOMPARE(w.log.shown, failed);
        QVERIFY(w->isVisible());
        QCOMPARE(Preferences::CustomListNames[0], QStringLiteral("Zoo"));
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(FolderEntries(settingsFolder()), QStringList{"com.reravaz.zintra.preferences"});

        // Trying again once there is room writes everything.
        w.log.clear();
        QVERIFY(w->close());
        QCOMPARE(w.log.shown, QList<Message>{});
        Preferences::ResetForTest();
        Preferences::ReadPreferences();
        QCOMPARE(Preferences::CustomListNames[0], QStringLiteral("Zoo"));
    }

    void closeAnywayWhenTheWriteFails() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        const QString path = Preferences::PreferencesPath();
        const QByteArray before = FileBytes(path);
        Preferences::MainFont = 20;
        w.log.answers = {true};
        bool closed = false;
        {
            TestSupport::ReadOnlyFolder readOnly(settingsFolder());
            closed = w->close();
        }
        QVERIFY(closed);
        QCOMPARE(w.log.shown,
                 OnlyMessage(QStringLiteral("Error writing file"),
                             CloseExplanation(QStringLiteral("The folder %1 cannot be written to.")
                                                  .arg(QDir::toNativeSeparators(settingsFolder()))),
                             true));
        QVERIFY(!w->isVisible());
        QCOMPARE(FileBytes(path), before);
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("ZINTRA_TEST_SECOND_COPY")) return RunAsSecondCopy(argc, argv);
    QApplication app(argc, argv);
    TestKeepingSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keeping_settings.moc"
