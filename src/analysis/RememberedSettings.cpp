/*
 * Keeps the menu choices between runs as small codes and translates between codes, check marks and
 * values. Loading and saving walk the same table of keys, so a new setting needs one entry there
 * to take part in both. Restoring turns a loaded code into a mark and a value; before saving, the
 * marks are turned back into codes.
 */
#include "analysis/RememberedSettings.h"

#include "platform/Log.h"

#include <QSettings>

#include <algorithm>

namespace quorlen {

namespace {

constexpr int defaultCode = 2;

constexpr std::pair<const char*, int RememberedSettings::*> keys[] = {
    {"BackgroundLevel", &RememberedSettings::backgroundLevel},
    {"Sensitivity", &RememberedSettings::sensitivity},
    {"WorkingSpeed", &RememberedSettings::workingSpeed},
    {"Source", &RememberedSettings::source},
};

QSettings openStore()
{
    return QSettings("quorlen", "settings");
}

} // namespace

RememberedSettings RememberedSettings::load()
{
    const QSettings store = openStore();
    RememberedSettings settings;
    for (const auto& [key, code] : keys)
        settings.*code = store.value(key).toInt();
    // Checked after the reads, so that an unreadable store discards all codes together instead of
    // leaving a mixture.
    if (store.status() == QSettings::NoError)
        return settings;
    logProblem(QString("The settings in %1 cannot be read, so the defaults apply.").arg(store.fileName()));
    return {};
}

void RememberedSettings::save() const
{
    QSettings store = openStore();
    store.clear();
    for (const auto& [key, code] : keys)
        store.setValue(key, this->*code);
    // Writes now; without it the status below could miss a failure.
    store.sync();
    if (store.status() == QSettings::AccessError || !store.isWritable())
        logProblem(QString("The settings could not be saved in %1.").arg(store.fileName()));
}

int restoreChoice(std::span<const Choice> menu, int code, MenuMarks& marks)
{
    const Choice& usual = menu[defaultCode - 1];
    // For sensitivity, code 3 marks MNU_HIGHRES and returns 2, while an absent code, 0, returns
    // the default's value, 1. The menu needs at least two items.
    if (code < 1 || code > std::ssize(menu) || code == defaultCode)
        return usual.value;
    marks.setChecked(menu[code - 1].item, true);
    marks.setChecked(usual.item, false);
    return menu[code - 1].value;
}

int checkedCode(std::span<const Choice> menu, const MenuMarks& marks)
{
    const auto checked =
        std::ranges::find_if(menu, [&](const Choice& choice) { return marks.isChecked(choice.item); });
    return checked == menu.end() ? defaultCode : static_cast<int>(checked - menu.begin()) + 1;
}

} // namespace quorlen
