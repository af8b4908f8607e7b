/*
 * Declares the object behind the menu bar, which is also the MenuMarks through which other code
 * can read and set the check marks. A click enters one of the private handlers, which either emits
 * a signal for the window or calls a choose method with the item or source that it stands for. The
 * marks live in the actions themselves, so there is no second copy to keep in step.
 */
#pragma once

#include "analysis/RememberedSettings.h"

#include <QAction>
#include <QMenuBar>

#include <map>

namespace quorlen {

class fr_TOOLS;

/// The main window's menus and the settings that they make. What concerns the window itself it
/// passes on as signals.
class MainMenu : public QObject, public MenuMarks {
    Q_OBJECT

public:
    MainMenu(QMenuBar& bar, fr_TOOLS& tools);

    // An item without a mark in the menu table makes at() throw, here and in setChecked.
    bool isChecked(MenuItem item) const override { return m_marked.at(item)->isChecked(); }
    // Changes the mark alone: no handler runs and no setting reaches the tools.
    void setChecked(MenuItem item, bool checked) override { m_marked.at(item)->setChecked(checked); }

signals:
    void reportsChosen();
    void quitChosen();
    void aboutChosen();
    void sourceChosen(bool microphone);
    void detailsSwitched(bool shown);

private:
    struct Item;
    struct Menu;

    static std::vector<Menu> menus();
    void addItem(QWidget& menu, const Item& item);

    void MNU_REP_Click() { emit reportsChosen(); }
    void MNU_MIX_Click();
    void MNU_ShowDet_Click();
    void MNU_END_Click() { emit quitChosen(); }
    void MNU_Phone_Click() { chooseSource(false); }
    void MNU_Mono_Click() { chooseSource(true); }
    void MNU_ZBG_Click() { chooseBackground(MenuItem::MNU_ZBG); }
    void MNU_LOWBG_Click() { chooseBackground(MenuItem::MNU_LOWBG); }
    void MNU_HIGHBG_Click() { chooseBackground(MenuItem::MNU_HIGHBG); }
    void MNU_SUPERLOW_Click();
    void MNU_LOWRES_Click() { chooseSensitivity(MenuItem::MNU_LOWRES); }
    void MNU_REGRES_Click() { chooseSensitivity(MenuItem::MNU_REGRES); }
    void MNU_HIGHRES_Click() { chooseSensitivity(MenuItem::MNU_HIGHRES); }
    void MNU_AUTORES_Click() { chooseSensitivity(MenuItem::MNU_AUTORES); }
    void MNU_SPLOW_Click() { chooseSpeed(MenuItem::MNU_SPLOW); }
    void MNU_SPMID_Click() { chooseSpeed(MenuItem::MNU_SPMID); }
    void MNU_SPFAST_Click() { chooseSpeed(MenuItem::MNU_SPFAST); }
    void mnu_about_Click() { emit aboutChosen(); }

    void chooseSource(bool microphone);
    void chooseBackground(MenuItem item);
    void chooseSensitivity(MenuItem item);
    void chooseSpeed(MenuItem item);
    int markOnly(std::span<const Choice> menu, MenuItem chosen);

    // Held by reference, so the tools must outlive the menu.
    fr_TOOLS& m_tools;
    // Does not own the actions; they belong to their menus.
    std::map<MenuItem, QAction*> m_marked;
};

/// The analysis control's background level for each source.
inline constexpr auto telephoneBackground = "3";
inline constexpr auto microphoneBackground = "14";

} // namespace quorlen
