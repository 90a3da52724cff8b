// The start-up probe of the benchmark's start-up section:
//
//   zintra_startup program        opens the main window as the program does
//   zintra_startup bare W H       opens a bare QWidget window of W x H
//   zintra_startup bare-text W H  the same window drawing one line of text
//
// and ends as soon as the window's first paint is done. The program's mode
// prints the window's size on its way out, so the bare window can match it.

#include "app/Program.h"
#include "shell/Graphics.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Ends the process once the first paint of `window` has run to its end.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, [w = window_] {
                std::printf("%d %d\n", w->width(), w->height());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

// A bare window that draws one line of text, in the program's font: what
// any first screen with text pays for the font system.
class TextWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont font(ProgramFontFamily());
        font.setPixelSize(14);
        painter.setFont(font);
        painter.drawText(20, 40, QStringLiteral("Word lists"));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool text = argc > 1 && std::strcmp(argv[1], "bare-text") == 0;
    const bool bare = text || (argc > 1 && std::strcmp(argv[1], "bare") == 0);
    QApplication app(argc, argv);
    if (bare) {
        TextWindow textWindow;
        QWidget plainWindow;
        QWidget& window = text ? static_cast<QWidget&>(textWindow) : plainWindow;
        window.resize(argc > 3 ? std::atoi(argv[2]) : 1000, argc > 3 ? std::atoi(argv[3]) : 678);
        FirstPaint probe(&window);
        app.installEventFilter(&probe);
        window.show();
        return app.exec();
    }
    // The program's own start, the probe watching its main window.
    std::unique_ptr<FirstPaint> probe;
    return RunProgram(app, [&](QWidget& window) {
        probe = std::make_unique<FirstPaint>(&window);
        app.installEventFilter(probe.get());
    });
}
