#pragma once
// A page built from design records: every control is created with its name,
// family index, kind and design rectangle, and every event bound to a handler
// is recorded, so that a control can be found by name and the page's form
// checked as a whole.

#include "shell/Page.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class Canvas;
class Graphics;
class ListBox;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPixmap;
class QPushButton;
class QRadioButton;
class TextField;
class UpDownArrows;

enum class ControlKind {
    Canvas,
    PushButton,
    PictureButton,
    RadioButton,
    CheckBox,
    UpDownArrows,
    TextField,
    ListBox,
    ProgressBar,
    Rectangle,
    PictureWell,
    Label,
};

struct FormControl {
    QString name;
    int index = -1;  // -1: not a family member
    ControlKind kind = ControlKind::Canvas;
    QWidget* widget = nullptr;
    QRect designRect;     // in window coordinates
    QStringList events;   // events bound to handlers, in binding order
};

// Design values of a text field.
struct TextFieldStyle {
    bool border = true;
    bool focusRing = true;
    QColor background{0xFF, 0xFF, 0xFF};
    bool centred = false;
    int maxLength = 0;  // characters; 0 = no limit
    bool readOnly = false;
    int textSize = 0;   // pixels; 0 = the standard size
};

// The design position of the page panel's top-left corner in window
// coordinates; design rectangles are given in window coordinates.
inline constexpr QPoint PageDesignOrigin{10, 62};

class FormPage : public Page {
    Q_OBJECT
public:
    FormPage(wndMain& main, PageNo pageNo, QWidget* parent = nullptr);

    const std::vector<FormControl>& Controls() const { return controls_; }
    // The control `name` (with `index` for a family member), or nullptr.
    QWidget* FindControl(const QString& name, int index = -1) const;
    const FormControl* Record(const QWidget* control) const;
    // The radio group formed by the radio buttons whose parent is `parent`.
    QButtonGroup* RadioGroup(QWidget* parent) const;

    // The object name a control gets: "name" or "name(index)".
    static QString ControlName(const QString& name, int index);

protected:
    // Creation; `parent` is this page or a canvas created before on it.
    Canvas* AddCanvas(const QString& name, int index, QWidget* parent, QRect rect);
    QPushButton* AddPushButton(const QString& name, int index, QWidget* parent, QRect rect,
                               const QString& caption);
    QPushButton* AddPictureButton(const QString& name, int index, QWidget* parent, QRect rect,
                                  const QString& caption, int textSize);
    QRadioButton* AddRadioButton(const QString& name, int index, QWidget* parent, QRect rect,
                                 const QString& caption, bool on = false);
    QCheckBox* AddCheckBox(const QString& name, int index, QWidget* parent, QRect rect,
                           const QString& caption);
    UpDownArrows* AddUpDownArrows(const QString& name, int index, QWidget* parent, QRect rect);
    TextField* AddTextField(const QString& name, int index, QWidget* parent, QRect rect,
                            const TextFieldStyle& style);
    ListBox* AddListBox(const QString& name, int index, QWidget* parent, QRect rect, int columns,
                        int textSize);
    QProgressBar* AddProgressBar(const QString& name, int index, QWidget* parent, QRect rect,
                                 int value, int maximum);
    QFrame* AddRectangle(const QString& name, int index, QWidget* parent, QRect rect,
                         const QColor& fill, int borderWidth, const QColor& border);
    QLabel* AddLabel(const QString& name, int index, QWidget* parent, QRect rect,
                     const QString& text);
    QLabel* AddPictureWell(const QString& name, int index, QWidget* parent, QRect rect,
                           const QPixmap& picture);

    // Binding an event of a control to its handler.
    void OnPaint(Canvas* c, std::function<void(Graphics&)> handler);
    void OnMouseDown(Canvas* c, std::function<bool(int, int)> handler);
    void OnMouseUp(Canvas* c, std::function<void(int, int)> handler);
    void OnMouseDrag(Canvas* c, std::function<void(int, int)> handler);
    void OnKeyDown(Canvas* c, std::function<bool(const QString&)> handler);
    void OnAction(QAbstractButton* b, std::function<void()> handler);
    // The radio buttons of `parent` share one Action handler, which gets the
    // index of the member the user clicked.
    void OnRadioAction(QWidget* parent, std::function<void(int)> handler);
    void OnMouseDown(QPushButton* b, std::function<bool(int, int)> handler);
    void OnUp(UpDownArrows* s, std::function<void()> handler);
    void OnDown(UpDownArrows* s, std::function<void()> handler);
    void OnKeyDown(TextField* f, std::function<bool(const QString&)> handler);
    void OnTextChange(TextField* f, std::function<void()> handler);
    void OnMouseDown(TextField* f, std::function<bool(int, int)> handler);
    void OnGotFocus(TextField* f, std::function<void()> handler);
    void OnCellBackgroundPaint(ListBox* l, std::function<bool(Graphics&, int, int)> handler);
    void OnCellTextPaint(ListBox* l, std::function<bool(Graphics&, int, int, int, int)> handler);
    void OnCellClick(ListBox* l, std::function<bool(int, int, int, int)> handler);
    void OnChange(ListBox* l, std::function<void()> handler);
    void OnMouseDown(ListBox* l, std::function<bool(int, int)> handler);
    void OnGotFocus(ListBox* l, std::function<void()> handler);

    // A handler bound to this page: OnAction(b, Bind(&MyPage::b_Action)). With
    // an index, the handler of a control family gets the member's index
    // first: OnAction(b, Bind(&MyPage::bn_Action, i)).
    template <typename P, typename R, typename... A>
    std::function<R(A...)> Bind(R (P::*handler)(A...)) {
        P* self = static_cast<P*>(this);
        return [self, handler](A... args) -> R { return (self->*handler)(args...); };
    }
    template <typename P, typename R, typename... A>
    std::function<R(A...)> Bind(R (P::*handler)(int, A...), int index) {
        P* self = static_cast<P*>(this);
        return [self, handler, index](A... args) -> R { return (self->*handler)(index, args...); };
    }

    // Members of the main window's shared families, created on this page and
    // bound to the family handlers of wndMain, then stored at their index.
    // An answer field AllEdit(index):
    TextField* AddAnswerField(int index, QRect rect, const TextFieldStyle& style);
    // A setting spinner: the strip SpinCanvas(index) and its arrows
    // Spinner(index), which lie on `arrowsParent` (this page or the strip).
    void AddSpinner(int index, QRect canvasRect, QRect arrowsRect, bool arrowsOnStrip);

    // The Tab key moves the focus through `chain` in this order.
    static void SetKeyboardOrder(const std::vector<QWidget*>& chain);

    // Stores a member of a family kept by the main window at its index.
    template <typename T, typename U>
    static void StoreMember(std::vector<T*>& family, int index, U* member) {
        if (static_cast<int>(family.size()) <= index) family.resize(index + 1, nullptr);
        family[index] = member;
    }

private:
    template <typename W>
    W* place(W* widget, const QString& name, int index, ControlKind kind, QWidget* parent,
             QRect rect);
    void bound(QWidget* control, const char* event);

    std::vector<FormControl> controls_;
    std::map<const QWidget*, QPoint> origins_;  // window position of each possible parent
    std::map<const QWidget*, QButtonGroup*> groups_;
};

// Applies the program's font family, and `textSize` pixels unless it is 0.
void SetControlFont(QWidget* control, int textSize);

// Gives a picture button its picture, with the caption left or right of it.
void SetButtonPicture(QPushButton* button, const QPixmap& picture, bool captionLeftOfPicture);
