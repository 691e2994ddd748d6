#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads a program's web page as a screen reader does: over the desktop's accessibility bus,
from the desktop down to the program's web document.

Prints one JSON object: whether the program is on the bus, whether it has a web document, and
the document's nodes as [role, name]. With --wait-for ROLE:NAME (repeatable) it reads again until
every such node is there or the time is up."""

import argparse
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

MOST_NODES = 2000


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clearCache()
    for index in range(desktop.childCount):
        try:
            application = desktop.getChildAtIndex(index)
            process = application.get_process_id() if application is not None else None
        except Exception:  # a program that left the bus a moment ago
            continue
        if process == pid:
            # Read fresh every time: the page fills in after the program joined the bus.
            application.set_cache_mask(Atspi.Cache.NONE)
            application.clearCache()
            return application
    return None


def descendants(node):
    pending = [node]
    seen = 0
    while pending and seen < MOST_NODES:
        current = pending.pop(0)
        for index in range(current.childCount):
            child = current.getChildAtIndex(index)
            if child is not None:
                seen += 1
                yield child
                pending.append(child)


def read(pid):
    application = application_of(pid)
    if application is None:
        return {"application": False, "document": False, "nodes": []}
    documents = [node for node in descendants(application)
                 if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB]
    nodes = [[Atspi.role_get_name(node.getRole()), node.name or ""]
             for document in documents for node in descendants(document)]
    return {"application": True, "document": bool(documents), "nodes": nodes}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--wait-for", action="append", default=[])
    parser.add_argument("--timeout", type=float, default=30)
    arguments = parser.parse_args()
    wanted = [tuple(item.split(":", 1)) for item in arguments.wait_for]
    deadline = time.monotonic() + arguments.timeout
    while True:
        try:
            seen = read(arguments.pid)
        except Exception as error:  # the program may be joining the bus right now
            seen = {"application": False, "document": False, "nodes": [], "error": str(error)}
        found = {tuple(node) for node in seen["nodes"]}
        if all(node in found for node in wanted) or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    json.dump(seen, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
