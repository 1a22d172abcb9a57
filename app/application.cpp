/*
 * Works out the program's title from its file path and the centred position of a window, by
 * calculation alone.
 */
#include "app/application.h"

#include <QCoreApplication>
#include <algorithm>

namespace schriftlich {

QString ApplicationTitle(const QString& programPath) {
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole text.
    QString name = programPath.mid(programPath.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ApplicationTitle() {
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}

QPoint CentredPosition(QSize screen, QSize window) {
    return QPoint(std::max(0, (screen.width() - window.width()) / 2),
                  std::max(0, (screen.height() - window.height()) / 2));
}

} // namespace schriftlich
