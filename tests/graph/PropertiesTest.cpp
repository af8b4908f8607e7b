/*
 * Exercises the plot's properties through their setters, through late binding by name and number,
 * and as a saved bag. Rig holds one plot in design or run mode and records what it announces, and
 * fullBag supplies the values. Together the tests fix what an assignment leaves behind: a refused
 * value changes and announces nothing, but a value that is stored stays stored and announced even
 * if the drawing then fails.
 */
#include "graph/VPlot.h"
#include "platform/LateBinding.h"
#include "support/Checks.h"
#include "support/RecordingPrinter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

struct Rig {
    explicit Rig(HostMode mode) : plot(printer, mode)
    {
        // Called before the connection is made, so that the initial values do not end up in
        // changed.
        plot.UserControl_InitProperties();
        QObject::connect(&plot, &VPlot::PropertyChanged,
                         [this](const QString& name) { changed.append(name); });
    }

    PropertyBag saved() const
    {
        PropertyBag bag;
        plot.UserControl_WriteProperties(bag);
        return bag;
    }

    RecordingPrinter printer;
    VPlot plot;
    QStringList changed;
};

/// Every key, in order, each with a value that is not its default.
PropertyBag fullBag()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::cyan);
    return {{"BackColor", 1},      {"BorderColor", 2},
            {"CurrentY", 3.5},     {"FillColor", 4},
            {"ForeColor", 5},      {"ScaleMode", 6},
            {"MIN_val", 7.5},      {"MAX_val", 8.5},
            {"Value", 9.5},        {"Max_places", 10},
            {"LOW_prs", 11},       {"MID_prs", 12},
            {"HIGH_prs", 13},      {"BP_Level", 14},
            {"Border1", 15},       {"Border2", 16},
            {"BorderStyle", 0},    {"CurrentX", 18.5},
            {"Tip", "tip"},        {"Pointing", "20"},
            {"CurValue", 21},      {"ConFrom", 22},
            {"ConTo", 23},         {"PrinterX", "left"},
            {"PrinterY", 25.5},    {"PrinterHeight", 26},
            {"PrinterWidth", 27},  {"Title", 28},
            {"AutoRedraw", false}, {"PrintDest", QVariant::fromValue<QObject*>(QCoreApplication::instance())},
            {"Picture", picture}};
}

} // namespace

TEST(GraphProperties, EachAssignmentIsStoredAndAnnouncedOrRefused)
{
    const PropertyBag values = fullBag();
    for (const QString& key : values.keys()) {
        for (const HostMode mode : {HostMode::Design, HostMode::Run}) {
            SCOPED_TRACE(key.toStdString());
            const bool computed = key.endsWith("_prs");
            const bool runTimeOnly = computed || key == "CurrentY" || key == "Value";
            // A bool counts as 0 or 1 in these products, and 0 stands for success. Value is thus
            // refused in design mode alone, with 382, while LOW_prs is refused in both modes, with
            // 382 and 393.
            const int error = mode == HostMode::Design ? 382 * runTimeOnly : 393 * computed;
            Rig rig(mode);
            const QVariant value = values.read<QVariant>(key, {});
            const QVariant before = late::get(rig.plot, key.toLatin1());

            EXPECT_EQ(errorOf([&] { late::set(rig.plot, key.toLatin1(), value); }), error);
            EXPECT_EQ(late::get(rig.plot, key.toLatin1()), error ? before : value);
            EXPECT_EQ(rig.changed, error ? QStringList() : QStringList{key});
        }
    }
}

TEST(GraphProperties, UnusableValuesEndInTheirErrors)
{
    // 1e39 is beyond the range of a float and 32768 is one past the largest 16-bit integer, hence
    // overflow, 6. Text that is no number is a type mismatch, 13.
    const struct {
        const char* name;
        QVariant value;
        int error;
    } cases[] = {{"Appearance", 0, 438}, {"ScaleMode", 8, 380}, {"BorderStyle", 2, 380},
                 {"Value", "high", 13},  {"Picture", 5, 13},    {"MIN_val", 1e39, 6},
                 {"ConTo", 32768, 6}};
    Rig rig(HostMode::Run);
    for (const auto& row : cases)
        EXPECT_EQ(errorOf([&] { late::set(rig.plot, row.name, row.value); }), row.error) << row.name;
    EXPECT_EQ(errorOf([&] { rig.plot.UserControl_ReadProperties({{"Border1", "low"}}); }), 13);
    EXPECT_EQ(rig.changed, QStringList());
}

TEST(GraphProperties, WithoutARangeTheLevelsAndTheTopAreStoredAndThenFail)
{
    Rig rig(HostMode::Run);
    // This equals the default MAX_val of 210, so the range is 0. Setting the minimum does not fail
    // on that, but the four assignments below store and announce their value and then end in a
    // division by zero, 11.
    EXPECT_EQ(errorOf([&] { rig.plot.setMIN_val(210); }), 0);
    for (const char* name : {"MAX_val", "BP_Level", "Border1", "Border2"}) {
        EXPECT_EQ(errorOf([&] { late::set(rig.plot, name, 210); }), 11);
        EXPECT_EQ(late::get(rig.plot, name), 210);
        EXPECT_EQ(rig.changed.last(), name);
    }
}

TEST(GraphProperties, MembersAnswerToTheirNumbers)
{
    Rig rig(HostMode::Run);
    // The numbers themselves are under test: a caller bound to one breaks when a member is
    // renumbered, even if its name still works.
    const auto member = [&](int number) { return late::memberName(rig.plot, number); };
    late::set(rig.plot, member(10), "50");
    late::call(rig.plot, member(16));
    late::call(rig.plot, member(12));
    late::call(rig.plot, member(16)); // on an empty history the shares stay
    EXPECT_EQ(late::get(rig.plot, member(13)), 100);
    // The number is converted to the text that Tip holds.
    late::set(rig.plot, member(23), 5);
    EXPECT_EQ(rig.plot.Tip(), "5");
    EXPECT_EQ(member(36), "Picture");
}

TEST(GraphProperties, TheBagKeepsWhatDiffersFromTheDefaults)
{
    Rig rig(HostMode::Design);
    // UserControl_InitProperties gives these two values other than the defaults a bag is compared
    // with, so a new plot already saves them.
    EXPECT_EQ(rig.saved().keys(), (QStringList{"BackColor", "ScaleMode"}));

    const PropertyBag stored = fullBag();
    rig.plot.UserControl_ReadProperties(stored);
    EXPECT_EQ(rig.changed, QStringList{"Picture"});
    const PropertyBag saved = rig.saved();
    // Reading a bag restores even the keys that an assignment refuses in design mode, such as
    // LOW_prs.
    EXPECT_EQ(saved.keys(), stored.keys());
    for (const QString& key : stored.keys())
        EXPECT_EQ(saved.read<QVariant>(key, {}), stored.read<QVariant>(key, {}));

    // Keys missing from a bag go back to their defaults, which is why nothing is left to save
    // afterwards.
    rig.plot.UserControl_ReadProperties({});
    EXPECT_EQ(rig.saved().keys(), QStringList());
    EXPECT_EQ(rig.plot.BackColor(), colour::buttonFace);
    EXPECT_EQ(rig.plot.ScaleMode(), 1);
    EXPECT_EQ(rig.plot.MAX_val(), 210);
    EXPECT_EQ(rig.plot.Max_places(), 100);
    EXPECT_EQ(rig.plot.BP_Level(), 100);
}

} // namespace quorlen::test
