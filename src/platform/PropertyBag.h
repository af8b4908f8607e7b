#pragma once

#include "platform/Numbers.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <type_traits>
#include <utility>

namespace quorlen {

/// The properties that a host keeps for one control. A value that equals its default is not
/// kept, and a missing key reads as its default.
class PropertyBag {
public:
    using Entry = std::pair<QString, QVariant>;

    PropertyBag() = default;
    PropertyBag(std::initializer_list<Entry> entries) : m_entries(entries) {}

    /// Throws error 13 or 6 when the kept value cannot be converted to `T`.
    template <typename T>
    T read(const QString& key, const T& defaultValue) const
    {
        const QVariant* kept = find(key);
        return kept ? convertValue(*kept, QMetaType::fromType<T>()).template value<T>() : defaultValue;
    }

    template <typename T>
    void write(const QString& key, const T& value, const std::type_identity_t<T>& defaultValue)
    {
        remove(key);
        if (!(value == defaultValue))
            m_entries.append({key, QVariant::fromValue(value)});
    }

    /// In the order of writing.
    QStringList keys() const;

private:
    const QVariant* find(const QString& key) const;
    void remove(const QString& key);

    QList<Entry> m_entries;
};

} // namespace quorlen
