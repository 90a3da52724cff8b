// A program killed while it writes its settings: the file on disk always
// reads whole, the old settings or the new ones, and what the killed write
// left beside it is removed at the next start.

#include "DiskFaults.h"
#include "TestSupport.h"
#include "store/Preferences.h"
#include "store/SafeWrite.h"
#include "store/Words.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace P = Preferences;

using TestSupport::FileBytes;

namespace {

// Ten full lists: a file of over 150 KB, past Qt's write buffer many
// times over.
void SetLists(QChar flag) {
    P::Init();
    P::OverviewPassed = true;
    for (int k = 0; k < 10; ++k) {
        P::CustomListNames[k] = QStringLiteral("Lista %1").arg(k);
        for (int j = 0; j < P::MaxCustomEntry; ++j)
            P::CustomListStrs[k][j] =
                QStringLiteral("n.,word %1 %2,palabra %1 %2,,%3").arg(k).arg(j).arg(flag);
    }
    P::nCustomLists = 10;
    Words::Learned[7] = flag == QLatin1Char('Y');
}

}  // namespace

class TestSettingsKill : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { P::SetScreenAreaProvider([] { return QRect(0, 22, 1280, 800); }); }

    void killedWhileWriting() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        TestSupport::ResetAll();
        const QString path = P::PreferencesPath();

        SetLists(QLatin1Char('N'));
        QVERIFY(P::WritePreferences());
        const QByteArray oldBytes = FileBytes(path);
        SetLists(QLatin1Char('Y'));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(P::WritePreferences());
        // Kills fall anywhere within about three writes of the child.
        const int killWithinUs = std::max(1000, static_cast<int>(timer.nsecsElapsed() / 1000) * 3);
        const QByteArray newBytes = FileBytes(path);
        QVERIFY(oldBytes != newBytes && oldBytes.size() == newBytes.size());
        QVERIFY(oldBytes.size() > 150000);

        std::mt19937 rng(32u);
        // A few dozen kills in the test suite; scripts/kill-during-write runs
        // as many as asked.
        const int Runs = qEnvironmentVariableIsSet("ZINTRA_KILL_RUNS")
                             ? qEnvironmentVariableIntValue("ZINTRA_KILL_RUNS")
                             : 40;
        int keptOld = 0, keptNew = 0, leftBehind = 0;
        int killWithin = killWithinUs;
        // On a loaded machine the child's writes can take far longer, or far
        // less, than the one timed above, so that every kill lands in the
        // child's first write, or every kill after one: then the kills spread
        // over a longer, or shorter, time and a few more runs are made until
        // both have been seen.
        const auto bothSeen = [&] { return Runs < 40 || (keptOld > 0 && keptNew > 0); };
        for (int run = 0; run < Runs || (!bothSeen() && run < 5 * Runs); ++run) {
            if (run > 0 && run % 10 == 0 && keptNew == 0) killWithin *= 2;
            if (run > 0 && run % 10 == 0 && keptOld == 0) killWithin = std::max(1, killWithin / 2);
            // The file holds the old settings; a child writes the new ones
            // over and over until it is killed at a random moment.
            {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(f.write(oldBytes), oldBytes.size());
            }
            int started[2];
            QCOMPARE(pipe(started), 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                [[maybe_unused]] const auto n = write(started[1], "w", 1);
                for (;;) P::WritePreferences();
            }
            char c = 0;
            QCOMPARE(read(started[0], &c, 1), ssize_t(1));  // the child is writing
            close(started[0]);
            close(started[1]);
            usleep(std::uniform_int_distribution<int>(0, killWithin)(rng));
            kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);

            const QByteArray bytes = FileBytes(path);
            QVERIFY2(bytes == oldBytes || bytes == newBytes,
                     qPrintable(QStringLiteral("run %1: %2 bytes, neither old nor new")
                                    .arg(run)
                                    .arg(bytes.size())));
            (bytes == oldBytes ? keptOld : keptNew) += 1;
            const QStringList entries = QDir(QFileInfo(path).absolutePath())
                                            .entryList(QDir::Files | QDir::Hidden);
            leftBehind += static_cast<int>(entries.size()) - 1;
            SafeWrite::RemoveStaleTemporaryFiles(path);
            QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("com.reravaz.zintra.preferences")});
        }
        qInfo("%d kills during writes: %d left the old file, %d the new one, %d temporary files "
              "left behind (all removed)",
              keptOld + keptNew, keptOld, keptNew, leftBehind);
        QVERIFY(bothSeen());

        // The file left reads whole.
        P::ResetForTest();
        P::ReadPreferences();
        QCOMPARE(P::nCustomLists, 10);
        QVERIFY(!P::CustomListStrs[9][499].isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingsKill)
#include "test_settings_kill.moc"
