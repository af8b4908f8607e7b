/*
 * Turns assignments that a control cannot accept into numbered errors; the designer's error takes
 * precedence over the run-time one.
 */
#include "platform/UserControl.h"

#include "platform/NumberedError.h"

namespace quorlen {

void UserControl::refuseInDesigner() const
{
    if (m_mode == HostMode::Design)
        throw NumberedError(ErrorNumber::NotSettableInDesigner);
}

void UserControl::refuseAssignment(double) const
{
    refuseInDesigner();
    throw NumberedError(ErrorNumber::NotSettableAtRunTime);
}

} // namespace quorlen
