#!/usr/bin/env python3
"""The notes for readers (README.md, CREDITS.md, docs/*.md) against the tree:
every link leads to a file and heading that exist, and every file or folder of
the repository they name in code still has that name. Files move and headings
change; a reader who follows a dead pointer learns nothing.

    docs_test.py <top folder>
"""
import glob
import os
import re
import sys


def slug(heading):
    # The anchor GitHub gives a heading: lower case, punctuation dropped,
    # spaces as hyphens.
    return re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")


def headings(path):
    text = re.sub(r"^```.*?^```", "", open(path, encoding="utf-8").read(), flags=re.S | re.M)
    return {slug(m.group(1)) for m in re.finditer(r"^#+\s+(.*)$", text, flags=re.M)}


def main(root):
    os.chdir(root)
    notes = ["README.md", "CREDITS.md"] + sorted(glob.glob("docs/*.md"))
    top = {name for name in os.listdir(".") if os.path.isdir(name) and not name.startswith(".")}
    top -= {name for name in top if name.startswith("build")}
    faults = []
    for note in notes:
        text = open(note, encoding="utf-8").read()
        prose = re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)
        for m in re.finditer(r"\]\(([^)\s]+)\)|<img src=\"([^\"]+)\"", prose):
            link = m.group(1) or m.group(2)
            if re.match(r"[a-z]+:", link):
                continue
            path, _, anchor = link.partition("#")
            target = os.path.normpath(os.path.join(os.path.dirname(note), path)) if path else note
            if not os.path.exists(target):
                faults.append(f"{note}: the link {link} leads to no file")
            elif anchor and anchor not in headings(target):
                faults.append(f"{note}: the link {link} leads to no heading of {target}")
        # Names in code: `tools/dev.sh`, `platform/sdl/x11_*.cpp`, and the same
        # inside commands and code blocks. Placeholders (<code>, …) are not names.
        code = re.findall(r"^```[^\n]*\n(.*?)^```", text, flags=re.S | re.M) + re.findall(r"`([^`\n]+)`", prose)
        for word in re.findall(r"[\w.\-/*]+", "\n".join(code)):
            first = word.split("/")[0]
            if "/" not in word or first not in top or re.search(r"[<>{}…]", word):
                continue
            if not glob.glob(word.rstrip("/.")):
                faults.append(f"{note}: names {word}, which is not in the tree")
    for fault in faults:
        print(fault)
    print(f"{len(notes)} notes checked, {len(faults)} dead pointers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
