// Builds the working folder's data from the sources of data/: the dictionaries and the
// read-me texts. Run by the build; a failure names the file and the line.
#include "dictionary/contentcheck.h"
#include "dictionary/dictionarysource.h"
#include "shell/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// Exit code 2 means the arguments were wrong, and fail's 1 means the work itself failed.
int usage()
{
    std::fputs("usage: songe-data dict [--check fr|en [--common FILE] [--all]] --output FILE SOURCE...\n"
               "       songe-data text SOURCE OUTPUT   (UTF-8 to Windows-1252 with CR LF)\n",
               stderr);
    return 2;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "songe-data: %s\n", qPrintable(message));
    return 1;
}

// An option that takes a value uses the next argument only when one follows. So "--check fr
// --output out.mdb a.txt b.txt" gives language fr, output out.mdb and sources a.txt and b.txt,
// while a final "--output" with nothing after it becomes a source.
int buildDictionary(QStringList args)
{
    QString output;
    QString checkLanguage;
    QString commonList;
    bool allOffenders = false;
    QStringList sources;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--output") && !args.isEmpty())
            output = args.takeFirst();
        else if (arg == QLatin1String("--check") && !args.isEmpty())
            checkLanguage = args.takeFirst();
        else if (arg == QLatin1String("--common") && !args.isEmpty())
            commonList = args.takeFirst();
        else if (arg == QLatin1String("--all"))
            allOffenders = true;
        else
            sources << arg;
    }
    // Both an output and at least one source are needed, and the language may only be empty, "fr"
    // or "en".
    if (output.isEmpty() || sources.isEmpty()
        || !(checkLanguage.isEmpty() || checkLanguage == QLatin1String("fr") || checkLanguage == QLatin1String("en")))
        return usage();

    using namespace songe;
    auto entries = dictionarysource::parse(sources);
    if (!entries)
        return fail(entries.error());
    // --common and --all only take effect together with --check.
    if (!checkLanguage.isEmpty()) {
        const Language language = checkLanguage == QLatin1String("fr") ? Language::French : Language::English;
        const QStringList problems = dictionarysource::check(*entries, language);
        // Each problem goes on its own line, and the separator repeats fail's prefix on every line
        // after the first.
        if (!problems.isEmpty())
            return fail(problems.join(QLatin1String("\nsonge-data: ")));
        // Without --common this stays empty, and contentcheck::run gets no list.
        std::optional<QStringList> common;
        if (!commonList.isEmpty()) {
            auto names = contentcheck::readCommonList(commonList);
            if (!names)
                return fail(names.error());
            common = *names;
        }
        const contentcheck::Report report = contentcheck::run(*entries, language, common);
        // The report is printed to standard output even when it passes, so the offenders can be
        // read before a failure is returned.
        std::printf("songe-data: content of the %s dictionary, %zu entries\n%s\n", qPrintable(checkLanguage),
                    entries->size(), contentcheck::format(report, allOffenders ? -1 : 5).toUtf8().constData());
        if (report.failed())
            return fail(QStringLiteral("the %1 dictionary breaks an enforced content rule (FAILED above)")
                            .arg(checkLanguage));
    }
    // The dictionary is written only once parsing and any checks have passed, so a failed check
    // leaves the output untouched.
    if (auto written = dictionarysource::write(output, *entries); !written)
        return fail(written.error());
    return 0;
}

int convertText(const QString& source, const QString& output)
{
    using namespace songe;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: cannot read: %2").arg(source, file.errorString()));
    // The whole source is read as UTF-8. If it ends with a newline, split leaves an empty last
    // item, which is removed so that no extra CR LF is written.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QByteArray bytes;
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // Sources saved with CR LF keep a CR before each \n; it is chopped so each line ends with
        // exactly one kLineEnd.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QByteArray encoded = textfile::toWindows1252(line);
        // A character Windows-1252 cannot hold does not come back the same after encoding and
        // decoding, so the line is refused; n + 1 gives the one-based line number.
        if (textfile::fromWindows1252(encoded) != line)
            return fail(QStringLiteral("%1:%2: a character does not exist in Windows-1252").arg(source).arg(n + 1));
        bytes += encoded + textfile::kLineEnd;
    }
    if (auto written = textfile::replace(output, bytes); !written)
        return fail(written.error());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program's name.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("dict"))
        return buildDictionary(args);
    // "text" needs exactly its source and output, and anything else shows the usage.
    if (command == QLatin1String("text") && args.size() == 2)
        return convertText(args[0], args[1]);
    return usage();
}
