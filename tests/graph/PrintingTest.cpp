/*
 * Checks the print-out as a list of marks from a recording printer, where coordinates can be
 * compared exactly, and once as a real document that is sent to a print server and turned back
 * into text and pixels. setUpGraph gives both the same geometry and values. ToPrinter changes the
 * plot's own position, so the settings must be loaded again before a layout can be repeated.
 */
#include "graph/VPlot.h"
#include "platform/SystemPrinter.h"
#include "support/Checks.h"
#include "support/PrintServer.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

/// The graph area runs from 2500,2000 to 4500,4700: 1000 to a place and 10 to a value.
void setUpGraph(VPlot& plot)
{
    plot.UserControl_ReadProperties({{"MIN_val", 30},
                                     {"MAX_val", 300},
                                     {"Max_places", 2},
                                     {"Border1", 80},
                                     {"Border2", 301},
                                     {"ConFrom", 1},
                                     {"ConTo", 2},
                                     {"Title", "Stress"},
                                     {"PrinterX", 1000},
                                     {"PrinterY", "2000"},
                                     {"PrinterWidth", 3500},
                                     {"PrinterHeight", 2700}});
    // 350 is above the maximum, so it is drawn at the top edge but labelled 350; 100 lies at 4700
    // - (100 - 30) * 10 = 4000.
    plot.setValue(350);
    plot.setValue(100);
}

class GraphPrinting : public testing::Test {
protected:
    GraphPrinting() { setUpGraph(plot); }

    QStringList printed()
    {
        plot.ToPrinter();
        return std::exchange(printer.marks, {});
    }

    RecordingPrinter printer;
    VPlot plot{printer, HostMode::Run};
};

} // namespace

TEST_F(GraphPrinting, EveryMarkOfAShortGraph)
{
    // After the frame, the levels and the connection line, each place from 0 on gets a segment, a
    // stem down and back, and a label 50 to its left. Border2, at 301, is above the maximum and
    // leaves no line; the 0 at place 0 is under the minimum and lies on the bottom edge.
    const QStringList expected{
        "box #c8c8c8 1000,2000 2500,4700",     "text #000000 9pt 1100,2030 Stress",
        "line #000000 w3 2500,2000 4500,2000", "line #000000 w3 2500,4700 4500,4700",
        "line #000000 w3 2500,2000 2500,4700", "line #000000 w3 4500,2000 4500,4700",
        "line #ff0000 w2 2500,4000 4500,4000", "line #ff00ff w2 2500,4200 4500,4200",
        "line #0000ff w2 3500,2000 4500,4000", "line #00ff00 w2 2500,3350 2500,4700",
        "line #0000ff w2 2500,4700 2500,4700", "line #0000ff w2 2500,4700 2500,4700",
        "text #0000ff 9pt 2450,4700 0",        "line #ff0000 w2 2500,4700 3500,2000",
        "line #0000ff w2 3500,2000 3500,4700", "line #0000ff w2 3500,4700 3500,2000",
        "text #0000ff 9pt 3450,4700 350",      "line #00ff00 w2 3500,2000 4500,4000",
        "line #0000ff w2 4500,4000 4500,4700", "line #0000ff w2 4500,4700 4500,4000",
        "text #0000ff 9pt 4450,4700 100",
    };
    EXPECT_EQ(printed(), expected);

    // Printing moves PrinterX right by the 1500 of the title box and takes as much off
    // PrinterWidth, so the second run starts at 2500 and ends with 4000 and 500.
    EXPECT_EQ(printed().first(), "box #c8c8c8 2500,2000 4000,4700");
    EXPECT_EQ(plot.PrinterX(), 4000);
    EXPECT_EQ(plot.PrinterWidth(), 500);
}

TEST_F(GraphPrinting, OddSettingsStillDrawWhatTheyCan)
{
    // The texts are the title and a label for each place from 0: 29 places give 31, and at 30 the
    // labels are left out. With -1 places there is no curve, so the connection line comes last,
    // its place 1 at 2500 - 2000 = 500. The PrinterX row must stay last, as the check after the
    // loop reads its outcome.
    const struct {
        const char* property;
        QVariant value;
        int texts;
        QString lastLine;
    } cases[] = {
        {"Max_places", 29, 31, "line #0000ff w2 4500,4700 4500,4700"},
        {"Max_places", 30, 1, "line #0000ff w2 4500,4700 4500,4700"},
        {"Max_places", 0, 2, "line #0000ff w2 2500,4700 2500,4700"},
        {"Max_places", -1, 1, "line #0000ff w2 500,2000 -1500,4000"},
        {"MIN_val", 300, 4, "line #0000ff w2 4500,4700 4500,2000"},
        {"PrinterHeight", "tall", 4, "line #0000ff w2 4500,2000 4500,2000"},
        {"PrinterWidth", "wide", 4, "line #0000ff w2 2500,4700 2500,4000"},
        {"PrinterX", "left", 4, ""},
    };
    for (const auto& row : cases) {
        // Empties the history; otherwise setUpGraph would add its two values behind those of the
        // row before.
        plot.RESET();
        setUpGraph(plot);
        plot.setProperty(row.property, row.value);
        const QStringList marks = printed();
        const QStringList lines = marks.filter("line");
        EXPECT_EQ(marks.filter("text").size(), row.texts) << row.property;
        EXPECT_EQ(lines.value(lines.size() - 1), row.lastLine) << row.property;
    }
    EXPECT_EQ(plot.PrinterX(), "left");
}

TEST_F(GraphPrinting, PlacesOutsideTheHistoryRepeatTheValueBefore)
{
    for (int place = 3; place <= 300; ++place)
        plot.setValue(200);
    plot.setMax_places(400);
    plot.setConFrom(-1);
    plot.setConTo(400);
    const QStringList marks = printed();
    // At 5 to a place, place -1 lies at 2495. Both ends of the connection lie on the bottom edge,
    // while the curve still carries 200 at place 400: 4700 - 170 * 10 = 3000.
    EXPECT_EQ(marks.at(8), "line #0000ff w2 2495,4700 4500,4700");
    EXPECT_EQ(marks.last(), "line #0000ff w2 4500,4700 4500,3000");
}

TEST(GraphOnPaper, ItArrivesAtThePrinterInColourAndInPlace)
{
    const PrintServer server;
    SystemPrinter printer;
    VPlot plot(printer, HostMode::Run);
    setUpGraph(plot);
    plot.ToPrinter();
    printer.EndDoc();

    EXPECT_EQ(outputOf("pdftotext", {"-layout", server.firstJob(), "-"}).simplified(), "Stress 0 350 100");
    // At 144 dots to the inch, a dot is 10 twips; the margin is 68 dots.
    const QImage page =
        QImage::fromData(outputOf("pdftoppm", {"-r", "144", "-aaVector", "no", server.firstJob()}));
    // The title box starts at 1000 twips, which is dot 100, so dot 103 is inside it and dot 97 is
    // still paper.
    EXPECT_EQ(page.pixelColor(68 + 103, 68 + 467).name(), "#c8c8c8");
    EXPECT_EQ(page.pixelColor(68 + 97, 68 + 467).name(), "#ffffff");
    QStringList column;
    // The level line lies at 4000 twips, dot 400; a few dots either way allow for rounding.
    for (int y = 68 + 397; y < 68 + 403; ++y)
        column.append(page.pixelColor(68 + 400, y).name());
    EXPECT_TRUE(column.contains("#ff0000"));
}

} // namespace quorlen::test
