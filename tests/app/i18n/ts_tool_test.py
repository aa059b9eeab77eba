#!/usr/bin/env python3
"""The translation check and the translators' tool (app/i18n/ts_tool.py) on small files:
each fault the check exists for is found, and an apply writes only sound translations.

Run: LUPDATE=/path/to/lupdate python3 ts_tool_test.py (the --sources cases need lupdate)."""

import io
import json
import os
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "app", "i18n"))
import ts_tool  # noqa: E402

LUPDATE = ts_tool.find_lupdate()

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n'


def message(source, translation=None, unfinished=False, numerus=False, forms=None, note=None):
    parts = ['<message%s>' % (' numerus="yes"' if numerus else ""),
             "<source>%s</source>" % source]
    if note:
        parts.append("<extracomment>%s</extracomment>" % note)
    kind = ' type="unfinished"' if unfinished else ""
    if numerus:
        parts.append("<translation%s>%s</translation>" %
                     (kind, "".join("<numerusform>%s</numerusform>" % f for f in (forms or []))))
    else:
        parts.append("<translation%s>%s</translation>" % (kind, translation or ""))
    parts.append("</message>")
    return "".join(parts)


def write_ts(directory, language, contexts):
    body = "".join("<context><name>%s</name>%s</context>\n" % (name, "".join(messages))
                   for name, messages in contexts.items())
    with open(ts_tool.ts_path(language, directory), "w", encoding="utf-8") as out:
        out.write(HEADER % language + body + "</TS>\n")


class Check(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def faults(self, languages, complete=False):
        return ts_tool.check(languages, sources=False, complete=complete, directory=self.path)

    def test_shape_of_translations(self):
        # Each row: a source, its translation, whether the check must refuse it.
        rows = [
            ("Minimum amount: {}", "Mínimo: {}", False),
            ("Minimum amount: {}", "Mínimo", True),                      # drops {}
            ("Sent %1 of %2", "%2 из %1 отправлено", False),            # order may change
            ("Sent %1 of %2", "Отправлено %1", True),                    # drops %2
            ("Fee: %1", "Fee: %1 %1", True),                            # adds a second %1
            ("Total %L1", "Итого %1", True),                             # %L1 is not %1
            ("Wrong PIN.\nLast attempt.", "Неверный PIN.\nПоследняя попытка.", False),
            ("Wrong PIN.\nLast attempt.", "Неверный PIN. Последняя попытка.", True),   # loses the break
            ("One line", "Одна\nстрока", True),                          # adds a break
            ("100%", "100%", False),                                    # a bare % is no placeholder
        ]
        write_ts(self.path, "ru", {"Row%d" % i: [message(s, t)] for i, (s, t, _) in enumerate(rows)})
        faults = self.faults(["ru"])
        for i, (source, translation, refused) in enumerate(rows):
            found = any(f.startswith("corvanta_ru.ts: [Row%d] " % i) for f in faults)
            self.assertEqual(found, refused, "%r -> %r: %s" % (source, translation, faults))

    def test_plural_forms_may_leave_the_number_out(self):
        write_ts(self.path, "ar", {"Ctx": [
            message("%n licenses", numerus=True, forms=["لا تراخيص", "ترخيص واحد", "ترخيصان", "%n تراخيص",
                                                        "%n ترخيصًا", "%n ترخيص"]),
            message("%n INPUTS of %1", numerus=True, forms=["%n", "%n %1", "%1", "%1", "%1", "%1"]),
        ]})
        faults = self.faults(["ar"])
        self.assertEqual(faults, ['corvanta_ar.ts: [Ctx] "%n INPUTS of %1" (form 1): placeholders: drops %1'])

    def test_unfinished_and_empty_translations(self):
        write_ts(self.path, "es", {"Ctx": [
            message("Send", "Enviar"),
            message("Receive", "", unfinished=True),
            message("Swap", "Intercambio", unfinished=True),               # a draft is not done
            message("%n seconds", numerus=True, forms=["%n segundo", ""]),  # one form missing
        ]})
        self.assertEqual(self.faults(["es"]), [], "without --complete nothing is asked of the texts")
        faults = self.faults(["es"], complete=True)
        self.assertEqual(sorted(f.split('"')[1] for f in faults if "no finished translation" in f),
                         ["%n seconds", "Receive", "Swap"])
        self.assertIn("corvanta_es.ts: 3 unfinished messages", faults)

    def test_english_needs_only_plurals_and_symbolic_keys(self):
        write_ts(self.path, "en", {"OrderEntry": [
            message("Send", unfinished=True),
            message("MINIMUM_FEE", unfinished=True, note="the minimum; {} is the amount"),
            message("%n INPUTS", numerus=True, unfinished=True, forms=["", ""]),
        ]})
        faults = self.faults(["en"], complete=True)
        self.assertEqual(sorted(f.split('"')[1] for f in faults if "no finished translation" in f),
                         ["%n INPUTS", "MINIMUM_FEE"])

    def test_a_symbolic_key_is_measured_against_its_english_text(self):
        write_ts(self.path, "en", {"OrderEntry": [message("MINIMUM_FEE", "Minimum amount: {}")]})
        write_ts(self.path, "pl", {"OrderEntry": [message("MINIMUM_FEE", "Minimalna kwota")]})
        faults = self.faults(["en", "pl"])
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("corvanta_pl.ts", faults[0])
        self.assertIn("drops {}", faults[0])

    def test_kept_obsolete_messages_and_wrong_language(self):
        write_ts(self.path, "sv", {"Ctx": ['<message><source>Old</source>'
                                           '<translation type="vanished">Gammal</translation></message>']})
        with open(ts_tool.ts_path("sv", self.path), encoding="utf-8") as f:
            text = f.read().replace('language="sv"', 'language="de"')
        with open(ts_tool.ts_path("sv", self.path), "w", encoding="utf-8") as f:
            f.write(text)
        faults = self.faults(["sv", "zh"])
        self.assertTrue(any("kept as vanished" in f for f in faults), faults)
        self.assertTrue(any('declares language "de"' in f for f in faults), faults)
        self.assertIn("corvanta_zh.ts: missing", faults)


@unittest.skipIf(LUPDATE is None, "lupdate not found (set LUPDATE)")
class Sources(unittest.TestCase):
    """The check runs lupdate over a source tree and compares with the .ts files."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.app = os.path.join(self.dir.name, "app")
        self.i18n = os.path.join(self.app, "i18n")
        os.makedirs(os.path.join(self.app, "qml", "deep", "er"))
        os.makedirs(self.i18n)
        with open(os.path.join(self.app, "qml", "deep", "er", "Page.qml"), "w") as f:
            f.write('import QtQuick\nText { text: qsTr("Hello") + qsTr("%n apples", "", 2) }\n')
        with open(os.path.join(self.app, "rules.cpp"), "w") as f:
            f.write('#include <QtGlobal>\nconst char* kind() { return QT_TRANSLATE_NOOP("Tx", "Sent"); }\n')

    def tearDown(self):
        self.dir.cleanup()

    def run_check(self):
        return ts_tool.check(["ru"], sources=True, complete=False, directory=self.i18n, lupdate=LUPDATE,
                             app_dir=self.app, root=self.dir.name)

    def test_missing_stale_and_changed_texts(self):
        write_ts(self.i18n, "ru", {"Page": [message("Hello", "Привет"), message("Bye", "Пока")]})
        faults = self.run_check()
        self.assertTrue(any('[Page] "%n apples" is in the sources but not' in f for f in faults), faults)
        self.assertTrue(any('[Tx] "Sent" is in the sources but not' in f for f in faults), faults)
        self.assertTrue(any('[Page] "Bye" is no longer in the sources' in f for f in faults), faults)
        self.assertFalse(any('"Hello"' in f for f in faults), faults)
        write_ts(self.i18n, "ru", {"Page": [message("Hello", "Привет"), message("%n apples", "яблоки")],
                                   "Tx": [message("Sent", "Отправлено")]})
        faults = self.run_check()
        self.assertEqual(faults, ['corvanta_ru.ts: [Page] "%n apples" changed its plural form (run update_translations)',
                                  'corvanta_ru.ts: [Page] "%n apples": placeholders: drops %n'])
        write_ts(self.i18n, "ru", {"Page": [message("Hello", "Привет"),
                                            message("%n apples", numerus=True, forms=["%n яблоко", "%n яблока",
                                                                                       "%n яблок"])],
                                   "Tx": [message("Sent", "Отправлено")]})
        self.assertEqual(self.run_check(), [])


class Apply(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = self.dir.name
        write_ts(self.path, "en", {"OrderEntry": [message("MINIMUM_FEE", "Minimum amount: {}")]})
        write_ts(self.path, "pt", {
            "OrderEntry": [message("MINIMUM_FEE", unfinished=True)],
            "Home": [message("Send", unfinished=True), message("Fee: %1", unfinished=True),
                     message("%n INPUTS", numerus=True, unfinished=True, forms=["", ""])],
        })

    def tearDown(self):
        self.dir.cleanup()

    def test_sound_lines_are_written_and_faulty_ones_refused(self):
        _, messages = ts_tool.read_ts(ts_tool.ts_path("pt", self.path))
        ids = {m.source: ts_tool.message_id(*ts_tool.key(m)) for m in messages}
        lines = [
            json.dumps({"id": ids["Send"], "translation": "Enviar"}),
            json.dumps({"id": ids["Fee: %1"], "translation": "Taxa"}),                   # drops %1
            json.dumps({"context": "OrderEntry", "source": "MINIMUM_FEE", "translation": "Mínimo: {}"}),
            json.dumps({"id": ids["%n INPUTS"], "translation": "%n ENTRADAS"}),           # needs forms
            json.dumps({"id": "0000000000", "translation": "?"}),
        ]
        err = io.StringIO()
        self.assertFalse(ts_tool.apply_messages("pt", lines, directory=self.path, err=err))
        report = err.getvalue()
        self.assertIn("2 translations written, 3 refused", report)
        self.assertIn("drops %1", report)
        self.assertIn("a plural message takes a list of forms", report)
        self.assertIn("no such message", report)
        _, messages = ts_tool.read_ts(ts_tool.ts_path("pt", self.path))
        done = {m.source: m.translation for m in messages if ts_tool.finished(m)}
        self.assertEqual(done, {"Send": "Enviar", "MINIMUM_FEE": "Mínimo: {}"})
        # What was written passes the check; the rest is still to do.
        faults = ts_tool.check(["pt"], sources=False, complete=True, directory=self.path)
        self.assertEqual(sorted(f.split('"')[1] for f in faults if "no finished" in f), ["%n INPUTS", "Fee: %1"])

    def test_export_lists_what_is_left_with_the_english_of_keys(self):
        out = io.StringIO()
        ts_tool.export_messages("pt", False, None, out=out, directory=self.path)
        records = [json.loads(line) for line in out.getvalue().splitlines()]
        self.assertEqual([r["source"] for r in records], ["MINIMUM_FEE", "Send", "Fee: %1", "%n INPUTS"])
        self.assertEqual(records[0]["english"], "Minimum amount: {}")
        self.assertEqual(records[3]["translation"], ["", ""])


class Distinct(unittest.TestCase):
    """A text used in many views is exported once and written back to each of them."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = self.dir.name
        write_ts(self.path, "sv", {
            "Home": [message("CONTINUE", unfinished=True), message("Send", unfinished=True, note="a button")],
            "Send": [message("CONTINUE", unfinished=True), message("Send", "Skicka")],
            "Pay": [message("CONTINUE", unfinished=True, note="the last step")],
        })

    def tearDown(self):
        self.dir.cleanup()

    def test_export_once_apply_everywhere(self):
        out = io.StringIO()
        ts_tool.export_messages("sv", False, None, out=out, directory=self.path, distinct=True)
        records = [json.loads(line) for line in out.getvalue().splitlines()]
        self.assertEqual([(r["source"], r["contexts"]) for r in records],
                         [("CONTINUE", ["Home", "Send", "Pay"]), ("Send", ["Home"])])
        self.assertEqual(records[0]["note"], "the last step")
        records[0]["translation"] = "FORTSÄTT"
        err = io.StringIO()
        self.assertTrue(ts_tool.apply_messages("sv", [json.dumps(records[0])], directory=self.path, err=err))
        self.assertIn("3 translations written, 0 refused", err.getvalue())
        _, messages = ts_tool.read_ts(ts_tool.ts_path("sv", self.path))
        self.assertEqual(sorted((m.context, m.translation) for m in messages if m.source == "CONTINUE"
                                and ts_tool.finished(m)),
                         [("Home", "FORTSÄTT"), ("Pay", "FORTSÄTT"), ("Send", "FORTSÄTT")])


if __name__ == "__main__":
    unittest.main()
