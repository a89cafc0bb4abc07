#!/usr/bin/python3
"""The Windows bench serving under wine: the page at "/", nothing at any other path, a refusal
without the token beyond loopback, and the run's end after its simulated seconds in real time.

Usage: served_by_windows_bench_test.py RUNNER GAUGEBENCH_EXE VELDRA_GAU WORK_DIR
"""
import os
import subprocess
import sys
import time
import unittest
import urllib.error
import urllib.request

RUNNER, GAUGEBENCH, VELDRA, WORK = sys.argv[1:5]


def status_of(url):
    try:
        with urllib.request.urlopen(url, timeout=10) as answer:
            return answer.status, answer.read()
    except urllib.error.HTTPError as refused:
        return refused.code, b""


def serve(address, seconds, name):
    out_path = os.path.join(WORK, name + ".out")
    out = open(out_path, "w")
    process = subprocess.Popen([RUNNER, GAUGEBENCH, "--headless", "--gauge", VELDRA, "--serve",
                                address, "--seconds", str(seconds)], stdout=out,
                               stderr=subprocess.DEVNULL)
    deadline = time.time() + 60
    while time.time() < deadline:
        with open(out_path) as text:
            for line in text:
                if "the panel's page is at " in line:
                    return process, line.split()[-1].strip()
        if process.poll() is not None:
            break
        time.sleep(0.1)
    process.kill()
    raise AssertionError("the Windows bench printed no page address")


class WindowsBenchServes(unittest.TestCase):
    def test_page_only_and_real_time(self):
        process, url = serve("0", 6, "loopback")
        started = time.time()
        code, body = status_of(url)
        self.assertEqual(code, 200)
        self.assertIn(b"<canvas", body)
        self.assertEqual(status_of(url + "Gauges/VELDRA.gau")[0], 404)
        self.assertEqual(process.wait(timeout=60), 0)
        self.assertGreater(time.time() - started, 3)  # 6 simulated seconds take real time

    def test_beyond_loopback_the_token_is_asked_for(self):
        process, url = serve("127.0.0.2:0", 4, "token")
        self.assertRegex(url, r"\?token=[0-9a-f]{32}$")
        self.assertEqual(status_of(url.split("?")[0])[0], 403)
        self.assertEqual(status_of(url)[0], 200)
        self.assertEqual(process.wait(timeout=60), 0)


if __name__ == "__main__":
    os.makedirs(WORK, exist_ok=True)
    unittest.main(argv=sys.argv[:1], verbosity=2)
