#pragma once
// The main window.

#include "shell/Page.h"

#include <QColor>
#include <QMainWindow>
#include <array>
#include <vector>

class Canvas;
class Graphics;
class QLineEdit;
class QStackedWidget;

class wndMain : public QMainWindow {
    Q_OBJECT
public:
    explicit wndMain(const PageFactory& createPages, QWidget* parent = nullptr);

    QStackedWidget* Pages = nullptr;
    PageSet PageList{};

    // Control families that lie on several pages; each member is a child of
    // its own page, which creates it and stores it here at its index.
    std::vector<QLineEdit*> AllEdit;    // 0..22, pages 1, 7 and 11
    std::vector<Canvas*> SpinCanvas;    // 0..7, pages 2, 6 and 10
    std::vector<QWidget*> Spinner;      // 0..7, each a child of its SpinCanvas

    // Handlers of the control families above (shell/FamilyHandlers.cpp); each
    // gets the index of the member that raised the event.
    bool AllEdit_KeyDown(int index, const QString& key);
    void AllEdit_TextChange(int index);
    bool AllEdit_MouseDown(int index, int x, int y);
    void SpinCanvas_Paint(int index, Graphics& g);
    void Spinner_Up(int index);
    void Spinner_Down(int index);

    // Shared drawing routines (shell/Drawing.cpp).
    bool WordGames = false;
    std::array<QColor, 69> GridColors{};
    void DrawAll(Graphics& g, int LeftAlign, int TextOffset, const QString& Cells,
                 const QColor& CellColor, int Columns, int Rows, int Top, int Left, int Height,
                 int Width);
    void DrawBox(Graphics& g, int Left, int Top, int Width, int Height, const QColor& BorderColor,
                 const QColor& FillColor, const QString& Header, int HeaderHeight);
    void DrawMult(Graphics& g, bool Rounded, bool DarkText, const QString& TextLines,
                  const QColor& FillColor, int RowsPerColumn, int Top, int Left, int Height,
                  int ColumnWidth);
};
