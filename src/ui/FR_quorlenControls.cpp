// The main window's definition: its controls, their places and their looks.

#include "ui/FR_quorlen.h"
#include "ui/MainLayout.h"
#include "ui/Pictures.h"
#include "ui/ReSize.h"

namespace quorlen {

namespace {

constexpr Font verdictFont{Face::TimesNewRoman, 24};
constexpr TwipRect verdictPlace{2055, 660, 5055, 1050};
constexpr TwipRect lowVolumePlace{2070, 1500, 5025, 225};
// 210 twips: a verdict ends at 660 + 1050 = 1710, and the low volume warning starts at 1500. The
// verdict and calibration labels are told of this overlap.
constexpr int underWarningTwips = verdictPlace.top + verdictPlace.height - lowVolumePlace.top;

// One verdict: its entry in the text table, its colour and its left edge, which is the common 2055
// unless a row gives another.
struct VerdictCaption {
    int entry;
    ColourValue colour;
    int left = verdictPlace.left;
};

// A row's position is the verdict code, the index into LBL_MSGX, so rows must keep their order.
// Code 0 shows entry 9; code 10 shows entry 147 and starts 15 twips further left. The loops over
// LBL_MSGX read this table unchecked, so it needs a row for every label there.
constexpr VerdictCaption verdictCaptions[] = {
    {9, colour::white},   {10, colour::green},      {11, rgb(0, 255, 255)},     {12, colour::green},
    {13, colour::yellow}, {14, rgb(128, 255, 128)}, {15, colour::red},          {16, colour::white},
    {17, colour::blue},   {145, colour::white},     {147, colour::white, 2040},
};

constexpr std::pair<int, TwipRect> shownDetails[] = {
    {0, {3030, 270, 525, 255}}, {1, {3570, 270, 555, 255}}, {6, {4140, 270, 645, 255}},
    {7, {4770, 270, 645, 255}}, {8, {5400, 270, 645, 255}}, {9, {6030, 270, 585, 255}},
};

// These places count from the corner of the hidden Picture1, not of the client area. Together with
// shownDetails the indexes cover 0 to 9, once each.
constexpr std::pair<int, TwipRect> unseenDetails[] = {{2, {30, 30, 975, 435}},
                                                      {4, {1410, 30, 975, 435}},
                                                      {3, {2730, 30, 975, 435}},
                                                      {5, {240, 2250, 3945, 315}}};

constexpr ColourValue darkGreen = rgb(0, 192, 0);
constexpr ColourValue olive = rgb(192, 192, 0);
constexpr ColourValue darkRed = rgb(192, 0, 0);
constexpr ColourValue lampColours[lampCount] = {colour::green, colour::green, colour::green, darkGreen,
                                                darkGreen,     olive,         darkRed,       darkRed,
                                                colour::red,   colour::red,   colour::red};

// Gives a control in an array its object name: index 3 of Shape1 becomes Shape1(3).
QString element(const char* array, std::size_t index)
{
    return QString("%1(%2)").arg(array).arg(index);
}

} // namespace

// Qt puts a later child in front of an earlier one, so the order of the create calls also decides
// what covers what. ReSize comes after them because it records the children and places that exist
// at that moment; a control made later would not scale. Buttons and verdicts have no text yet:
// setCaptions supplies it.
FR_quorlen::FR_quorlen(const TextTable& texts, SharedState& shared, fr_TOOLS& tools, Printer& printer)
    : Form({"FR_quorlen", layout::mainWindow}, Border::Sizable, picture::panel), m_texts(texts),
      m_shared(shared), m_tools(tools), m_menu(*menuBar(), tools)
{
    createVerdictArea();
    createMeters();
    createGraphs(printer);
    createCover();
    createDetails();
    createButtons();
    (new ReSize(*client(), {PIC_COVER}))->setObjectName("ReSize1");
    connectControls();
}

void FR_quorlen::createVerdictArea()
{
    for (std::size_t code = 0; code < LBL_MSGX.size(); ++code) {
        TwipRect place = verdictPlace;
        place.left = verdictCaptions[code].left;
        LBL_MSGX[code] =
            new Label(client(), {element("LBL_MSGX", code), place},
                      {verdictFont, verdictCaptions[code].colour, colour::black, false, underWarningTwips});
        LBL_MSGX[code]->setVisible(code == 0);
    }
    LBL_CAL = new Label(client(), {"LBL_CAL", verdictPlace},
                        {verdictFont, colour::yellow, {}, false, underWarningTwips});
    LBL_CAL->hide();
    // From back to front. Only caption 9 lies behind the calibration caption.
    for (const int code : {2, 8, 6, 5, 4, 3, 1, 7, 10, 0})
        LBL_MSGX[code]->raise();
    // Made after the raising, so it lies in front of the verdicts, whose lowest 210 twips it
    // overlaps.
    LBL_LOWvol = new Label(client(), {"LBL_LOWvol", lowVolumePlace}, {{}, colour::highlightText, colour::red},
                           "Low input volume");
    LBL_LOWvol->hide();

    constexpr TwipRect sourcePlace{6750, 330, 315, 315};
    Image4 = {new Image(client(), {"Image4(0)", sourcePlace}, drawing("telephone")),
              new Image(client(), {"Image4(1)", sourcePlace}, drawing("microphone"))};
    // False means the telephone, as in MainMenu's sourceChosen, and the menu also starts with the
    // telephone marked.
    showSource(false);
}

void FR_quorlen::createMeters()
{
    for (int index = 0; index < lampCount; ++index)
        Shape1[index] = new Image(client(), {element("Shape1", index), layout::lamp(index)},
                                  picture::lamp(lampColours[index]));
    // Lamps 4 and 5 are the second dark green one and the olive one in the middle. Naming the
    // class makes the call direct, since a constructor cannot reach a derived class's override
    // anyway.
    FR_quorlen::setLamps(Lamps().set(4).set(5));
    Sh_stress = new Image(client(), {"Sh_stress", layout::stressMark}, picture::plain(colour::red));
    Sh_stress->hide();
    WavePic1 =
        new WaveformBox(client(), {"WavePic1", {300, 510, waveformTwips.width(), waveformTwips.height()}});
}

void FR_quorlen::createGraphs(Printer& printer)
{
    Image2 = new Image(client(), {"Image2", {180, 3630, 6975, 3075}});
    const PropertyBag settings{{"BackColor", colour::black},
                               {"BorderColor", rgb(255, 255, 128)},
                               {"ScaleMode", 3},
                               {"MIN_val", 30},
                               {"MAX_val", 300},
                               {"Max_places", 80},
                               {"Border1", 80},
                               {"Border2", 170},
                               {"BorderStyle", 0}};
    for (std::size_t index = 0; index < VPlot1.size(); ++index) {
        VPlot1[index] = new VPlot(printer, HostMode::Run, client());
        VPlot1[index]->UserControl_ReadProperties(settings);
        put(*VPlot1[index], {element("VPlot1", index), layout::graphs[index]});
    }
}

void FR_quorlen::createCover()
{
    // Made after the graphs, so while visible it covers the lower four, which lie between 3930 and
    // 6405. The upper graph ends at 3375 and stays clear of it.
    PIC_COVER = new Image(client(), {"PIC_COVER", {150, 3600, 7125, 3135}});
    Image1 = new Image(PIC_COVER, {"Image1", {0, 0, 7125, 3135}}, picture::wordmark);
}

void FR_quorlen::createDetails()
{
    for (const auto& [index, place] : shownDetails) {
        Label1[index] = new Label(client(), {element("Label1", index), place},
                                  {{Face::SmallFonts, 6.75, false}, colour::yellow, colour::menuText});
    }
    auto* Picture1 = new Image(PIC_COVER, {"Picture1", {390, 1050, 3795, 555}}); // never shown
    Picture1->hide();
    // ReSize takes the direct children of the client area and of PIC_COVER, so these labels, one
    // level deeper, keep their design places.
    for (const auto& [index, place] : unseenDetails)
        Label1[index] =
            new Label(Picture1, {element("Label1", index), place}, {.font = {}, .bordered = true}, "Label1");
    // Or the raw sound, as its caption, would go out to screen readers at every tick.
    Label1[static_cast<int>(Detail::RawCapture)]->setAccessibleName("Raw capture");
    // Agrees with the menu, where the details item starts unmarked.
    showDetails(false);
}

void FR_quorlen::createButtons()
{
    Command1 = new Button(client(), {"Command1", layout::testButton}, {});
    Command2 = new Button(client(), {"Command2", layout::calibrationButton}, {});
    Command3 = new Button(client(), {"Command3", layout::profileButton}, {});
    Command4 = new Button(client(), {"Command4", layout::reportsButton}, {});
    Command5 = new Button(client(), {"Command5", layout::quitButton}, {.face = colour::red});
    Command6 = new Button(client(), {"Command6", layout::muteButton}, {});
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

// Reads the texts anew from the table, so it can run again after the table has changed. The
// controls must exist first. The low volume warning is not touched here: it keeps the text given
// at its creation.
void FR_quorlen::setCaptions()
{
    for (std::size_t code = 0; code < LBL_MSGX.size(); ++code)
        LBL_MSGX[code]->setText(m_texts(verdictCaptions[code].entry));
    setWindowTitle(m_texts(entry::mainTitle));
    const std::pair<Button*, int> captions[] = {
        {Command1, entry::startTest},   {Command2, entry::stopCalibration},
        {Command3, entry::showProfile}, {Command4, entry::reports},
        {Command5, entry::quit},        {Command6, entry::mute}};
    for (const auto& [button, caption] : captions)
        button->setText(m_texts(caption));
    LBL_CAL->setText(m_texts(entry::calibrating));
}

} // namespace quorlen
