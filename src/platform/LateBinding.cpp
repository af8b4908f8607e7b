/*
 * Finds properties and methods by name in a control's Qt meta-object, and admits only those that
 * its Members list names as well. An inherited property such as objectName therefore stays hidden
 * unless it is listed. Failed lookups end in require, which throws.
 */
#include "platform/LateBinding.h"

#include "platform/NumberedError.h"
#include "platform/Numbers.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace quorlen::late {

namespace {

void require(bool offered)
{
    if (!offered)
        throw NumberedError(ErrorNumber::NoSuchMember);
}

QByteArrayList membersOf(const QObject& control)
{
    const QMetaObject* meta = control.metaObject();
    const int index = meta->indexOfClassInfo("Members");
    require(index >= 0);
    // Exactly one blank must separate the names: a second one would add an empty entry and shift
    // the numbers after it.
    return QByteArray(meta->classInfo(index).value()).split(' ');
}

QMetaProperty propertyOf(const QObject& control, const QByteArray& name)
{
    const QMetaObject* meta = control.metaObject();
    const int index = meta->indexOfProperty(name);
    require(index >= 0 && membersOf(control).contains(name));
    return meta->property(index);
}

} // namespace

QByteArray memberName(const QObject& control, int number)
{
    const QByteArrayList members = membersOf(control);
    require(number >= 1 && number <= members.size());
    return members[number - 1];
}

QVariant get(const QObject& control, const QByteArray& name)
{
    return propertyOf(control, name).read(&control);
}

void set(QObject& control, const QByteArray& name, const QVariant& value)
{
    const QMetaProperty property = propertyOf(control, name);
    require(property.isWritable());
    // The value is converted first, so one that does not fit throws before the property is
    // touched.
    property.write(&control, convertValue(value, property.metaType()));
}

void call(QObject& control, const QByteArray& name)
{
    const QMetaObject* meta = control.metaObject();
    // Qt looks methods up by signature, so "Refresh" is sought as "Refresh()" and a method that
    // needs arguments is not found.
    const int index = meta->indexOfMethod(name + "()");
    require(index >= 0 && membersOf(control).contains(name));
    // A direct call has finished when this returns, whichever thread the control belongs to.
    meta->method(index).invoke(&control, Qt::DirectConnection);
}

} // namespace quorlen::late
