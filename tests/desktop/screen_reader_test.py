#!/usr/bin/python3
"""Reads the real program through the accessibility bus, as a screen reader does.

A new user's first start: the language window, OK pressed through its accessible action, then
the dictionary window and the controls each command shows. At every step every control that
can take the keyboard focus must carry a name; the listing is printed. The count and the
not-found message must be announced when they change.
Run under Xvfb and dbus-run-session: screen_reader_test.py SONGE DATA_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)  # the action calls keep their old names in 2.46
DEADLINE = 40  # seconds; machines are shared and slow at times
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message)


def pump(seconds=0.0):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.05)


def wait_for(what, condition):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        pump()
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    failures.append("timed out waiting for " + what)
    raise SystemExit(report())


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass
    return None


def states(node):
    return node.get_state_set()


def reachable(app):
    """(role, name, description, node) of every showing control that can take the focus."""
    found = []

    def walk(node, depth):
        if node is None or depth > 40:
            return
        try:
            s = states(node)
            role = node.get_role_name()
            if not s.contains(Atspi.StateType.SHOWING) and depth > 1:
                return
            if s.contains(Atspi.StateType.FOCUSABLE):
                found.append((role, node.get_name(), node.get_description(), node))
            if node.get_role() in (Atspi.Role.LIST, Atspi.Role.LIST_BOX, Atspi.Role.TABLE, Atspi.Role.TREE):
                return  # the rows are the words themselves
            for i in range(node.get_child_count()):
                walk(node.get_child_at_index(i), depth + 1)
        except GLib.Error:
            return

    walk(app, 0)
    return found


def show(step, app):
    controls = reachable(app)
    print("-- " + step)
    for role, name, description, _ in controls:
        print("   %-12s %-28s %s" % (role, repr(name), description))
        check(name.strip() != "", "%s: a %s without a name" % (step, role))
    return controls


def named(controls, role, name):
    return next((node for r, n, _, node in controls if r == role and n == name), None)


def press(node, what):
    action = node.get_action_iface()
    check(action is not None, what + " offers no action")
    if action is not None:
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        index = next((i for i, n in enumerate(names) if n.lower() in ("press", "click")), 0)
        action.do_action(index)
    pump(0.3)


def report():
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("1 passed, 0 failed")
    return 0


def main():
    songe, data = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp()
    for name in ("Songe.mdb", "Songeeng.mdb", "Songe.txt", "Songeeng.txt", "Songe.html", "Songeeng.html"):
        shutil.copy(os.path.join(data, name), work)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM", None)  # the real screen, not the unit tests' offscreen one
    program = subprocess.Popen([songe], cwd=work, env=env)
    announced = []

    def on_name_change(event):
        if event.source is not None and event.source.get_role() == Atspi.Role.NOTIFICATION:
            announced.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_name_change)
    listener.register("object:property-change:accessible-name")
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(program.pid))
        controls = wait_for("the language window",
                            lambda: (lambda c: c if named(c, "push button", "OK") else None)(reachable(app)))
        controls = show("language window", app)
        check(named(controls, "text", "Langue / Language") is not None, "the language box has no name in both languages")
        press(named(controls, "push button", "OK"), "OK")

        wait_for("the dictionary window",
                 lambda: named(reachable(app), "push button", "LISTE DES MOTS"))
        controls = show("dictionary window", app)
        for caption in ("MOTS RECHERCHER", "LISTE DES MOTS", "LISEZ MOI", "IMPRIMER", "FIN", "LANGUAGE"):
            check(named(controls, "push button", caption) is not None, "no toolbar button " + caption)
        check(named(controls, "text", "Interprétation") is not None, "the interpretation text has no name")

        press(named(controls, "push button", "LISTE DES MOTS"), "LISTE DES MOTS")
        controls = wait_for("the listing choices",
                            lambda: (lambda c: c if named(c, "push button", "Tous les Mots") else None)(reachable(app)))
        controls = show("listing choices", app)
        check(named(controls, "push button", "Une Lettre") is not None, "no choice Une Lettre")
        press(named(controls, "push button", "Tous les Mots"), "Tous les Mots")
        wait_for("the word list", lambda: named(reachable(app), "list", "Liste des mots"))
        show("all words", app)
        wait_for("the count announced", lambda: any(n.strip().endswith("Mots") for n in announced))

        press(named(reachable(app), "push button", "MOTS RECHERCHER"), "MOTS RECHERCHER")
        wait_for("the search box", lambda: named(reachable(app), "text", "Mot recherché"))
        show("word search", app)
        subprocess.run(["xdotool", "type", "--delay", "50", "zzq"], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        wait_for("the not-found message announced", lambda: any('"ZZQ"' in n for n in announced))

        press(named(reachable(app), "push button", "LISTE DES MOTS"), "LISTE DES MOTS")
        press(wait_for("the letter choice", lambda: named(reachable(app), "push button", "Une Lettre")), "Une Lettre")
        wait_for("the letter box", lambda: named(reachable(app), "text", "Lettre recherchée"))
        show("one letter", app)
        print("announced: " + " | ".join(announced))
    finally:
        program.kill()
        program.wait()
        shutil.rmtree(work, ignore_errors=True)
    return report()


if __name__ == "__main__":
    sys.exit(main())
