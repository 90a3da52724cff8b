/*
 * Renders the program's SVG pictures from compiled-in resources on first request and keeps each
 * one for the run. Each accessor calls Get with its Id, Get uses that Id to index both the cache
 * slot and the table row, and Load renders the row's SVG at the screen's device pixel ratio. The
 * first load registers the resources and a post routine that empties every slot when the
 * application object goes, so the references the accessors hand out hold only until then.
 */
#include "shell/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>
#include <QtMath>

#include <memory>

// The pictures are compiled into this library; a static library must ask for
// its resources to be registered.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace {

// Ids in table order: Get uses an Id as the index into both Slots() and AllPictures(), so a
// picture added or moved must move in both lists.
enum Id {
    idD1, idD2, idD3, idD4, idD5, idD6,
    idTopCW, idTopCWx, idTopWL, idTopWLx, idTopWT, idTopWTx, idTopWG, idTopWGx,
    idTopOP, idTopOPx, idTopHP, idTopUP, idTopUPx, idTopBG, idTopBGx, idTopCL, idTopCLx,
    idKELIcon128, idArrowLeft, idArrowRight,
    idA1D, idA1L, idA1R, idA1U, idA2DL, idA2DR, idA2UL, idA2UR,
    idCorrectSmall, idWrongSmall, idDelete,
};

// One slot per picture, empty until its accessor is first called; released
// when the application object goes.
std::array<std::unique_ptr<QPixmap>, PictureCount>& Slots() {
    static std::array<std::unique_ptr<QPixmap>, PictureCount> cache;
    return cache;
}

// Runs as a Qt post routine, so the pixmaps go before the application they were made for.
void ReleasePictures() {
    for (auto& slot : Slots()) slot.reset();
}

QPixmap Load(const PictureInfo& info) {
    // The resources and the release routine are set up once, on the first load of any picture.
    static bool resourcesReady = false;
    if (!resourcesReady) {
        InitPictureResources();
        qAddPostRoutine(ReleasePictures);
        resourcesReady = true;
    }
    // Rendered for the screen's device pixel ratio, so that the picture stays
    // sharp when the desktop is scaled.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixel size is rounded up: a 16 x 16 picture at ratio 1.25 gets a 20 x 20 image, at ratio
    // 1.5 a 24 x 24 one; without a GUI application the ratio is 1.
    QImage image(qCeil(info.Width * ratio), qCeil(info.Height * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter below works in layout pixels, so the render rectangle is the
    // picture's table size.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // The resource file is named after the row's Name, e.g. ":/pictures/delete.svg" for delete_().
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(info.Name));
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        renderer.render(&painter, QRectF(0, 0, info.Width, info.Height));
    } else {
        // A fault of the installation: the callers still draw and measure
        // the picture, so they get an empty one of its proper size.
        qWarning("Picture %s (%d) is missing from the program's resources", info.Name,
                 info.Resource);
    }
    return QPixmap::fromImage(image);
}

const QPixmap& Get(Id id) {
    // The slot stays empty until the first call, then keeps the pixmap, and every later call
    // returns that same object.
    std::unique_ptr<QPixmap>& slot = Slots()[size_t(id)];
    if (!slot) slot = std::make_unique<QPixmap>(Load(AllPictures()[size_t(id)]));
    return *slot;
}

}  // namespace

// The pixel size divided by the ratio: the 24 x 24 pixmap made at 1.5 measures 16 x 16.
QSize PictureSize(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

const std::array<PictureInfo, PictureCount>& AllPictures() {
    // Rows in Id order; each row's Get points back at its own accessor.
    static const std::array<PictureInfo, PictureCount> table{{
        {"D1", 168, 64, 64, true, &D1},
        {"D2", 169, 64, 64, true, &D2},
        {"D3", 170, 64, 64, true, &D3},
        {"D4", 171, 64, 64, true, &D4},
        {"D5", 172, 64, 64, true, &D5},
        {"D6", 173, 64, 64, true, &D6},
        {"TopCW", 174, 32, 32, true, &TopCW},
        {"TopCWx", 175, 32, 32, false, &TopCWx},
        {"TopWL", 176, 32, 32, true, &TopWL},
        {"TopWLx", 177, 32, 32, false, &TopWLx},
        {"TopWT", 178, 32, 32, true, &TopWT},
        {"TopWTx", 179, 32, 32, false, &TopWTx},
        {"TopWG", 180, 32, 32, true, &TopWG},
        {"TopWGx", 181, 32, 32, false, &TopWGx},
        {"TopOP", 182, 32, 32, true, &TopOP},
        {"TopOPx", 183, 32, 32, false, &TopOPx},
        {"TopHP", 184, 32, 32, true, &TopHP},
        {"TopUP", 185, 32, 32, true, &TopUP},
        {"TopUPx", 186, 32, 32, false, &TopUPx},
        {"TopBG", 189, 32, 32, true, &TopBG},
        {"TopBGx", 190, 32, 32, false, &TopBGx},
        {"TopCL", 191, 32, 32, true, &TopCL},
        {"TopCLx", 192, 32, 32, false, &TopCLx},
        {"KELIcon128", 193, 128, 128, true, &KELIcon128},
        {"ArrowLeft", 194, 20, 16, true, &ArrowLeft},
        {"ArrowRight", 195, 20, 16, true, &ArrowRight},
        {"A1D", 196, 16, 20, true, &A1D},
        {"A1L", 197, 20, 16, true, &A1L},
        {"A1R", 198, 20, 16, true, &A1R},
        {"A1U", 199, 16, 20, true, &A1U},
        {"A2DL", 200, 20, 20, true, &A2DL},
        {"A2DR", 201, 20, 20, true, &A2DR},
        {"A2UL", 202, 20, 20, true, &A2UL},
        {"A2UR", 203, 20, 20, true, &A2UR},
        {"CorrectSmall", 204, 16, 16, true, &CorrectSmall},
        {"WrongSmall", 205, 16, 16, true, &WrongSmall},
        {"delete", 206, 16, 16, false, &delete_},
    }};
    return table;
}

// Each accessor returns a reference to its cached pixmap, valid until ReleasePictures runs.
const QPixmap& D1() { return Get(idD1); }
const QPixmap& D2() { return Get(idD2); }
const QPixmap& D3() { return Get(idD3); }
const QPixmap& D4() { return Get(idD4); }
const QPixmap& D5() { return Get(idD5); }
const QPixmap& D6() { return Get(idD6); }
const QPixmap& TopCW() { return Get(idTopCW); }
const QPixmap& TopCWx() { return Get(idTopCWx); }
const QPixmap& TopWL() { return Get(idTopWL); }
const QPixmap& TopWLx() { return Get(idTopWLx); }
const QPixmap& TopWT() { return Get(idTopWT); }
const QPixmap& TopWTx() { return Get(idTopWTx); }
const QPixmap& TopWG() { return Get(idTopWG); }
const QPixmap& TopWGx() { return Get(idTopWGx); }
const QPixmap& TopOP() { return Get(idTopOP); }
const QPixmap& TopOPx() { return Get(idTopOPx); }
const QPixmap& TopHP() { return Get(idTopHP); }
const QPixmap& TopUP() { return Get(idTopUP); }
const QPixmap& TopUPx() { return Get(idTopUPx); }
const QPixmap& TopBG() { return Get(idTopBG); }
const QPixmap& TopBGx() { return Get(idTopBGx); }
const QPixmap& TopCL() { return Get(idTopCL); }
const QPixmap& TopCLx() { return Get(idTopCLx); }
const QPixmap& KELIcon128() { return Get(idKELIcon128); }
const QPixmap& ArrowLeft() { return Get(idArrowLeft); }
const QPixmap& ArrowRight() { return Get(idArrowRight); }
const QPixmap& A1D() { return Get(idA1D); }
const QPixmap& A1L() { return Get(idA1L); }
const QPixmap& A1R() { return Get(idA1R); }
const QPixmap& A1U() { return Get(idA1U); }
const QPixmap& A2DL() { return Get(idA2DL); }
const QPixmap& A2DR() { return Get(idA2DR); }
const QPixmap& A2UL() { return Get(idA2UL); }
const QPixmap& A2UR() { return Get(idA2UR); }
const QPixmap& CorrectSmall() { return Get(idCorrectSmall); }
const QPixmap& WrongSmall() { return Get(idWrongSmall); }
const QPixmap& delete_() { return Get(idDelete); }
