#!/usr/bin/python3
"""Runs a test program with a private D-Bus as its system bus and a mock
logind on it.

Usage: run_with_mock_logind.py PROGRAM [ARGUMENT...]

Starts dbus-daemon (a private bus), starts python3-dbusmock's logind template
on it, waits until the name org.freedesktop.login1 is owned, runs the program
with DBUS_SYSTEM_BUS_ADDRESS naming the bus and exits with its status. The
daemon and the mock are always stopped. Needs the Debian packages dbus and
python3-dbusmock (scripts/setup installs them); without them it fails and
says which is missing.
"""

import os
import selectors
import shutil
import subprocess
import sys
import time

START_LIMIT_S = 30.0
STOP_LIMIT_S = 10.0
LOGIND = "org.freedesktop.login1"


def fail(message):
    print(f"run_with_mock_logind: {message}", file=sys.stderr)
    sys.exit(2)


def read_address(daemon):
    """The bus address that the daemon prints once it listens."""
    selector = selectors.DefaultSelector()
    selector.register(daemon.stdout, selectors.EVENT_READ)
    deadline = time.monotonic() + START_LIMIT_S
    while time.monotonic() < deadline:
        if selector.select(timeout=deadline - time.monotonic()):
            return daemon.stdout.readline().strip()
    return ""


def wait_for_logind(dbus, address, mock):
    """True once the mock owns the logind name (the mock still running)."""
    connection = dbus.bus.BusConnection(address)
    try:
        deadline = time.monotonic() + START_LIMIT_S
        while time.monotonic() < deadline:
            if connection.name_has_owner(LOGIND):
                return True
            if mock.poll() is not None:
                return False
            time.sleep(0.05)
        return False
    finally:
        connection.close()


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=STOP_LIMIT_S)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    if len(sys.argv) < 2:
        fail("usage: run_with_mock_logind.py PROGRAM [ARGUMENT...]")
    daemon_path = shutil.which("dbus-daemon")
    if daemon_path is None:
        fail("dbus-daemon not found: install the Debian package dbus (scripts/setup does)")
    try:
        import dbus  # pylint: disable=import-outside-toplevel
        import dbus.bus  # pylint: disable=import-outside-toplevel
        import dbusmock  # pylint: disable=import-outside-toplevel,unused-import
    except ImportError as error:
        fail(f"{error}: install the Debian package python3-dbusmock (scripts/setup does)")

    daemon = None
    mock = None
    try:
        daemon = subprocess.Popen(
            [daemon_path, "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)
        address = read_address(daemon)
        if not address:
            fail("dbus-daemon did not start")
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=address)
        mock = subprocess.Popen(
            [sys.executable, "-m", "dbusmock", "--system", "--template", "logind"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        if not wait_for_logind(dbus, address, mock):
            fail("the mock logind did not appear on the private bus")
        return subprocess.run(sys.argv[1:], env=env, check=False).returncode
    finally:
        stop(mock)
        stop(daemon)


if __name__ == "__main__":
    sys.exit(main())
