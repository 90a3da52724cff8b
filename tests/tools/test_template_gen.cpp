// Runs the template generator on a small budget and checks what it makes.

#include "TestSupport.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "tools/template_gen/TemplateRules.h"
#include "tools/vocabulary/FreeDictVocabulary.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the built generator as a separate process. Each template it writes is then checked
// against the shared rules and by filling it in this process.
class TemplateGenTest : public QObject {
    Q_OBJECT

private slots:
    void makesFillableTemplates() {
        const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/template_gen");
        if (!QFile::exists(tool)) QSKIP("template_gen is not built");
        const QStringList entries = FreeDictVocabulary::LoadEntries();
        if (entries.isEmpty()) QSKIP("the dict-freedict-eng-spa dictionary is not installed");

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath(QStringLiteral("templates.txt"));
        QProcess gen;
        // A small run with a fixed seed. The checks below expect exactly four distinct template
        // lines from it.
        gen.start(tool, {QStringLiteral("--text"), out, QStringLiteral("--sizes"), QStringLiteral("0,2"),
                         QStringLiteral("--places"), QStringLiteral("2"), QStringLiteral("--trials"),
                         QStringLiteral("10"), QStringLiteral("--seed"), QStringLiteral("7")});
        // Allows up to 300000 ms, five minutes, for the generator.
        QVERIFY(gen.waitForFinished(300000));
        QVERIFY2(gen.exitCode() == 0, gen.readAllStandardError().constData());

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Empty parts are dropped, so a trailing newline adds no line.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);

        // The same vocabulary, in this process, for the fill check.
        TestSupport::ResetAll(TestSupport::Vocabulary::BuiltIn);
        FreeDictVocabulary::LoadAsCustomLists(entries);
        Preferences::Common = 2;
        XWords::FillXWordList();
        QSet<QString> texts;
        for (const QString& line : lines) {
            // Each line has three space-separated fields: the size index first and the template
            // text last.
            const QStringList f = line.split(QLatin1Char(' '));
            QCOMPARE(f.size(), 3);
            const int sizeIdx = f.at(0).toInt();
            const QString& text = f.at(2);
            // The side is 11 + 2 * size index: size 0 gives 11 cells a side, size 2 gives 15.
            const TemplateRules::Checked c = TemplateRules::Check(text, 11 + 2 * sizeIdx);
            QVERIFY2(c.problems.isEmpty(), qPrintable(c.problems.join(QStringLiteral("\n"))));
            texts.insert(text);
            // Installs the text as template 0 of its size and parses it into the grid before
            // filling.
            XWords::CrossGrid[sizeIdx][0] = text;
            XWords::GetGridFromStr(sizeIdx, 0);
            int fills = 0;
            // Ten fills with seeds 100 to 109, of which at least 8 must succeed, so the template
            // fills from most starts, not just one.
            for (int seed = 100; seed < 110; ++seed) {
                Preferences::RndNum.Seed(seed);
                fills += XWords::FillXWordGrid() ? 1 : 0;
            }
            QVERIFY2(fills >= 8, qPrintable(QStringLiteral("%1 of 10 fills").arg(fills)));
        }
        QCOMPARE(texts.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TemplateGenTest)
#include "test_template_gen.moc"
