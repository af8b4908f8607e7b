#pragma once

#include "analysis/fr_TOOLS.h"
#include "graph/VPlot.h"
#include "platform/Form.h"
#include "ui/MainMenu.h"
#include "ui/TextTable.h"
#include "ui/WaveformBox.h"

namespace quorlen {

/// The main window. Its state lives in its controls: a test runs exactly while Command1 reads "End
/// Test", and Command2's caption says what that button does. `Unloaded` is the cue for the closing picture.
class FR_quorlen : public Form, public TickDisplay {
    Q_OBJECT

public:
    FR_quorlen(const TextTable& texts, SharedState& shared, fr_TOOLS& tools, Printer& printer);

    /// Loads the analysis form, opens the capture device and sets the captions.
    void Form_Load();

    /// The idle blink.
    void Timer1_Timer();

    const MenuMarks& marks() const { return m_menu; }

    void setDetail(Detail label, const QString& caption) override;
    void setLamps(Lamps lit) override;
    void drawWaveform(const QPolygonF& trace, ColourValue colour) override { WavePic1->draw(trace, colour); }
    void showLowVolume(bool shown) override { LBL_LOWvol->setVisible(shown); }
    void showStressMark(bool shown) override { Sh_stress->setVisible(shown); }
    void plot(Graph graph, float value) override;
    void showVerdict(int code) override;
    void hideCalibrating() override { LBL_CAL->hide(); }
    void enableCalibrationButton(bool enabled) override { Command2->setEnabled(enabled); }
    void offerRecalibrate() override { Command2->setText(m_texts(entry::recalibrate)); }
    void enableShowProfile() override { Command3->setEnabled(true); }
    bool isMinimised() const override { return isMinimized(); }
    void showCalibratingInTitle() override { setWindowTitle(LBL_CAL->text()); }
    void showVerdictInTitle(int code, bool stressed) override;

signals:
    void profileWanted();
    void reportsWanted();
    void aboutWanted();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Pause { None, ByKey, ByMouse };

    // The window's definition, from back to front.
    void createVerdictArea();
    void createMeters();
    void createGraphs(Printer& printer);
    void createCover();
    void createDetails();
    void createButtons();
    void setCaptions();

    void connectControls();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click() { emit profileWanted(); }
    void Command4_Click() { emit reportsWanted(); }
    void Command5_Click() { close(); }
    void Command6_MouseDown() { setPause(Pause::ByMouse); }
    void Command6_MouseUp() { setPause(Pause::None); }
    void Image1_Click() { PIC_COVER->hide(); }
    void Image2_Click() { PIC_COVER->show(); }
    void VPlot1_DblClick() { resetGraphs(); }
    void Form_Resize();
    void Form_KeyDown(Qt::KeyboardModifiers modifiers);
    void Form_KeyUp() { setPause(Pause::None); }

    bool isTestRunning() const { return Command1->text() == m_texts(entry::endTest); }
    void startTest();
    void endTest();
    void recalibrate();
    void showCalibrating(bool calibrating);
    void resetGraphs();
    void setPause(Pause pause);
    void showSource(bool microphone);
    void showDetails(bool shown);

    const TextTable& m_texts;
    SharedState& m_shared;
    fr_TOOLS& m_tools;
    MainMenu m_menu;
    QTimer Timer1{this};  ///< blinks the lamps while no test runs
    int m_testClicks = 0; ///< clicks on Command1 that are being handled or wait for that
    Pause m_pause = Pause::None;

    Button* Command1 = nullptr;        ///< Start Test, End Test
    Button* Command2 = nullptr;        ///< Stop Calibration, Recalibrate
    Button* Command3 = nullptr;        ///< Show Profile
    Button* Command4 = nullptr;        ///< Reports
    Button* Command5 = nullptr;        ///< Quit
    Button* Command6 = nullptr;        ///< Mute
    std::array<Label*, 11> LBL_MSGX{}; ///< "System Standby", then the verdicts by their codes
    Label* LBL_CAL = nullptr;
    Label* LBL_LOWvol = nullptr;
    std::array<Label*, 10> Label1{};        ///< the detail values
    std::array<Image*, lampCount> Shape1{}; ///< the lamps
    std::array<Image*, 2> Image4{};         ///< the source: telephone, microphone
    Image* Sh_stress = nullptr;
    WaveformBox* WavePic1 = nullptr;
    std::array<VPlot*, 5> VPlot1{};
    Image* PIC_COVER = nullptr;
    Image* Image1 = nullptr; ///< the cover's picture
    Image* Image2 = nullptr; ///< the invisible area that brings the cover back
};

} // namespace quorlen
