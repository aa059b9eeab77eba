#!/usr/bin/env python3
"""The program's translation files (corvanta_<language>.ts): checks for CI and tools
for translators.

  ts_tool.py check [--sources] [--complete] [--every] [LANGUAGE...]
      --sources   every text of the program's sources is in every .ts file, and no
                  .ts file keeps a text the sources no longer have (runs lupdate over
                  app/ into a scratch file);
      --complete  every message of each language is finished (English: only its
                  plural forms and the symbolic keys such as "MINIMUM_FEE" need a text).
      Always: each finished translation keeps the placeholders ("{}", "%1", "%L1",
      "%n") and the line breaks of its source (of the English text for a symbolic
      key). Prints the faults (25 a file unless --every) and exits 1 when there is any.
  ts_tool.py list LANGUAGE [--all] [--context NAME]
      The language's unfinished messages (every message with --all), compactly: id,
      context, source, the translator's note, the English text of a symbolic key.
  ts_tool.py export LANGUAGE [--all] [--distinct] > FILE.jsonl
      The same as JSON lines, one message a line, ready to be filled in: give each line
      its "translation" (a list of forms for a plural message). With --distinct, one
      line per source text, naming the contexts it stands in ("contexts"): a text used
      in many views ("CONTINUE") is translated once.
  ts_tool.py apply LANGUAGE FILE.jsonl [--unfinished]
      Writes the lines' translations back into the language's .ts file and marks them
      finished (or leaves them unfinished with --unfinished, for a draft). A line whose
      translation loses or adds a placeholder or a line break is refused and reported;
      the rest are written. Lines are matched by "id" (or context and source); a line
      with "contexts" (from --distinct) goes to the message of each context named.

The .ts files are refreshed from the sources with `ninja -C BUILD update_translations`.
"""

import argparse
import collections
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
APP = os.path.dirname(HERE)
ROOT = os.path.dirname(APP)
LANGUAGES = ["ar", "en", "es", "pl", "pt", "ru", "sv", "ur", "zh"]
# The same options as the update_translations target (app/CMakeLists.txt).
LUPDATE_OPTIONS = ["-locations", "none", "-no-obsolete"]
SOURCE_EXTENSIONS = "qml,cpp,h"

# A symbolic key names its text instead of being it: upper case with an underscore.
SYMBOLIC = re.compile(r"^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$")
# "{}", "%1".."%99" (also "%L1"), "%n" and "%Ln".
PLACEHOLDER = re.compile(r"\{\}|%L?[1-9][0-9]?|%L?n")

Message = collections.namedtuple(
    "Message", "context source comment extracomment numerus kind translation element")


def ts_path(language, directory=HERE):
    return os.path.join(directory, "corvanta_" + language + ".ts")


def message_id(context, source, comment=""):
    """A short, stable name for a message (its context, source and disambiguation)."""
    digest = hashlib.sha1("\x1f".join([context, source, comment]).encode("utf-8")).hexdigest()
    return digest[:10]


def read_ts(path):
    tree = ET.parse(path)
    messages = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name") or ""
        for element in context.iter("message"):
            translation = element.find("translation")
            numerus = element.get("numerus") == "yes"
            kind = translation.get("type") if translation is not None else "unfinished"
            if translation is None:
                text = [] if numerus else ""
            elif numerus:
                text = [form.text or "" for form in translation.findall("numerusform")]
            else:
                text = translation.text or ""
            messages.append(Message(name, element.findtext("source") or "", element.findtext("comment") or "",
                                    element.findtext("extracomment") or "", numerus, kind, text, element))
    return tree, messages


def key(message):
    return (message.context, message.source, message.comment)


def finished(message):
    if message.kind in ("unfinished", "vanished", "obsolete"):
        return False
    forms = message.translation if message.numerus else [message.translation]
    return bool(forms) and all(form != "" for form in forms)


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def shape_faults(reference, text, plural):
    """What a translation `text` changes of its `reference`: placeholders, line breaks."""
    faults = []
    want = placeholders(reference)
    have = placeholders(text)
    if plural:
        # A plural form may leave the number out ("one licence"), never add another.
        for name in ("%n", "%Ln"):
            if have[name] <= want[name]:
                have[name] = want[name]
    if want != have:
        lost = sorted((want - have).elements())
        added = sorted((have - want).elements())
        parts = []
        if lost:
            parts.append("drops " + " ".join(lost))
        if added:
            parts.append("adds " + " ".join(added))
        faults.append("placeholders: " + ", ".join(parts))
    if reference.count("\n") != text.count("\n"):
        faults.append("line breaks: %d in the source, %d in the translation" %
                      (reference.count("\n"), text.count("\n")))
    return faults


def english_texts(directory=HERE):
    """The English text of each symbolic key, by (context, source, comment)."""
    path = ts_path("en", directory)
    if not os.path.exists(path):
        return {}
    _, messages = read_ts(path)
    return {key(m): m.translation for m in messages if SYMBOLIC.match(m.source) and finished(m) and not m.numerus}


def reference_of(message, english):
    """What a translation is measured against: the source, or a symbolic key's English."""
    if SYMBOLIC.match(message.source):
        return english.get(key(message))
    return message.source


def needs_text(language, message):
    if language != "en":
        return True
    return message.numerus or bool(SYMBOLIC.match(message.source))


def short(text, width=110):
    text = text.replace("\n", "\\n")
    return text if len(text) <= width else text[:width - 3] + "..."


# ---- check -----------------------------------------------------------------------------

def find_lupdate():
    for candidate in (os.environ.get("LUPDATE"), shutil.which("lupdate"), "/usr/lib/qt6/bin/lupdate",
                      shutil.which("lupdate6")):
        if candidate and os.path.exists(candidate):
            return candidate
    return None


def source_messages(lupdate, app_dir=APP, root=ROOT):
    """Every message of the sources as lupdate finds them, in a scratch file."""
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "corvanta_xx.ts")
        command = [lupdate, *LUPDATE_OPTIONS, "-silent", "-extensions", SOURCE_EXTENSIONS, app_dir, "-I", root,
                   "-ts", out]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(out):
            raise RuntimeError("lupdate failed: " + result.stdout + result.stderr)
        return read_ts(out)[1]


def check(languages, sources, complete, directory=HERE, lupdate=None, app_dir=APP, root=ROOT):
    """The faults found, one text each."""
    faults = []
    english = english_texts(directory)
    wanted = None
    if sources:
        lupdate = lupdate or find_lupdate()
        if lupdate is None:
            return ["lupdate not found (set LUPDATE)"]
        wanted = {key(m): m for m in source_messages(lupdate, app_dir, root)}
    for language in languages:
        path = ts_path(language, directory)
        name = os.path.basename(path)
        if not os.path.exists(path):
            faults.append(name + ": missing")
            continue
        tree, messages = read_ts(path)
        declared = tree.getroot().get("language", "")
        if declared.split("_")[0] != language:
            faults.append("%s: declares language \"%s\"" % (name, declared))
        have = {key(m): m for m in messages}
        if wanted is not None:
            for k in sorted(set(wanted) - set(have)):
                faults.append("%s: [%s] \"%s\" is in the sources but not in the file (run update_translations)" %
                              (name, k[0], short(k[1])))
            for k in sorted(set(have) - set(wanted)):
                faults.append("%s: [%s] \"%s\" is no longer in the sources (run update_translations)" %
                              (name, k[0], short(k[1])))
            for k in sorted(set(have) & set(wanted)):
                if have[k].numerus != wanted[k].numerus:
                    faults.append("%s: [%s] \"%s\" changed its plural form (run update_translations)" %
                                  (name, k[0], short(k[1])))
        unfinished = 0
        for m in messages:
            if m.kind in ("vanished", "obsolete"):
                faults.append("%s: [%s] \"%s\" is kept as %s" % (name, m.context, short(m.source), m.kind))
                continue
            if not finished(m):
                if complete and needs_text(language, m):
                    unfinished += 1
                    faults.append("%s: [%s] \"%s\" has no finished translation" %
                                  (name, m.context, short(m.source)))
                continue
            reference = reference_of(m, english)
            if reference is None:
                # A symbolic key whose English text is missing: reported for en.
                continue
            forms = m.translation if m.numerus else [m.translation]
            for index, form in enumerate(forms):
                for fault in shape_faults(reference, form, m.numerus):
                    where = " (form %d)" % (index + 1) if m.numerus else ""
                    faults.append("%s: [%s] \"%s\"%s: %s" % (name, m.context, short(m.source), where, fault))
        if complete and unfinished:
            faults.append("%s: %d unfinished messages" % (name, unfinished))
    return faults


# ---- list, export, apply ---------------------------------------------------------------

def selected(language, messages, every, context=None):
    for m in messages:
        if context and m.context != context:
            continue
        if m.kind in ("vanished", "obsolete"):
            continue
        if every or (not finished(m) and needs_text(language, m)):
            yield m


def record(m, english):
    entry = {"id": message_id(*key(m)), "context": m.context, "source": m.source}
    if m.comment:
        entry["comment"] = m.comment
    if m.extracomment:
        entry["note"] = m.extracomment
    if SYMBOLIC.match(m.source) and key(m) in english:
        entry["english"] = english[key(m)]
    if m.numerus:
        entry["plural"] = True
    entry["translation"] = m.translation
    return entry


def list_messages(language, every, context, out=sys.stdout, directory=None):
    directory = directory or HERE
    _, messages = read_ts(ts_path(language, directory))
    english = english_texts(directory)
    count = 0
    for m in selected(language, messages, every, context):
        count += 1
        line = "%s [%s] %s" % (message_id(*key(m)), m.context, short(m.source, 200))
        if SYMBOLIC.match(m.source):
            line += "  = \"%s\"" % short(english.get(key(m), "?"), 200)
        if m.extracomment:
            line += "  (%s)" % short(m.extracomment, 200)
        if m.numerus:
            line += "  (plural)"
        if finished(m):
            line += "  -> " + short(" | ".join(m.translation) if m.numerus else m.translation, 200)
        print(line, file=out)
    print("%d messages" % count, file=out)


def export_messages(language, every, context, out=sys.stdout, directory=None, distinct=False):
    directory = directory or HERE
    _, messages = read_ts(ts_path(language, directory))
    english = english_texts(directory)
    if not distinct:
        for m in selected(language, messages, every, context):
            print(json.dumps(record(m, english), ensure_ascii=False), file=out)
        return
    # One line per source text (and plural kind, and disambiguation); its notes joined.
    groups = collections.OrderedDict()
    for m in selected(language, messages, every, context):
        groups.setdefault((m.source, m.comment, m.numerus), []).append(m)
    for (source, comment, numerus), group in groups.items():
        entry = record(group[0], english)
        del entry["id"]
        del entry["context"]
        entry["contexts"] = [m.context for m in group]
        notes = sorted({m.extracomment for m in group if m.extracomment})
        if notes:
            entry["note"] = " / ".join(notes)
        print(json.dumps(entry, ensure_ascii=False), file=out)


def normalise(path):
    """Rewrites a .ts file the way lupdate writes it, so that an apply changes only the
    translations."""
    lconvert = os.environ.get("LCONVERT") or shutil.which("lconvert") or "/usr/lib/qt6/bin/lconvert"
    if os.path.exists(lconvert):
        subprocess.run([lconvert, "-locations", "none", "-i", path, "-o", path], check=True)


def apply_messages(language, lines, unfinished=False, directory=HERE, err=sys.stderr):
    path = ts_path(language, directory)
    tree, messages = read_ts(path)
    english = english_texts(directory)
    by_id = {message_id(*key(m)): m for m in messages}
    by_key = {key(m): m for m in messages}
    written = 0
    refused = 0
    for number, line in enumerate(lines, 1):
        line = line.strip()
        if not line:
            continue
        entry = json.loads(line)
        if "contexts" in entry:
            targets = [by_key.get((c, entry.get("source", ""), entry.get("comment", ""))) for c in entry["contexts"]]
        else:
            targets = [by_id.get(entry.get("id", "")) or by_key.get(
                (entry.get("context", ""), entry.get("source", ""), entry.get("comment", "")))]
        if not targets or any(m is None for m in targets):
            print("line %d: no such message (%s)" % (number, short(entry.get("source", ""))), file=err)
            refused += 1
            continue
        for m in targets:
            outcome = write_one(m, entry, number, english, language, unfinished, err)
            written += outcome == "written"
            refused += outcome == "refused"
    tree.write(path, encoding="utf-8", xml_declaration=True)
    normalise(path)
    print("%s: %d translations written, %d refused" % (os.path.basename(path), written, refused), file=err)
    return refused == 0


def write_one(m, entry, number, english, language, unfinished, err):
    """Writes one line's translation into message `m`: "written", "refused" or "empty"."""
    text = entry.get("translation")
    forms = text if isinstance(text, list) else [text]
    if text is None or not forms or any(not isinstance(f, str) or f == "" for f in forms):
        return "empty"
    if m.numerus != isinstance(text, list):
        print("line %d: [%s] \"%s\": %s" % (number, m.context, short(m.source),
                                            "a plural message takes a list of forms" if m.numerus
                                            else "takes one text, not a list"), file=err)
        return "refused"
    reference = reference_of(m, english)
    if reference is None and language == "en":
        reference = forms[0]
    faults = [] if reference is None else [f for form in forms for f in shape_faults(reference, form, m.numerus)]
    if faults:
        print("line %d: [%s] \"%s\": %s" % (number, m.context, short(m.source), "; ".join(faults)), file=err)
        return "refused"
    translation = m.element.find("translation")
    if translation is None:
        translation = ET.SubElement(m.element, "translation")
    for child in list(translation):
        translation.remove(child)
    if m.numerus:
        translation.text = None
        for form in forms:
            ET.SubElement(translation, "numerusform").text = form
    else:
        translation.text = forms[0]
    if unfinished:
        translation.set("type", "unfinished")
    elif "type" in translation.attrib:
        del translation.attrib["type"]
    return "written"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    c = commands.add_parser("check")
    c.add_argument("--sources", action="store_true")
    c.add_argument("--complete", action="store_true")
    c.add_argument("--lupdate")
    c.add_argument("--every", action="store_true", help="print every fault, not 25 a file")
    c.add_argument("languages", nargs="*")
    for name in ("list", "export"):
        p = commands.add_parser(name)
        p.add_argument("language", choices=LANGUAGES)
        p.add_argument("--all", action="store_true")
        p.add_argument("--context")
        if name == "export":
            p.add_argument("--distinct", action="store_true")
    a = commands.add_parser("apply")
    a.add_argument("language", choices=LANGUAGES)
    a.add_argument("file")
    a.add_argument("--unfinished", action="store_true")
    args = parser.parse_args(argv)

    if args.command == "check":
        faults = check(args.languages or LANGUAGES, args.sources, args.complete, lupdate=args.lupdate)
        shown = collections.Counter()
        for fault in faults:
            name = fault.split(":", 1)[0]
            shown[name] += 1
            if args.every or shown[name] <= 25 or " unfinished messages" in fault:
                print(fault)
            elif shown[name] == 26:
                print("%s: ... (the rest: --every, or ts_tool.py list LANGUAGE)" % name)
        print("translation check: %s" % ("%d faults" % len(faults) if faults else "no faults"))
        return 1 if faults else 0
    if args.command == "list":
        list_messages(args.language, args.all, args.context)
        return 0
    if args.command == "export":
        export_messages(args.language, args.all, args.context, distinct=args.distinct)
        return 0
    if args.command == "apply":
        with open(args.file, encoding="utf-8") as lines:
            return 0 if apply_messages(args.language, lines, args.unfinished) else 1
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
