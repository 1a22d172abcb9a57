#include "tools/frame.h"

#include "redraw/redraw.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashSeed>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace schriftlich::cli {

namespace {

// The frame's own texts are translated in the context "Frame".
struct Frame {
    Q_DECLARE_TR_FUNCTIONS(Frame)
};

// The synopsis is wrapped at this many columns.
constexpr qsizetype kHelpWidth = 80;
// An option's description starts in this column at most; a longer option and
// value put it on the next line.
constexpr qsizetype kMaxHelpColumn = 24;

// The open descriptor a path names: "-" and /dev/stdout are standard output,
// /dev/fd/N and /proc/self/fd/N the descriptor N. Writing through the open
// descriptor keeps what the shell set up (">>" appends); opening the name anew
// would truncate the file behind it.
std::optional<int> StreamOf(const QString& path) {
    if (path == QLatin1String("-")) return STDOUT_FILENO;
    const QString clean = QDir::cleanPath(path);
    if (clean == QLatin1String("/dev/stdin")) return STDIN_FILENO;
    if (clean == QLatin1String("/dev/stdout")) return STDOUT_FILENO;
    if (clean == QLatin1String("/dev/stderr")) return STDERR_FILENO;
    static const QRegularExpression numbered(QStringLiteral(
        "^/(?:dev/fd|proc/self/fd|proc/thread-self/fd|proc/([0-9]+)/fd)/([0-9]{1,9})$"));
    const auto match = numbered.match(clean);
    if (!match.hasMatch()) return std::nullopt;
    if (match.hasCaptured(1) && match.captured(1).toLongLong() != getpid()) return std::nullopt;
    return match.captured(2).toInt();
}

// Where a file path ends up: its canonical path, through symbolic links (also
// one that points to a file not yet there, which the write would create).
QString FileIdentity(const QString& path) {
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info.setFile(info.symLinkTarget());
    if (info.exists()) return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' +
                           info.fileName());
}

// Device and inode of a file, which name it however it is reached.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const struct stat& info) {
    return FileId{info.st_dev, info.st_ino};
}

std::optional<FileId> IdOfPath(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return IdOf(info);
}

std::optional<FileId> IdOfDescriptor(int fd) {
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) return std::nullopt;
    return IdOf(info);
}

// The file behind a stream of the console: only a device that is an open file
// has one (a buffer in memory has none).
std::optional<FileId> IdOfDevice(QIODevice& device) {
    const auto* file = qobject_cast<QFileDevice*>(&device);
    return file ? IdOfDescriptor(file->handle()) : std::nullopt;
}

// Where an output named `path` lands: the file of the stream it names, else the
// file at the path; nothing for a file not yet there and for /dev/null, which
// keeps nothing.
std::optional<FileId> OutputFile(const QString& path, Console& console);

QString StreamName(int fd, const QString& path) {
    if (fd == STDOUT_FILENO) return Frame::tr("standard output");
    if (fd == STDERR_FILENO) return Frame::tr("standard error");
    return path;
}

struct KnownReason {
    int error;
    const char* text;
};
// The reasons a write usually fails for, in the words of the C library, to be
// put into the user's language.
const KnownReason kKnownReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("Frame", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("Frame", "Disk quota exceeded")},
    {EFBIG, QT_TRANSLATE_NOOP("Frame", "File too large")},
    {ENOENT, QT_TRANSLATE_NOOP("Frame", "No such file or directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Frame", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("Frame", "Is a directory")},
    {EACCES, QT_TRANSLATE_NOOP("Frame", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("Frame", "Operation not permitted")},
    {EROFS, QT_TRANSLATE_NOOP("Frame", "Read-only file system")},
    {EPIPE, QT_TRANSLATE_NOOP("Frame", "Broken pipe")},
    {EBADF, QT_TRANSLATE_NOOP("Frame", "Bad file descriptor")},
    {EIO, QT_TRANSLATE_NOOP("Frame", "Input/output error")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Frame", "File name too long")},
};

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

QString OptionCall(const detail::OptionView& option) {
    QString call = QStringLiteral("--") + option.name;
    if (!option.value.isEmpty()) call += u' ' + option.value;
    return call;
}

// "usage: NAME OPERANDS [--option VALUE] ...", wrapped under its operands, and
// the line for --help and --version.
QString Synopsis(const detail::ProgramView& program) {
    const QString usage = Frame::tr("usage:") + u' ';
    const QString name = QString::fromLatin1(program.name);
    QStringList words = program.operands;
    for (const detail::OptionView& option : program.options)
        words << (option.required ? OptionCall(option) : u'[' + OptionCall(option) + u']');
    const qsizetype indent = usage.size() + name.size() + 1;
    const QStringList lines = Wrapped(words, kHelpWidth - indent, kHelpWidth - indent);
    QString text = usage + name + u' ' + lines.join(u'\n' + QString(indent, u' ')) + u'\n';
    text += QString(usage.size(), u' ') + name + QStringLiteral(" --help | --version\n");
    return text;
}

QString Help(const detail::ProgramView& program) {
    QString help = Synopsis(program);
    if (!program.about.isEmpty()) help += program.about + u'\n';

    help += Frame::tr("options:") + u'\n';
    qsizetype column = 0;
    for (const detail::OptionView& option : program.options)
        column = std::max(column, 2 + OptionCall(option).size() + 2);
    column = std::min(column, kMaxHelpColumn);
    for (const detail::OptionView& option : program.options) {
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

// A standard stream that was closed before the program started must stay an
// unusable descriptor: otherwise the next file opened would take its number, and
// what is meant for the stream would land in that file. Held by /dev/null opened
// for reading, every write to it fails, and the failure is reported.
void KeepClosedStreamClosed(int fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) return;
    const int held = open("/dev/null", O_RDONLY);
    if (held >= 0 && held != fd) {
        dup2(held, fd);
        close(held);
    }
}

std::optional<FileId> OutputFile(const QString& path, Console& console) {
    const auto fd = StreamOf(path);
    const auto id = !fd                    ? IdOfPath(path)
                    : *fd == STDOUT_FILENO ? IdOfDevice(console.Out())
                    : *fd == STDERR_FILENO ? IdOfDevice(console.Err())
                                           : IdOfDescriptor(*fd);
    if (id && id == IdOfPath(QStringLiteral("/dev/null"))) return std::nullopt;
    return id;
}

// A folder the run made for itself, removed with its contents when it ends.
class RemovedAtEnd {
public:
    explicit RemovedAtEnd(const QByteArray& folder) : folder_(folder) {}
    ~RemovedAtEnd() {
        if (!folder_.isEmpty()) QDir(QFile::decodeName(folder_)).removeRecursively();
    }
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;

private:
    QByteArray folder_;
};

} // namespace

Language::Language(const QLocale& locale) {
    // The German file for a German locale (also a German entry further down
    // LANGUAGE); the English one, which the texts are written in, for any other.
    if (translator_.load(locale, QStringLiteral("schriftlich_tools"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")) ||
        translator_.load(QStringLiteral("schriftlich_tools_en"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator_);
}

Language::~Language() {
    QCoreApplication::removeTranslator(&translator_);
}

QString Console::Tr(const char* text) const {
    return QCoreApplication::translate(context_, text);
}

void Console::Print(const QByteArray& text) {
    WriteWhole(out_, text, Frame::tr("standard output"));
}

void Console::Report(const QString& message) {
    err_.write(QString::fromLatin1(program_).toUtf8() + ": " + Escaped(message).toUtf8() + '\n');
}

int Console::Failed(const OutputError& error) {
    if (error.Path().isEmpty())
        Report(ReasonText(error));
    else
        Report(Frame::tr("cannot write %1: %2").arg(error.Path(), ReasonText(error)));
    return kExitOutput;
}

void Outputs::Add(const QString& path, const QByteArray& data) {
    outputs_.emplace_back(path, data);
}

void Outputs::Write() {
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const auto& [path, data] : outputs_)
        if (!StreamOf(path)) staged.push_back(std::make_unique<StagedFile>(path, data));
    for (const auto& [path, data] : outputs_) {
        const auto fd = StreamOf(path);
        if (!fd) continue;
        const QString name = StreamName(*fd, path);
        if (*fd == STDOUT_FILENO) {
            WriteWhole(console_.Out(), data, name);
        } else if (*fd == STDERR_FILENO) {
            WriteWhole(console_.Err(), data, name);
        } else {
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
    if (epoch.isEmpty()) return QDateTime();
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,12}$"));
    if (!form.match(QString::fromLatin1(epoch)).hasMatch()) return std::nullopt;
    if (epoch.toLongLong() > kLastEpoch) return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(epoch.toLongLong(), Qt::UTC);
}

QString SourceDateEpochRefused() {
    return Frame::tr("SOURCE_DATE_EPOCH must be whole seconds from 1970 to the end of 9999");
}

QString ReasonText(const OutputError& error) {
    for (const KnownReason& known : kKnownReasons)
        if (known.error == error.Errno()) return Frame::tr(known.text);
    return error.Reason();
}

QString OutputName(const QString& path) {
    const auto fd = StreamOf(path);
    return fd ? StreamName(*fd, path) : path;
}

bool ToStandardOutput(const QString& path) {
    return StreamOf(path) == STDOUT_FILENO;
}

bool SameOutput(const QString& a, const QString& b) {
    const auto streamA = StreamOf(a);
    const auto streamB = StreamOf(b);
    if (streamA || streamB) return streamA == streamB;
    const QString file = FileIdentity(a);
    return file != QLatin1String("/dev/null") && file == FileIdentity(b);
}

QString Escaped(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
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
        return Frame::tr("'%1' is not a number.").arg(refused.Text());
    case Refused::Negative:
        return Frame::tr("'%1' is negative: please enter numbers without a minus sign.")
            .arg(refused.Text());
    case Refused::Other:
        break;
    }
    return ErrorReportText(refused.Message());
}

QString OnlyFor(const QString& option, Mode method) {
    switch (method) {
    case Mode::Division:
        return Frame::tr("--%1 is for division only").arg(option);
    case Mode::Subtraction:
        return Frame::tr("--%1 is for subtraction only").arg(option);
    case Mode::Multiplication:
        return Frame::tr("--%1 is for multiplication only").arg(option);
    case Mode::Addition:
        return Frame::tr("--%1 is for addition only").arg(option);
    }
    return {};
}

QByteArray RuntimeFolder(const QByteArray& folder, uid_t uid, QByteArray& made) {
    made.clear();
    if (mkdir(folder.constData(), 0700) == 0 || errno == EEXIST) {
        // Not followed through a link: the folder itself must be the user's.
        struct stat info {};
        if (lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid &&
            (info.st_mode & 077) == 0)
            return folder;
    }
    QByteArray pattern = folder + "-XXXXXX";
    if (!mkdtemp(pattern.data())) return {};
    made = pattern;
    return pattern;
}

namespace detail {

std::optional<QString> SharedFile(const ProgramView& program, const std::vector<Given>& given,
                                  Console& console) {
    const auto out = IdOfDevice(console.Out());
    const auto err = IdOfDevice(console.Err());
    std::vector<std::pair<const Given*, FileId>> files;
    for (const Given& g : given) {
        const OptionView& option = program.options[g.option];
        if (!option.output) continue;
        const auto id = OutputFile(g.value, console);
        if (!id) continue;
        for (const auto& [earlier, earlierId] : files)
            if (earlierId == *id)
                return Frame::tr("--%1 and --%2 name the same file '%3'")
                    .arg(program.options[earlier->option].name, option.name,
                         StreamOf(g.value) ? OutputName(earlier->value) : g.value);
        files.emplace_back(&g, *id);
        // A file written whole replaces the one the shell opened for a stream;
        // a device or a pipe is written where it is.
        struct stat info {};
        if (StreamOf(g.value) || stat(QFile::encodeName(g.value).constData(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        if (out && *out == *id)
            return Frame::tr("--%1 names '%2', the file standard output goes to")
                .arg(option.name, g.value);
        if (err && *err == *id)
            return Frame::tr("--%1 names '%2', the file standard error goes to")
                .arg(option.name, g.value);
    }
    return std::nullopt;
}

int UsageError(const ProgramView& program, Console& console, const QString& why) {
    console.Report(why);
    console.Err().write(Synopsis(program).toUtf8());
    return kExitUsage;
}

int HelpOrVersion(const ProgramView& program, const QString& asked, Console& console) {
    try {
        console.Print(asked == QLatin1String("--help")
                          ? Help(program).toUtf8()
                          : QByteArray(program.name) + " " SCHRIFTLICH_VERSION "\n");
    } catch (const OutputError& error) {
        return console.Failed(error);
    }
    return kExitSuccess;
}

std::optional<int> Start(const ProgramView& program, const QStringList& args, Console& console) {
    if (args.size() == 1 &&
        (args[0] == QLatin1String("--help") || args[0] == QLatin1String("--version")))
        return HelpOrVersion(program, args[0], console);
    if (args.size() < program.operands.size())
        return UsageError(program, console,
                          Frame::tr("%1 is missing").arg(program.operands[args.size()]));
    return std::nullopt;
}

std::optional<QString> MatchOptions(const ProgramView& program, const QStringList& args,
                                    std::vector<Given>& given, QString& asked) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("--version")) {
            asked = arg;
            return std::nullopt;
        }
        if (!arg.startsWith(QLatin1String("--")) || arg.size() == 2) {
            if (arg.startsWith(u'-') && arg.size() > 1 && arg != QLatin1String("--"))
                return Frame::tr("unknown option '%1'").arg(arg);
            return Frame::tr("unexpected argument '%1'").arg(arg);
        }
        QString name = arg.mid(2);
        std::optional<QString> value;
        if (const qsizetype equals = name.indexOf(u'='); equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        const auto found =
            std::find_if(program.options.begin(), program.options.end(),
                         [&](const OptionView& option) { return option.name == name; });
        if (found == program.options.end()) return Frame::tr("unknown option '--%1'").arg(name);
        const std::size_t index = std::size_t(found - program.options.begin());
        if (found->value.isEmpty()) {
            if (value) return Frame::tr("--%1 takes no value").arg(name);
            value = QString();
        } else if (!value) {
            // The next argument, whatever it looks like: "--pdf -", "--title -x".
            if (i + 1 == args.size()) return Frame::tr("--%1 needs %2").arg(name, found->value);
            value = args[++i];
        }
        for (const Given& earlier : given)
            if (earlier.option == index) return Frame::tr("--%1 is given more than once").arg(name);
        if (found->output && value->isEmpty())
            return Frame::tr("--%1 needs a file name (- for standard output)").arg(name);
        given.push_back(Given{index, *value});
    }

    for (std::size_t a = 0; a < given.size(); ++a) {
        const OptionView& first = program.options[given[a].option];
        if (!first.output) continue;
        for (std::size_t b = a + 1; b < given.size(); ++b) {
            const OptionView& second = program.options[given[b].option];
            if (!second.output || !SameOutput(given[a].value, given[b].value)) continue;
            if (ToStandardOutput(given[a].value))
                return Frame::tr("--%1 and --%2 both go to standard output; only one output can")
                    .arg(first.name, second.name);
            return Frame::tr("--%1 and --%2 name the same file '%3'")
                .arg(first.name, second.name, given[b].value);
        }
    }
    return std::nullopt;
}

std::optional<QString> MissingOption(const ProgramView& program, const std::vector<Given>& given) {
    for (std::size_t index = 0; index < program.options.size(); ++index) {
        const OptionView& option = program.options[index];
        const bool present = std::any_of(given.begin(), given.end(),
                                         [&](const Given& g) { return g.option == index; });
        if (option.required && !present) return Frame::tr("%1 is required").arg(OptionCall(option));
    }
    return std::nullopt;
}

} // namespace detail

int RunHeadless(int argc, char** argv, Command command) {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        KeepClosedStreamClosed(fd);
    // A closed pipe and a file size limit fail the write that meets them, which is
    // reported like any failed write, instead of ending the process unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // A field text like "-platform" or "--size" is a text, and a title like
    // "-platform" a title, not an option for Qt.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    // The PDF writer keeps its fonts in a hash and writes them in its order; a
    // fixed seed makes that order, and so the file, the same on every run.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session (cron, CI, ssh) Qt would complain on every run. A folder
    // of that name that someone else made, or that others may enter, is not
    // trusted: a private one is made for the run instead.
    QByteArray madeRuntime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime =
            RuntimeFolder(QFile::encodeName(QDir::tempPath()) + "/schriftlich-runtime-" +
                              QByteArray::number(getuid()),
                          getuid(), madeRuntime);
        if (!runtime.isEmpty()) qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // Removed when the run ends, with whatever Qt put into it.
    const RemovedAtEnd removeRuntime(madeRuntime);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const Language language(QLocale::system());

    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return command(args, out, err);
}

} // namespace schriftlich::cli
