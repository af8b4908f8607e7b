/*
 * Checks by pixel colour what the plot widget draws, and how it answers the mouse. The fixture
 * loads its settings, shows the widget at a fixed size and clears it; a test then feeds in values,
 * which are drawn as they arrive, and compares single pixels of a grabbed image. Some changes only
 * add to the picture while others repaint it from the stored history, and several tests tell the
 * two apart by what is left standing.
 */
#include "graph/VPlot.h"
#include "support/Checks.h"
#include "support/RecordingPrinter.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

const QString black = "#000000";
const QString red = "#ff0000";
const QString green = "#00ff00";
const QString blue = "#0000ff";

/// 200 by 200 pixels: place i lies at x = 20 i, and a value v at y = 200 - v.
class Graph : public testing::Test {
protected:
    Graph()
    {
        plot.UserControl_ReadProperties({{"BackColor", 0},
                                         {"BorderColor", rgb(255, 255, 128)},
                                         {"ScaleMode", 3},
                                         {"BorderStyle", 0},
                                         {"MAX_val", 200},
                                         {"Max_places", 10},
                                         {"Border1", 10},
                                         {"Border2", 190}});
        plot.resize(200, 200);
        plot.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&plot));
        plot.RESET();
    }

    void append(std::initializer_list<float> values)
    {
        for (const float value : values)
            plot.setValue(value);
    }

    QString at(int x, int y)
    {
        // The grabbed image is in device pixels, so the logical point is scaled by the pixel ratio
        // first.
        return plot.grab().toImage().pixelColor(QPoint(x, y) * plot.devicePixelRatio()).name();
    }

    QString tooltipAt(int x)
    {
        QTest::mouseMove(plot.windowHandle(), {x, 50});
        return plot.findChild<GraphPicture*>()->toolTip();
    }

    RecordingPrinter printer;
    VPlot plot{printer, HostMode::Run};
};

} // namespace

TEST_F(Graph, ASegmentTakesTheColourOfItsPointWhichStandsOnATick)
{
    append({120, 120, 100, 80});

    EXPECT_EQ(at(10, 90), red); // from the middle of the left edge
    EXPECT_EQ(at(30, 80), red);
    EXPECT_EQ(at(50, 90), green); // at the reference level, not above it
    // Place 4 holds 80 and so lies at (80, 120); its tick covers 121 to 159 and has ended by 162.
    EXPECT_EQ(at(80, 121), blue);
    EXPECT_EQ(at(80, 159), blue);
    EXPECT_EQ(at(80, 162), black);
    EXPECT_EQ(at(0, 150), black); // place 0 is drawn only by a repaint
}

TEST_F(Graph, ARepaintGoesByTheStoredWholeNumbersAndTheNewLevel)
{
    append({80.4F, 80.4F});
    plot.setBP_Level(80);
    // A new value is coloured by its exact size: 80.4 is above 80, so this segment is red until a
    // repaint takes the stored 80, which is not above the level, and turns it green.
    append({80.4F});
    EXPECT_EQ(at(30, 120), "#ff0080"); // green, under the reference line that has moved here
    plot.setBorderColor(colour::white);
    const QString greenUnderWhite = "#ff00ff";
    const QString redUnderWhite = "#00ffff";
    EXPECT_EQ(at(30, 120), greenUnderWhite);
    EXPECT_EQ(at(50, 120), redUnderWhite);

    plot.setMIN_val(0);
    EXPECT_EQ(at(50, 120), greenUnderWhite);
    EXPECT_EQ(at(0, 150), green);

    plot.resize(400, 400);
    EXPECT_EQ(at(100, 240), greenUnderWhite);
    EXPECT_EQ(at(399, 380), green); // the first border line
}

TEST_F(Graph, LevelLinesLieOverTheDrawingInTheirRasterModes)
{
    append({120, 40});
    // The pen colour is masked with the inverse of what lies beneath: 0x80 & ~0xff leaves 0 in the
    // blue channel, where an exclusive or would give 7f. Over black the pen colour comes out
    // unchanged.
    EXPECT_EQ(at(20, 100), "#ffff00"); // on a blue stem
    EXPECT_EQ(at(150, 100), "#ffff80");
    EXPECT_EQ(at(40, 190), "#00ffff");
    EXPECT_EQ(at(150, 10), green);

    plot.setBorder2(150);
    plot.RESET();
    EXPECT_EQ(at(40, 190), green);
    EXPECT_EQ(at(150, 10), black);
    EXPECT_EQ(at(150, 50), green);

    plot.UserControl_ReadProperties({{"BackColor", 0}, {"BorderStyle", 0}, {"Border2", 5}});
    EXPECT_EQ(at(150, 50), green); // until the next resize
}

TEST_F(Graph, ClearLastDropsOneValueAndTheConnectionLine)
{
    // Places 1 and 4 lie at y = 50 while the curve between them dips to 150, so blue at (50, 50)
    // has to come from the connection line.
    append({150, 50, 50, 150, 150});
    plot.setConFrom(1);
    plot.setConTo(4);
    EXPECT_EQ(at(50, 50), blue);
    EXPECT_EQ(at(90, 50), red);

    plot.ClearLast();
    EXPECT_EQ(at(50, 50), black);
    EXPECT_EQ(at(90, 50), black);

    plot.setMax_places(5);
    append({150});
    EXPECT_EQ(at(180, 50), red); // at the new spacing, joined to the old point
    // Part of a tick drawn at the old spacing of 20. A repaint at 40 to a place would have moved
    // it to x = 160.
    EXPECT_EQ(at(80, 70), blue);
}

TEST_F(Graph, OtherScaleUnitsShortenOnlyTheTick)
{
    plot.setScaleMode(1);
    append({120, 120});
    EXPECT_EQ(at(30, 80), red);
    // The point lies at y = 80, so the tick ends between 2 and 5 pixels down, against about 40 in
    // mode 3.
    EXPECT_EQ(at(40, 82), blue);
    EXPECT_EQ(at(40, 85), black);
}

TEST_F(Graph, TheRightButtonPlacesMarkersAndTheLeftRaisesTheEvents)
{
    const QSignalSpy clicks(&plot, &VPlot::Click);
    const QSignalSpy doubleClicks(&plot, &VPlot::DblClick);
    QTest::mouseClick(plot.windowHandle(), Qt::LeftButton, {}, {20, 150});
    QTest::mouseClick(plot.windowHandle(), Qt::RightButton, {}, {60, 150});
    QTest::mouseClick(plot.windowHandle(), Qt::RightButton, {}, {120, 150});

    EXPECT_EQ(at(22, 5), black);
    EXPECT_EQ(at(59, 5), black);
    EXPECT_EQ(at(60, 0), red);
    EXPECT_EQ(at(70, 38), red);
    EXPECT_EQ(at(71, 39), black);
    EXPECT_EQ(at(125, 10), "#ffff00"); // over the second border line
    EXPECT_EQ(clicks.size(), 1);

    QTest::mouseDClick(plot.windowHandle(), Qt::LeftButton, {}, {20, 150});
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(doubleClicks.size(), 1);
    plot.RESET();
    EXPECT_EQ(at(60, 0), black);
}

TEST_F(Graph, TheTooltipNamesTheNearestPlaceThatHoldsAValue)
{
    append({87, -5, 25000});
    EXPECT_EQ(plot.Value(), 20000);
    plot.setTip("Level ");
    const QSignalSpy notifications(&plot, &VPlot::PropertyChanged);

    // Places are 20 apart and a half goes up: 10 / 20 gives place 1 and 30 / 20 place 2, while 9
    // falls to place 0, which has no tooltip. The row for 30 must stay the last one with a value,
    // since Pointing and CurValue are compared with it after the loop.
    const std::pair<int, QString> cases[] = {{10, "Level 1:87%"}, {9, ""},
                                             {29, "Level 1:87%"}, {60, "Level 3:20000%"},
                                             {30, "Level 2:-5%"}, {80, ""}};
    for (const auto& [x, text] : cases)
        EXPECT_EQ(tooltipAt(x), text) << x;
    EXPECT_EQ(plot.Pointing(), 2);
    EXPECT_EQ(plot.CurValue(), -5);
    EXPECT_EQ(notifications.size(), 0);

    plot.setMax_places(0);
    EXPECT_EQ(tooltipAt(20), "");
}

TEST_F(Graph, ItDrawsAgainAfterEveryExtremeSetting)
{
    const float extremes[] = {
        0, -3e38F, 3e38F, 1e-38F, static_cast<float>(qInf()), static_cast<float>(qQNaN())};
    for (const qint16 places : std::initializer_list<qint16>{0, -32768, 1, 400}) {
        plot.setMax_places(places);
        plot.setConFrom(places);
        for (const float bottom : extremes) {
            for (const float top : extremes) {
                plot.RESET();
                plot.setMIN_val(bottom);
                // Equal limits leave no range and raise an error, which is caught here so that the
                // drawing calls below still run.
                errorOf([&] { plot.setMAX_val(top); });
                append({top, -top, 100});
                plot.ClearLast();
                plot.ToPrinter();
                tooltipAt(places % 7 + 10);
            }
        }
    }
    EXPECT_EQ(printer.marks.filter("nan") + printer.marks.filter("inf"), QStringList());

    plot.setMax_places(10);
    plot.setMIN_val(0);
    plot.setMAX_val(200);
    plot.RESET();
    append({120, 120, -3e38F});
    EXPECT_EQ(at(30, 80), red);
    // The far point is so deep that the line from (40, 80) has hardly left x = 40 here, well below
    // the tick, which ends near 120.
    EXPECT_EQ(at(40, 150), green); // straight down towards the far point
}

} // namespace quorlen::test
