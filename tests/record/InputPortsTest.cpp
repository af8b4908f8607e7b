/*
 * Checks which port of an input should be switched to when a microphone or a line is wanted. The
 * choice goes by kind first, then by whether something is plugged in, then by priority. An empty
 * result means that the port is to be left as it is.
 */
#include "record/InputPorts.h"

#include <gtest/gtest.h>

namespace quorlen::test {

TEST(InputPorts, TheBestPortOfTheWantedKindIsChosen)
{
    using enum PortKind;
    const InputPort builtIn{"internal", Microphone, 89};
    // The last two values say that the port is unplugged and that it is in use.
    const InputPort builtInInUse{"internal", Microphone, 89, false, true};
    const InputPort front{"front", Microphone, 95};
    const InputPort frontUnplugged{"front", Microphone, 95, true};
    const InputPort line{"aux", Line, 81};

    // With builtIn at 89 and front at 95, front wins, but once unplugged it loses to the lower
    // priority. A port in use ends the choice only if it is of the wanted kind: for Line, the
    // microphone in use does not keep aux from being chosen. A port given by name alone gets its
    // kind from that name, while a stated kind such as Other overrules it.
    const struct {
        const char* name;
        std::vector<InputPort> ports;
        PortKind wanted;
        std::optional<std::string> expected;
    } cases[] = {
        {"no ports", {}, Microphone, {}},
        {"none of the kind", {builtIn, front}, Line, {}},
        {"line", {builtInInUse, line}, Line, "aux"},
        {"priority", {builtIn, front, line}, Microphone, "front"},
        {"plugged first", {frontUnplugged, builtIn}, Microphone, "internal"},
        {"unplugged but the only one", {frontUnplugged, line}, Microphone, "front"},
        {"the user's own choice stays", {front, builtInInUse}, Microphone, {}},
        {"by name", {{"analog-input-mic"}, {"[In] Line1"}}, Line, "[In] Line1"},
        {"the server's word holds over the name", {{"hdmi-line", Other}}, Line, {}},
    };
    for (const auto& [name, ports, wanted, expected] : cases)
        EXPECT_EQ(choosePort(ports, wanted), expected) << name;
}

} // namespace quorlen::test
