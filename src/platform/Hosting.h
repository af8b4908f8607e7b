#pragma once

namespace quorlen {

/// Whether a control's host is being designed or is running. A control is told at its creation,
/// and tells its host of each accepted assignment through its signal `PropertyChanged(name)`.
enum class HostMode { Design, Run };

/// For a property that makes sense only while the program runs: throws error 382 in the designer.
void refuseInDesigner(HostMode mode);

/// For a property that the control computes: throws error 382 in the designer, 393 at run time.
[[noreturn]] void refuseAlways(HostMode mode);

} // namespace quorlen
