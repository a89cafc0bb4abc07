#!/usr/bin/python3
"""The served panel in headless Chromium, driven by chromedriver: the canvas holds the bench's
own frame, a tap and the page's keyboard key a waypoint that insprobe reads from another
process, two pages see the same frame, a bench in its SDL window serves the same frame and
takes a tap, a page reconnects to a restarted bench, a bench bound
beyond loopback refuses requests without its token, a tick with nothing changed sends nothing.
It prints the time from a tap to the changed pixels and the bytes a second of the demo flight.

Usage: page_browser_test.py GAUGEBENCH INSPROBE VELDRA_MODULE PNG_COMPARE DEMO_SCENARIO WORK_DIR
"""
import base64
import os
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

GAUGEBENCH, INSPROBE, VELDRA, PNG_COMPARE, DEMO, WORK = sys.argv[1:7]
KEY_5 = (277, 185)  # the middle of key 5's mouse area, VELDRA.controls
WPT_UP = (61, 97)
WPT_DOWN = (61, 137)
KEY_N = (277, 141)


class Bench:
    """A gaugebench serving VELDRA headless until stopped; its page's address from its output."""

    def __init__(self, *args, serve="0", name="bench", window=False):
        self.out_path = os.path.join(WORK, name + ".out")
        self.err_path = os.path.join(WORK, name + ".err")
        self.png = os.path.join(WORK, name + ".png")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11",
                   ASAN_OPTIONS="detect_leaks=0")
        command = [GAUGEBENCH, "--serve", serve, "--png", self.png, *args]
        if window:  # the SDL window on a virtual X server, serving beside it
            command = ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", *command]
        else:
            command.append("--headless")
        if "--aircraft" not in args:
            command += ["--gauge", VELDRA]
        with open(self.out_path, "w") as out, open(self.err_path, "w") as err:
            self.process = subprocess.Popen(command, stdout=out, stderr=err, env=env)
        self.url = self.wait_for_line("the panel's page is at ").split()[-1]

    def wait_for_line(self, start, seconds=10):
        deadline = time.time() + seconds
        while time.time() < deadline:
            with open(self.out_path) as out:
                for line in out:
                    if start in line:
                        return line.strip()
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        raise AssertionError("the bench said no '%s': %s" % (start, self.errors()))

    def errors(self):
        with open(self.err_path) as err:
            return err.read()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
        self.process.wait(timeout=10)
        return self.process.returncode


def free_loopback_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def answers(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=0.5):
            return True
    except OSError:
        return False


def start_listening(command, port, what):
    """Starts a program that listens on 127.0.0.1:PORT and waits until it answers there."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: answers(port), seconds=30, what=what)
    except BaseException:
        process.kill()
        process.wait()
        raise
    return process


def new_browser():
    """Headless Chromium and a chromedriver, both of our own and both reached at 127.0.0.1:
    started by selenium they would find each other through the name localhost, which a minimal
    machine without /etc/hosts cannot resolve."""
    profile = tempfile.mkdtemp(prefix="chromium-", dir=WORK)
    browser_port = free_loopback_port()
    processes = [start_listening(
        ["/usr/bin/chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
         "--window-size=1200,900", "--disable-dev-shm-usage", "--no-first-run",
         "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=%d" % browser_port,
         "--user-data-dir=" + profile, "about:blank"], browser_port, "chromium")]

    def stop_processes():
        for process in processes:
            process.kill()
            process.wait(timeout=10)

    try:
        driver_port = free_loopback_port()
        processes.append(start_listening(
            ["/usr/bin/chromedriver", "--port=%d" % driver_port], driver_port, "chromedriver"))
        options = webdriver.ChromeOptions()
        options.debugger_address = "127.0.0.1:%d" % browser_port
        browser = webdriver.Remote(command_executor="http://127.0.0.1:%d" % driver_port,
                                   options=options)
    except BaseException:
        stop_processes()
        raise
    end_session = browser.quit

    def quit_and_stop():
        try:
            end_session()
        finally:
            stop_processes()

    browser.quit = quit_and_stop
    return browser


def wait_until(condition, seconds=10, what="the page"):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def page_state(driver):
    return driver.execute_script("return Object.assign({}, window.benchPage)")


def settled(driver, quiet=0.6):
    """Waits until the page has drawn something and then nothing for `quiet` seconds."""
    wait_until(lambda: page_state(driver)["updates"] > 0, what="a first frame")
    last = page_state(driver)["updates"]
    still_since = time.time()
    while time.time() - still_since < quiet:
        time.sleep(0.1)
        now = page_state(driver)["updates"]
        if now != last:
            last, still_since = now, time.time()


def canvas_png(driver, path):
    data = driver.execute_script(
        "return document.getElementById('panel').toDataURL('image/png')")
    with open(path, "wb") as file:
        file.write(base64.b64decode(data.split(",", 1)[1]))


def same_pixels(actual, expected):
    result = subprocess.run([PNG_COMPARE, actual, expected], capture_output=True, text=True)
    return result.returncode == 0, result.stdout + result.stderr


def tap(driver, frame_x, frame_y):
    """A real pointer tap (chromedriver's input) at the middle of a frame pixel."""
    box = driver.execute_script(
        "const c = document.getElementById('panel'); const b = c.getBoundingClientRect();"
        "return [b.left, b.top, b.width / c.width];")
    left, top, scale = box
    actions = ActionBuilder(driver)
    actions.pointer_action.move_to_location(int(left + (frame_x + 0.5) * scale),
                                            int(top + (frame_y + 0.5) * scale))
    actions.pointer_action.click()
    actions.perform()


def insprobe(*fields):
    return subprocess.run([INSPROBE, "get", *fields], capture_output=True, text=True,
                          check=True).stdout.split()


def status_of(url):
    try:
        with urllib.request.urlopen(url, timeout=5) as answer:
            return answer.status
    except urllib.error.HTTPError as refused:
        return refused.code


class ServedPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = new_browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def assert_page_shows_last_frame(self, bench):
        """The bench's last frame, written as it stopped, is what the page shows."""
        wait_until(lambda: not page_state(self.browser)["connected"], what="the close")
        shown = bench.png.replace(".png", "-canvas.png")
        canvas_png(self.browser, shown)
        same, differences = same_pixels(shown, bench.png)
        self.assertTrue(same, differences)

    def test_canvas_equals_the_frame_and_a_quiet_tick_sends_nothing(self):
        bench = Bench(name="equal")
        try:
            self.browser.get(bench.url)
            settled(self.browser)
            before = page_state(self.browser)["bytes"]
            time.sleep(1.5)  # 27 ticks with nothing changed
            self.assertEqual(page_state(self.browser)["bytes"], before)
        finally:
            self.assertEqual(bench.stop(), 0, bench.errors())
        self.assert_page_shows_last_frame(bench)

    def test_tap_and_keyboard_key_a_waypoint_seen_by_insprobe(self):
        bench = Bench(name="keys")
        try:
            self.browser.get(bench.url)
            settled(self.browser)
            keys = ActionChains(self.browser)
            # WPT+ to waypoint 1, N 4 9 3 0 from the keyboard, 5 by a tap, INSERT by Enter.
            for key in (Keys.ARROW_UP, "n", "4", "9", "3", "0"):
                keys.send_keys(key).pause(0.12)
            keys.perform()
            time.sleep(0.3)
            tap(self.browser, *KEY_5)
            time.sleep(0.3)
            ActionChains(self.browser).send_keys(Keys.ENTER).perform()
            wait_until(lambda: insprobe("WptIndex", "WptLat[1]", "WptNorth[1]") ==
                       ["1", "49.508333333333333", "1"], seconds=5, what="the waypoint")
        finally:
            bench.stop()

    def test_the_hand_shows_over_a_key_only(self):
        bench = Bench(name="hand")
        try:
            self.browser.get(bench.url)
            settled(self.browser)
            for point, hand in ((KEY_5, True), ((100, 30), False), (KEY_N, True)):
                box = self.browser.execute_script(
                    "const c = document.getElementById('panel');"
                    "const b = c.getBoundingClientRect(); return [b.left, b.top, b.width / c.width];")
                actions = ActionBuilder(self.browser)
                actions.pointer_action.move_to_location(int(box[0] + (point[0] + 0.5) * box[2]),
                                                        int(box[1] + (point[1] + 0.5) * box[2]))
                actions.perform()
                wait_until(lambda: page_state(self.browser)["hand"] == hand, seconds=3,
                           what="the cursor over %s" % (point,))
        finally:
            bench.stop()

    def test_two_pages_see_the_same_frame(self):
        bench = Bench(name="two")
        second = new_browser()
        try:
            self.browser.get(bench.url)
            second.get(bench.url)
            settled(self.browser)
            settled(second)
            tap(second, *KEY_N)  # the second page presses; both show it
            time.sleep(0.3)
            settled(self.browser)
            settled(second)
            first_png = os.path.join(WORK, "two-first.png")
            second_png = os.path.join(WORK, "two-second.png")
            canvas_png(self.browser, first_png)
            canvas_png(second, second_png)
            same, differences = same_pixels(first_png, second_png)
            self.assertTrue(same, differences)
        finally:
            second.quit()
            bench.stop()
        same, _ = same_pixels(first_png, bench.png)
        self.assertTrue(same, "the pages differ from the bench's last frame")

    def test_a_window_bench_serves_its_frame_and_takes_taps(self):
        bench = Bench("--seconds", "6", name="window", window=True)
        try:
            self.browser.get(bench.url)
            settled(self.browser)
            updates = page_state(self.browser)["updates"]
            tap(self.browser, *KEY_N)  # starts an entry: the display changes
            wait_until(lambda: page_state(self.browser)["updates"] > updates, seconds=3,
                       what="the tap's pixels")
            self.assertEqual(bench.process.wait(timeout=30), 0, bench.errors())
        finally:
            bench.stop()
        self.assert_page_shows_last_frame(bench)

    def test_page_says_the_bench_went_away_and_reconnects(self):
        bench = Bench(name="first")
        port = bench.url.rsplit(":", 1)[1].strip("/")
        self.browser.get(bench.url)
        settled(self.browser)
        bench.stop()
        wait_until(lambda: not page_state(self.browser)["connected"], what="the close")
        status = self.browser.execute_script(
            "const s = document.getElementById('status'); return s.hidden ? '' : s.textContent")
        self.assertIn("not running", status)
        updates = page_state(self.browser)["updates"]
        again = Bench(serve="127.0.0.1:" + port, name="again")
        try:
            wait_until(lambda: page_state(self.browser)["connected"], seconds=10,
                       what="the reconnection")
            wait_until(lambda: page_state(self.browser)["updates"] > updates,
                       what="a frame from the new bench")
        finally:
            again.stop()

    def test_beyond_loopback_every_request_needs_the_token(self):
        bench = Bench(serve="127.0.0.2:0", name="token")
        try:
            self.assertRegex(bench.url, r"^http://127\.0\.0\.2:\d+/\?token=[0-9a-f]{32}$")
            bare = bench.url.split("?")[0]
            token = bench.url.split("=")[1]
            for target in (bare, bare + "?token=", bare + "?token=" + token[:-1],
                           bare + "?token=" + token + "0", bare + "panel",
                           bare + "../../etc/passwd"):
                self.assertEqual(status_of(target), 403, target)
            self.assertEqual(status_of(bare + "etc/passwd?token=" + token), 404)
            with urllib.request.urlopen(bench.url, timeout=5) as page:
                self.assertIn(b"<canvas", page.read())
            self.browser.get(bench.url)
            settled(self.browser)
        finally:
            bench.stop()
        refused_lines = [line for line in bench.errors().splitlines() if "refused" in line]
        self.assertEqual(len(refused_lines), 1, bench.errors())  # one client, one line

    def test_measure_tap_to_pixels_and_demo_bytes(self):
        bench = Bench(name="tap")
        try:
            self.browser.get(bench.url)
            settled(self.browser)
            times = []
            # The waypoint wheel turned up and down: each tap changes the wheel's digit.
            for point in (WPT_UP, WPT_DOWN) * 6:
                elapsed = self.browser.execute_async_script(
                    """const [x, y, done] = arguments;
                    const canvas = document.getElementById('panel');
                    const box = canvas.getBoundingClientRect();
                    const scale = box.width / canvas.width;
                    const before = window.benchPage.updates, start = performance.now();
                    canvas.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true,
                        button: 0, clientX: box.left + (x + 0.5) * scale,
                        clientY: box.top + (y + 0.5) * scale}));
                    (function wait() {
                      if (window.benchPage.updates > before)
                        done(window.benchPage.drawnAt - start);
                      else if (performance.now() - start > 1000) done(-1);
                      else setTimeout(wait, 1);
                    })();""", point[0], point[1])
                if elapsed >= 0:
                    times.append(elapsed)
                time.sleep(0.15)
            self.assertEqual(len(times), 12, times)
            print("tap to changed pixels: median %.1f ms, slowest %.1f ms over %d taps"
                  % (statistics.median(times), max(times), len(times)))
            self.assertLess(statistics.median(times), 100.0, times)
        finally:
            bench.stop()

        demo = Bench("--aircraft", "VELDRA_Demo", "--scenario", DEMO, name="demo")
        try:
            self.browser.get(demo.url)
            wait_until(lambda: page_state(self.browser)["updates"] > 0, what="the demo")
            time.sleep(2)
            start = page_state(self.browser)["bytes"]
            time.sleep(5)
            rate = (page_state(self.browser)["bytes"] - start) / 5
            print("demo flight: %.0f bytes a second" % rate)
            self.browser.save_screenshot(os.path.join(WORK, "served-page.png"))
        finally:
            demo.stop()


def run_in_private_shared_memory():
    """VELDRA opens fixed block names: where it can, the test takes a /dev/shm of its own, so
    that no other process's unit (or one left by an earlier run) is the one it keys."""
    if os.environ.get("VELDRA_PRIVATE_SHM") or subprocess.run(
            ["unshare", "--mount", "true"], capture_output=True).returncode != 0:
        return
    os.execvp("unshare", ["unshare", "--mount", "env", "VELDRA_PRIVATE_SHM=1", "sh", "-c",
                          'mount -t tmpfs -o mode=1777 none /dev/shm && exec "$0" "$@"',
                          sys.executable, *sys.argv])


if __name__ == "__main__":
    run_in_private_shared_memory()
    os.makedirs(WORK, exist_ok=True)
    unittest.main(argv=sys.argv[:1], verbosity=2)
