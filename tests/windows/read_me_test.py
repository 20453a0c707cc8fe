#!/usr/bin/env python3
"""The read-me in every language, as the Windows zip hands it out.

  read_me_test.py ZIP MSI SOURCE WRITER LINGUAS MESSAGES MSGFMT VERSION DESCRIPTION

Unpacks the zip and reads each language's read-me as Notepad would get it,
and holds it to what a reader needs rather than to how the writer goes about
it: a byte order mark, CRLF line ends, no line wider than WIDTH columns as a
terminal counts them, the version filled in, and every paragraph of its
catalogue (MESSAGES/<code>.mo, as the build compiled it) there with all its
words in order, none broken across two lines. Checks too that the names it
gives a parent are those of real files and folders, and that a catalogue with
gaps falls back to English paragraph by paragraph.
"""

import ctypes
import gettext
import locale
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import zipfile

WIDTH = 76
BIDI_MARKS = "\u202b\u202c"
RIGHT_TO_LEFT = {"ar", "fa", "he", "ur"}
DESCRIPTION_PLACEHOLDER = "@PROJECT_DESCRIPTION@"

failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


# The C library's wcswidth, as a terminal counts columns: two for the wide
# characters of Chinese, Japanese and Korean, none for combining marks and the
# direction marks, one for the rest.
locale.setlocale(locale.LC_CTYPE, "C.UTF-8")
_libc = ctypes.CDLL(None)
_libc.wcswidth.argtypes = [ctypes.c_wchar_p, ctypes.c_size_t]
_libc.wcswidth.restype = ctypes.c_int


def columns(text):
    width = _libc.wcswidth(text, len(text))
    if width < 0:
        fail("", f"{text!r} holds a character a terminal cannot show")
        return 0
    return width


def chinese_or_japanese(char):
    name = unicodedata.name(char, "")
    return name.startswith(("CJK", "HIRAGANA", "KATAKANA", "IDEOGRAPHIC", "FULLWIDTH"))


def english_messages(source, description):
    """The title and paragraphs of the English read-me, as a translator gets them."""
    lines = open(source, encoding="utf-8").read().splitlines()
    blocks = "\n".join(lines[2:]).split("\n\n")
    paragraphs = [" ".join(l.strip() for l in b.split("\n") if l.strip()) for b in blocks if b.strip()]
    return [lines[0].strip()] + [description if p == DESCRIPTION_PLACEHOLDER else p for p in paragraphs]


def catalogue(mo):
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
    """The lines fit and hold the expected text's words, all of them, in order:
    a line ends at a space, or, in Chinese and Japanese, which put none between
    their words, between two of their characters; never inside a word."""
    for line in lines:
        if columns(line) > WIDTH:
            fail(where, f"line {line!r} is {columns(line)} columns wide")
        if line != line.strip(" "):
            fail(where, f"line {line!r} starts or ends with a space")
    words = expected.split(" ")
    read = " ".join(lines).split(" ")
    if read == words:
        return
    # A break between Chinese or Japanese characters stands for no space.
    text = lines[0]
    for before, after in zip(lines, lines[1:]):
        if chinese_or_japanese(before[-1]) or chinese_or_japanese(after[0]):
            text += after if expected.startswith(text + after) else " " + after
        else:
            text += " " + after
    read = text.split(" ")
    if read != words:
        at = next((i for i, (w, r) in enumerate(zip(words, read)) if w != r), min(len(words), len(read)))
        fail(where, f"reads {' '.join(read[at:at + 3])!r} where the catalogue has {' '.join(words[at:at + 3])!r}")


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
    zip_path, msi, source, writer, linguas, messages_folder, msgfmt, version, description = sys.argv[1:10]
    codes = [c for c in open(linguas).read().splitlines() if c.strip() and not c.startswith("#")]
    messages = english_messages(source, description)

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
        translate = catalogue(os.path.join(messages_folder, f"{code}.mo")).gettext if code else str
        expected = translations(messages, translate, version)
        check_read_me(name, inside[name], expected, version, code in RIGHT_TO_LEFT)
        english = translations(messages, str, version)
        if code and any(text == original for text, original in zip(expected[1:], english[1:])):
            fail(name, "has an English paragraph")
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
    german = catalogue(os.path.join(messages_folder, "de.mo"))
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
        subprocess.run([sys.executable, writer, "write", "--version", version, "--description", description,
                        "--mo", mo, source, out], check=True)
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
