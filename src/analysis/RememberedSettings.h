#pragma once

#include "analysis/MainWindowView.h"

#include <span>

namespace quorlen {

/// One item of a settings menu and what it sets: a level, a sensitivity or milliseconds.
struct Choice {
    MenuItem item;
    int value;
};

// The settings menus. The code under which a choice is remembered is its place, counted from 1.
inline constexpr Choice backgroundChoices[] = {
    {MenuItem::MNU_ZBG, 1}, {MenuItem::MNU_LOWBG, 2}, {MenuItem::MNU_HIGHBG, 4}};
inline constexpr Choice sensitivityChoices[] = {{MenuItem::MNU_LOWRES, 0},
                                                {MenuItem::MNU_REGRES, 1},
                                                {MenuItem::MNU_HIGHRES, 2},
                                                {MenuItem::MNU_AUTORES, 3}};
inline constexpr Choice speedChoices[] = {
    {MenuItem::MNU_SPLOW, 800}, {MenuItem::MNU_SPMID, 500}, {MenuItem::MNU_SPFAST, 300}};

inline constexpr int microphoneCode = 1;
inline constexpr int telephoneCode = 2;

/// A code that is absent reads as 0.
struct RememberedSettings {
    int backgroundLevel = 0;
    int sensitivity = 0;
    int workingSpeed = 0;
    int source = 0;

    /// Neither fails: a store that is damaged or cannot be written is only logged.
    static RememberedSettings load();
    void save() const;
};

/// Marks the item that the code names and unmarks the menu's default, its second item; no other mark
/// moves. The default's code, or one outside the menu, moves none. Returns the value in force.
int restoreChoice(std::span<const Choice> menu, int code, MenuMarks& marks);

/// The code of the menu's first checked item.
int checkedCode(std::span<const Choice> menu, const MenuMarks& marks);

} // namespace quorlen
