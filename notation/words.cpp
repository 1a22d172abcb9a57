#include "notation/words.h"

#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <memory>

namespace schriftlich {

namespace {

// One catalogue per worksheet language, loaded once from the resources built
// into the program; a language without a catalogue (the source's own) has none.
const QTranslator* CatalogueOf(const QString& language) {
    static const auto catalogues = [] {
        std::map<QString, std::unique_ptr<QTranslator>> loaded;
        for (const Notation& n : Notations()) {
            if (loaded.count(n.language)) continue;
            auto catalogue = std::make_unique<QTranslator>();
            if (catalogue->load(
                    QStringLiteral(":/i18n/schriftlich_worksheet_%1.qm").arg(n.language)))
                loaded.emplace(n.language, std::move(catalogue));
            else
                loaded.emplace(n.language, nullptr);
        }
        return loaded;
    }();
    const auto it = catalogues.find(language);
    return it == catalogues.end() ? nullptr : it->second.get();
}

} // namespace

QString Words::Tr(const char* context, const char* source, int n) const {
    QString text;
    if (const QTranslator* catalogue = CatalogueOf(Of().language))
        text = catalogue->translate(context, source, nullptr, n);
    if (text.isEmpty()) text = QString::fromUtf8(source);
    if (n >= 0) text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}

} // namespace schriftlich
