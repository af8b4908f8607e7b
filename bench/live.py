"""Measures the real main program on the test desktop."""
import os
import signal
import subprocess
import time
from pathlib import Path

from desktop import MAIN_TITLE, PROGRAMS, Desktop, stop, xdotool

WATCH_SECONDS = 20
SPLASH_SECONDS = 2


def show(what, figure):
    print(f"{what:72}{figure}", flush=True)


def seconds_for(action):
    started = time.monotonic()
    action()
    return time.monotonic() - started


def resident_mebibytes(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGESIZE") / 2**20


def processor_share(process):
    def used():
        user, system = Path(f"/proc/{process.pid}/stat").read_text().split()[13:15]
        return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

    before = used()
    time.sleep(WATCH_SECONDS)
    return f"{(used() - before) / WATCH_SECONDS:.2%} of one core"


def wait_for_main_window():
    while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", MAIN_TITLE], capture_output=True).returncode:
        time.sleep(0.005)


def measure_load(desktop):
    """Without the accessibility interface, as on an ordinary desktop."""
    plain = {name: value for name, value in os.environ.items() if "ACCESSIBILITY" not in name}
    empty = desktop.start(PROGRAMS / "empty_window", env=plain)
    time.sleep(2)
    yardstick = resident_mebibytes(empty)
    stop(empty)

    program = desktop.start(PROGRAMS / "Quorlen240", env=plain)
    show("from launch to the main window, less the splash's two seconds",
         f"{(seconds_for(wait_for_main_window) - SPLASH_SECONDS) * 1000:.0f} ms")
    time.sleep(1)
    show("idle, while capturing", processor_share(program))
    desktop.speak()
    xdotool("key", "space")  # Start Test has the focus
    time.sleep(5)
    show("a running test", processor_share(program))
    assert (desktop.program_folder / "vqtemp.wat").exists(), "no test was running"
    resident = resident_mebibytes(program)
    show("resident memory in a test", f"{resident:.1f} MiB, {resident / yardstick:.2f} times an empty window's {yardstick:.1f}")
    stop(program)


def measure_recovery(desktop, server):
    def revive():
        nonlocal server
        server = desktop.start_sound_server()
        desktop.speak()

    # Silence is the slow case: speech at the buffer's start would have the first tick reopen the device.
    stop(desktop.player)
    program = desktop.launch_main()
    program.click("Source", "Microphone")
    desktop.wait_until_capture_buffer_is_full()
    desktop.speak()
    program.click("Start Test")
    show("after the buffer has filled, from Start Test to a live segment", f"{seconds_for(program.wait_for_segment):.1f} s")
    program.wait_for_verdict()

    server.send_signal(signal.SIGSTOP)
    time.sleep(3)
    server.send_signal(signal.SIGCONT)
    show("from a frozen server's thaw to the next segment", f"{seconds_for(program.wait_for_segment):.1f} s")

    stop(server)
    time.sleep(3)
    revive()
    show("from a killed server's return to the next segment", f"{seconds_for(program.wait_for_segment):.1f} s")

    stop(server)
    program.click("End Test", "Start Test")
    time.sleep(3)
    revive()
    show("from a late server's start, through calibration, to the first verdict", f"{seconds_for(program.wait_for_verdict):.1f} s")


with Desktop() as test_desktop:
    sound_server = test_desktop.start_sound_server()
    measure_load(test_desktop)
    measure_recovery(test_desktop, sound_server)
