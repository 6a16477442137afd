"""calc at a terminal that tmux runs, driven as a user would: keys sent with send-keys, the
screen read back with capture-pane. The line history lasts from one session to the next, in
$XDG_STATE_HOME/calc/history; Tab completes names and the front end's commands."""

import os
import shutil
import subprocess
import time
import unittest

import calc_process

SCREEN_WAIT = 20  # seconds for the screen to show what a key should bring


class Terminal:
    """One tmux server of the test's own, running calc in a home of its own."""

    def __init__(self, home):
        self.home = home
        self.socket = os.path.join(home.path, "tmux.sock")
        self.state = os.path.join(home.path, "state")

    def tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, *args], check=True,
                              capture_output=True, text=True).stdout

    def start(self, *args, name="calc"):
        self.name = name
        env = self.home.env(XDG_STATE_HOME=self.state, TERM="xterm")
        command = " ".join(["env", "-i"] + ["%s=%s" % (k, env[k]) for k in
                                               ("HOME", "XDG_STATE_HOME", "TERM", "PATH")] +
                           [calc_process.CALC, "--fresh", *args])
        self.tmux("new-session", "-d", "-s", name, "-x", "100", "-y", "40", command)
        self.wait_for(":quit to end.\n>")

    def keys(self, *keys):
        self.tmux("send-keys", "-t", self.name, *keys)

    def screen(self):
        return self.tmux("capture-pane", "-t", self.name, "-p", "-S", "-")

    def wait_for(self, text):
        deadline = time.monotonic() + SCREEN_WAIT
        while text not in self.screen():
            if time.monotonic() > deadline:
                raise AssertionError("no %r on the screen:\n%s" % (text, self.screen()))
            time.sleep(0.05)

    def quit(self):
        self.keys("C-u", ":quit", "Enter")
        deadline = time.monotonic() + SCREEN_WAIT
        while subprocess.run(["tmux", "-S", self.socket, "has-session", "-t", self.name],
                             capture_output=True).returncode == 0:
            if time.monotonic() > deadline:
                self.tmux("kill-server")
                raise AssertionError("calc did not end")
            time.sleep(0.05)


class TerminalSessions(unittest.TestCase):
    def setUp(self):
        self.home = calc_process.Home("tmux")
        self.terminal = Terminal(self.home)

    def tearDown(self):
        subprocess.run(["tmux", "-S", self.terminal.socket, "kill-server"], capture_output=True)
        self.home.remove()

    def test_history_is_kept_from_one_session_to_the_next(self):
        terminal = self.terminal
        terminal.start()
        terminal.keys("6*7", "Enter")
        terminal.wait_for("42.0000_")
        terminal.keys("1+1", "Enter")
        terminal.wait_for("2.0000_")
        terminal.quit()
        history = os.path.join(terminal.state, "calc", "history")
        # The user's alone, as a shell's history is.
        self.assertEqual(os.stat(history).st_mode & 0o777, 0o600)

        # A new session: Up brings back the last line, then the ones before.
        terminal.start()
        terminal.keys("Up")
        terminal.wait_for("> :quit")
        terminal.keys("Up")
        terminal.wait_for("> 1+1")
        terminal.keys("Up", "Enter")
        terminal.wait_for("> 6*7\n42.0000_")
        # Ctrl-R searches back through the lines, as in a shell.
        terminal.keys("C-r", "1+")
        terminal.wait_for("1+1")
        terminal.keys("Enter")
        screen = terminal.screen()
        terminal.wait_for("2.0000_")
        terminal.quit()
        self.assertIn("6*7", screen)

    def test_two_sessions_at_once_both_keep_their_lines(self):
        terminal = self.terminal
        terminal.start(name="first")
        terminal.start(name="second")
        for name, line, shown in (("first", "3*3", "9.0000_"), ("second", "4*4", "16.0000_"),
                                  ("first", "5*5", "25.0000_")):
            terminal.name = name
            terminal.keys(line, "Enter")
            terminal.wait_for(shown)
        for name in ("second", "first"):
            terminal.name = name
            terminal.quit()
        # Neither session's exit wrote over what the other kept.
        with open(os.path.join(terminal.state, "calc", "history")) as history:
            kept = history.read()
        for line in ("3*3", "4*4", "5*5"):
            self.assertIn(line, kept)
        terminal.start()
        for shown in ("> :quit", "> 5*5", "> 4*4"):
            terminal.keys("Up")
            terminal.wait_for(shown)
        terminal.quit()

    def test_tab_completes_names_and_commands(self):
        terminal = self.terminal
        with open(os.path.join(self.home.path, "zebra.vbs"), "w") as program:
            program.write("Function Zebra7(x)\n  Zebra7 = x + 7\nEnd Function\n")
        terminal.start()
        terminal.keys(":read program %s" % os.path.join(self.home.path, "zebra.vbs"), "Enter")
        terminal.wait_for("zebra.vbs\n>")
        # A user's procedure, a calculator name, a VBScript built-in, a memory.
        terminal.keys("Zeb", "Tab", "(1) + DSu", "Tab", "(1) * Sq", "Tab", "r(4) + M10", "Tab",
                      "0")
        terminal.wait_for("> Zebra7(1) + DSum(1) * Sqr(4) + M100")
        terminal.keys("C-u")
        # The front end's commands after ":", with a blank after a single one.
        terminal.keys(":upd", "Tab", "x")
        terminal.wait_for("> :update-start x")
        terminal.keys("C-u")
        # Several names that share no more: Tab lists them.
        terminal.keys("Ac2", "Tab")
        terminal.wait_for("Ac2Ft Ac2H Ac2M")
        terminal.quit()


if __name__ == "__main__":
    if shutil.which("tmux") is None:
        raise SystemExit("tmux is needed: scripts/install-deps.sh installs it")
    calc_process.main()
