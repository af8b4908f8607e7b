#pragma once

#include <QObject>
#include <QVariant>

/// Calls on a control whose class the caller does not know. A control declares its properties with
/// Q_PROPERTY and its methods with Q_INVOKABLE. Since Qt numbers the two apart, it also lists
/// them together, in the interface's order, as `Q_CLASSINFO("Members", "First Second ...")`.
///
/// Each function throws error 438 for a member that the control does not offer in that way, and
/// lets the member's own errors pass.
namespace quorlen::late {

/// The name of the member with this number; the first has the number 1.
QByteArray memberName(const QObject& control, int number);

QVariant get(const QObject& control, const QByteArray& name);
void set(QObject& control, const QByteArray& name, const QVariant& value);
void call(QObject& control, const QByteArray& name);

} // namespace quorlen::late
