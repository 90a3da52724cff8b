#include "shell/Graphics.h"
#include "shell/wndMain.h"

// Handlers of the answer fields and the spinners shared by several pages;
// the activities that use them fill them in.
bool wndMain::AllEdit_KeyDown(int, const QString&) { return false; }
void wndMain::AllEdit_TextChange(int) {}
bool wndMain::AllEdit_MouseDown(int, int, int) { return false; }
void wndMain::SpinCanvas_Paint(int, Graphics&) {}
void wndMain::Spinner_Up(int) {}
void wndMain::Spinner_Down(int) {}
