// The licences page's rules: a licence text (a Debian copyright file, the GPL) read as
// paragraphs with their levels, and the entries grouped by their package names with the
// program's own group first and "LWK" second; the About page's link texts.
#include "app/desktop/about.h"
#include "app/security/product_links.h"
#include "app/desktop/licenses.h"

#include <QtTest>

using namespace corvanta::app::desktop;

namespace {

// Runs the text through licenseParagraphs, so an entry made here has the same paragraph form as
// one read from a real licence. A one-word text such as "first" comes back unchanged as the only
// paragraph, which lets a test tell two entries with equal package names apart. The default text
// is for tests that look at the package names alone.
LicenseRecord record(const QStringList& packages, const QString& text = QStringLiteral("text"))
{
    return LicenseRecord{packages, licenseParagraphs(text)};
}

// Turns the groups into "key:count" texts in group order, so one comparison checks the order, the
// names and the sizes together: three entries under libqt read "libqt:3".
QStringList keysOf(const std::vector<LicenseGroup>& groups)
{
    QStringList out;
    for (const LicenseGroup& group : groups) {
        out << QStringLiteral("%1:%2").arg(group.key).arg(group.records.size());
    }
    return out;
}

}  // namespace

class LicensesTest : public QObject {
    Q_OBJECT

private slots:
    // Whole vectors are compared, so a lost or extra paragraph fails as well as a wrong text or
    // level. The levels seen here are -1 for centred text, 0 for text at the margin, and 1 and 2
    // for growing indentation.
    void paragraphsKeepTheirLevels()
    {
        // A Debian copyright file: its stanzas, its licence text under a field, its "."
        // lines.
        const QString copyright = QStringLiteral(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
            "Upstream-Name: qrencode\n"
            "\n"
            "Files: rsecc.c rsecc.h\n"
            "Copyright: (C) 2002 Phil Karn\n"
            "\t   (C) 2014-2017 Kentaro Fukuchi\n"
            "License: LGPL-2.1+\n"
            "\n"
            " This library is free software; you can redistribute it\n"
            " and/or modify it.\n"
            " .\n"
            " This library is distributed in the hope that it will be useful.\n");
        const std::vector<LicenseParagraph> want{
            {QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                            "Upstream-Name: qrencode"),
             0},
            {QStringLiteral("Files: rsecc.c rsecc.h\nCopyright: (C) 2002 Phil Karn\n(C) 2014-2017 Kentaro Fukuchi\n"
                            "License: LGPL-2.1+"),
             0},
            {QStringLiteral("This library is free software; you can redistribute it and/or modify it."), 1},
            {QStringLiteral("This library is distributed in the hope that it will be useful."), 1},
        };
        QCOMPARE(licenseParagraphs(copyright), want);

        // The GPL: a centred title, prose that starts indented, deeper indentation.
        const QString gpl = QStringLiteral(
            "                    GNU GENERAL PUBLIC LICENSE\n"
            "                       Version 3, 29 June 2007\n"
            "\n"
            "  The GNU General Public License is a free, copyleft license for\n"
            "software and other kinds of works.\n"
            "\n"
            "        a) The work must carry prominent notices.\n"
            "\n\n"
            "                     END OF TERMS AND CONDITIONS\n");
        // The two title lines are indented differently and still form one centred paragraph. The
        // prose gets level 1 from its indented first line, although its second line starts at the
        // margin. The two blank lines in a row before the closing title add no empty paragraph.
        const std::vector<LicenseParagraph> gplWant{
            {QStringLiteral("GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007"), -1},
            {QStringLiteral("The GNU General Public License is a free, copyleft license for software and other kinds "
                            "of works."),
             1},
            {QStringLiteral("a) The work must carry prominent notices."), 2},
            {QStringLiteral("END OF TERMS AND CONDITIONS"), -1},
        };
        QCOMPARE(licenseParagraphs(gpl), gplWant);
        // Blank lines, a line of one space and a lone "." hold no text, so the result is empty;
        // front() may be called on the paragraphs only when the text is known to have some.
        QVERIFY(licenseParagraphs(QStringLiteral("\n \n.\n")).empty());
    }

    // "arrival" lists one package name per entry, in the order the entries come; "groups" is the
    // expected result in the form keysOf writes.
    void groupsKeepTheirArrivalButTheProgramFirstAndLwkSecond_data()
    {
        QTest::addColumn<QStringList>("arrival");
        QTest::addColumn<QStringList>("groups");
        // Only corvanta and LWK are moved to the front; libqt, libssl and zlib keep their order
        // among themselves.
        QTest::newRow("the program before LWK") << QStringList{"libqt", "corvanta", "libssl", "LWK", "zlib"}
                                                << QStringList{"corvanta:1", "LWK:1", "libqt:1", "libssl:1", "zlib:1"};
        QTest::newRow("LWK before the program")
            << QStringList{"LWK", "libqt", "corvanta"} << QStringList{"corvanta:1", "LWK:1", "libqt:1"};
        // Without a corvanta group, LWK still takes the second place: libqt stays ahead of it as
        // the first arrival.
        QTest::newRow("LWK into a list of one") << QStringList{"libqt", "LWK"} << QStringList{"libqt:1", "LWK:1"};
        // libqt arrives first, third and fifth and gives one group of three, placed where its
        // first entry stood, so ahead of libssl.
        QTest::newRow("same names share a group, counted")
            << QStringList{"libqt", "libssl", "libqt", "corvanta", "libqt"}
            << QStringList{"corvanta:1", "libqt:3", "libssl:1"};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
    }
    void groupsKeepTheirArrivalButTheProgramFirstAndLwkSecond()
    {
        QFETCH(QStringList, arrival);
        QFETCH(QStringList, groups);
        std::vector<LicenseRecord> records;
        for (const QString& name : arrival) {
            records.push_back(record({name}));
        }
        QCOMPARE(keysOf(licenseGroups(records)), groups);
    }

    // Entries share a group only when their whole package lists agree: {"a", "b"} gets the key "a,
    // b" and is not merged with the entry for "a" alone, even though that one arrives between the
    // two.
    void anEntryOfSeveralPackagesIsAGroupOfItsOwn()
    {
        const auto groups = licenseGroups(
            {record({"a", "b"}, QStringLiteral("first")), record({"a"}), record({"a", "b"}, QStringLiteral("second"))});
        // A failed QCOMPARE leaves the test function, so the indexed reads below are reached only
        // when the first group really has two entries.
        QCOMPARE(keysOf(groups), (QStringList{"a, b:2", "a:1"}));
        // The group's entries in their order.
        QCOMPARE(groups[0].records[0].paragraphs.front().text, QStringLiteral("first"));
        QCOMPARE(groups[0].records[1].paragraphs.front().text, QStringLiteral("second"));
    }

    void theProgramsRegistryHasItsOwnTermsAndEveryPackage()
    {
        const auto records = LicenseRegistry::records();
        // The program's own entry and at least one package must be there; on an empty list the
        // test ends here, before front() is called.
        QVERIFY(records.size() > 1);
        QCOMPARE(records.front().packages, QStringList{"corvanta"});
        QCOMPARE(records.front().paragraphs.front(),
                 (LicenseParagraph{QStringLiteral("GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007"), -1}));
        const auto groups = licenseGroups(records);
        QCOMPARE(groups.front().key, QStringLiteral("corvanta"));
        // Equal sizes mean that no two registry entries have the same package names: a repeated
        // list would be merged and leave fewer groups than records.
        QCOMPARE(groups.size(), records.size());
    }

    void theAboutLinksReadWithoutTheirScheme_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("text");
        QTest::newRow("a site") << "https://corvanta.app"
                                << "corvanta.app";
        QTest::newRow("a closing slash") << "https://corvanta.app/"
                                         << "corvanta.app";
        QTest::newRow("a path") << "https://github.com/corvanta/corvanta"
                                << "github.com/corvanta/corvanta";
        QTest::newRow("a path with its slash") << "https://corvanta.app/privacy/"
                                               << "corvanta.app/privacy";
    }
    void theAboutLinksReadWithoutTheirScheme()
    {
        QFETCH(QString, url);
        QFETCH(QString, text);
        QCOMPARE(AboutInfo::withoutScheme(url), text);
    }

    void theAboutPageHasFourLinksAndTheReleaseVersion()
    {
        const QList<AboutLinkView> links = AboutInfo::links();
        QCOMPARE(links.size(), 4);
        QStringList icons;
        for (const AboutLinkView& link : links) {
            icons << link.icon;
            QVERIFY(link.url.startsWith(QStringLiteral("https://")));
            QVERIFY(!link.text.contains(QStringLiteral("://")));
        }
        // The icons were collected in list order, so this fixes which links there are and where
        // they stand. The check of links.at(1) below relies on the repository link being second.
        QCOMPARE(icons, (QStringList{"web_icon", "github_icon", "twitter_icon", "telegram_icon"}));
        // The phone's About names the same addresses: one set of build settings for both.
        QCOMPARE(links.at(1).url, corvanta::app::security::sourceRepositoryUrl().toString());
        QCOMPARE(AboutInfo::privacyPolicyUrl(), corvanta::app::security::privacyPolicyUrl().toString());
        // The FAQ lies on the same configured web host as the site and its policy.
        const QUrl site = corvanta::app::security::webSiteUrl();
        // Parsed as a URL so that scheme, host and path can be compared one by one; the path must
        // have both slashes, "/faq" alone would not match.
        const QUrl faq{AboutInfo::faqUrl()};
        QCOMPARE(faq.scheme(), QStringLiteral("https"));
        QCOMPARE(faq.host(), site.host());
        QCOMPARE(faq.host(), corvanta::app::security::webSiteHost());
        QCOMPARE(faq.path(), QStringLiteral("/faq/"));
        // Three parts, no build number.
        QVERIFY(QRegularExpression{QStringLiteral("^\\d+\\.\\d+\\.\\d+$")}.match(AboutInfo::version()).hasMatch());
    }
};

// The guiless main creates a QCoreApplication only, so tests in this class can't use windows,
// widgets or pixmaps.
QTEST_GUILESS_MAIN(LicensesTest)
#include "licenses_test.moc"
