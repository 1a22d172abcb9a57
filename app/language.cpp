/*
 * Keeps the window's texts in German source form and shows them in German or English, also when
 * the language changes while the program runs. SetWindowText stores the source on the object as a
 * property and Apply turns it into shown text, so Retranslate can walk an object tree later and do
 * the same again. InstallLanguage swaps the translators held in one shared record. It has to run
 * before Retranslate, because Apply looks texts up in whatever is installed at that moment.
 */
#include "app/language.h"

#include "app/subtractionchoice.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

namespace schriftlich {

namespace {

// The German source text of an object set by SetWindowText.
constexpr char kSourceProperty[] = "schriftlichSource";

// The translators now in use, null where none is loaded, and what the last InstallLanguage
// decided. The record owns them; Remove frees them.
struct Installed {
    QTranslator* window = nullptr;
    QTranslator* messages = nullptr; // the exercise sheets' messages (exercises/messages.h)
    QTranslator* dialogs = nullptr;
    bool english = false;
    bool done = false;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

// Takes the pointer by reference so that it is null after the delete and a second call does
// nothing.
void Remove(QTranslator*& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// A new translator loaded from `name` in `folder`, installed; nothing when the
// file is not there.
QTranslator* Load(const QString& name, const QString& folder) {
    auto* translator = new QTranslator;
    // Installing does not hand over ownership: the caller keeps the returned pointer for Remove,
    // and a translator that failed to load or install is deleted below.
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

void Apply(QObject* object) {
    const QByteArray source = object->property(kSourceProperty).toByteArray();
    // An object that never went through SetWindowText has no such property and keeps the text it
    // has.
    if (source.isEmpty()) return;
    const QString text = WindowText(source.constData());
    // The order of the casts matters: a QMenu is a QWidget too and counts as a window, so the
    // window title has to be the last case.
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
        label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
    }
}

} // namespace

// A missing or unknown value counts as System.
WindowLanguage RememberedLanguage() {
    const QString kept = QSettings(kSettingsScope, kSettingsScope).value(kLanguageKey).toString();
    if (kept == QLatin1String("de")) return WindowLanguage::German;
    if (kept == QLatin1String("en")) return WindowLanguage::English;
    return WindowLanguage::System;
}

void RememberLanguage(WindowLanguage language) {
    QSettings settings(kSettingsScope, kSettingsScope);
    switch (language) {
    case WindowLanguage::German:
        settings.setValue(kLanguageKey, QStringLiteral("de"));
        break;
    case WindowLanguage::English:
        settings.setValue(kLanguageKey, QStringLiteral("en"));
        break;
    case WindowLanguage::System:
        // System is stored as the absence of the key, which RememberedLanguage reads back as
        // System.
        settings.remove(kLanguageKey);
        break;
    }
}

bool IsEnglish(WindowLanguage language) {
    if (language != WindowLanguage::System) return language == WindowLanguage::English;
    // The first language the user asked for decides (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG); an unknown or the C locale gets German.
    return QLocale::system().language() == QLocale::English;
}

void InstallLanguage(WindowLanguage language) {
    Installed& installed = Current();
    // The old translators go first; otherwise the English catalogue would still answer after a
    // change to German.
    Remove(installed.window);
    Remove(installed.messages);
    Remove(installed.dialogs);
    // Set whether or not a catalogue was found: it records that a language was decided, not that a
    // file was loaded.
    installed.done = true;
    installed.english = IsEnglish(language);
    if (installed.english) {
        installed.window = Load(QStringLiteral("schriftlich_app_en"), QStringLiteral(":/i18n"));
        installed.messages =
            Load(QStringLiteral("schriftlich_exercises_en"), QStringLiteral(":/i18n"));
    } else {
        // Qt's own dialogs (file, print, preview) speak German like the rest
        // of the window, where Qt's translations are installed.
        installed.dialogs =
            Load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

bool LanguageInstalled() {
    return Current().done;
}

bool EnglishInstalled() {
    return Current().english;
}

// Without a translation for `source`, Qt returns `source` itself, so German needs no catalogue of
// its own.
QString WindowText(const char* source) {
    return QCoreApplication::translate(kWindowContext, source);
}

QByteArray LowerLayerText(const QString& german) {
    // Named here so that the catalogue holds them.
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("Window", "Kompakt"),
        QT_TRANSLATE_NOOP("Window", "Schulheft"),
        QT_TRANSLATE_NOOP("Window", "Kurzform (Österreich)"),
        QT_TRANSLATE_NOOP("Window", "Long Division"),
        QT_TRANSLATE_NOOP("Window", "Short Division (Bus Stop)"),
        QT_TRANSLATE_NOOP("Window", "Long Multiplication"),
        QT_TRANSLATE_NOOP("Window", "Abziehen mit Entbündeln"),
        QT_TRANSLATE_NOOP("Window", "Ergänzen mit Erweitern"),
        QT_TRANSLATE_NOOP("Window", "beliebig"),
        QT_TRANSLATE_NOOP("Window", "ganzzahlig"),
        QT_TRANSLATE_NOOP("Window", "endlicher Dezimalbruch"),
        QT_TRANSLATE_NOOP("Window", "periodisch (Periode bis 24 Stellen)"),
        QT_TRANSLATE_NOOP("Window", "mit Rest"),
    };
    // The table is not searched. It only marks the texts for translation; the German text goes
    // back unchanged and serves as the key for WindowText.
    Q_UNUSED(kTexts);
    return german.toUtf8();
}

void SetWindowText(QObject* object, const QByteArray& source) {
    // Stored before Apply, which reads the source back from the property.
    object->setProperty(kSourceProperty, QByteArray(source));
    Apply(object);
}

void Retranslate(QObject* root) {
    // findChildren does not include the root itself, so it is handled apart.
    Apply(root);
    for (QObject* object : root->findChildren<QObject*>())
        Apply(object);
}

} // namespace schriftlich
