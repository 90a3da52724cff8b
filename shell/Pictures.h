#pragma once
// The program's 37 pictures: die faces, top-bar icons, arrows, tick and
// cross, the delete mark and the program's icon. Each accessor loads its
// picture the first time it is asked for and hands out the same picture for
// the rest of the run. Transparent pictures have a transparent background;
// the highlighted top-bar icons (names ending in x) and delete_() are opaque.
//
// The pictures are rendered for the device pixel ratio of the screen, so at
// 2x scaling they are as sharp as the text. Their width(), height() and
// size() therefore count device pixels: layouts measure a picture with
// PictureSize(), in the same pixels as every other length.

#include <QPixmap>
#include <array>

const QPixmap& D1();
const QPixmap& D2();
const QPixmap& D3();
const QPixmap& D4();
const QPixmap& D5();
const QPixmap& D6();
const QPixmap& TopCW();
const QPixmap& TopCWx();
const QPixmap& TopWL();
const QPixmap& TopWLx();
const QPixmap& TopWT();
const QPixmap& TopWTx();
const QPixmap& TopWG();
const QPixmap& TopWGx();
const QPixmap& TopOP();
const QPixmap& TopOPx();
const QPixmap& TopHP();
const QPixmap& TopUP();
const QPixmap& TopUPx();
const QPixmap& TopBG();
const QPixmap& TopBGx();
const QPixmap& TopCL();
const QPixmap& TopCLx();
const QPixmap& KELIcon128();
const QPixmap& ArrowLeft();
const QPixmap& ArrowRight();
const QPixmap& A1D();
const QPixmap& A1L();
const QPixmap& A1R();
const QPixmap& A1U();
const QPixmap& A2DL();
const QPixmap& A2DR();
const QPixmap& A2UL();
const QPixmap& A2UR();
const QPixmap& CorrectSmall();
const QPixmap& WrongSmall();
const QPixmap& delete_();

// One row of the picture table.
struct PictureInfo {
    const char* Name;       // the accessor's name ("delete" for delete_())
    int Resource;           // the picture's number, 168 to 206
    int Width;              // its size in pixels
    int Height;
    bool Transparent;       // blank parts show what lies beneath
    const QPixmap& (*Get)();
};

// A picture's size in layout (device-independent) pixels.
QSize PictureSize(const QPixmap& picture);

inline constexpr int PictureCount = 37;
const std::array<PictureInfo, PictureCount>& AllPictures();
