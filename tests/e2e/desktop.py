"""The test desktop: a private screen, accessibility bus, sound server and printer, and the programs on it.

The accessibility library binds to its bus once, so a process can have only one Desktop.
"""
import contextlib
import ctypes
import os
import signal
import subprocess
import tempfile
import time
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parents[2] / "scripts" / "desktop"
PROGRAMS = Path(os.environ.get("QUORLEN_PROGRAMS", SCRIPTS.parents[1] / "build/release/bin")).resolve()
PATIENCE_SECONDS = 60
MAIN_TITLE = "Quorlen 2.40 at your service..."
VERDICTS = {"Truth", "Outsmart", "Truth / Excitement", "Subject is not sure", "High Excitement",
            "Avoidance/ Voice manipulation", "False Statement", "Inaccuracy", "EXTREME Excitement!", "HIGH STRESS"}
# SoX's channel maps for a speaker on the subject's channel and on the other one.
SUBJECT, OTHER = ["remix", "0", "1"], ["remix", "1", "0"]


def wait_for(condition, what, seconds=PATIENCE_SECONDS):
    """Returns the condition's first true result."""
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return result


def run(*command):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True, text=True).stdout


def xdotool(*words):
    return run("xdotool", *words)


def die_with_parent():
    pr_set_pdeathsig = 1
    ctypes.CDLL(None).prctl(pr_set_pdeathsig, signal.SIGKILL)


def stop(process):
    """Ends the process and whatever it started."""
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGKILL)
    process.wait()
    if process.stdout:
        process.stdout.close()


class Desktop(contextlib.ExitStack):
    def __init__(self):
        super().__init__()
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="quorlen-")))
        self.home = self.subfolder("home")
        self.program_folder = self.home / ".local/share/quorlen"
        self.player = None
        kept = {name: os.environ[name] for name in ("PATH", "ASAN_OPTIONS") if name in os.environ}
        os.environ.clear()
        os.environ.update(kept, HOME=str(self.home), XDG_RUNTIME_DIR=str(self.subfolder("run")), LANG="C.UTF-8",
                          PULSE_SERVER=f"unix:{self.subfolder('sound')}/sound.socket",
                          CUPS_SERVER=f"{self.subfolder('print')}/print.socket",
                          QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", GSETTINGS_BACKEND="memory")
        os.environ["DISPLAY"] = ":" + self.serve("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x960x24")[1]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.serve(
            "dbus-daemon", "--session", "--nofork", "--print-address", f"--address=unix:path={self.folder}/bus")[1]
        self.serve("openbox", "--sm-disable", "--startup", "echo ready")

    def subfolder(self, name):
        (self.folder / name).mkdir(mode=0o700, exist_ok=True)
        return self.folder / name

    def start(self, *command, **options):
        options = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, **options}
        process = subprocess.Popen([str(word) for word in command], cwd=self.home, start_new_session=True,
                                   preexec_fn=die_with_parent, **options)
        self.callback(stop, process)
        return process

    def serve(self, *command):
        """Starts a server that prints a line once it answers. Returns its process and that line."""
        process = self.start(*command, stdout=subprocess.PIPE, text=True)
        line = process.stdout.readline().strip()
        assert line, f"{command[0]} did not come up"
        return process, line

    def start_sound_server(self):
        return self.serve(SCRIPTS / "sound-server", self.folder / "sound")[0]

    def start_print_server(self):
        """Returns where its first job will lie."""
        self.serve(SCRIPTS / "print-server", self.folder / "print")
        return self.folder / "print/spool/d00001-001"

    def speak(self, effects=SUBJECT):
        """Has a real speaker talk into the default input, over and over, in place of any earlier one."""
        if self.player:
            stop(self.player)
        self.player = self.start(SCRIPTS / "speak", self.folder / "sound", *effects)

    def wait_until_capture_buffer_is_full(self):
        """The program then pauses its stream, which is the last one on the server."""
        wait_for(lambda: "Corked: yes" in run("pactl", "list", "source-outputs").split("Source Output")[-1],
                 "the capture buffer to fill", 2 * PATIENCE_SECONDS)

    def launch(self, name, **variables):
        return Program(self, PROGRAMS / name, variables)

    def launch_main(self, **variables):
        program = self.launch("Quorlen240", **variables)
        program.find("Start Test")
        return program


class Program:
    """A running program: read through the accessibility interface, worked with real keys and clicks."""

    def __init__(self, desktop, path, variables):
        import pyatspi
        self.atspi = pyatspi
        self.screen = pyatspi.Registry.getDesktop(0)
        self.segment_file = desktop.program_folder / "vqtemp.wat"
        self.log = desktop.enter_context(tempfile.TemporaryFile("w+", dir=desktop.folder))
        # Python ignores SIGXFSZ. Handing that on turns a file size limit into a full disk.
        self.process = desktop.start(path, stderr=self.log, env={**os.environ, **variables}, restore_signals=False)

    def errors(self):
        return os.pread(self.log.fileno(), 1 << 20, 0).decode(errors="replace")

    def exit_status(self):
        return self.process.wait(PATIENCE_SECONDS)

    def shown(self):
        """Every element that is on the screen now."""
        assert self.process.poll() is None, f"the program ended with {self.process.returncode}:\n{self.errors()}"
        from gi.repository import GLib

        def under(element):
            for child in element:
                if child is not None and child.getState().contains(self.atspi.STATE_SHOWING):
                    yield child
                    yield from under(child)

        try:
            self.screen.clearCache()
            for application in self.screen:
                if application is not None and application.get_process_id() == self.process.pid:
                    application.clearCache()
                    return list(under(application))
        except (GLib.Error, IndexError):
            pass  # a window closed while it was being read
        return []

    def captions(self):
        return {element.name for element in self.shown()}

    def find(self, caption):
        return wait_for(lambda: [element for element in self.shown() if element.name == caption], f"'{caption}'")[0]

    def wait_until_gone(self, caption):
        wait_for(lambda: (captions := self.captions()) and caption not in captions, f"'{caption}' to go")

    def is_enabled(self, caption):
        return self.find(caption).getState().contains(self.atspi.STATE_SENSITIVE)

    def is_checked(self, caption):
        return self.find(caption).getState().contains(self.atspi.STATE_CHECKED)

    def focus_is(self, caption):
        return any(element.name == caption and element.getState().contains(self.atspi.STATE_FOCUSED)
                   for element in self.shown())

    def box_text(self):
        """The text of the one text box of several lines."""
        box = wait_for(lambda: [element for element in self.shown()
                                if element.getState().contains(self.atspi.STATE_MULTI_LINE)], "a text box")[0]
        return box.queryText().getText(0, -1)

    def point_at(self, caption):
        def place():
            area = self.find(caption).queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
            return area.x + area.width // 2, area.y + area.height // 2

        # The window manager may still be placing a new window.
        xdotool("mousemove", *wait_for(lambda: (first := place()) == place() and first, f"'{caption}' to stand still"))

    def click(self, *captions):
        for caption in captions:
            self.point_at(caption)
            xdotool("click", 1)

    def wait_for_verdict(self):
        wait_for(lambda: self.captions() & VERDICTS, "a verdict")

    def segment_time(self):
        """When the last segment was written, or None."""
        with contextlib.suppress(FileNotFoundError):
            return self.segment_file.stat().st_mtime_ns

    def wait_for_segment(self):
        before = self.segment_time()
        wait_for(lambda: self.segment_time() not in (before, None), "a new segment")

    def quit(self):
        self.click("Quit")
        assert self.exit_status() == 0, self.errors()
