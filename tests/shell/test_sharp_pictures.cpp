// The pictures on a desktop scaled to 2x: rendered for the screen's device
// pixel ratio, and laid out by their size in layout pixels.

#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "screens/vocabulary/WordListPage.h"
#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"
#include "store/TextRules.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

class TestSharpPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void picturesCarryTheScreensRatio_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < PictureCount; ++i) QTest::newRow(AllPictures()[size_t(i)].Name) << i;
    }
    void picturesCarryTheScreensRatio() {
        QFETCH(int, row);
        const PictureInfo& info = AllPictures()[size_t(row)];
        const QPixmap& picture = info.Get();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(PictureSize(picture), QSize(info.Width, info.Height));
        QCOMPARE(picture.size(), QSize(2 * info.Width, 2 * info.Height));
        // Drawn at the finer resolution, not a 1x picture blown up: some 2 x 2
        // block of device pixels is not of one colour.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        bool finer = false;
        for (int y = 0; y + 1 < image.height() && !finer; y += 2)
            for (int x = 0; x + 1 < image.width() && !finer; x += 2) {
                const QRgb p = image.pixel(x, y);
                finer = image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                        image.pixel(x + 1, y + 1) != p;
            }
        QVERIFY(finer);
    }

    // The top bar centres its icons by their size in layout pixels, and the
    // buttons with pictures size their icons the same way.
    void layoutsMeasurePicturesInLayoutPixels() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        Canvas* button = w->TopBtn[1];
        QImage image(button->size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::white);
        QPainter painter(&image);
        RecordingGraphics g(painter);
        w->TopBtn_Paint(1, g);
        painter.end();
        const int left = TextRules::ToInt((button->width() - 32) / 2.0);
        QCOMPARE(g.Pictures(), QStringList{QStringLiteral("picture TopWT %1,6").arg(left)});

        auto* words = w.page<WordListPage>();
        QCOMPARE(words->wl0bn[0]->iconSize(), PictureSize(ArrowRight()));
        QCOMPARE(words->wl0bn[0]->iconSize(), QSize(20, 16));
        // The word lists' rows are sized for the arrow in layout pixels, not
        // for its 32 device pixels.
        QVERIFY(words->wl0List[0]->DefaultRowHeight() < ArrowLeft().height() + 4);
    }
};

int main(int argc, char* argv[]) {
    // A desktop scaled to twice the size, as set before the application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSharpPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sharp_pictures.moc"
