#pragma once

#include <QWidget>

namespace quorlen {

/// Whether a control's host is being designed or is running.
enum class HostMode { Design, Run };

/// What the system's own controls have in common: how they accept and refuse assignments.
class UserControl : public QWidget {
    Q_OBJECT

signals:
    /// Tells the host of each accepted assignment.
    void PropertyChanged(const QString& name);

protected:
    UserControl(HostMode mode, QWidget* parent) : QWidget(parent), m_mode(mode) {}

    template <typename Field, typename Assigned>
    void assign(Field& field, const Assigned& value, const char* name)
    {
        field = value;
        emit PropertyChanged(name);
    }

    /// For a property that makes sense only while the program runs: throws error 382 in the designer.
    template <typename Field, typename Assigned>
    void assignAtRunTime(Field& field, const Assigned& value, const char* name)
    {
        refuseInDesigner();
        assign(field, value, name);
    }

    /// The setter of a property that the control computes: throws error 382 in the designer, 393 at run time.
    [[noreturn]] void refuseAssignment(double) const;

private:
    void refuseInDesigner() const;

    HostMode m_mode;
};

} // namespace quorlen
