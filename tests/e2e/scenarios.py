"""The real programs, worked as a user would, with a real speaker on a real sound server.

Run one at a time: scenarios.py Scenarios.test_NAME
"""
import os
import random
import resource
import signal
import subprocess
import time
import unittest

from desktop import MAIN_TITLE, OTHER, VERDICTS, Desktop, run, stop, wait_for, xdotool

# Long enough for several segments, had they been heard.
LISTENING_SECONDS = 5
REPORTS_TITLE = "Profile Reports System"


class Scenarios(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())

    def start_test_with_microphone(self):
        program = self.desktop.launch_main()
        program.click("Source", "Microphone", "Start Test")
        return program

    def fake_mixer(self):
        """Returns the search path that finds it, and the file in which it notes its arguments."""
        mixer = self.desktop.subfolder("bin") / "pavucontrol"
        mixer.write_text('#!/bin/sh\necho "$@" >"$0.new" && mv "$0.new" "$0.arguments"\n')
        mixer.chmod(0o755)
        return f"{mixer.parent}:{os.environ['PATH']}", mixer.with_suffix(".arguments")

    def answer_file_dialog(self, program, name):
        program.find("Look in:")
        wait_for(lambda: program.focus_is("File name:"), "the dialog to take the keys")
        xdotool("type", name)
        xdotool("key", "Return")
        program.wait_until_gone("Look in:")

    def wait_for_keys_in(self, title):
        wait_for(lambda: subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True,
                                        text=True).stdout.strip() == title, f"'{title}' to take the keys")

    def assert_nothing_is_heard(self, program):
        time.sleep(2)  # for a tick that was under way
        before = program.segment_time()
        time.sleep(LISTENING_SECONDS)
        self.assertEqual(program.segment_time(), before)

    def test_from_the_microphone_to_a_printed_report(self):
        self.desktop.start_sound_server()
        print_job = self.desktop.start_print_server()
        program = self.start_test_with_microphone()
        program.find("Calibrating...")
        self.desktop.speak()
        program.wait_for_verdict()
        wait_for(lambda: program.is_enabled("Show Profile"), "enough segments")

        program.click("End Test")
        wait_for(lambda: program.focus_is("Subject's name:"), "the name panel")
        xdotool("type", 'Doe, "Jo"')
        program.click("Confirm", "Save Report")
        report = program.box_text()
        self.assertRegex(report, r"^Date:\d\d/\d\d/\d\d\nSubject's name:Doe, \"Jo\"\n-{37}\nQuorlen system")
        self.assertRegex(report, r"\(Mic. Mode\)\n$")
        self.answer_file_dialog(program, "first")
        self.wait_for_keys_in(REPORTS_TITLE)
        saved = self.desktop.home / "first.PRF"
        self.assertEqual(saved.read_bytes(), (report + "\n").replace("\n", "\r\n").encode())

        program.click("Close and return to the main screen", "Reports", "Open Report")
        self.answer_file_dialog(program, "first")
        self.assertEqual(program.box_text(), report + "\n")
        program.click("Print Report")
        wait_for(print_job.exists, "the print job")
        self.assertIn(" ".join(report.split()), " ".join(run("pdftotext", "-layout", print_job, "-").split()))

        program.click("Erase File")
        self.answer_file_dialog(program, "first")
        self.assertFalse(saved.exists())
        self.assertEqual(program.box_text(), "")
        self.assertEqual(program.errors(), "")

        program.click("Open Report")
        self.answer_file_dialog(program, "first")
        self.wait_for_keys_in("System Message")
        xdotool("key", "Return")
        self.wait_for_keys_in(REPORTS_TITLE)
        xdotool("getactivewindow", "windowminimize", "--sync")
        self.wait_for_keys_in(MAIN_TITLE)
        program.click("Reports")
        self.wait_for_keys_in(REPORTS_TITLE)
        program.quit()
        self.assertEqual(program.errors(), f"quorlen: The report {saved} could not be opened: there is no such file.\n")

    def test_on_the_telephone_only_the_second_channel_is_judged(self):
        self.desktop.start_sound_server()
        self.desktop.speak(OTHER)
        program = self.desktop.launch_main()
        program.click("Files", "Show details", "Start Test")
        wait_for(lambda: any(caption[3:].isdigit() for caption in program.captions() if caption.startswith("VT:")),
                 "the other speaker")
        time.sleep(2 * LISTENING_SECONDS)
        self.assertFalse(program.captions() & VERDICTS)
        self.assertFalse(program.is_enabled("Stop Calibration"))

        self.desktop.speak()
        program.wait_for_verdict()

    def test_mute_and_a_held_key_drop_the_sound_and_a_dialog_does_not(self):
        self.desktop.start_sound_server()
        self.desktop.speak()
        program = self.start_test_with_microphone()
        program.point_at("Mute")
        for hold, release in ((("mousedown", 1), ("mouseup", 1)), (("keydown", "a"), ("keyup", "a"))):
            program.wait_for_segment()
            xdotool(*hold)
            self.assert_nothing_is_heard(program)
            xdotool(*release)
        xdotool("key", "alt", "s")  # the release of the S goes to the menu that it opens
        program.click("Regular")
        time.sleep(1)  # for a tick that was under way
        program.wait_for_segment()

        program.wait_for_verdict()
        window = xdotool("getactivewindow").strip()
        xdotool("windowminimize", window)
        wait_for(lambda: xdotool("getwindowname", window).strip("* \n") in VERDICTS, "a verdict in the title")
        xdotool("windowactivate", "--sync", window, "windowmove", "--sync", window, 660, 0)
        program.find(MAIN_TITLE)

        xdotool("key", "alt+f", "r")
        program.click("Open Report")
        program.find("Look in:")
        program.wait_for_segment()
        program.quit()

    def test_the_sensitivity_survives_a_restart_but_not_a_damaged_store(self):
        path, arguments = self.fake_mixer()
        program = self.desktop.launch_main(PATH=path)
        program.click("Files", "Mixer", "Sensitivity", "Telepathic")
        wait_for(arguments.exists, "the mixer")
        self.assertEqual(arguments.read_text(), "--tab=4\n")
        program.quit()

        for expected in ("Telepathic", "Regular"):
            program = self.desktop.launch_main()
            program.click("Sensitivity")
            self.assertTrue(program.is_checked(expected))
            xdotool("key", "Escape", "Escape")
            program.quit()
            (self.desktop.home / ".config/quorlen/settings.conf").write_bytes(random.Random(1).randbytes(4000))

    def test_a_sound_server_that_comes_late_dies_and_freezes(self):
        program = self.start_test_with_microphone()
        time.sleep(3)
        self.assertEqual(program.errors().count("Device wasn't open"), 1)
        server = self.desktop.start_sound_server()
        self.desktop.speak()
        program.wait_for_verdict()

        stop(server)
        self.assert_nothing_is_heard(program)
        server = self.desktop.start_sound_server()
        self.desktop.speak()
        program.wait_for_segment()

        server.send_signal(signal.SIGSTOP)
        self.assert_nothing_is_heard(program)
        program.click("Recalibrate")
        program.find("Calibrating...")
        server.send_signal(signal.SIGCONT)
        program.wait_for_verdict()

        server.send_signal(signal.SIGSTOP)
        time.sleep(2)
        program.quit()

    def test_a_test_after_the_buffer_has_filled_hears_live_speech(self):
        self.desktop.start_sound_server()
        program = self.desktop.launch_main()
        self.desktop.wait_until_capture_buffer_is_full()
        self.desktop.speak()
        program.click("Source", "Microphone", "Start Test")
        program.wait_for_verdict()

    def test_a_full_folder_gives_no_verdict(self):
        self.desktop.start_sound_server()
        self.desktop.speak()
        program = self.start_test_with_microphone()
        program.wait_for_verdict()

        usual = resource.getrlimit(resource.RLIMIT_FSIZE)
        resource.prlimit(program.process.pid, resource.RLIMIT_FSIZE, (20000, usual[1]))
        wait_for(lambda: "vqtemp.wat cannot be written" in program.errors(), "the reason")
        program.click("Recalibrate")
        time.sleep(2 * LISTENING_SECONDS)
        self.assertFalse(program.captions() & VERDICTS)
        self.assertEqual(program.errors().count("cannot be written"), 1)

        resource.prlimit(program.process.pid, resource.RLIMIT_FSIZE, usual)
        program.wait_for_verdict()

    def test_without_a_folder_both_programs_say_so(self):
        program = self.desktop.launch("Quorlen240", XDG_DATA_HOME="/dev/null")
        program.find("ERROR! - Can't locate WIN95 path!")
        self.assertNotIn(MAIN_TITLE, program.captions())
        program.click("OK")
        self.assertEqual(program.exit_status(), 1)

        program = self.desktop.launch("Quorlen_Uninstaller", XDG_DATA_HOME="/dev/null")
        program.click("Continue")
        program.find("The Uninstall proccess could not be completed!")
        self.assertEqual(program.box_text(), "")

    def test_the_uninstaller_erases_its_files_and_nothing_else(self):
        data = self.desktop.subfolder("a folder with blanks and a very long name")
        system = data / "quorlen/system"
        system.mkdir(parents=True)
        for name in ("MORV2Q.ocx", "other.ocx"):
            (system / name).touch()

        program = self.desktop.launch("Quorlen_Uninstaller", XDG_DATA_HOME=str(data))
        program.click("Cancel & Quit")
        self.assertEqual(program.exit_status(), 0)
        self.assertTrue((system / "MORV2Q.ocx").exists())

        program = self.desktop.launch("Quorlen_Uninstaller", XDG_DATA_HOME=str(data))
        program.click("Continue")
        program.find("The Uninstall proccess was done!")
        self.assertEqual(program.box_text(), f"The file {system}/MORV2Q.ocx Was erased!\n"
                                             f"The file {system}/Vexplot.ocx Was not found.")
        program.click("OK")
        self.assertEqual(program.exit_status(), 0)
        self.assertEqual(os.listdir(system), ["other.ocx"])

    def test_thousands_of_random_actions_during_speech(self):
        self.desktop.start_sound_server()
        self.desktop.speak()
        path, _ = self.fake_mixer()
        program = self.desktop.launch_main(PATH=path)
        chance = random.Random(240)
        done = 0
        while done < 3000:
            if program.process.poll() is not None:
                self.assertEqual(program.exit_status(), 0, program.errors())
                program = self.desktop.launch_main(PATH=path)
            try:
                xdotool(*random_action(chance))
                done += 1
            except subprocess.CalledProcessError:
                pass  # the window has closed meanwhile

        # It still answers: closing the main window ends it, unless the last action did.
        def close():
            subprocess.run(["xdotool", "key", "Escape", "search", "--name", MAIN_TITLE, "windowactivate",
                            "sleep", "0.3", "key", "alt+F4"], capture_output=True)
            return program.process.poll() is not None

        wait_for(close, "the program to end")
        self.assertEqual(program.exit_status(), 0, program.errors())


MAIN_BUTTONS = [(540, 100), (540, 180), (540, 260), (540, 340), (65, 165)]
MENU_CHOICES = ["alt+f r", "alt+f m", "alt+f s", "alt+o t", "alt+o m", "alt+s l", "alt+s t", "alt+s a", "alt+a"]
KEYS = ["a", "space", "Tab", "Return", "Escape", "Up", "Down", "shift+x", "ctrl+a", "alt+c", "alt+o"]


def random_action(chance):
    """The xdotool words for one action on the active window."""
    kind, across, down, choice = chance.random(), chance.random(), chance.random(), chance.randrange(1 << 20)
    facts = dict(line.split("=") for line in xdotool("getactivewindow", "getwindowgeometry", "--shell").split())
    window, width, height = facts["WINDOW"], int(facts["WIDTH"]), int(facts["HEIGHT"])

    def pick(options):
        return options[choice % len(options)]

    # A file dialog is not wandered through: it reaches the user's files.
    if "_DIALOG" in run("xprop", "-id", window, "_NET_WM_WINDOW_TYPE"):
        return pick([["key", "Escape"], ["key", "ctrl+a", "r", "Return"]])
    is_main = width >= 600
    if kind < 0.2:
        return ["key", pick(KEYS)]
    if kind < 0.25 and is_main:
        return ["key", *pick(MENU_CHOICES).split()]
    if kind < 0.26 and is_main:
        return ["windowsize", window, 610 + int(across * 60), 476 + int(down * 40)]
    place = pick(MAIN_BUTTONS) if kind < 0.4 and is_main else (int(across * width), int(down * height))
    return ["mousemove", "--window", window, *place, "click", "--delay", 1, "--repeat", pick([1, 1, 2]), pick([1, 1, 1, 3])]


if __name__ == "__main__":
    unittest.main()
