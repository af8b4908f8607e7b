/*
 * Builds the menu bar from a table and turns clicks into signals for the window or settings for
 * the analysis tools. The constructor walks menus(), and addItem makes an action for an item,
 * connects its handler and files it in m_marked if it carries a mark. The choose methods set the
 * marks themselves, since Qt has already flipped the clicked one, and hand the chosen value to the
 * tools.
 */
#include "ui/MainMenu.h"

#include "analysis/fr_TOOLS.h"
#include "lookup/WindowsFolder.h"
#include "platform/Desktop.h"
#include "platform/Events.h"

namespace quorlen {

using enum MenuItem;

// One row of a menu. A separator has neither caption nor handler; only an item with a mark becomes
// checkable and can be reached through isChecked and setChecked.
struct MainMenu::Item {
    const char* name;
    const char* caption; ///< none for a separator
    void (MainMenu::*handler)();
    std::optional<MenuItem> mark = std::nullopt;
};

struct MainMenu::Menu {
    const char* name;
    const char* caption;
    bool shown; ///< the marks of a menu that is never shown still carry its setting
    std::vector<Item> items;
};

std::vector<MainMenu::Menu> MainMenu::menus()
{
    return {
        {"M_FILES",
         "&Files",
         true,
         {{"MNU_REP", "&Reports", &MainMenu::MNU_REP_Click},
          {"MNU_MIX", "&Mixer", &MainMenu::MNU_MIX_Click},
          {"MNU_ShowDet", "&Show details", &MainMenu::MNU_ShowDet_Click, MNU_ShowDet},
          {"m1", nullptr, nullptr},
          {"MNU_END", "&Quit", &MainMenu::MNU_END_Click}}},
        {"M_setting",
         "S&ource",
         true,
         {{"MNU_Phone", "&Telephone", &MainMenu::MNU_Phone_Click, MNU_Phone},
          {"MNU_Mono", "&Microphone", &MainMenu::MNU_Mono_Click, MNU_Mono}}},
        {"M_BG",
         "&Background level",
         false,
         {{"MNU_ZBG", "&Minimal", &MainMenu::MNU_ZBG_Click, MNU_ZBG},
          {"MNU_LOWBG", "&Low", &MainMenu::MNU_LOWBG_Click, MNU_LOWBG},
          {"MNU_HIGHBG", "&High", &MainMenu::MNU_HIGHBG_Click, MNU_HIGHBG},
          {"MNU_SUPERLOW", "&Specialy low", &MainMenu::MNU_SUPERLOW_Click, MNU_SUPERLOW}}},
        {"M_DETECT",
         "&Sensitivity",
         true,
         {{"MNU_LOWRES", "&Low", &MainMenu::MNU_LOWRES_Click, MNU_LOWRES},
          {"MNU_REGRES", "&Regular", &MainMenu::MNU_REGRES_Click, MNU_REGRES},
          {"MNU_HIGHRES", "&Telepathic", &MainMenu::MNU_HIGHRES_Click, MNU_HIGHRES},
          {"MNU_AUTORES", "&Automatic", &MainMenu::MNU_AUTORES_Click, MNU_AUTORES}}},
        {"M_SP",
         "&Working speed",
         false,
         {{"MNU_SPLOW", "&Slow", &MainMenu::MNU_SPLOW_Click, MNU_SPLOW},
          {"MNU_SPMID", "&MID.", &MainMenu::MNU_SPMID_Click, MNU_SPMID},
          {"MNU_SPFAST", "&Fast", &MainMenu::MNU_SPFAST_Click, MNU_SPFAST}}},
    };
}

// The bar owns the hidden menus too, so their actions live on and keep their marks. The starting
// marks are set last, once m_marked is filled. Setting them runs no handler, because handlers hang
// on triggered, which setChecked does not emit; the tools are therefore not told of them here.
MainMenu::MainMenu(QMenuBar& bar, fr_TOOLS& tools) : m_tools(tools)
{
    for (const Menu& definition : menus()) {
        auto* menu = new QMenu(definition.caption, &bar);
        menu->setObjectName(definition.name);
        // On the bar, even a hidden menu would answer to its key.
        if (definition.shown)
            bar.addMenu(menu);
        for (const Item& item : definition.items)
            addItem(*menu, item);
    }
    // Sits directly on the bar as an action of its own, which is why addItem takes any QWidget and
    // not just a QMenu.
    addItem(bar, {"mnu_about", "&About", &MainMenu::mnu_about_Click});
    m_marked.at(MNU_SUPERLOW)->setVisible(false);
    for (const MenuItem item : {MNU_Phone, MNU_HIGHBG, MNU_REGRES, MNU_SPMID})
        m_marked.at(item)->setChecked(true);
}

void MainMenu::addItem(QWidget& menu, const Item& item)
{
    QAction* action = menu.addAction(item.caption);
    action->setObjectName(item.name);
    action->setSeparator(!item.caption);
    if (item.mark) {
        action->setCheckable(true);
        m_marked[*item.mark] = action;
    }
    if (item.handler)
        connectHandler(action, &QAction::triggered, this, item.handler);
}

void MainMenu::MNU_MIX_Click()
{
    // Without a Windows folder the click does nothing.
    if (findWindowsFolder())
        startProgram("pavucontrol", {"--tab=4"}); // its page of input devices
}

/// Qt has turned the mark over already.
void MainMenu::MNU_ShowDet_Click()
{
    emit detailsSwitched(isChecked(MNU_ShowDet));
}

// Both marks are set outright, so a click on the source already in use leaves it marked. The
// window hears of the change before the tools do. Nothing is saved here.
void MainMenu::chooseSource(bool microphone)
{
    setChecked(MNU_Phone, !microphone);
    setChecked(MNU_Mono, microphone);
    emit sourceChosen(microphone);
    m_tools.ALG_V1S1.setBackgroundLevel(microphone ? microphoneBackground : telephoneBackground);
    m_tools.QX_MCIFlex1.setMicOpen(microphone);
    // Waiting events are handled between the two switches, so other handlers may run before the
    // line input follows.
    runPendingMessages();
    m_tools.QX_MCIFlex1.setLineinOpen(!microphone);
    runPendingMessages();
}

/// Returns the chosen item's value.
int MainMenu::markOnly(std::span<const Choice> menu, MenuItem chosen)
{
    for (const Choice& choice : menu)
        setChecked(choice.item, choice.item == chosen);
    // The chosen item must be in the given menu: the search result is used without a check for the
    // end.
    return std::ranges::find(menu, chosen, &Choice::item)->value;
}

void MainMenu::chooseBackground(MenuItem item)
{
    // MNU_SUPERLOW_Click leaves its own mark on beside that of MNU_ZBG, so an ordinary choice has
    // to clear it.
    setChecked(MNU_SUPERLOW, false);
    m_tools.ALG_V1S1.setBackgroundLevel(std::to_string(markOnly(backgroundChoices, item)));
    m_tools.saveSettings();
}

void MainMenu::MNU_SUPERLOW_Click()
{
    setChecked(MNU_SUPERLOW, true);
    markOnly(backgroundChoices, MNU_ZBG);
    // Level 2 is given directly; the value that markOnly returns for MNU_ZBG is dropped.
    m_tools.ALG_V1S1.setBackgroundLevel("2");
}

void MainMenu::chooseSensitivity(MenuItem item)
{
    m_tools.ALG_V1S1.setSensitivity(std::to_string(markOnly(sensitivityChoices, item)));
    m_tools.saveSettings();
}

void MainMenu::chooseSpeed(MenuItem item)
{
    // The choice's value is the timer's interval itself, passed as a number, whereas the analysis
    // control takes its levels as text.
    m_tools.Timer1.setInterval(markOnly(speedChoices, item));
    m_tools.saveSettings();
}

} // namespace quorlen
