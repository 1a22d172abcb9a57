#pragma once

#include <QObject>
#include <QString>

namespace schriftlich {

// The window's texts are written in German and translated into English; the
// worksheet's own words (its sentences, the band, the refusals) stay German.
// Every text of the window is marked with QT_TRANSLATE_NOOP("Window", …).
inline constexpr char kWindowContext[] = "Window";

// The window's language: the system's (English under an English locale,
// German under every other), or one chosen in "Ansicht → Sprache".
enum class WindowLanguage { System, German, English };

// Where the choice is kept (with kSettingsScope), as "de", "en" or nothing.
inline const QString kLanguageKey = QStringLiteral("window/language");

WindowLanguage RememberedLanguage();
void RememberLanguage(WindowLanguage language);

// English or German for `language`, the system's locale deciding for System.
bool IsEnglish(WindowLanguage language);

// Installs the catalogue of `language` (and Qt's own German texts for its
// dialogs under German); the window then follows by Retranslate.
void InstallLanguage(WindowLanguage language);

// Whether a language was installed, and whether it was English.
bool LanguageInstalled();
bool EnglishInstalled();

// `source` in the window's language now.
QString WindowText(const char* source);
inline QString WindowText(const QByteArray& source) {
    return WindowText(source.constData());
}

// A text of the worksheets' layers that the window shows as a name (the
// division's layouts and kinds, the subtraction's methods), as the source
// text of its translation; unknown texts as they are.
QByteArray LowerLayerText(const QString& german);

// Sets `object`'s text (an action's, a menu's title, a label's, a button's, a
// window's title) to `source` in the window's language, and again on every
// Retranslate.
void SetWindowText(QObject* object, const QByteArray& source);

// Every object below `root` set by SetWindowText gets its text anew.
void Retranslate(QObject* root);

} // namespace schriftlich
