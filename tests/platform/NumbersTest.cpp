/*
 * Checks three ways of reading numbers: a whole text as one number, the number that a text begins
 * with, and a stored value converted to the type its reader asks for.
 */
#include "platform/Numbers.h"
#include "platform/PropertyBag.h"
#include "support/Checks.h"

#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace quorlen::test {

TEST(Numbers, PointAndCommaBothReadUnderALocaleWithADecimalComma)
{
    QLocale::setDefault(QLocale(QLocale::German));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

    // German groups thousands with a point, yet "1.500" must read as 1.5.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"150.5", 150.5}, {"150,5", 150.5}, {"1.500", 1.5}, {" -1 ", -1},
        {"", {}},         {"7x", {}},       {"nan", {}},    {"inf", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parseNumber(text), number) << text;
}

TEST(Numbers, LeadingNumberStopsAtTheFirstCharacterThatDoesNotFit)
{
    // Blanks are skipped, so " 1 2" gives 12, but a comma ends the number.
    const std::pair<const char*, double> cases[] = {
        {"05", 5}, {" 1 2", 12}, {"-1x", -1}, {"2,5", 2}, {".5", 0.5},
        {"5.", 5}, {"1e", 1},    {"x1", 0},   {"-", 0},   {"", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingNumber(text), number) << text;
}

TEST(PropertyBag, ConvertsToTheReadersTypeOrSaysWhyNot)
{
    const PropertyBag bag{{"half", 2.5}, {"text", "3.5"}, {"word", "many"}, {"large", 40000}, {"on", -1}};

    // Halves go to the even neighbour: 2.5 gives 2, and the text 3.5 gives 4.
    EXPECT_EQ(bag.read<qint16>("half", 0), 2);
    EXPECT_EQ(bag.read<qint16>("text", 0), 4);
    EXPECT_EQ(bag.read<QString>("large", {}), "40000");
    EXPECT_TRUE(bag.read("on", false));
    EXPECT_EQ(bag.read("missing", 7), 7);
    EXPECT_EQ(errorOf([&] { bag.read("word", 0.0F); }), 13);
    // A number past 32767 is an overflow, not a type mismatch.
    EXPECT_EQ(errorOf([&] { bag.read<qint16>("large", 0); }), 6);
}

} // namespace quorlen::test
