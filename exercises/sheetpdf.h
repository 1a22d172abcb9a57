#pragma once

#include "exercises/generate.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace schriftlich {

// "Schriftliche Division", "Schriftliche Multiplikation"
QString DefaultTitle(Mode mode);

// The exercise sheet as an A4 PDF: task pages (title, a line for name and date,
// the numbered tasks each with squared paper to work on) and solution pages
// ("Lösungen": each task's complete worksheet as the window draws it, cropped and
// scaled to fit). Every page's footer carries "Nr. <seed>" and its page number.
// The same arguments give the same bytes. Needs a QGuiApplication. Throws
// std::logic_error when a task's worksheet does not come out as its kind demands.
QByteArray ExerciseSheetPdf(const ExerciseOptions& options, const std::vector<Exercise>& tasks,
                            const QString& title);

} // namespace schriftlich
