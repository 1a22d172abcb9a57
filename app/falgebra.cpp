#include "app/falgebra.h"

#include "app/accessibility.h"
#include "app/application.h"
#include "app/errortext.h"
#include "app/exportactions.h"
#include "app/layoutmenu.h"
#include "app/onelinefield.h"
#include "app/practicemode.h"
#include "app/sheetdialog.h"
#include "app/stepmode.h"
#include "app/subtractionchoice.h"
#include "drawing/colors.h"
#include "numbers/integertext.h"
#include "output/export.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <QAction>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <limits>

// Resources of a static library are linked only when registered by name, which
// has to happen outside any namespace.
static void RegisterIconResource() {
    Q_INIT_RESOURCE(icon);
}

namespace schriftlich {

namespace {

const QColor kBarGrey = ResolveColor(clBarGrey);
const QColor kNavy = ResolveColor(clNavy);
// The mode choice at the right of the bar.
constexpr QRect kModeChoice(728, 12, 262, 57);

QWidget* Panel(QWidget* parent, const char* name, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

// The child fills its parent and follows it when the parent grows.
void FillParent(QWidget* parent, QWidget* child) {
    auto* fill = new QVBoxLayout(parent);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(child);
}

// Labels size themselves to their text and keep their left edge.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

QLabel* Label(QWidget* parent, const char* name, QRect stored, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(stored);
    SetLabelText(label, text);
    return label;
}

QLineEdit* Edit(QWidget* parent, const char* name, QRect stored, const QString& text) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(stored);
    // The fields have no length limit of their own; Qt's default would cut a
    // long paste at 32767 characters without a word.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(text);
    KeepFirstLineOfInsertions(edit);
    return edit;
}

QString MessageOf(const std::exception& error) {
    if (const auto* conversion = dynamic_cast<const EConvertError*>(&error))
        return conversion->Message();
    return QString::fromUtf8(error.what());
}

} // namespace

TFalgebra::TFalgebra(QWidget* parent) : QWidget(parent) {
    RegisterIconResource();
    CreateStoredLayout();
    new ExportActions(*this);
    stepMode_ = new StepMode(this);
    practice_ = new PracticeMode(this);
    InstallAccessibility(this);
    AddSheetAction(this);
    division_ = LayoutMenu::Remembered();
    new LayoutMenu(this);
    AddSubtractionChoice(this);
}

// The window as it is stored: every size, position, font, colour and text, and
// the wiring of the events to the handlers, which comes last so that building
// the window runs no handler.
void TFalgebra::CreateStoredLayout() {
    setObjectName(QStringLiteral("Falgebra"));
    setWindowTitle(QStringLiteral("Schriftliche Multiplikation und Division"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Read as the PNG it is: from a name without a suffix Qt would first load its
    // icon engines and the MIME database to find out what it is.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/MAINICON"), "PNG")));
    setFixedSize(1022, 690);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(12);
    setFont(verdana);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBarGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    P7 = Panel(this, "P7", Qt::white);
    P7->setGeometry(0, 0, 1022, 690);
    FillParent(this, P7);
    gleichungx = Panel(P7, "gleichungx", Qt::white);
    gleichungx->setGeometry(0, 0, 1022, 690);
    FillParent(P7, gleichungx);
    schrimul = Panel(gleichungx, "schrimul", Qt::white);
    schrimul->setGeometry(0, 0, 1022, 690);
    FillParent(gleichungx, schrimul);

    P33 = Panel(schrimul, "P33", kBarGrey);
    P33->setGeometry(0, 0, 1022, 81);
    P33->setFixedHeight(81);

    const Method& first = Methods().front();
    L41 = Label(P33, "L41", QRect(24, 16, 265, 14), first.title);
    QFont bold = verdana;
    bold.setBold(true);
    L41->setFont(bold);
    QPalette navy = L41->palette();
    navy.setColor(QPalette::WindowText, kNavy);
    L41->setPalette(navy);
    L41->adjustSize();
    L17 = Label(P33, "L17", QRect(24, 48, 52, 14), QStringLiteral("Zahl 1 ="));
    L20 = Label(P33, "L20", QRect(240, 48, 52, 14), QStringLiteral("Zahl 2 ="));
    E57 = Edit(P33, "E57", QRect(88, 44, 121, 22), first.first);
    E58 = Edit(P33, "E58", QRect(304, 44, 121, 22), first.second);

    PB8 = new TPaintBox(schrimul);
    PB8->setObjectName(QStringLiteral("PB8"));
    PB8->setGeometry(QRect(QPoint(0, P33->height()), kSheetSize));
    auto* barAbove = new QVBoxLayout(schrimul);
    barAbove->setContentsMargins(0, 0, 0, 0);
    barAbove->setSpacing(0);
    barAbove->addWidget(P33);
    barAbove->addWidget(PB8, 1);

    K13 = Label(P33, "K13", QRect(448, 48, 265, 14),
                QStringLiteral("Zahlen dürfen maximal 9 Stellen besitzen!"));

    QStringList labels;
    for (const Method& method : Methods())
        labels << method.label;
    // Two items a column: the multiplication and the division where they have
    // always been, the addition and the subtraction beside them.
    RG1 = new TRadioGroup(labels, 2, P33);
    RG1->setObjectName(QStringLiteral("RG1"));
    RG1->setGeometry(kModeChoice);
    RG1->SetItemIndex(0);

    setTabOrder(E57, E58);
    setTabOrder(E58, RG1->Item(0));
    for (int i = 1; i < static_cast<int>(labels.size()); ++i)
        setTabOrder(RG1->Item(i - 1), RG1->Item(i));

    connect(E57, &QLineEdit::textChanged, this, [this] { FieldChanged(E57); });
    connect(E58, &QLineEdit::textChanged, this, [this] { FieldChanged(E58); });
    // Only the newly selected item reports; selecting the selected one is no change.
    connect(RG1->Buttons(), &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) ModeToggled();
    });
    PB8->OnPaint = [this] { return PaintRequested(); };
}

void TFalgebra::AddWorksheetAction(QAction* action) {
    // The box shows its actions as its context menu; the window holds them too,
    // so that their shortcuts work from the fields as well.
    PB8->setContextMenuPolicy(Qt::ActionsContextMenu);
    PB8->addAction(action);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
}

void TFalgebra::RG1Click(QObject* sender) {
    // Each changed field redraws before its assignment returns, so a switch runs
    // up to three redraws; the last one shows both defaults.
    const Method& method = MethodOf(CurrentMode());
    SetLabelText(L41, method.title);
    E57->setText(method.first);
    E58->setText(method.second);
    PB8P(sender);
}

Mode TFalgebra::CurrentMode() const {
    return Methods()[static_cast<std::size_t>(RG1->ItemIndex())].mode;
}

Task TFalgebra::CurrentTask() const {
    Task task;
    task.mode = CurrentMode();
    task.text1 = E57->text();
    task.text2 = E58->text();
    task.subtraction = subtraction_;
    task.size = PB8->size();
    task.division = division_;
    return task;
}

void TFalgebra::SetDivisionChoice(const DivisionOptions& options) {
    if (options == division_) return;
    division_ = options;
    FieldChanged(this);
}

void TFalgebra::Refresh() {
    PB8P(this);
}

void TFalgebra::SetSubtractionMethod(SubtractionMethod method) {
    if (subtraction_ == method) return;
    subtraction_ = method;
    if (shown_ && CurrentMode() == Mode::Subtraction) FieldChanged(this);
}

QImage TFalgebra::PB8P(QObject* sender) {
    const bool fromPaint = sender == PB8;
    QImage picture;
    try {
        picture = DrawCurrent();
    } catch (...) {
        emit redrawn(fromPaint);
        throw;
    }
    emit redrawn(fromPaint);
    if (!fromPaint) PB8->Present(picture);
    lastReported_.reset();
    return picture;
}

// One complete redraw from the fields as they are now, at the screen's device
// pixel ratio (at 1 exactly the plain redraw). A refused operand throws before
// anything reaches PB8, which then keeps what it showed.
QImage TFalgebra::DrawCurrent() {
    Task task = CurrentTask();
    task.view = stepMode_->ViewFor(task);
    if (auto practised = practice_->ImageFor(task, PB8->devicePixelRatioF())) return *practised;
    try {
        const Picture picture = RenderImage(task, PB8->devicePixelRatioF());
        lastSheet_ = SheetShown{picture.facts, picture.steps, {}};
        return stepMode_->Shown(picture);
    } catch (const std::exception& error) {
        lastSheet_ = SheetShown{std::nullopt, 0, ErrorReportText(MessageOf(error))};
        throw;
    }
}

void TFalgebra::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.topLeft() + CentredPosition(area.size(), frameGeometry().size()));
    }
    try {
        RG1Click(this);
    } catch (const std::exception& error) {
        Report(error);
    }
    // Takes the keyboard once the window is active, with the text selected as
    // when the field is entered with the keyboard.
    E57->setFocus(Qt::OtherFocusReason);
    E57->selectAll();
}

void TFalgebra::FieldChanged(QObject* sender) {
    try {
        PB8P(sender);
    } catch (const std::exception& error) {
        Report(error);
    }
}

void TFalgebra::ModeToggled() {
    try {
        RG1Click(RG1);
    } catch (const std::exception& error) {
        Report(error);
    }
}

std::optional<QImage> TFalgebra::PaintRequested() {
    try {
        return PB8P(PB8);
    } catch (const std::exception& error) {
        // A modal box inside a paint would make the platform paint again, and
        // that paint would fail again. The report waits until the paint is over,
        // and an input that was already reported as refused is not reported
        // again each time the box is uncovered.
        const Task input = CurrentTask();
        if (lastReported_ != input) {
            lastReported_ = input;
            QMetaObject::invokeMethod(
                this, [this, message = MessageOf(error)] { ShowReport(message); },
                Qt::QueuedConnection);
        }
        return std::nullopt;
    }
}

void TFalgebra::Report(const std::exception& error) {
    lastReported_ = CurrentTask();
    ShowReport(MessageOf(error));
}

void TFalgebra::ShowReport(const QString& message) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    const QString caption = ApplicationTitle();
    const QString text = ErrorReportText(message);
    if (reporter_) {
        reporter_(caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, IsolateQuotedText(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // a refused text is never markup
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace schriftlich
