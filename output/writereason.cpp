/*
 * Maps the errno carried by an OutputError to a translated sentence through a fixed table, and
 * falls back to the error's own reason when no row matches.
 */
#include "output/writereason.h"

#include <QCoreApplication>
#include <cerrno>

namespace schriftlich {

namespace {

struct KnownReason {
    int error;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks the text for the catalogue and leaves the German literal in the
// table. The translation happens at lookup, so it follows the translator installed at that moment.
const KnownReason kKnownReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("Output", "Auf dem Datenträger ist kein Platz mehr frei.")},
    {EDQUOT, QT_TRANSLATE_NOOP("Output", "Der zugeteilte Speicherplatz ist aufgebraucht.")},
    {EFBIG, QT_TRANSLATE_NOOP("Output", "Die Datei wäre zu groß.")},
    {ENOENT, QT_TRANSLATE_NOOP("Output", "Den Ordner gibt es nicht.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Output", "Ein Teil des Pfades ist kein Ordner.")},
    {EISDIR, QT_TRANSLATE_NOOP("Output", "Unter diesem Namen gibt es schon einen Ordner.")},
    {EACCES, QT_TRANSLATE_NOOP("Output", "Keine Berechtigung, dort zu schreiben.")},
    {EPERM, QT_TRANSLATE_NOOP("Output", "Das ist dort nicht erlaubt.")},
    {EROFS, QT_TRANSLATE_NOOP("Output", "Der Datenträger ist schreibgeschützt.")},
    {EPIPE, QT_TRANSLATE_NOOP("Output", "Der Empfänger hat die Ausgabe geschlossen.")},
    {EBADF, QT_TRANSLATE_NOOP("Output", "Die Ausgabe ist nicht geöffnet.")},
    {EIO, QT_TRANSLATE_NOOP("Output", "Fehler beim Schreiben auf den Datenträger.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Output", "Der Dateiname ist zu lang.")},
};

} // namespace

// The context "Output" must be the same here as in the table, or the catalogue entry is not found
// and the German source text is returned. An error number of 0 matches no row and so gives
// Reason().
QString WriteFailureReason(const OutputError& error) {
    for (const KnownReason& known : kKnownReasons)
        if (known.error == error.Errno()) return QCoreApplication::translate("Output", known.text);
    return error.Reason();
}

} // namespace schriftlich
