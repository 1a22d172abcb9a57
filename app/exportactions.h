#pragma once

#include "output/export.h"
#include "redraw/redraw.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QPrinter;

namespace schriftlich {

class OutputError;
class TFalgebra;

// The file dialog's name filters, in the order offered; the first is preselected.
QStringList SaveFilters();

// The format for a path the user chose with `filter` selected: a typed extension
// of one of the formats wins, otherwise the filter's format, whose extension is
// then added to the path.
struct SaveTarget {
    QString path;
    FileFormat format;
    bool operator==(const SaveTarget&) const = default;
};
SaveTarget ResolveSaveTarget(const QString& path, const QString& filter);

// "Bild kopieren", "Speichern unter …", "Drucken …" and "Druckvorschau …" on
// the worksheet's context menu, with their shortcuts. Each works on the
// worksheet the window shows for its current fields; a blank or refused sheet
// does nothing and says so in the action's status tip and a tool tip over the
// worksheet.
class ExportActions : public QObject {
    Q_OBJECT
public:
    explicit ExportActions(TFalgebra& window);

    QAction* Copy() const { return copy_; }
    QAction* Save() const { return save_; }
    QAction* Print() const { return print_; }
    QAction* Preview() const { return preview_; }

    // The file dialog: caption, start path with the suggested name, filters and
    // the preselected one in; the chosen path and filter out, nothing when
    // cancelled. The default is Qt's own save dialog.
    struct SaveChoice {
        QString path;
        QString filter;
    };
    using SaveDialog = std::function<std::optional<SaveChoice>(
        const QString& startPath, const QStringList& filters, const QString& selected)>;
    void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

    // Shows an error: caption and text. The default opens a modal stop box.
    using ErrorBox = std::function<void(const QString& caption, const QString& text)>;
    void SetErrorBox(ErrorBox box) { errorBox_ = std::move(box); }

    // Sets up `printer` and asks the user; true to print. The default is Qt's
    // print dialog.
    using PrintDialog = std::function<bool(QPrinter& printer)>;
    void SetPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }

    // What the last action said about itself ("" before any).
    QString Status() const { return status_; }

    // Writes the current worksheet to `target`, whole or not at all. Throws
    // OutputError or EConvertError.
    void WriteTo(const SaveTarget& target);
    // Paints the current worksheet onto `printer`'s page. Throws OutputError when
    // the printer takes no job, EConvertError for refused operands.
    void PaintOn(QPrinter& printer);

private:
    struct Current {
        TaskInput task;
        WorksheetFacts facts;
        QRect crop; // what a page shows of the sheet
    };
    // The worksheet for the fields as they are now, or nothing (and the reason
    // said) when it is blank or refused.
    std::optional<Current> CurrentSheet(const QString& nothingTo);
    void Say(QAction* action, const QString& status, bool showTip);

    void CopySheet();
    void SaveSheet();
    void PrintSheet();
    void PreviewSheet();

    TFalgebra& window_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
    QAction* preview_;
    SaveDialog saveDialog_;
    ErrorBox errorBox_;
    PrintDialog printDialog_;
    QString status_;
    QString lastFolder_;
};

} // namespace schriftlich
