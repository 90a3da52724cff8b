// The program's pictures: cached accessors, the sizes the screens rely on,
// transparent and opaque pictures. Set ZINTRA_PICTURE_SHEET to a file name to
// get every picture on one sheet for a look.

#include "shell/Graphics.h"
#include "shell/Pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

const PictureInfo& Info(const QString& name) {
    for (const PictureInfo& info : AllPictures())
        if (QLatin1String(info.Name) == name) return info;
    qFatal("no picture %s", qPrintable(name));
}

QSize SizeOf(const QPixmap& p) { return p.size(); }

// The picture drawn through the drawing layer over a plain background.
QImage DrawnOver(const QPixmap& picture, QColor background) {
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    Graphics g(painter);
    g.DrawPicture(picture, 0, 0);
    painter.end();
    return image;
}

constexpr QRgb Magenta = 0xFF00FF;

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void table() {
        QCOMPARE(int(AllPictures().size()), 37);
        int transparent = 0;
        QSet<int> resources;
        for (const PictureInfo& info : AllPictures()) {
            transparent += info.Transparent ? 1 : 0;
            resources.insert(info.Resource);
            QVERIFY(info.Resource >= 168 && info.Resource <= 206);
            // The opaque ones are the highlighted top-bar icons and delete.
            const QString name = QLatin1String(info.Name);
            const bool highlighted = name.startsWith("Top") && name.endsWith('x');
            QCOMPARE(!info.Transparent, highlighted || name == "delete");
        }
        QCOMPARE(transparent, 28);
        QCOMPARE(resources.size(), 37);
        QCOMPARE(&delete_(), &Info("delete").Get());
    }

    void accessor_data() {
        QTest::addColumn<QString>("name");
        for (const PictureInfo& info : AllPictures()) QTest::newRow(info.Name) << info.Name;
    }
    void accessor() {
        QFETCH(QString, name);
        const PictureInfo& info = Info(name);
        const QPixmap& first = info.Get();
        const QPixmap& second = info.Get();
        QCOMPARE(&first, &second);
        QCOMPARE(first.cacheKey(), second.cacheKey());
        QVERIFY(!first.isNull());
        QCOMPARE(first.size(), QSize(info.Width, info.Height));
        // Something is drawn: not every pixel is blank.
        const QImage image = first.toImage().convertToFormat(QImage::Format_ARGB32);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) == 255 &&
                        (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        QVERIFY(drawn);
    }

    void transparency_data() { accessor_data(); }
    void transparency() {
        QFETCH(QString, name);
        const PictureInfo& info = Info(name);
        const QImage own = info.Get().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage over = DrawnOver(info.Get(), QColor::fromRgb(Magenta));
        int blank = 0;
        int background = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                if (qAlpha(own.pixel(x, y)) == 0) {
                    ++blank;
                    // Where the picture is blank the background shows.
                    QCOMPARE(over.pixel(x, y) & 0xFFFFFF, Magenta);
                }
                if ((over.pixel(x, y) & 0xFFFFFF) == Magenta) ++background;
            }
        if (info.Transparent) {
            QVERIFY2(blank > own.width() * own.height() / 10, qPrintable(QString::number(blank)));
        } else {
            QCOMPARE(blank, 0);
            QCOMPARE(background, 0);
        }
    }

    void highlightedIconsMatchTheCurrentButton() {
        // Drawn whole on the 0080FF button: their edges are that colour, and
        // each has the size of its plain version.
        for (const PictureInfo& info : AllPictures()) {
            const QString name = QLatin1String(info.Name);
            if (!name.startsWith("Top") || !name.endsWith('x')) continue;
            const QImage image = info.Get().toImage();
            for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0),
                                        QPoint(0, image.height() - 1),
                                        QPoint(image.width() - 1, image.height() - 1)})
                QCOMPARE(image.pixel(corner) & 0xFFFFFF, 0x0080FFu);
            QCOMPARE(info.Get().size(), Info(name.chopped(1)).Get().size());
        }
    }

    void sizeRelations() {
        // One size for the six die faces.
        for (auto face : {&D2, &D3, &D4, &D5, &D6}) QCOMPARE(SizeOf(face()), SizeOf(D1()));
        // The word-list arrows share one size; the help windows size their
        // buttons from the board arrows, so those match them.
        QCOMPARE(SizeOf(ArrowRight()), SizeOf(ArrowLeft()));
        QCOMPARE(SizeOf(A1L()), SizeOf(ArrowLeft()));
        QCOMPARE(SizeOf(A1R()), SizeOf(ArrowRight()));
        // The board's straight arrows: across the ring they are as thick as
        // the up arrow is high, and the up and down, left and right pairs match.
        QCOMPARE(SizeOf(A1D()), SizeOf(A1U()));
        QCOMPARE(A1R().width(), A1U().height());
        QCOMPARE(A1L().width(), A1U().height());
        QCOMPARE(A1U().height() % 2, 0);
        for (auto corner : {&A2DL, &A2DR, &A2UL, &A2UR}) {
            QCOMPARE(SizeOf(corner()), SizeOf(A2UL()));
            QCOMPARE(corner().width(), corner().height());
        }
        // The tick and the cross share one size.
        QCOMPARE(SizeOf(WrongSmall()), SizeOf(CorrectSmall()));
        // The program's icon fits the about page's 138 by 138 well.
        QVERIFY(KELIcon128().width() <= 138 && KELIcon128().height() <= 138);
        // Top-bar icons stand 6 pixels below the top of the 60-pixel bar and
        // end above the caption, whose baseline is 8 pixels above the bottom.
        QFont caption(ProgramFontFamily());
        caption.setPixelSize(12);
        caption.setBold(true);
        const int captionTop = 60 - 8 - QFontMetrics(caption).ascent();
        for (const PictureInfo& info : AllPictures()) {
            if (!QLatin1String(info.Name).startsWith(QLatin1String("Top"))) continue;
            QVERIFY2(6 + info.Get().height() <= captionTop, info.Name);
            // A 900-pixel window gives buttons 100 wide.
            QVERIFY2(info.Get().width() <= 100, info.Name);
        }
    }

    void contactSheet() {
        // Every picture on one sheet, each on white and on the selection blue.
        const int cellW = 150;
        const int cellH = 170;
        const int perRow = 8;
        const int count = int(AllPictures().size());
        QImage sheet(perRow * cellW, ((count + perRow - 1) / perRow) * cellH,
                     QImage::Format_RGB32);
        sheet.fill(QColor(0xF2, 0xF2, 0xF2));
        QPainter painter(&sheet);
        Graphics g(painter);
        g.SetTextSize(12);
        for (int i = 0; i < count; ++i) {
            const PictureInfo& info = AllPictures()[size_t(i)];
            const QPixmap& p = info.Get();
            const int x = (i % perRow) * cellW;
            const int y = (i / perRow) * cellH;
            g.SetForeColor(QColor(Qt::white));
            g.FillRect(x + 4, y + 4, 68, 140);
            g.SetForeColor(QColor(0x00, 0x80, 0xFF));
            g.FillRect(x + 76, y + 4, 68, 140);
            g.DrawPicture(p, x + 4 + (68 - std::min(68, p.width())) / 2, y + 8,
                          std::min(68, p.width()), std::min(68, p.height()));
            g.DrawPicture(p, x + 76 + (68 - std::min(68, p.width())) / 2, y + 8,
                          std::min(68, p.width()), std::min(68, p.height()));
            // Twice the size, to see the detail.
            const int zw = std::min(68, p.width() * 2);
            const int zh = std::min(64, p.height() * 2);
            g.DrawPicture(p, x + 4 + (68 - zw) / 2, y + 78, zw, zh);
            g.DrawPicture(p, x + 76 + (68 - zw) / 2, y + 78, zw, zh);
            g.SetForeColor(QColor(Qt::black));
            g.DrawString(QStringLiteral("%1 %2x%3").arg(QLatin1String(info.Name)).arg(p.width())
                             .arg(p.height()),
                         x + 6, y + cellH - 10);
        }
        painter.end();
        const QByteArray out = qgetenv("ZINTRA_PICTURE_SHEET");
        if (!out.isEmpty()) QVERIFY(sheet.save(QString::fromLocal8Bit(out)));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
