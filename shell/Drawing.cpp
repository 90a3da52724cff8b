#include "shell/Graphics.h"
#include "shell/wndMain.h"

// Placeholders until the drawing routines are in.
void wndMain::DrawAll(Graphics&, int, int, const QString&, const QColor&, int, int, int, int, int,
                      int) {}
void wndMain::DrawBox(Graphics&, int, int, int, int, const QColor&, const QColor&, const QString&,
                      int) {}
void wndMain::DrawMult(Graphics&, bool, bool, const QString&, const QColor&, int, int, int, int,
                       int) {}
