/*
 * Builds a page's controls from rectangles given in design coordinates. Each Add method creates a
 * widget and passes it through place, which moves the rectangle into its parent's coordinates
 * using origins_ and records name, index, kind and design rectangle in controls_. The On methods
 * attach a handler and call bound, which adds the event's name to that record, so a widget must be
 * added before its handlers. A canvas becomes an origin of its own for controls placed on it.
 * Radio buttons share one exclusive group per parent, which OnRadioAction needs to exist already.
 */
#include "shell/FormPage.h"

#include "shell/Canvas.h"
#include "shell/Graphics.h"
#include "shell/ListBox.h"
#include "shell/Pictures.h"
#include "shell/TextField.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

// Only the family changes when textSize is zero or less; a positive size sets the pixel size.
void SetControlFont(QWidget* control, int textSize) {
    QFont f = control->font();
    f.setFamily(ProgramFontFamily());
    if (textSize > 0) f.setPixelSize(textSize);
    control->setFont(f);
}

void SetButtonPicture(QPushButton* button, const QPixmap& picture, bool captionLeftOfPicture) {
    button->setIcon(QIcon(picture));
    // The icon is shown at the picture's own size, not scaled to a default icon size.
    button->setIconSize(PictureSize(picture));
    // A push button draws its icon before its caption; mirroring the button
    // puts the picture after it.
    button->setLayoutDirection(captionLeftOfPicture ? Qt::RightToLeft : Qt::LeftToRight);
}

FormPage::FormPage(wndMain& main, PageNo pageNo, QWidget* parent) : Page(main, pageNo, parent) {
    // Controls placed straight on the page have their design rectangles shifted by
    // PageDesignOrigin; the page's font family then passes on to child widgets that keep the
    // default font.
    origins_[this] = PageDesignOrigin;
    SetControlFont(this, 0);
}

// For example ("AllEdit", 3) gives "AllEdit(3)", while a negative index gives the bare name.
QString FormPage::ControlName(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// The first record matching both name and index wins; nullptr when none matches.
QWidget* FormPage::FindControl(const QString& name, int index) const {
    for (const FormControl& c : controls_)
        if (c.name == name && c.index == index) return c.widget;
    return nullptr;
}

const FormControl* FormPage::Record(const QWidget* control) const {
    for (const FormControl& c : controls_)
        if (c.widget == control) return &c;
    return nullptr;
}

// nullptr until a radio button has been added under that parent.
QButtonGroup* FormPage::RadioGroup(QWidget* parent) const {
    const auto it = groups_.find(parent);
    return it == groups_.end() ? nullptr : it->second;
}

// With an origin of (10, 20), a design rectangle at (110, 70) lands at (100, 50) in its parent,
// while the record keeps the design rectangle. An unregistered parent trips the assertion, and
// builds without assertions fall back to PageDesignOrigin.
template <typename W>
W* FormPage::place(W* widget, const QString& name, int index, ControlKind kind, QWidget* parent,
                   QRect rect) {
    const auto origin = origins_.find(parent);
    Q_ASSERT(origin != origins_.end());
    const QPoint o = origin != origins_.end() ? origin->second : PageDesignOrigin;
    widget->setObjectName(ControlName(name, index));
    widget->setGeometry(rect.translated(-o));
    controls_.push_back(FormControl{name, index, kind, widget, rect, {}});
    return widget;
}

// Any widget that place did not record trips the assertion and records nothing.
void FormPage::bound(QWidget* control, const char* event) {
    for (FormControl& c : controls_) {
        if (c.widget == control) {
            c.events << QString::fromLatin1(event);
            return;
        }
    }
    Q_ASSERT(false);
}

Canvas* FormPage::AddCanvas(const QString& name, int index, QWidget* parent, QRect rect) {
    auto* c = place(new Canvas(parent), name, index, ControlKind::Canvas, parent, rect);
    // A canvas takes no focus by click or Tab unless it is given a focus policy later.
    c->setFocusPolicy(Qt::NoFocus);
    SetControlFont(c, 0);
    // Controls later placed on this canvas use design coordinates too, measured from the canvas's
    // top-left corner.
    origins_[c] = rect.topLeft();
    return c;
}

// A click on a push button acts and leaves the keyboard focus where the user
// types: a button that kept it would start its action again at the next
// Space. Tab still reaches the buttons that the page's Tab order passes.
namespace {
QPushButton* NewPushButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}
}  // namespace

QPushButton* FormPage::AddPushButton(const QString& name, int index, QWidget* parent, QRect rect,
                                     const QString& caption) {
    auto* b = place(NewPushButton(caption, parent), name, index, ControlKind::PushButton, parent,
                    rect);
    SetControlFont(b, 0);
    return b;
}

QPushButton* FormPage::AddPictureButton(const QString& name, int index, QWidget* parent,
                                        QRect rect, const QString& caption, int textSize) {
    auto* b = place(NewPushButton(caption, parent), name, index, ControlKind::PictureButton,
                    parent, rect);
    b->setCheckable(false);
    SetControlFont(b, textSize);
    return b;
}

QRadioButton* FormPage::AddRadioButton(const QString& name, int index, QWidget* parent,
                                       QRect rect, const QString& caption, bool on) {
    auto* r = place(new QRadioButton(caption, parent), name, index, ControlKind::RadioButton,
                    parent, rect);
    SetControlFont(r, 0);
    // The reference creates an empty map entry the first time a parent is seen; the group is a
    // child of that parent, so Qt deletes it with the parent.
    QButtonGroup*& group = groups_[parent];
    if (!group) {
        group = new QButtonGroup(parent);
        group->setExclusive(true);
    }
    // A negative index passes -1, and QButtonGroup then assigns an id of its own; idClicked
    // reports whichever id the button got.
    group->addButton(r, index < 0 ? -1 : index);
    r->setChecked(on);
    return r;
}

QCheckBox* FormPage::AddCheckBox(const QString& name, int index, QWidget* parent, QRect rect,
                                 const QString& caption) {
    auto* c = place(new QCheckBox(caption, parent), name, index, ControlKind::CheckBox, parent,
                    rect);
    SetControlFont(c, 0);
    c->setChecked(false);
    return c;
}

UpDownArrows* FormPage::AddUpDownArrows(const QString& name, int index, QWidget* parent,
                                        QRect rect) {
    return place(new UpDownArrows(parent), name, index, ControlKind::UpDownArrows, parent, rect);
}

TextField* FormPage::AddTextField(const QString& name, int index, QWidget* parent, QRect rect,
                                  const TextFieldStyle& style) {
    auto* f = place(new TextField(parent), name, index, ControlKind::TextField, parent, rect);
    SetControlFont(f, style.textSize);
    f->setFrame(style.border);
    // This attribute controls the focus ring that macOS draws around a focused field.
    f->setAttribute(Qt::WA_MacShowFocusRect, style.focusRing);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, style.background);
    f->setPalette(pal);
    f->setAlignment(style.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    // A maxLength of zero or less keeps QLineEdit's default limit.
    if (style.maxLength > 0) f->setMaxLength(style.maxLength);
    f->setReadOnly(style.readOnly);
    return f;
}

ListBox* FormPage::AddListBox(const QString& name, int index, QWidget* parent, QRect rect,
                              int columns, int textSize) {
    auto* l = place(new ListBox(columns, parent), name, index, ControlKind::ListBox, parent, rect);
    l->SetTextSize(textSize);
    return l;
}

QProgressBar* FormPage::AddProgressBar(const QString& name, int index, QWidget* parent,
                                       QRect rect, int value, int maximum) {
    auto* p = place(new QProgressBar(parent), name, index, ControlKind::ProgressBar, parent, rect);
    p->setTextVisible(false);
    // The bar runs from 0 to maximum and shows no percentage text.
    p->setRange(0, maximum);
    p->setValue(value);
    return p;
}

QFrame* FormPage::AddRectangle(const QString& name, int index, QWidget* parent, QRect rect,
                               const QColor& fill, int borderWidth, const QColor& border) {
    auto* r = place(new QFrame(parent), name, index, ControlKind::Rectangle, parent, rect);
    // A plain box frame draws its line in the WindowText colour, so border becomes the outline and
    // fill the Window colour.
    r->setFrameShape(QFrame::Box);
    r->setFrameShadow(QFrame::Plain);
    r->setLineWidth(borderWidth);
    QPalette pal = r->palette();
    pal.setColor(QPalette::Window, fill);
    pal.setColor(QPalette::WindowText, border);
    r->setPalette(pal);
    // Without automatic filling the Window colour would not be painted behind the frame.
    r->setAutoFillBackground(true);
    return r;
}

QLabel* FormPage::AddLabel(const QString& name, int index, QWidget* parent, QRect rect,
                           const QString& text) {
    auto* l = place(new QLabel(text, parent), name, index, ControlKind::Label, parent, rect);
    SetControlFont(l, 0);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setWordWrap(false);
    // Plain text shows characters such as '<' literally instead of reading them as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* FormPage::AddPictureWell(const QString& name, int index, QWidget* parent, QRect rect,
                                 const QPixmap& picture) {
    auto* l = place(new QLabel(parent), name, index, ControlKind::PictureWell, parent, rect);
    l->setPixmap(picture);
    return l;
}

// Each On method replaces any handler set earlier for that event and adds the event's name to the
// widget's record.
void FormPage::OnPaint(Canvas* c, std::function<void(Graphics&)> handler) {
    c->Paint = std::move(handler);
    bound(c, "Paint");
}

void FormPage::OnMouseDown(Canvas* c, std::function<bool(int, int)> handler) {
    c->MouseDown = std::move(handler);
    bound(c, "MouseDown");
}

void FormPage::OnMouseUp(Canvas* c, std::function<void(int, int)> handler) {
    c->MouseUp = std::move(handler);
    bound(c, "MouseUp");
}

void FormPage::OnMouseDrag(Canvas* c, std::function<void(int, int)> handler) {
    c->MouseDrag = std::move(handler);
    bound(c, "MouseDrag");
}

void FormPage::OnKeyDown(Canvas* c, std::function<bool(const QString&)> handler) {
    c->KeyDown = std::move(handler);
    bound(c, "KeyDown");
}

void FormPage::OnAction(QAbstractButton* b, std::function<void()> handler) {
    // The page is the connection's context object, so the connection ends when the page is
    // destroyed.
    connect(b, &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
    bound(b, "Action");
}

// The radio buttons must already be added under parent; otherwise the assertion trips and nothing
// is connected. Only buttons in the group now get an "Action" entry, not buttons added later.
void FormPage::OnRadioAction(QWidget* parent, std::function<void(int)> handler) {
    QButtonGroup* group = RadioGroup(parent);
    Q_ASSERT(group);
    if (!group) return;
    connect(group, &QButtonGroup::idClicked, this, [h = std::move(handler)](int id) { h(id); });
    for (QAbstractButton* b : group->buttons()) bound(b, "Action");
}

void FormPage::OnMouseDown(QPushButton* b, std::function<bool(int, int)> handler) {
    // The press reaches the handler before the button handles it.
    struct Filter : QObject {
        std::function<bool(int, int)> h;
        // Returning true swallows the press, so the button neither goes down nor clicks; false
        // lets the button handle it as usual.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() != QEvent::MouseButtonPress) return false;
            // Only the primary button presses a button.
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
            // The position is in the button's own coordinates.
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            return h(p.x(), p.y());
        }
    };
    auto* filter = new Filter;
    // Parented to the button, the filter is deleted along with it.
    filter->setParent(b);
    filter->h = std::move(handler);
    b->installEventFilter(filter);
    bound(b, "MouseDown");
}

void FormPage::OnUp(UpDownArrows* s, std::function<void()> handler) {
    s->Up = std::move(handler);
    bound(s, "Up");
}

void FormPage::OnDown(UpDownArrows* s, std::function<void()> handler) {
    s->Down = std::move(handler);
    bound(s, "Down");
}

void FormPage::OnKeyDown(TextField* f, std::function<bool(const QString&)> handler) {
    f->KeyDown = std::move(handler);
    bound(f, "KeyDown");
}

void FormPage::OnTextChange(TextField* f, std::function<void()> handler) {
    f->TextChange = std::move(handler);
    bound(f, "TextChange");
}

void FormPage::OnMouseDown(TextField* f, std::function<bool(int, int)> handler) {
    f->MouseDown = std::move(handler);
    bound(f, "MouseDown");
}

void FormPage::OnGotFocus(TextField* f, std::function<void()> handler) {
    f->GotFocus = std::move(handler);
    bound(f, "GotFocus");
}

void FormPage::OnCellBackgroundPaint(ListBox* l, std::function<bool(Graphics&, int, int)> handler) {
    l->CellBackgroundPaint = std::move(handler);
    bound(l, "CellBackgroundPaint");
}

void FormPage::OnCellTextPaint(ListBox* l,
                               std::function<bool(Graphics&, int, int, int, int)> handler) {
    l->CellTextPaint = std::move(handler);
    bound(l, "CellTextPaint");
}

void FormPage::OnCellClick(ListBox* l, std::function<bool(int, int, int, int)> handler) {
    l->CellClick = std::move(handler);
    bound(l, "CellClick");
}

void FormPage::OnChange(ListBox* l, std::function<void()> handler) {
    l->Change = std::move(handler);
    bound(l, "Change");
}

void FormPage::OnMouseDown(ListBox* l, std::function<bool(int, int)> handler) {
    l->MouseDown = std::move(handler);
    bound(l, "MouseDown");
}

void FormPage::OnGotFocus(ListBox* l, std::function<void()> handler) {
    l->GotFocus = std::move(handler);
    bound(l, "GotFocus");
}

void FormPage::SetKeyboardOrder(const std::vector<QWidget*>& chain) {
    // Each widget is linked to the next, so Tab follows the vector's order; a vector with fewer
    // than two widgets changes nothing.
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The field is named AllEdit(index) on the page itself, and its keys, text changes and presses go
// to wndMain's shared handlers with that index; of all indexes, only the letter count (21) is set
// not to compose accents.
TextField* FormPage::AddAnswerField(int index, QRect rect, const TextFieldStyle& style) {
    TextField* f = AddTextField(QStringLiteral("AllEdit"), index, this, rect, style);
    OnKeyDown(f, [this, index](const QString& key) { return Main.AllEdit_KeyDown(index, key); });
    OnTextChange(f, [this, index] { Main.AllEdit_TextChange(index); });
    OnMouseDown(f, [this, index](int x, int y) { return Main.AllEdit_MouseDown(index, x, y); });
    f->SetComposing(wndMain::AnswerFieldComposes(index));
    StoreMember(Main.AllEdit, index, f);
    return f;
}

// The strip is painted by SpinCanvas_Paint, and the arrows step the setting through Spinner_Up and
// Spinner_Down. With arrowsOnStrip the arrows are a child of the strip, so arrowsRect is measured
// from the strip's design corner rather than from the page's origin.
void FormPage::AddSpinner(int index, QRect canvasRect, QRect arrowsRect, bool arrowsOnStrip) {
    Canvas* c = AddCanvas(QStringLiteral("SpinCanvas"), index, this, canvasRect);
    OnPaint(c, [this, index](Graphics& g) { Main.SpinCanvas_Paint(index, g); });
    StoreMember(Main.SpinCanvas, index, c);
    UpDownArrows* s = AddUpDownArrows(QStringLiteral("Spinner"), index,
                                      arrowsOnStrip ? static_cast<QWidget*>(c) : this, arrowsRect);
    OnUp(s, [this, index] { Main.Spinner_Up(index); });
    OnDown(s, [this, index] { Main.Spinner_Down(index); });
    StoreMember(Main.Spinner, index, s);
}
