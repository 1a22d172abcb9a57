/*
 * Carries the behaviour the command-line programs share: installing their language, reporting
 * messages, writing outputs, and turning country, layout and method options into a task. Functions
 * that check an option return an optional text, where nothing means accepted and a text is the
 * usage error to show. Failed writes travel as OutputError instead, and Console::Failed turns them
 * into a message and an exit status. Outputs collects everything first and touches files and
 * streams only in Write.
 */
#include "tools/frame_parts.h"

#include "numbers/decimaltext.h"
#include "output/writereason.h"
#include "redraw/countries.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace schriftlich::cli {

namespace {

using detail::StreamName;
using detail::StreamOf;

} // namespace

namespace {

// The catalogue `name` of `locale`'s language, or the English one for a language
// it has none of; installed when found.
void Install(QTranslator& translator, const QLocale& locale, const QString& name) {
    // The English file is tried only when the first load fails. If both fail nothing is installed,
    // and the texts appear as they stand in the source.
    if (translator.load(locale, name, QStringLiteral("_"), QStringLiteral(":/i18n")) ||
        translator.load(name + QStringLiteral("_en"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

Language::Language(const QLocale& locale) {
    // The German file for a German locale (also a German entry further down
    // LANGUAGE); the English one for any other.
    Install(programs_, locale, QStringLiteral("schriftlich_tools"));
    // Qt asks the translator installed last first, so this catalogue is searched before the
    // programs' own.
    Install(messages_, locale, QStringLiteral("schriftlich_exercises"));
}

Language::~Language() {
    // Runs before the members are destroyed; for a translator that was never installed the call
    // merely returns false.
    QCoreApplication::removeTranslator(&messages_);
    QCoreApplication::removeTranslator(&programs_);
}

QString Console::Tr(const char* text) const {
    return QCoreApplication::translate(context_, text);
}

void Console::Print(const QByteArray& text) {
    WriteWhole(out_, text, Frame::tr("standard output"));
}

void Console::Report(const QString& message) {
    // Only the message is escaped, so the closing line break is real while one inside the message
    // shows as \x0a and the report stays on one line.
    err_.write(QString::fromLatin1(program_).toUtf8() + ": " + Escaped(message).toUtf8() + '\n');
}

int Console::Failed(const OutputError& error) {
    if (error.Path().isEmpty())
        Report(WriteFailureReason(error));
    else
        Report(Frame::tr("cannot write %1: %2").arg(error.Path(), WriteFailureReason(error)));
    return kExitOutput;
}

void Outputs::Add(const QString& path, const QByteArray& data) {
    outputs_.emplace_back(path, data);
}

void Outputs::Write() {
    // Three passes: stage the files, write the streams, commit the files. What a stream has
    // received cannot be taken back, so staging failures must surface before it. With a.pdf and
    // "-", a full standard output throws while a.pdf is still uncommitted.
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const auto& [path, data] : outputs_)
        if (!StreamOf(path)) staged.push_back(std::make_unique<StagedFile>(path, data));
    for (const auto& [path, data] : outputs_) {
        const auto fd = StreamOf(path);
        if (!fd) continue;
        const QString name = StreamName(*fd, path);
        if (*fd == STDOUT_FILENO) {
            // Uses the console's device and not the descriptor, so a caller that passes its own
            // QIODevice receives the data.
            WriteWhole(console_.Out(), data, name);
        } else if (*fd == STDERR_FILENO) {
            WriteWhole(console_.Err(), data, name);
        } else {
            // The descriptor belongs to whoever opened it, hence DontCloseHandle. Unbuffered lets
            // a failure show in the write itself and not later at closing.
            QFile stream;
            if (!stream.open(*fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                             QFileDevice::DontCloseHandle))
                throw OutputError(name, stream.errorString());
            WriteWhole(stream, data, name);
        }
    }
    for (const auto& file : staged)
        file->Commit();
}

std::optional<QDateTime> SourceDateEpoch() {
    // 9999-12-31 23:59:59 UTC: a PDF date has four digits for the year.
    constexpr qint64 kLastEpoch = 253402300799;
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    // Set but empty counts as not set and gives the invalid date.
    if (epoch.isEmpty()) return QDateTime();
    // Rules out signs and fractions, and twelve digits cannot overflow qint64.
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,12}$"));
    if (!form.match(QString::fromLatin1(epoch)).hasMatch()) return std::nullopt;
    // 253402300800 also has twelve digits and passes the pattern, but is one second too late.
    if (epoch.toLongLong() > kLastEpoch) return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(epoch.toLongLong(), Qt::UTC);
}

QString SourceDateEpochRefused() {
    return Frame::tr("SOURCE_DATE_EPOCH must be whole seconds from 1970 to the end of 9999");
}

QString Escaped(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // ESC, 0x1B, becomes \x1b. Surrogates lie outside these ranges, so characters beyond 16
        // bits pass unchanged.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString RefusalText(const EConvertError& refused) {
    switch (refused.Kind()) {
    case Refused::NotANumber:
        return QCoreApplication::translate("Numbers", kNotANumber).arg(refused.Text());
    case Refused::Negative:
        return QCoreApplication::translate("Numbers", kNegativeNumber).arg(refused.Text());
    case Refused::Other:
        break;
    }
    return ErrorReportText(refused.Message());
}

QString MethodNames() {
    QStringList names;
    for (const Method& method : Methods())
        names << method.name;
    return names.join(QStringLiteral(", "));
}

QString UnknownMethod(const QString& name) {
    return Frame::tr("unknown mode '%1' (one of: %2)").arg(name, MethodNames());
}

std::optional<QString> ChooseCountry(const QString& name, FormChoice& choice) {
    choice.country = CountryNamed(name);
    if (!choice.country)
        return Frame::tr("unknown country '%1' (one of: %2, or its name in English)")
            .arg(name, CountryCodes());
    return {};
}

std::optional<QString> ApplyFormChoice(const FormChoice& choice, TaskInput& task) {
    // The country goes first, because the layout is then looked up among that country's forms.
    if (choice.country) SetCountry(task, *choice.country);
    if (!choice.layout.isEmpty()) {
        if (task.mode != Mode::Multiplication && task.mode != Mode::Division)
            return OnlyForMultiplicationAndDivision(QStringLiteral("layout"));
        if (!SetForm(task, choice.layout)) {
            // Germany's forms are named as they always were.
            if (task.country == Country::Germany)
                return task.mode == Mode::Multiplication
                           ? Frame::tr("--layout takes compact or school")
                           : Frame::tr("--layout takes compact, school or short");
            return Frame::tr("--layout takes %1 with --country %2")
                .arg(FormNames(task.country, task.mode), NotationOf(task.country).code);
        }
    }
    // Set whatever the mode is; refusing --method for other calculations is left to the option's
    // callback.
    if (choice.method) task.subtraction = *choice.method;
    return {};
}

QString OnlyForMultiplicationAndDivision(const QString& option) {
    return Frame::tr("--%1 is for multiplication and division only").arg(option);
}

QString OnlyFor(const QString& option, Mode method) {
    // The table holds source texts only. Translation happens at each call, so the static does not
    // fix the language.
    static const PerMethod<const char*> kOnlyFor{
        .multiplication = {QT_TRANSLATE_NOOP("Frame", "--%1 is for multiplication only")},
        .division = {QT_TRANSLATE_NOOP("Frame", "--%1 is for division only")},
        .addition = {QT_TRANSLATE_NOOP("Frame", "--%1 is for addition only")},
        .subtraction = {QT_TRANSLATE_NOOP("Frame", "--%1 is for subtraction only")},
    };
    return Frame::tr(kOnlyFor[method]).arg(option);
}

} // namespace schriftlich::cli
