/*
 * Turns the compact profile string of an analysis into a readable report, and also makes the name
 * block and the header for printing. Positions 1 to 9 of the profile hold one-digit codes that
 * choose sentences, and from position 10 on two-character percentages follow. The wording comes
 * from the text table by entry number, mostly as a base plus a code. profileReport puts the parts
 * together, unless a leading 0 says that there is too little to report on.
 */
#include "reports/ReportText.h"

#include "platform/Numbers.h"

#include <QRegularExpression>

namespace quorlen {

namespace {

constexpr auto lineEnd = "\r\n";

// Text-table entries. A code is added to a `before...` entry.
constexpr int heading = 18;
constexpr int notEnoughSamples = 19;
// Shares its number with notEnoughSamples: a leading 0 ends profileReport early, so real codes
// start at entry 20. A first field that is missing or no number still gets here as 0 and shows
// entry 19.
constexpr int beforeExcitement = 19;
constexpr int beforeStress = 23;
constexpr int beforeConfidence = 27;
constexpr int muchUncertaintySequel = 31;
constexpr int beforeOutsmarting = 30;
constexpr int beforeManipulation = 36;
constexpr int analysisHeading = 51;
constexpr int beforeAnswering = 51;
constexpr int beforeReliability = 54;
constexpr int closingRemark = 60;
constexpr int extremeNeed = 210;

/// A percentage: its label's entry, and its position in the profile, counted from 1.
struct Share {
    int label;
    int position;
};

// Positions rise by two because a share takes two characters: `excited` is read from 10 and 11,
// `thinking` from 24 and 25.
constexpr Share excited{200, 10};
constexpr Share stressed{201, 12};
constexpr Share uncertain{203, 14};
constexpr Share outsmarting{202, 16};
constexpr Share manipulation{204, 18};
constexpr Share falseStatement{207, 20};
constexpr Share inaccuracy{206, 22};
constexpr Share thinking{208, 24};

QString rule(int length)
{
    return {length, '-'};
}

QStringList shareLines(const QString& profile, const TextTable& texts)
{
    const auto value = [&](Share share) { return leadingNumber(profile.mid(share.position - 1, 2)); };
    const auto line = [&](Share share) {
        return texts(share.label) + " (" + QString::number(value(share)) + "%)";
    };
    QStringList lines{
        line(excited),  line(stressed), line(uncertain),  line(manipulation),   line(outsmarting), rule(31),
        line(thinking), rule(31),       line(inaccuracy), line(falseStatement), rule(31)};
    // Both limits are strict. A false statement share of 36 is enough alone; one of 21 needs an
    // inaccuracy of at least 26, and 35 with 25 adds nothing.
    if (value(falseStatement) > 35 || (value(inaccuracy) > 25 && value(falseStatement) > 20))
        lines << texts(extremeNeed);
    return lines;
}

QList<int> overallResultEntries(int code)
{
    // The code is the index, so 1 gives entries 45 and 46. QList::value answers an empty list
    // beyond the end, and a code of 5 or more adds no line.
    return QList<QList<int>>{{44}, {45, 46}, {47}, {48}, {49, 50}}.value(code);
}

QStringList sentenceLines(const QString& profile, const TextTable& texts)
{
    const auto code = [&](int position) {
        return static_cast<int>(leadingNumber(profile.mid(position - 1, 1)));
    };
    // Codes 2, 1 and 3 give entries 21, 24 and 30; the 3 then also adds entry 31.
    QStringList lines{texts(beforeExcitement + code(1)), texts(beforeStress + code(2)),
                      texts(beforeConfidence + code(3))};
    if (code(3) == 3)
        lines << texts(muchUncertaintySequel);
    for (const auto& [before, degree] :
         {std::pair(beforeOutsmarting, code(4)), std::pair(beforeManipulation, code(5))}) {
        // Each degree owns two consecutive entries: outsmarting 1 gives 32 and 33, manipulation 1
        // gives 38 and 39. Degree 0 says nothing.
        if (degree > 0)
            lines << texts(before + 2 * degree) << texts(before + 2 * degree + 1);
    }
    for (const int index : overallResultEntries(code(6)))
        lines << texts(index);
    lines << rule(21);
    if (code(7) == 1 || code(7) == 2)
        lines << texts(beforeAnswering + code(7));
    lines << texts(beforeReliability + code(8));
    if (code(9) == 1)
        lines << texts(closingRemark);
    return lines;
}

QChar dateSeparator(const QLocale& locale)
{
    // Takes the first separator in the pattern, so "dd.MM.yy" gives a dot.
    for (const QChar character : locale.dateFormat(QLocale::ShortFormat)) {
        if (QStringView(u"/.-").contains(character))
            return character;
    }
    return '/';
}

} // namespace

QString profileReport(const QString& profile, bool microphone, const TextTable& texts)
{
    if (profile.startsWith('0'))
        return texts(notEnoughSamples) + lineEnd;
    QStringList lines{texts(heading), rule(36), ""};
    lines << shareLines(profile, texts) << "" << texts(analysisHeading) << sentenceLines(profile, texts);
    lines << (microphone ? "(Mic. Mode)" : "(Phone Mode)");
    // join puts line ends only between the lines, so the last one is added here.
    return lines.join(lineEnd) + lineEnd;
}

QString nameBlock(const QString& name, QDate date, const QLocale& locale, const TextTable& texts)
{
    // Only the separator follows the locale; the order stays day, month, year. 5 March 2024
    // becomes 05.03.24 where dates are written with dots.
    const QString day = date.toString("dd/MM/yy").replace('/', dateSeparator(locale));
    return QStringList{"Date:" + day, texts(entry::subjectsName) + name, rule(37), ""}.join(lineEnd);
}

QString printHeader(const QDateTime& time, const QLocale& locale)
{
    // Qt's long time format can include the time zone as `t`, perhaps in brackets. Removing it
    // with the blanks around it turns "HH:mm:ss t" into "HH:mm:ss".
    static const QRegularExpression zone(R"(\s*[(\[]?t+[)\]]?\s*)");
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(zone);
    return "  Printed on:" + locale.toString(time.date(), QLocale::ShortFormat) + " " +
           locale.toString(time.time(), timeFormat);
}

} // namespace quorlen
