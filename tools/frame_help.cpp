// The synopsis and the help of a program, made from its tables.

#include "tools/frame_parts.h"

#include <algorithm>

namespace schriftlich::cli::detail {

namespace {

// The synopsis is wrapped at this many columns.
constexpr qsizetype kHelpWidth = 80;
// An option's description starts in this column at most; a longer option and
// value put it on the next line.
constexpr qsizetype kMaxHelpColumn = 24;

// `text` broken into lines at spaces, the first `first` columns wide and the
// rest `width` wide; words longer than a line stand alone.
QStringList Wrapped(const QStringList& words, qsizetype first, qsizetype width) {
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const qsizetype room = lines.isEmpty() ? first : width;
        if (!line.isEmpty() && line.size() + 1 + word.size() > room) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

} // namespace

QString OptionCall(const OptionView& option) {
    QString call = QStringLiteral("--") + option.name;
    if (!option.value.isEmpty()) call += u' ' + option.value;
    return call;
}

// "usage: NAME OPERANDS [--option VALUE] ...", wrapped under its operands, and
// the line for --help and --version.
QString Synopsis(const ProgramView& program) {
    const QString usage = Frame::tr("usage:") + u' ';
    const QString name = QString::fromLatin1(program.name);
    QStringList words = program.operands;
    for (const OptionView& option : program.options)
        words << (option.required ? OptionCall(option) : u'[' + OptionCall(option) + u']');
    const qsizetype indent = usage.size() + name.size() + 1;
    const QStringList lines = Wrapped(words, kHelpWidth - indent, kHelpWidth - indent);
    QString text = usage + name + u' ' + lines.join(u'\n' + QString(indent, u' ')) + u'\n';
    text += QString(usage.size(), u' ') + name + QStringLiteral(" --help | --version\n");
    return text;
}

QString Help(const ProgramView& program) {
    QString help = Synopsis(program);
    if (!program.about.isEmpty()) help += program.about + u'\n';

    help += Frame::tr("options:") + u'\n';
    qsizetype column = 0;
    for (const OptionView& option : program.options)
        column = std::max(column, 2 + OptionCall(option).size() + 2);
    column = std::min(column, kMaxHelpColumn);
    for (const OptionView& option : program.options) {
        QString head = QStringLiteral("  ") + OptionCall(option);
        const QStringList lines = option.help.split(u'\n');
        if (head.size() + 2 > column) {
            help += head + u'\n';
            head.clear();
        }
        for (const QString& line : lines) {
            help += head.leftJustified(column) + line + u'\n';
            head.clear();
        }
    }

    help += Frame::tr("exit status:") + u'\n';
    for (const auto& [status, meaning] : program.exits) {
        QString head = QStringLiteral("  %1").arg(status);
        for (const QString& line : meaning.split(u'\n')) {
            help += head.leftJustified(5) + line + u'\n';
            head.clear();
        }
    }
    return help;
}

} // namespace schriftlich::cli::detail
