/*
 * Throws the numbered error that fits the host's mode; refuseAlways gets past its first call only
 * at run time.
 */
#include "platform/Hosting.h"

#include "platform/NumberedError.h"

namespace quorlen {

void refuseInDesigner(HostMode mode)
{
    if (mode == HostMode::Design)
        throw NumberedError(ErrorNumber::NotSettableInDesigner);
}

void refuseAlways(HostMode mode)
{
    refuseInDesigner(mode);
    throw NumberedError(ErrorNumber::NotSettableAtRunTime);
}

} // namespace quorlen
