/*
 * Picks the best port of the wanted kind and names it only when it is not already in use.
 */
#include "record/InputPorts.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace quorlen {

namespace {

PortKind kindOf(const InputPort& port)
{
    if (port.kind != PortKind::Unknown)
        return port.kind;
    std::string name = port.name;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Tested first, so a name that contains both "mic" and "line" counts as a microphone.
    if (name.find("mic") != std::string::npos)
        return PortKind::Microphone;
    return name.find("line") != std::string::npos ? PortKind::Line : PortKind::Other;
}

auto merit(const InputPort& port)
{
    return std::tuple(!port.unplugged, port.active, port.priority);
}

} // namespace

std::optional<std::string> choosePort(std::span<const InputPort> ports, PortKind wanted)
{
    const InputPort* best = nullptr;
    for (const InputPort& port : ports) {
        // The strict comparison keeps the earlier of two equal ports.
        if (kindOf(port) == wanted && (!best || merit(port) > merit(*best)))
            best = &port;
    }
    if (!best || best->active)
        return std::nullopt;
    return best->name;
}

} // namespace quorlen
