#pragma once
// The main window.

#include "shell/Page.h"

#include <QMainWindow>

class QStackedWidget;

class wndMain : public QMainWindow {
    Q_OBJECT
public:
    explicit wndMain(const PageFactory& createPages, QWidget* parent = nullptr);

    QStackedWidget* Pages = nullptr;
    PageSet PageList{};
};
