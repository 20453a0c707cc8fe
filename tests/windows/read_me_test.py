#!/usr/bin/env python3
"""The read-me in every language, as the Windows zip hands it out.

  read_me_test.py ZIP MSI SOURCE WRITER PO_FOLDER MSGFMT VERSION

Unpacks the zip and reads each language's read-me as Notepad would get it
(byte order mark, CRLF, width, the version filled in), checks that its
paragraphs are its catalogue's, wrapped only where a line may end, that the
names it gives a parent are those of real files and folders, and that a
catalogue with gaps falls back to English paragraph by paragraph.
"""

import gettext
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import zipfile

WIDTH = 76
BIDI_MARKS = "\u202b\u202c"
RIGHT_TO_LEFT = {"ar", "he"}

failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def columns(text):
    return sum(0 if unicodedata.category(c) in ("Mn", "Me", "Cf")
               else 2 if unicodedata.east_asian_width(c) in ("W", "F") else 1 for c in text)


def chinese_or_japanese(char):
    name = unicodedata.name(char, "")
    return name.startswith(("CJK", "HIRAGANA", "KATAKANA", "IDEOGRAPHIC", "FULLWIDTH"))


def english_messages(source):
    """The title and paragraphs of the English read-me, as a translator gets them."""
    lines = open(source, encoding="utf-8").read().splitlines()
    blocks = "\n".join(lines[2:]).split("\n\n")
    return [lines[0].strip()] + [" ".join(l.strip() for l in b.split("\n") if l.strip()) for b in blocks if b.strip()]


def catalogue(msgfmt, po):
    with tempfile.TemporaryDirectory() as scratch:
        mo = os.path.join(scratch, "c.mo")
        subprocess.run([msgfmt, "-o", mo, po], check=True)
        with open(mo, "rb") as f:
            return gettext.GNUTranslations(f)


def read_as_notepad(where, data):
    """The file's lines, after the checks of its encoding and line ends."""
    if not data.startswith(b"\xef\xbb\xbf"):
        fail(where, "does not start with a UTF-8 byte order mark")
    try:
        text = data.decode("utf-8-sig")
    except UnicodeDecodeError as e:
        fail(where, f"is not UTF-8: {e}")
        return []
    if re.search(r"\r(?!\n)|(?<!\r)\n", text) or not text.endswith("\r\n"):
        fail(where, "has line ends other than CRLF")
    return text.replace("\r\n", "\n").rstrip("\n").split("\n")


def check_paragraph(where, expected, lines):
    """The lines hold exactly the expected text, broken at a space or, in Chinese
    and Japanese, between two characters; each line is as full as it can be."""
    position = 0
    for index, line in enumerate(lines):
        if columns(line) > WIDTH:
            fail(where, f"line {line!r} is {columns(line)} columns wide")
        if not expected.startswith(line, position):
            fail(where, f"reads {line!r} where the catalogue has {expected[position:position + len(line)]!r}")
            return
        position += len(line)
        if index == len(lines) - 1:
            break
        if expected[position] == " ":
            position += 1
            next_word = lines[index + 1].split(" ")[0]
            if not any(chinese_or_japanese(c) for c in next_word) and \
                    columns(line) + 1 + columns(next_word) <= WIDTH:
                fail(where, f"breaks early: {next_word!r} would fit after {line!r}")
        elif not (chinese_or_japanese(expected[position - 1]) or chinese_or_japanese(expected[position])):
            fail(where, f"breaks inside a word: {line!r} / {lines[index + 1]!r}")
    if position != len(expected):
        fail(where, f"ends before {expected[position:]!r}")


def check_read_me(where, data, expected, version, right_to_left):
    """One read-me against the messages it should show, in order."""
    lines = read_as_notepad(where, data)
    if not lines:
        return
    bare = [l.strip(BIDI_MARKS) for l in lines]
    marked = [l for l in lines if l and l[0] in BIDI_MARKS]
    if right_to_left and not all(l.startswith("\u202b") and l.endswith("\u202c") for l in lines
                                 if l and not set(l) <= {"="} and re.search(r"[\u0590-\u06ff]", l)):
        fail(where, "has a right-to-left line not embedded as one")
    if not right_to_left and marked:
        fail(where, f"embeds {marked[0]!r} right to left")
    if re.search(r"@[A-Z_]+@", "\n".join(bare)):
        fail(where, "still has a placeholder")
    title, underline = bare[0], bare[1] if len(bare) > 1 else ""
    if version not in title:
        fail(where, f"title {title!r} lacks the version {version}")
    if set(underline) != {"="} or columns(underline) != columns(title):
        fail(where, f"title {title!r} is underlined with {underline!r}")
    if title != expected[0]:
        fail(where, f"title {title!r} is not the catalogue's {expected[0]!r}")
    blocks = "\n".join(bare[2:]).strip("\n").split("\n\n")
    if len(blocks) != len(expected) - 1:
        fail(where, f"has {len(blocks)} paragraphs, the source {len(expected) - 1}")
        return
    for number, (block, paragraph) in enumerate(zip(blocks, expected[1:]), start=1):
        check_paragraph(f"{where}, paragraph {number}", paragraph, block.split("\n"))


def translations(messages, translate, version):
    return [translate(m).replace("@PROJECT_VERSION@", version) for m in messages]


def names_in(message):
    """The files and folders a paragraph sends a parent to."""
    files = re.findall(r"[\w@.-]+\.(?:exe|cmd|msi|txt|md)\b|\bCOPYING\b", message)
    folders = re.findall(r"\"([\w-]+)\" folder", message)
    return files, folders


def main():
    zip_path, msi, source, writer, po_folder, msgfmt, version = sys.argv[1:8]
    codes = [c for c in open(os.path.join(po_folder, "LINGUAS")).read().splitlines()
             if c.strip() and not c.startswith("#")]
    messages = english_messages(source)

    with zipfile.ZipFile(zip_path) as z:
        entries = {n: z.read(n) for n in z.namelist() if not n.endswith("/")}
    top = os.path.commonpath(list(entries))
    inside = {os.path.relpath(n, top): data for n, data in entries.items()}
    wanted = {"read-me.txt": None} | {f"read-me/read-me.{c}.txt": c for c in codes}
    for name in sorted(set(wanted) - set(inside)):
        fail(name, "is not in the zip")
    for name in sorted(n for n in inside if n.startswith("read-me/") and n not in wanted):
        fail(name, "is in the zip but not a language of po/LINGUAS")

    # Each language's read-me shows its catalogue's paragraphs; the catalogues
    # are complete, so every one reads other than the English.
    for name, code in wanted.items():
        if name not in inside:
            continue
        translate = catalogue(msgfmt, os.path.join(po_folder, f"{code}.po")).gettext if code else str
        expected = translations(messages, translate, version)
        check_read_me(name, inside[name], expected, version, code in RIGHT_TO_LEFT)
        if code and expected[1] == translations(messages, str, version)[1]:
            fail(name, "has the English first paragraph")
        for message, text in zip(messages, expected):
            files, folders = names_in(message)
            for kept in files + folders:
                if kept.replace("@PROJECT_VERSION@", version) not in text:
                    fail(name, f"does not name {kept} where the English does")

    # What the read-me names is there: a file or a folder in the zip, or the installer.
    folders_in_zip = {os.path.dirname(n) for n in inside}
    files_in_zip = {os.path.basename(n) for n in inside}
    for message in messages:
        files, folders = names_in(message)
        for f in files:
            f = f.replace("@PROJECT_VERSION@", version)
            if f not in files_in_zip and not (f == os.path.basename(msi) and os.path.exists(msi)):
                fail("read-me.txt", f"names {f}, which is neither in the zip nor the installer")
        for f in folders:
            if f not in folders_in_zip:
                fail("read-me.txt", f"names the folder {f}, which the zip lacks")

    # A catalogue with gaps, as a volunteer may leave it: an entry not yet
    # translated and one marked fuzzy stay in English, the rest is German.
    german = catalogue(msgfmt, os.path.join(po_folder, "de.po"))
    with tempfile.TemporaryDirectory() as scratch:
        po = os.path.join(scratch, "partial.po")
        quote = lambda s: '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'
        entries = ['msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language: de\\n"\n']
        for index, message in enumerate(messages):
            translation = "" if index == 2 else german.gettext(message)
            entries.append(("#, fuzzy\n" if index == 3 else "") + f"msgid {quote(message)}\nmsgstr {quote(translation)}\n")
        with open(po, "w", encoding="utf-8") as f:
            f.write("\n".join(entries))
        mo = os.path.join(scratch, "partial.mo")
        subprocess.run([msgfmt, "-o", mo, po], check=True)
        out = os.path.join(scratch, "read-me.de.txt")
        subprocess.run([sys.executable, writer, "write", "--version", version, "--mo", mo, source, out], check=True)
        expected = translations(messages, german.gettext, version)
        english = translations(messages, str, version)
        expected[2], expected[3] = english[2], english[3]
        with open(out, "rb") as f:
            check_read_me("a German catalogue with gaps", f.read(), expected, version, False)

    for failure in failures:
        print(failure)
    print(f"{len(wanted)} read-mes checked, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
