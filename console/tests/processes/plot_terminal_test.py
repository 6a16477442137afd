""":plot at a terminal: the plot fills the terminal's columns and rows, and Ctrl-C stops a
curve whose function never returns, the session going on."""

import fcntl
import signal
import struct
import termios
import time
import unittest

import calc_process

PROMPT = r"> "
COLUMNS, ROWS = 100, 30


class PlotAtATerminal(unittest.TestCase):
    def setUp(self):
        self.home = calc_process.Home("plot")
        self.session = calc_process.Session(self.home, "--console", "--fresh")
        fcntl.ioctl(self.session.fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.session.wait_for(PROMPT)

    def tearDown(self):
        self.session.type(":quit\r")
        self.assertEqual(self.session.wait(), 0)
        self.home.remove()

    def test_the_plot_is_sized_to_the_terminal(self):
        self.session.type(":plot Sin(x) 0 360\r")
        legend = self.session.wait_for(r"\u2800\u2812\u2812 Sin\(x\)\r?\n")
        lines = legend.string[:legend.end()].splitlines()
        plot = lines[-(ROWS - 1):]
        self.assertIn("Sin(x)", plot[0])  # the title first, the prompt's line left free
        self.assertTrue(any("\u2514" in line for line in plot))  # the x axis
        self.assertEqual(max(len(line) for line in plot), COLUMNS)
        self.session.wait_for(PROMPT)

    def test_ctrl_c_stops_an_endless_curve(self):
        self.session.type(":plot x : Do : Loop\r")
        time.sleep(0.3)  # the first point is running
        self.session.send(signal.SIGINT)
        self.session.wait_for("Plot of x : Do : Loop stopped")
        self.session.wait_for("Interrupted")
        self.session.wait_for(PROMPT)
        self.session.type("1+1\r")
        self.session.wait_for(r"2\.0000_")
        self.session.wait_for(PROMPT)


if __name__ == "__main__":
    calc_process.main()
