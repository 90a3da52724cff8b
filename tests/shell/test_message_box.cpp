/*
 * Tests the message-box helper in two ways. MessageBox::Build is checked directly for its buttons,
 * default and escape buttons, icon, plain-text format and carriage-return handling.
 * Preferences::OKCancelMessage is driven end to end after MessageBox::Install has been given the
 * shown main window. Each interactive test queues a zero-delay timer before making the blocking
 * call, so the timer fires inside the modal box's event loop and presses a button or key there.
 * cleanupTestCase resets the Preferences message handler to empty.
 */
#include "shell/MessageBox.h"
#include "store/Preferences.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class MessageBoxTest : public QObject {
    Q_OBJECT

    QWidget mainWindow_;

    // Presses the button with `caption` in the next message box that opens.
    void pressWhenShown(const QString& caption) {
        // The zero-delay timer runs only once the blocking call has entered its modal loop, so the
        // active modal widget is then the box. The caption is captured by value because this
        // method returns before the lambda runs.
        QTimer::singleShot(0, this, [caption] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == caption) {
                    b->click();
                    return;
                }
            }
            // Reached only when no button's text matches exactly, including any mnemonic
            // ampersand.
            QFAIL(qPrintable(QStringLiteral("no button ") + caption));
        });
    }

private slots:
    void initTestCase() {
        mainWindow_.show();
        MessageBox::Install(&mainWindow_);
    }
    void cleanupTestCase() { Preferences::SetMessageHandler({}); }

    void informationShowsOnlyOK() {
        std::unique_ptr<QMessageBox> box(MessageBox::Build(&mainWindow_, "Error reading file", "", false));
        QCOMPARE(box->buttons().size(), 1);
        // The dotted "O.K." is the exact caption Build gives, and the answers rows match against
        // this text.
        QCOMPARE(box->buttons().first()->text(), QStringLiteral("O.K."));
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("O.K."));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QVERIFY(box->informativeText().isEmpty());
    }

    void confirmationAddsCancel() {
        std::unique_ptr<QMessageBox> box(MessageBox::Build(&mainWindow_, "Delete?", "Sure", true));
        QCOMPARE(box->buttons().size(), 2);
        QVERIFY(box->button(QMessageBox::Cancel));
        // Escape maps to Cancel, which escapeKeyCancels relies on.
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
        // The default stays on O.K. even with Cancel present, so Return confirms in
        // returnKeyConfirms.
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("O.K."));
        QCOMPARE(box->informativeText(), QStringLiteral("Sure"));
    }

    void carriageReturnsBreakLinesAndTextIsPlain() {
        std::unique_ptr<QMessageBox> box(
            MessageBox::Build(&mainWindow_, "one\rtwo\r<b>three</b>", "a\rb", false));
        // Each \r becomes \n and the markup stays literal because the format is plain:
        // "one\rtwo\r<b>three</b>" gives two newlines and keeps the <b> tags as text.
        QCOMPARE(box->text(), QStringLiteral("one\ntwo\n<b>three</b>"));
        QCOMPARE(box->text().count('\n'), 2);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->informativeText(), QStringLiteral("a\nb"));
        QCOMPARE(box->parentWidget(), &mainWindow_);
    }

    void answers_data() {
        QTest::addColumn<bool>("showCancel");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("result");
        QTest::newRow("information O.K.") << false << "O.K." << true;
        QTest::newRow("confirmation O.K.") << true << "O.K." << true;
        QTest::newRow("confirmation Cancel") << true << "&Cancel" << false;
    }
    void answers() {
        QFETCH(bool, showCancel);
        QFETCH(QString, press);
        QFETCH(bool, result);
        QString caption = press;
        // The platform supplies Cancel's caption, so it is read off a probe box rather than
        // matched against "&Cancel".
        if (press == QStringLiteral("&Cancel")) {
            // The platform's own caption for Cancel.
            std::unique_ptr<QMessageBox> probe(MessageBox::Build(&mainWindow_, "", "", true));
            caption = probe->button(QMessageBox::Cancel)->text();
        }
        pressWhenShown(caption);
        // Blocks until the queued timer presses the button, then returns true for O.K. and false
        // for Cancel.
        QCOMPARE(Preferences::OKCancelMessage(QStringLiteral("Question"), QString(), showCancel), result);
    }

    void escapeKeyCancels() {
        QTimer::singleShot(0, this, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QVERIFY(!Preferences::OKCancelMessage(QStringLiteral("Question"), QString(), true));
    }

    void returnKeyConfirms() {
        QTimer::singleShot(0, this, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(Preferences::OKCancelMessage(QStringLiteral("Question"), QString(), true));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "test_message_box.moc"
