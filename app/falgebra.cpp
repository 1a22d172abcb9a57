#include "app/falgebra.h"

#include "app/countrymenu.h"

#include "app/accessibility.h"
#include "app/application.h"
#include "app/errortext.h"
#include "app/exercisesheetdialog.h"
#include "app/exportactions.h"
#include "app/language.h"
#include "app/layoutmenu.h"
#include "app/onelinefield.h"
#include "app/practicemode.h"
#include "app/stepmode.h"
#include "app/subtractionchoice.h"
#include "drawing/colors.h"
#include "numbers/decimaltext.h"
#include "numbers/integertext.h"
#include "output/export.h"
#include "redraw/countries.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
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

// The zoom levels offered by Ctrl++ and Ctrl+−.
constexpr std::array<qreal, 14> kZoomLevels{0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                            1.25, 1.5,  1.75, 2.0, 2.5, 3.0, 4.0};
// The red of the refusal line.
const QColor kRefusalRed(0xC0, 0x00, 0x00);

// The last accepted sheet, washed out towards white: shown while the fields
// hold an input that is not accepted, so that it is not taken for its sheet.
QImage Greyed(const QImage& picture) {
    if (picture.isNull()) return picture;
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            const int washed = 255 - (255 - grey) * 3 / 10;
            line[x] = qRgb(washed, washed, washed);
        }
    }
    return image;
}

bool HasComma(const QString& text) {
    return text.contains(u',') || text.contains(u'.');
}

QString MessageOf(const std::exception& error) {
    if (const auto* conversion = dynamic_cast<const EConvertError*>(&error))
        return conversion->Message();
    return QString::fromUtf8(error.what());
}

} // namespace

TFalgebra::TFalgebra(QWidget* parent) : QWidget(parent) {
    RegisterIconResource();
    country_ = RememberedCountry();
    CreateStoredLayout();
    new ExportActions(*this);
    stepMode_ = new StepMode(this);
    practice_ = new PracticeMode(this);
    InstallAccessibility(this);
    AddSheetAction(this);
    division_ = LayoutMenu::Remembered(country_);
    multiplication_ = LayoutMenu::RememberedMultiplication(country_);
    new LayoutMenu(this);
    AddSubtractionChoice(this);
    AddCountryMenu(this);
    PB8->installEventFilter(this);
}

QByteArray LabelOf(Mode mode) {
    return MethodOf(mode).label.toUtf8();
}

QByteArray TitleOf(const TaskInput& task) {
    // A division's title says what kind of numbers it divides.
    if (task.mode == Mode::Division) {
        if (HasComma(task.text1) || HasComma(task.text2))
            return QT_TRANSLATE_NOOP("Window", "Schriftliche Division mit Kommazahlen");
        if (task.division.remainder && task.division.layout != DivisionLayout::Compact)
            return QT_TRANSLATE_NOOP("Window", "Schriftliche Division mit Rest");
    }
    return MethodOf(task.mode).title.toUtf8();
}

void TFalgebra::UpdateTitle() {
    SetWindowText(L41, TitleOf(CurrentTask()));
}

void TFalgebra::RetranslateWindow() {
    Retranslate(this);
    UpdateTitle();
    E57->setAccessibleName(L17->text());
    E58->setAccessibleName(L20->text());
    E57->setAccessibleDescription(K13->text());
    E58->setAccessibleDescription(K13->text());
    ArrangeBar();
}

// The fields stand where they always have; a longer caption (in another
// language) pushes its field and what follows to the right instead of running
// under it.
void TFalgebra::ArrangeBar() {
    constexpr int kCaptionGap = 8;
    constexpr int kGroupGap = 31;
    constexpr int kHintGap = 23;
    E57->move(std::max(88, L17->geometry().right() + 1 + kCaptionGap), E57->y());
    L20->move(std::max(240, E57->geometry().right() + 1 + kGroupGap), L20->y());
    E58->move(std::max(304, L20->geometry().right() + 1 + kCaptionGap), E58->y());
    K13->move(std::max(448, E58->geometry().right() + 1 + kHintGap), K13->y());
    // A mode choice grown to hold more methods leaves the hint the room up to
    // it, the hint's words wrapped onto a second line there.
    if (RG1 && K13->geometry().right() + kCaptionGap >= RG1->x()) {
        // Held to that size also when a language's text is set later.
        const int width = RG1->x() - kCaptionGap - K13->x();
        K13->setWordWrap(true);
        K13->setFixedSize(width, K13->heightForWidth(width));
        K13->move(K13->x(), E57->geometry().center().y() - K13->height() / 2);
    }
}

// The window as it is stored: every size, position, font, colour and text, and
// the wiring of the events to the handlers, which comes last so that building
// the window runs no handler.
void TFalgebra::CreateStoredLayout() {
    setObjectName(QStringLiteral("Falgebra"));
    SetWindowText(this, QT_TRANSLATE_NOOP("Window", "Schriftliche Multiplikation und Division"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // Read as the PNG it is: from a name without a suffix Qt would first load its
    // icon engines and the MIME database to find out what it is.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/MAINICON"), "PNG")));
    // The size it has always had, and larger for a projector; the bar needs
    // its whole width.
    resize(1022, 690);
    setMinimumSize(1022, 320);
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
    L41 = Label(P33, "L41", QRect(24, 16, 265, 14), {});
    SetWindowText(L41, TitleOf(TaskInput(first.mode, first.first, first.second)));
    QFont bold = verdana;
    bold.setBold(true);
    L41->setFont(bold);
    QPalette navy = L41->palette();
    navy.setColor(QPalette::WindowText, kNavy);
    L41->setPalette(navy);
    L41->adjustSize();
    L17 = Label(P33, "L17", QRect(24, 48, 52, 14), {});
    SetWindowText(L17, QT_TRANSLATE_NOOP("Window", "Zahl 1 ="));
    L20 = Label(P33, "L20", QRect(240, 48, 52, 14), {});
    SetWindowText(L20, QT_TRANSLATE_NOOP("Window", "Zahl 2 ="));
    E57 = Edit(P33, "E57", QRect(88, 44, 121, 22), Operand(first.first));
    E58 = Edit(P33, "E58", QRect(304, 44, 121, 22), Operand(first.second));

    PB8 = new TPaintBox(schrimul);
    PB8->setObjectName(QStringLiteral("PB8"));
    PB8->setGeometry(QRect(QPoint(0, P33->height()), kSheetSize));
    auto* barAbove = new QVBoxLayout(schrimul);
    barAbove->setContentsMargins(0, 0, 0, 0);
    barAbove->setSpacing(0);
    barAbove->addWidget(P33);
    barAbove->addWidget(PB8, 1);

    K13 = Label(P33, "K13", QRect(448, 48, 265, 14), {});
    SetWindowText(K13, QT_TRANSLATE_NOOP("Window", "Zahlen dürfen maximal 9 Stellen besitzen!"));

    // Under the fields, in the bar's last pixels: why the input is not taken.
    // Hidden while there is nothing to say, so the bar looks as it always has.
    refusalLine_ = Label(P33, "refusal", QRect(24, 66, 690, 15), {});
    refusalLine_->setFixedSize(690, 15);
    QPalette red = refusalLine_->palette();
    red.setColor(QPalette::WindowText, kRefusalRed);
    refusalLine_->setPalette(red);
    refusalLine_->hide();

    QStringList labels;
    for (const Method& method : Methods())
        labels << method.label;
    // Two items a column: the multiplication and the division where they have
    // always been, the addition and the subtraction beside them; a further
    // method opens a further column, and the choice grows to the left, its
    // right edge where it has always been, as far as its layout asks.
    RG1 = new TRadioGroup(labels, int(labels.size() + 1) / 2, P33);
    RG1->setObjectName(QStringLiteral("RG1"));
    const int choiceWidth = std::max(kModeChoice.width(), RG1->sizeHint().width());
    RG1->setGeometry(kModeChoice.adjusted(kModeChoice.width() - choiceWidth, 0, 0, 0));
    RG1->SetItemIndex(0);
    for (const Method& method : Methods())
        SetWindowText(RG1->Item(static_cast<int>(method.mode)), LabelOf(method.mode));

    ArrangeBar();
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
    SetWindowText(L41, TitleOf(TaskInput(method.mode, method.first, method.second)));
    E57->setText(Operand(method.first));
    E58->setText(Operand(method.second));
    PB8P(sender);
}

Mode TFalgebra::CurrentMode() const {
    return Methods()[static_cast<std::size_t>(RG1->ItemIndex())].mode;
}

TaskInput TFalgebra::CurrentTask() const {
    TaskInput task;
    // The country's forms of every method, then the window's choices of those
    // it offers a choice of.
    schriftlich::SetCountry(task, country_);
    task.mode = CurrentMode();
    task.text1 = E57->text();
    task.text2 = E58->text();
    task.subtraction = subtraction_;
    task.size = SheetSize();
    task.division = division_;
    task.multiplication = multiplication_;
    return task;
}

QSize TFalgebra::SheetSize() const {
    if (zoom_ == 1) return PB8->size();
    return QSize(std::max(1, static_cast<int>(std::floor(PB8->width() / zoom_))),
                 std::max(1, static_cast<int>(std::floor(PB8->height() / zoom_))));
}

void TFalgebra::SetZoom(qreal zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    wheel_ = 0;
    emit zoomChanged(zoom_);
    if (shown_) FieldChanged(this);
}

void TFalgebra::ZoomBy(int steps) {
    // The level next to the zoom in that direction, also from a zoom between
    // two levels.
    qreal zoom = zoom_;
    for (; steps > 0; --steps) {
        const auto* next = std::upper_bound(kZoomLevels.begin(), kZoomLevels.end(), zoom + 1e-6);
        if (next != kZoomLevels.end()) zoom = *next;
    }
    for (; steps < 0; ++steps) {
        const auto* next = std::lower_bound(kZoomLevels.begin(), kZoomLevels.end(), zoom - 1e-6);
        if (next != kZoomLevels.begin()) zoom = *(next - 1);
    }
    SetZoom(zoom);
}

void TFalgebra::FitZoom() {
    // The largest level whose sheet holds everything drawn; the layout wraps
    // to the sheet, so each level is laid out for itself (without pixels).
    for (auto level = kZoomLevels.rbegin(); level != kZoomLevels.rend(); ++level) {
        TaskInput task = CurrentTask();
        task.size = QSize(static_cast<int>(std::floor(PB8->width() / *level)),
                          static_cast<int>(std::floor(PB8->height() / *level)));
        try {
            const WorksheetDrawing laid = LayOutWorksheet(task);
            if (!laid.drawn) break;
            if (QRect(QPoint(0, 0), task.size).contains(laid.bounds)) {
                SetZoom(*level);
                return;
            }
        } catch (const std::exception&) {
            break; // nothing to fit: a refused input
        }
    }
    SetZoom(1);
}

void TFalgebra::SetDivisionChoice(const DivisionOptions& options) {
    if (options == division_) return;
    division_ = options;
    FieldChanged(this);
}

void TFalgebra::SetMultiplicationChoice(const MultiplicationOptions& options) {
    if (options == multiplication_) return;
    multiplication_ = options;
    FieldChanged(this);
}

QString TFalgebra::Operand(const QString& number) const {
    const auto value = ParseDecimal(number);
    if (!value) return number;
    return WithSeparator(NotationOf(country_), value->whole, value->fraction);
}

void TFalgebra::SetCountry(Country country) {
    if (country == country_) return;
    // The method's numbers the window started with are written as the new
    // country writes them; numbers typed stay as typed.
    const Method& method = MethodOf(CurrentMode());
    const bool defaults =
        E57->text() == Operand(method.first) && E58->text() == Operand(method.second);
    country_ = country;
    if (defaults) {
        const QSignalBlocker first(E57), second(E58);
        E57->setText(Operand(method.first));
        E58->setText(Operand(method.second));
    }
    division_ = LayoutMenu::Remembered(country);
    multiplication_ = LayoutMenu::RememberedMultiplication(country);
    subtraction_ = RememberedSubtraction(country);
    emit countryChanged(country);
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
    accepted_ = picture;
    ClearRefusal();
    UpdateTitle();
    emit redrawn(fromPaint);
    if (!fromPaint) PB8->Present(picture);
    lastReported_.reset();
    return picture;
}

// One complete redraw from the fields as they are now, at the screen's device
// pixel ratio (at 1 exactly the plain redraw). A refused operand throws before
// anything reaches PB8, which then keeps what it showed.
QImage TFalgebra::DrawCurrent() {
    TaskInput task = CurrentTask();
    task.view = stepMode_->ViewFor(task);
    task.size = stepMode_->LaidOutOn(task.size);
    // A zoomed sheet is drawn at the screen's resolution times the zoom, and
    // then shown at the screen's: its digits are drawn large, not enlarged.
    const qreal ratio = PB8->devicePixelRatioF();
    const auto onScreen = [&](QImage image) {
        if (zoom_ != 1 && !image.isNull()) image.setDevicePixelRatio(ratio);
        return image;
    };
    if (auto practised = practice_->ImageFor(task, ratio * zoom_)) return onScreen(*practised);
    try {
        const Picture picture = RenderImage(task, ratio * zoom_);
        lastSheet_ = SheetShown{picture.facts, picture.steps, {}};
        return onScreen(stepMode_->Shown(picture));
    } catch (const std::exception& error) {
        lastSheet_ = SheetShown{std::nullopt, 0, ErrorReportText(MessageOf(error))};
        throw;
    }
}

void TFalgebra::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && isWindow()) {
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
        // The line is set once the paint is over, and an input that was
        // already reported as refused is not reported again each time the
        // box is uncovered. The box shows the last accepted sheet greyed.
        const TaskInput input = CurrentTask();
        if (lastReported_ != input) {
            lastReported_ = input;
            QMetaObject::invokeMethod(
                this, [this, message = MessageOf(error)] { ShowReport(message); },
                Qt::QueuedConnection);
        }
        if (accepted_.isNull()) return std::nullopt;
        return Greyed(accepted_);
    }
}

bool TFalgebra::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PB8 && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // One notch is 120; a touchpad sends smaller parts of it.
            wheel_ += wheel->angleDelta().y();
            const int steps = wheel_ / 120;
            wheel_ -= steps * 120;
            if (steps != 0) ZoomBy(steps);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFalgebra::Report(const std::exception& error) {
    lastReported_ = CurrentTask();
    UpdateTitle();
    // The last accepted sheet stays, greyed: the fields no longer hold it.
    if (!accepted_.isNull()) PB8->Present(Greyed(accepted_));
    ShowReport(MessageOf(error));
}

// Says why in the line under the fields, never in a box: every keystroke goes
// on reaching its field.
void TFalgebra::ShowReport(const QString& message) {
    const QString text = ErrorReportText(message);
    refusalLine_->setText(IsolateQuotedText(text));
    refusalLine_->setAccessibleName(text);
    refusalLine_->show();
    // Read out at once, like an alert, while the keyboard stays in the field.
    QAccessibleEvent alert(refusalLine_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent named(refusalLine_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (reporter_) reporter_(ApplicationTitle(), text);
}

void TFalgebra::ClearRefusal() {
    if (refusalLine_->isHidden()) return;
    refusalLine_->hide();
    refusalLine_->clear();
    refusalLine_->setAccessibleName(QString());
}

} // namespace schriftlich
