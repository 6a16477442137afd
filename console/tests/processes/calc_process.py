"""Runs the built calc as a user would, in a home of its own: plain runs, runs at once, and
sessions on a pseudo-terminal that take keys and signals."""

import codecs
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

CALC = None  # the program under test, from the command line


class Home:
    """A new home folder with the settings and documents folders a user's would have."""

    def __init__(self, name):
        self.path = tempfile.mkdtemp(prefix="calc-" + name + "-")
        self.settings = os.path.join(self.path, ".config", "orbelle", "Vantor.conf")
        self.start_file = os.path.join(self.path, "Documents", "VantorState.qza")

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR")}
        env["HOME"] = self.path
        env.update(extra)
        return env

    def settings_text(self):
        with open(self.settings, encoding="utf-8") as f:
            return f.read()

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def run(home, *args, timeout=60, env=None, stdin=subprocess.DEVNULL, input=None):
    """calc with the arguments (and the input given on its standard input); its status and
    output."""
    return subprocess.run([CALC, *args], env=env or home.env(),
                          stdin=None if input is not None else stdin, input=input,
                          capture_output=True, text=True, timeout=timeout)


class Session:
    """calc on a pseudo-terminal of its own, as at a terminal: what it shows is read back as
    it comes, keys are typed and signals sent to it."""

    def __init__(self, home, *args, env=None):
        self.output = ""
        # Reads may split a character of several bytes; the decoder keeps the first part.
        self.decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        pid, fd = pty.fork()
        if pid == 0:
            os.execve(CALC, [CALC, *args], env or home.env(TERM="dumb"))
        self.pid, self.fd = pid, fd
        self.status = None

    def type(self, text):
        os.write(self.fd, text.encode())

    def send(self, sig):
        os.kill(self.pid, sig)

    def close_terminal(self):
        """As when the terminal's window closes: calc's terminal hangs up."""
        os.close(self.fd)
        self.fd = None

    def wait_for(self, pattern, timeout=20):
        """Reads until the output since the last match holds the pattern."""
        found = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            match = found.search(self.output)
            if match:
                self.output = self.output[match.end():]
                return match
            left = deadline - time.monotonic()
            if left <= 0 or not self._read(left):
                raise AssertionError("no %r in %r" % (pattern, self.output))

    def _read(self, timeout):
        if self.fd is None:
            time.sleep(timeout)
            return False
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 4096)
        except OSError:  # the terminal closed: calc has ended
            return False
        self.output += self.decoder.decode(data)
        return bool(data)

    def wait(self, timeout=20):
        """calc's exit status, or the negative signal number that ended it."""
        deadline = time.monotonic() + timeout
        while self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = os.waitstatus_to_exitcode(status)
            elif time.monotonic() > deadline:
                self.send(signal.SIGKILL)
                os.waitpid(self.pid, 0)
                raise AssertionError("calc did not end; it showed %r" % self.output)
            else:
                self._read(0.05)
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None
        return self.status


def main():
    global CALC
    CALC = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
