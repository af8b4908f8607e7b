/*
 * Checks the text of a profile report, which is built from a string of digits. The first nine
 * digits choose the sentences of the analysis and the pairs after them are percentages. One test
 * compares a complete report, others take single rules from it, and random input shows that a
 * report comes out whatever the string holds. The dates of the name block and the printed header
 * are checked separately.
 */
#include "reports/ReportText.h"
#include "support/Checks.h"

#include <gtest/gtest.h>

#include <random>

namespace quorlen::test {

namespace {

class ReportText : public testing::Test {
protected:
    ReportText() { texts.SET_ENGLISH(); }

    TextTable texts;
};

} // namespace

TEST_F(ReportText, AFullReportToTheByte)
{
    const QString expected = R"(Quorlen system -  profile report
------------------------------------

> 'Excited' samples : (12%)
> 'Stressed' samples : (8%)
> 'Uncertain' samples : (5%)
> 'Voice Manipulation' samples : (3%)
> 'Outsmarting' samples : (0%)
-------------------------------
> 'Intensive Thinking' samples : (30%)
-------------------------------
> 'Inaccuracy' samples : (7%)
> 'False Statement' samples : (10%)
-------------------------------

>> Suggested analysis:
The subject was excited in some parts of the conversation.
The subject was stressed in some parts of the conversation.
The subject was confident in his words.
According to the results the subject spoke truth.
---------------------
The subject tends to answer without thinking first.
The subject was found reliable.
(Phone Mode)
)";
    // After the nine single digits come the pairs 12, 08, 05, 00, 03, 10, 07 and 30. The report
    // prints them in another order: 30 comes before 07, and 07 before 10. The flag chooses between
    // the phone and the microphone line at the end.
    EXPECT_EQ(profileReport("221000110120805000310073000", false, texts),
              QString(expected).replace("\n", "\r\n"));
    // A leading 0 replaces the whole report by this one sentence.
    EXPECT_EQ(profileReport("021000110120805000310073000", false, texts),
              "Not enough samples to analyze the profile.\r\n");
}

TEST_F(ReportText, TheCodesChooseTheSentences)
{
    constexpr int empty = 400;
    // Not an index into the texts: it stands for a row of 21 dashes.
    constexpr int rule = -1;
    // The first three entries are 19, 23 and 27, each plus its digit: "442" gives 23, 27 and 29. A
    // missing or unreadable digit counts as 0, so "x2" gives 19, 25 and 27. A 9 is not cut back
    // and gives 28, 32 and 36.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {19, 23, 27, 44, rule, empty}},
        {"x2", {19, 25, 27, 44, rule, empty}},
        {"333211221", {22, 26, 30, empty, 34, empty, 38, empty, empty, empty, rule, 53, 56, empty}},
        {"442132030", {23, 27, 29, 32, empty, 42, empty, empty, rule, empty}},
        {"111323312", {20, 24, 28, 36, empty, 40, empty, empty, rule, 55}},
        {"111004000", {20, 24, 28, empty, empty, rule, empty}},
        {"999999999", {28, 32, 36, empty, empty, empty, 55, rule, empty}},
    };
    for (const auto& [profile, entries] : cases) {
        QString expected;
        for (const int index : entries)
            expected += (index == rule ? QString(21, '-') : texts(index)) + "\r\n";
        // Takes what follows the heading, so the percentages above it do not matter here.
        EXPECT_EQ(profileReport(profile, true, texts).section(">> Suggested analysis:\r\n", 1),
                  expected + "(Mic. Mode)\r\n")
            << profile;
    }
}

TEST_F(ReportText, TheExtremeNeedLineFollowsTheTwoShares)
{
    // The four digits land on the shares of false statements and inaccuracy. 36 is enough alone,
    // but 35 is not, even with 25 beside it. 21 is enough together with 26, while 20 is not even
    // with 99.
    const std::pair<const char*, bool> cases[] = {
        {"3525", false}, {"3600", true}, {"2126", true}, {"2099", false}};
    for (const auto& [shares, written] : cases) {
        const QString report = profileReport(QString("1110000000000000000") + shares, false, texts);
        EXPECT_EQ(report.contains(
                      "-\r\n**  This subject probably has an extreme need to tell the truth.\r\n\r\n>>"),
                  written)
            << shares;
    }
}

TEST_F(ReportText, RandomBytesAsProfileStillGiveAReport)
{
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        QByteArray profile(random() % 40, '\0');
        // Odd rounds use arbitrary bytes, even rounds characters that occur in numbers, so signs,
        // points and exponents turn up where digits are expected.
        for (char& byte : profile)
            byte = round % 2 ? static_cast<char>(random()) : "0123456789-+.e "[random() % 15];
        // A leading 0 ends in the sentence about too few samples. Other profiles, the empty one
        // included, end in the mode line.
        ASSERT_TRUE(profileReport(QString::fromUtf8(profile), false, texts)
                        .endsWith(profile.startsWith('0') ? "profile.\r\n" : "Mode)\r\n"));
    }
}

TEST_F(ReportText, DatesFollowTheRegionalSettings)
{
    const QDateTime time({2031, 2, 3}, {14, 5, 6});
    const QString rest = "\r\nSubject's name:Jo\r\n" + QString(37, '-') + "\r\n";
    // The day comes first even for en_US, where 3 February would usually be 2/3; the region shows
    // in the separator.
    EXPECT_EQ(nameBlock("Jo", time.date(), QLocale("en_US"), texts), "Date:03/02/31" + rest);
    EXPECT_EQ(nameBlock("Jo", time.date(), QLocale("de_DE"), texts), "Date:03.02.31" + rest);
    // The header writes the year with four digits, unlike the name block.
    EXPECT_EQ(printHeader(time, QLocale("en_GB")), "  Printed on:03/02/2031 14:05:06");
}

} // namespace quorlen::test
