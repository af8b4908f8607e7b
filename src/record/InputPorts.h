#pragma once

#include <optional>
#include <span>
#include <string>

namespace quorlen {

enum class PortKind { Unknown, Microphone, Line, Other };

/// One of the sockets or built-in microphones between which an input can be switched.
struct InputPort {
    std::string name;
    PortKind kind = PortKind::Unknown; ///< as the server tells it; the name decides when it does not
    unsigned priority = 0;
    bool unplugged = false;
    bool active = false;
};

/// The name of the port to switch to; none when the input has no port of that kind or is already
/// on the best one. Plugged comes before unplugged, then the port in use, then the card's priority.
std::optional<std::string> choosePort(std::span<const InputPort> ports, PortKind wanted);

} // namespace quorlen
