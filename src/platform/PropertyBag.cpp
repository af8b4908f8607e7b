/*
 * Finds entries by a linear scan of one list, which keeps the order of writing because a write
 * removes the old entry before it appends the new one.
 */
#include "platform/PropertyBag.h"

namespace quorlen {

QStringList PropertyBag::keys() const
{
    QStringList keys;
    for (const Entry& entry : m_entries)
        keys.append(entry.first);
    return keys;
}

const QVariant* PropertyBag::find(const QString& key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

void PropertyBag::remove(const QString& key)
{
    m_entries.removeIf([&](const Entry& entry) { return entry.first == key; });
}

} // namespace quorlen
