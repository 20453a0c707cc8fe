#!/usr/bin/env python3
"""The Windows read-me in every language, from the English one a developer edits.

  read-me.py pot SOURCE
      prints the read-me's title and paragraphs as a .pot fragment, for
      tools/po/update-pot.sh (SOURCE is named as the .pot names it, relative
      to the top folder)
  read-me.py write --msgfmt MSGFMT --version VERSION [--po CATALOGUE] SOURCE OUTPUT
      writes the read-me in the catalogue's language (English without one)

The English file is plain text: a title line underlined with '=', then
paragraphs separated by blank lines. A paragraph is one message, its lines
joined by one space, so that a translator never has to match line breaks.

What is written is meant for Notepad on any Windows: UTF-8 with a byte order
mark (without one, older Notepads guess the ANSI code page), CRLF line ends,
lines of at most 76 columns, a title underlined as wide as it is. A paragraph
the catalogue lacks, or marks fuzzy, stays in English.
"""

import argparse
import gettext
import os
import re
import subprocess
import sys
import tempfile
import textwrap
import unicodedata

WIDTH = 76
VERSION_PLACEHOLDER = "@PROJECT_VERSION@"

# Chinese and Japanese put no spaces between words: a line may end between any
# two of their characters, except before a closing mark or after an opening one.
NO_LINE_START = set("、。，．：；？！）」』】〕〉》”’・ー…‥々〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ%),.:;?!]}")
NO_LINE_END = set("（「『【〔〈《“‘([{")

# Notepad lays every line out left to right whatever its script. Embedding a
# right-to-left line in these marks keeps its words in reading order around a
# file name written in Latin letters.
RIGHT_TO_LEFT_EMBEDDING = "\u202b"
POP_DIRECTIONAL_FORMATTING = "\u202c"


def parse(text):
    """The title and the paragraphs of the English read-me, each with its line number."""
    lines = text.splitlines()
    if len(lines) < 2 or not lines[0].strip() or not re.fullmatch(r"=+", lines[1].strip()):
        raise ValueError("the read-me must start with a title line underlined with '='")
    messages = [(1, lines[0].strip())]
    paragraph, start = [], 0
    for number, line in enumerate(lines[2:], start=3):
        if line.strip():
            if not paragraph:
                start = number
            paragraph.append(line.strip())
        elif paragraph:
            messages.append((start, " ".join(paragraph)))
            paragraph = []
    if paragraph:
        messages.append((start, " ".join(paragraph)))
    return messages


def po_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def kept_names(message):
    """What a translation must leave as it is: file and folder names, keys, options."""
    names = re.findall(r"[\w@.-]+\.(?:exe|cmd|msi|txt|md)\b|\bCOPYING\b|\bF11\b|--\w+|\"[\w-]+\"", message)
    if VERSION_PLACEHOLDER in message and not any(VERSION_PLACEHOLDER in n for n in names):
        names.append(VERSION_PLACEHOLDER)
    return list(dict.fromkeys(names))


def write_pot(source):
    with open(source, encoding="utf-8") as f:
        messages = parse(f.read())
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for number, message in messages:
        if number == 1:
            note = ("The title of the read-me in the Windows zip, read by a parent or a teacher; "
                    "the build underlines it. countup is the program's name.")
        else:
            note = ("A paragraph of the read-me in the Windows zip, read by a parent or a teacher; "
                    "the build wraps its lines.")
        names = kept_names(message)
        if names:
            note += " Keep exactly as they are: " + ", ".join(n.strip('"') for n in names) + "."
        if any(n.startswith('"') for n in names):
            # The straight quotes of the English are a typewriter's; a reader expects
            # the marks of the language, and the message boxes use the same ones.
            note += (" Put a folder's name inside your language's own quotation marks"
                     " (as „…“, «…» or 「…」), the same as in the program's messages.")
        out += ["#. " + line for line in textwrap.wrap("TRANSLATORS: " + note, 77)]
        out.append(f"#: {source}:{number}")
        out.append("msgid " + po_string(message))
        out.append('msgstr ""')
        out.append("")
    sys.stdout.write("\n".join(out))


def columns(char):
    if unicodedata.category(char) in ("Mn", "Me", "Cf"):
        return 0
    return 2 if unicodedata.east_asian_width(char) in ("W", "F") else 1


def text_columns(text):
    return sum(columns(c) for c in text)


def breaks_anywhere(char):
    """Han, kana and the full-width marks that go with them."""
    code = ord(char)
    return (0x3000 <= code <= 0x30FF or 0x3400 <= code <= 0x4DBF or 0x4E00 <= code <= 0x9FFF
            or 0xF900 <= code <= 0xFAFF or 0xFF00 <= code <= 0xFF60)


def pieces(word):
    """A word split where a line may end inside it: only in Chinese or Japanese."""
    out, current = [], ""
    for char in word:
        if current:
            before = current[-1]
            if ((breaks_anywhere(before) or breaks_anywhere(char))
                    and char not in NO_LINE_START and before not in NO_LINE_END):
                out.append(current)
                current = ""
        current += char
    return out + [current] if current else out


def wrap(paragraph):
    lines, line = [], ""
    # Only a plain space separates words: a no-break space (French puts one
    # before a colon and inside its quotes) holds its neighbours together.
    for word in filter(None, paragraph.split(" ")):
        for index, piece in enumerate(pieces(word)):
            joined = line + (" " if line and index == 0 else "") + piece
            if line and text_columns(joined) > WIDTH:
                lines.append(line)
                line = piece
            else:
                line = joined
    if line:
        lines.append(line)
    return lines


def right_to_left(texts):
    """Whether the translation is written right to left: most of its letters are.

    A sentence may well start with a name in Latin letters (countup), so its
    first letter does not tell."""
    kinds = [unicodedata.bidirectional(c) for text in texts for c in text]
    return kinds.count("R") + kinds.count("AL") > kinds.count("L")


def render(messages, translate, version):
    texts = [translate(m) for _, m in messages]
    translated = [text != message for text, (_, message) in zip(texts, messages)]
    embed = right_to_left(t for t, done in zip(texts, translated) if done)
    blocks = []
    for index, (text, done) in enumerate(zip(texts, translated)):
        text = text.replace(VERSION_PLACEHOLDER, version)
        lines = [text] if index == 0 else wrap(text)
        if embed and done:
            lines = [RIGHT_TO_LEFT_EMBEDDING + line + POP_DIRECTIONAL_FORMATTING for line in lines]
        if index == 0:
            lines.append("=" * text_columns(text))
        blocks.append(lines)
    return "\ufeff" + "\r\n\r\n".join("\r\n".join(block) for block in blocks) + "\r\n"


def catalogue(msgfmt, po):
    """The catalogue as msgfmt compiles it, which leaves fuzzy entries out."""
    if po is None:
        return gettext.NullTranslations()
    with tempfile.TemporaryDirectory() as scratch:
        mo = os.path.join(scratch, "read-me.mo")
        subprocess.run([msgfmt, "-o", mo, po], check=True)
        with open(mo, "rb") as f:
            return gettext.GNUTranslations(f)


def write(args):
    with open(args.source, encoding="utf-8") as f:
        messages = parse(f.read())
    text = render(messages, catalogue(args.msgfmt, args.po).gettext, args.version)
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    part = args.output + ".part"
    with open(part, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.replace(part, args.output)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    pot = commands.add_parser("pot")
    pot.add_argument("source")
    make = commands.add_parser("write")
    make.add_argument("--msgfmt", default="msgfmt")
    make.add_argument("--version", required=True)
    make.add_argument("--po")
    make.add_argument("source")
    make.add_argument("output")
    args = parser.parse_args()
    if args.command == "pot":
        write_pot(args.source)
    else:
        write(args)


if __name__ == "__main__":
    main()
