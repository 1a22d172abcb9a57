/*
 * Adds copying, saving, printing and previewing to the window and runs each on the task entered at
 * that moment. Each action first calls CurrentSheet, which lays the task out and returns its facts
 * and crop, or says why there is nothing to do. WriteTo and PaintOn then read the task from the
 * window again, so a refused number can still turn up there and their callers catch it. Outcomes
 * of copying, saving and printing go through Say into the action's status tip; a failed write or
 * print job also opens the error box.
 */
#include "app/exportactions.h"

#include "app/application.h"
#include "app/falgebra.h"
#include "app/language.h"
#include "numbers/integertext.h"
#include "output/export.h"
#include "output/filewrite.h"
#include "output/writereason.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolTip>
#include <array>
#include <cerrno>

namespace schriftlich {

namespace {

struct FormatInfo {
    FileFormat format;
    const char* extension;
    // Kept as untranslated source text, because the table is filled before a window language is
    // set. Each use passes it through WindowText.
    const char* filter;
};
const std::array<FormatInfo, 3> kFormats = {{
    {FileFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("Window", "PDF-Dokument (*.pdf)")},
    {FileFormat::Png, "png", QT_TRANSLATE_NOOP("Window", "PNG-Bild (*.png)")},
    {FileFormat::Svg, "svg", QT_TRANSLATE_NOOP("Window", "SVG-Grafik (*.svg)")},
}};

QString StartFolder() {
    for (const auto location :
         {QStandardPaths::DocumentsLocation, QStandardPaths::PicturesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        // The location may be empty or name a folder that does not exist. The empty case needs its
        // own test, since QDir takes an empty path as the current directory, which would pass
        // exists().
        if (!folder.isEmpty() && QDir(folder).exists()) return folder;
    }
    return QDir::homePath();
}

} // namespace

QStringList SaveFilters() {
    QStringList filters;
    for (const FormatInfo& info : kFormats)
        filters << WindowText(info.filter);
    return filters;
}

// A known extension wins over the filter: "sum.PNG" is saved as PNG under just that name, even
// with the SVG filter selected. Otherwise the filter decides and its extension is appended, so
// "sum.v2" with the PNG filter becomes "sum.v2.png".
SaveTarget ResolveSaveTarget(const QString& path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatInfo& info : kFormats)
        if (suffix == QLatin1String(info.extension)) return SaveTarget{path, info.format};
    for (const FormatInfo& info : kFormats)
        if (filter == WindowText(info.filter))
            return SaveTarget{path + u'.' + QLatin1String(info.extension), info.format};
    // Reached when neither the extension nor the filter is known, for instance with an empty
    // filter.
    return SaveTarget{path + QStringLiteral(".pdf"), FileFormat::Pdf};
}

// The window is the parent and so deletes this object, which keeps a plain reference to it.
ExportActions::ExportActions(TFalgebra& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("ExportActions"));
    // Qt's own dialogs speak the window's language; German unless the program
    // chose another before.
    if (!LanguageInstalled()) InstallLanguage(WindowLanguage::German);
    const auto make = [&](const char* text, const QKeySequence& keys,
                          void (ExportActions::*run)()) {
        auto* action = new QAction(this);
        SetWindowText(action, text);
        if (!keys.isEmpty()) action->setShortcut(keys);
        // The action is connected to the method itself, so that sender() in CurrentSheet returns
        // the action that was triggered.
        connect(action, &QAction::triggered, this, run);
        window_.AddWorksheetAction(action);
        return action;
    };
    copy_ = make(QT_TRANSLATE_NOOP("Window", "Bild kopieren"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ExportActions::CopySheet);
    save_ = make(QT_TRANSLATE_NOOP("Window", "Speichern unter …"),
                 QKeySequence(Qt::CTRL | Qt::Key_S), &ExportActions::SaveSheet);
    print_ = make(QT_TRANSLATE_NOOP("Window", "Drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P),
                  &ExportActions::PrintSheet);
    preview_ = make(QT_TRANSLATE_NOOP("Window", "Druckvorschau …"), QKeySequence(),
                    &ExportActions::PreviewSheet);

    saveDialog_ = [this](const QString& start, const QStringList& filters,
                         const QString& selected) -> std::optional<SaveChoice> {
        QFileDialog dialog(&window_,
                           QCoreApplication::translate("Window", "Arbeitsblatt speichern unter"));
        // The handler below reads the name from the widget "fileNameEdit", which belongs to Qt's
        // own dialog and not to a native one.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(selected);
        dialog.setDirectory(QFileInfo(start).absolutePath());
        dialog.selectFile(QFileInfo(start).fileName());
        // Another filter changes the extension of the name in the field.
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit) return;
            const QString name = edit->text();
            // Just the last extension is exchanged: "sum.v2.pdf" becomes "sum.v2.png" when the PNG
            // filter is chosen.
            for (const FormatInfo& info : kFormats)
                if (filter == WindowText(info.filter))
                    dialog.selectFile(QFileInfo(name).completeBaseName() + u'.' +
                                      QLatin1String(info.extension));
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return SaveChoice{dialog.selectedFiles().front(), dialog.selectedNameFilter()};
    };
    errorBox_ = [this](const QString& caption, const QString& text) {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, &window_);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
    };
    printDialog_ = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, &window_);
        return dialog.exec() == QDialog::Accepted;
    };
}

// Puts nothingTo, a participle such as "kopiert", into the message: "Nichts kopiert: Das
// Arbeitsblatt ist leer." An empty result means the user has already been told, so callers simply
// return.
std::optional<ExportActions::Current> ExportActions::CurrentSheet(const QString& nothingTo) {
    // Null when the method was not reached through an action's signal; Say then leaves out the
    // status tip.
    QAction* action = qobject_cast<QAction*>(sender());
    Current current{window_.CurrentTask(), {}, {}};
    try {
        const WorksheetDrawing layout = LayOutWorksheet(current.task);
        // A sheet without facts is an empty one. A number that is refused takes the other way out,
        // through the exception.
        if (layout.facts) {
            current.facts = *layout.facts;
            current.crop = CropRect(layout.bounds, current.task.size);
            return current;
        }
        Say(action,
            QCoreApplication::translate("Window", "Nichts %1: Das Arbeitsblatt ist leer.")
                .arg(nothingTo),
            true);
    } catch (const EConvertError&) {
        Say(action,
            QCoreApplication::translate("Window",
                                        "Nichts %1: Eine der Zahlen wird nicht angenommen.")
                .arg(nothingTo),
            true);
    }
    return std::nullopt;
}

void ExportActions::Say(QAction* action, const QString& status, bool showTip) {
    status_ = status;
    if (action) action->setStatusTip(status);
    // The tip is placed from the worksheet's position on the screen, at the middle of its top
    // edge: x = 300 for a width of 600. A hidden window has no such place, so there the message is
    // just stored.
    if (showTip && window_.isVisible())
        QToolTip::showText(
            window_.Worksheet()->mapToGlobal(QPoint(window_.Worksheet()->width() / 2, 0)), status,
            window_.Worksheet());
}

void ExportActions::CopySheet() {
    const auto sheet = CurrentSheet(QCoreApplication::translate("Window", "kopiert"));
    if (!sheet) return;
    // Exactly the pixels the paint box shows, at the screen's resolution.
    const QImage image = window_.Worksheet()->Picture();
    auto* data = new QMimeData;
    // The picture is offered both as PNG data and as an image, with the line of text beside them,
    // so that the receiving program can take the form it understands.
    data->setData(QStringLiteral("image/png"), PngBytes(image));
    data->setImageData(image);
    data->setText(sheet->facts.Line());
    // The clipboard takes ownership of data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    Say(copy_, QCoreApplication::translate("Window", "Kopiert: %1").arg(sheet->facts.Line()),
        false);
}

void ExportActions::SaveSheet() {
    const auto sheet = CurrentSheet(QCoreApplication::translate("Window", "gespeichert"));
    if (!sheet) return;
    const QString folder = lastFolder_.isEmpty() ? StartFolder() : lastFolder_;
    const QString start =
        QDir(folder).filePath(SheetFileName(sheet->facts) + QStringLiteral(".pdf"));
    const auto choice = saveDialog_(start, SaveFilters(), SaveFilters().front());
    // Cancelling changes neither the status nor the remembered folder.
    if (!choice || choice->path.isEmpty()) return;
    const SaveTarget target = ResolveSaveTarget(choice->path, choice->filter);
    // Remembered before writing, so that after a failure the next attempt opens in the same
    // folder.
    lastFolder_ = QFileInfo(target.path).absolutePath();
    try {
        WriteTo(target);
        Say(save_,
            QCoreApplication::translate("Window", "Gespeichert: %1")
                .arg(QDir::toNativeSeparators(target.path)),
            false);
    } catch (const OutputError& error) {
        const QString file = QDir::toNativeSeparators(target.path);
        Say(save_, QCoreApplication::translate("Window", "Nicht gespeichert: %1").arg(file), false);
        errorBox_(ApplicationTitle(),
                  QCoreApplication::translate(
                      "Window", "Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden.\n\n%2")
                      .arg(file, WriteFailureReason(error)));
    } catch (const EConvertError&) {
        // The dialog is modal, so the fields cannot have changed; if they did
        // all the same, nothing is written.
        Say(save_,
            QCoreApplication::translate(
                "Window", "Nichts gespeichert: Eine der Zahlen wird nicht angenommen."),
            true);
    }
}

void ExportActions::WriteTo(const SaveTarget& target) {
    FileOptions options;
    // The PNG holds exactly the pixels the window shows.
    if (target.format == FileFormat::Png) options.picture = window_.Worksheet()->Picture();
    // The file's whole content is built before WriteWholeFile is entered. If a number is refused,
    // the exception comes before the target is touched.
    WriteWholeFile(target.path, WorksheetFile(window_.CurrentTask(), target.format, options));
}

void ExportActions::PaintOn(QPrinter& printer) {
    const TaskInput task = window_.CurrentTask();
    // The layout is made before the painter begins, so that a refused number throws before a print
    // job has been started.
    const QRect crop = CropRect(LayOutWorksheet(task).bounds, task.size);
    // Its destructor ends the job when the function is left, also by an exception from DrawOnPage.
    QPainter painter;
    if (!painter.begin(&printer)) {
        // Qt gives no reason; the sentence is all the box can say.
        if (printer.outputFileName().isEmpty())
            throw OutputError(
                printer.printerName(),
                QCoreApplication::translate("Window", "Der Drucker „%1“ nimmt keinen Auftrag an.")
                    .arg(printer.printerName()));
        const QString file = QDir::toNativeSeparators(printer.outputFileName());
        throw OutputError(file, QCoreApplication::translate(
                                    "Window", "Die Datei „%1“ kann nicht geschrieben werden.")
                                    .arg(file));
    }
    DrawOnPage(painter, printer, task, crop);
}

namespace {
// The job's name is the one a saved file gets; printing to a file suggests it.
void PrepareForSheet(QPrinter& printer, const WorksheetFacts& facts, const QRect& crop) {
    printer.setDocName(SheetFileName(facts));
    // The orientation is set before the dialog opens, where the user can still change it.
    printer.setPageOrientation(ChooseOrientation(printer.pageLayout(), crop.size()));
}
} // namespace

void ExportActions::PrintSheet() {
    const auto sheet = CurrentSheet(QCoreApplication::translate("Window", "gedruckt"));
    if (!sheet) return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareForSheet(printer, sheet->facts, sheet->crop);
    // The dialog writes the user's choices into this same printer object, which PaintOn then uses.
    if (!printDialog_(printer)) return;
    try {
        PaintOn(printer);
        Say(print_, QCoreApplication::translate("Window", "Gedruckt: %1").arg(sheet->facts.Task()),
            false);
    } catch (const OutputError& error) {
        Say(print_,
            QCoreApplication::translate("Window", "Nicht gedruckt: %1").arg(sheet->facts.Task()),
            false);
        // The reason alone is enough, because the sentence made in PaintOn already names the
        // printer or the file.
        errorBox_(ApplicationTitle(),
                  QCoreApplication::translate(
                      "Window", "Das Arbeitsblatt konnte nicht gedruckt werden.\n\n%1")
                      .arg(error.Reason()));
    } catch (const EConvertError&) {
        Say(print_,
            QCoreApplication::translate("Window",
                                        "Nichts gedruckt: Eine der Zahlen wird nicht angenommen."),
            true);
    }
}

void ExportActions::PreviewSheet() {
    const auto sheet = CurrentSheet(QCoreApplication::translate("Window", "gedruckt"));
    if (!sheet) return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareForSheet(printer, sheet->facts, sheet->crop);
    QPrintPreviewDialog dialog(&printer, &window_);
    dialog.setWindowTitle(
        QCoreApplication::translate("Window", "Druckvorschau: %1").arg(sheet->facts.Task()));
    // The preview asks for the page again whenever its settings change, and hands over the printer
    // to paint on. PaintOn therefore works out the crop anew each time.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        // The fields cannot change while the preview is open; should
        // they be refused all the same, the page stays empty.
        try {
            PaintOn(*target);
        } catch (const EConvertError&) {
        }
    });
    // exec returns when the preview is closed, so the local printer and dialog outlive all its
    // paint requests.
    dialog.exec();
}

} // namespace schriftlich
