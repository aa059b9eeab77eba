#pragma once
// The licences of the program's components: the program's own terms, the notices it
// ships (registered by the warm-up), and the Debian copyright files of the packages the
// program is built with, gathered when it is built. `licenseParagraphs` and
// `licenseGroups` are the pure rules of the licences page: a licence text as
// paragraphs, and the records grouped by their package names.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace corvanta::app::desktop {

/// One paragraph of a licence text; `indent` -1 marks a centred one (a title).
struct LicenseParagraph {
    Q_GADGET
    QML_VALUE_TYPE(licenseParagraph)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(int indent MEMBER indent CONSTANT)

public:
    QString text;
    int indent = 0;
    friend bool operator==(const LicenseParagraph&, const LicenseParagraph&) = default;
};

/// One licence entry: the packages it covers and its text.
struct LicenseRecord {
    QStringList packages;
    std::vector<LicenseParagraph> paragraphs;
};

/// The entries of one set of package names, in arrival order.
struct LicenseGroup {
    /// The package names joined with ", ".
    QString key;
    std::vector<LicenseRecord> records;
};

/// A licence text as paragraphs. Blank lines, and the "." lines of a Debian copyright
/// file, end a paragraph. A paragraph whose every line is indented 10 or more (a
/// licence's centred title) is centred; any other's level is 0 when its first line
/// starts at the margin, else 1 to 3 by that line's indentation (a tab counts 8). Its
/// lines are joined by blanks, except before a line that starts a copyright file's
/// field ("License: ...") or that is indented while the first line is not (a field's
/// continuation), where the line break stays.
[[nodiscard]] std::vector<LicenseParagraph> licenseParagraphs(const QString& text);

/// The groups of the licences page: one per key in the order the keys first arrive,
/// except that the program's own ("corvanta") goes first and "LWK" second (first while
/// the list is still empty), each when it is reached.
[[nodiscard]] std::vector<LicenseGroup> licenseGroups(const std::vector<LicenseRecord>& records);

/// One entry of a group as the licences page shows it.
class LicenseEntryView {
    Q_GADGET
    QML_VALUE_TYPE(licenseEntry)
    Q_PROPERTY(QList<corvanta::app::desktop::LicenseParagraph> paragraphs MEMBER paragraphs CONSTANT)

public:
    QList<LicenseParagraph> paragraphs{};
};

/// One group of the licences page: its key, how many entries it has, the entries.
class LicenseGroupView {
    Q_GADGET
    QML_VALUE_TYPE(licenseGroup)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(QList<corvanta::app::desktop::LicenseEntryView> records MEMBER records CONSTANT)

public:
    QString key{};
    int count = 0;
    QList<LicenseEntryView> records{};
};

class LicenseRegistry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Licenses)
    QML_SINGLETON
    /// The components: the program first, then its own notices, then the packages in
    /// name order.
    Q_PROPERTY(QStringList names READ names CONSTANT)
    /// The licences page's groups once the entries have been read (`loaded`); empty
    /// before.
    Q_PROPERTY(QList<corvanta::app::desktop::LicenseGroupView> groups READ groups NOTIFY groupsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY groupsChanged)

public:
    using QObject::QObject;
    [[nodiscard]] static QStringList names();
    /// The licence text of `name` (one of `names`); empty for any other.
    Q_INVOKABLE [[nodiscard]] static QString text(const QString& name);
    /// Every entry: the program's own ("corvanta"), its notices (once the warm-up has
    /// registered them), then one per package.
    [[nodiscard]] static std::vector<LicenseRecord> records();

    /// Reads the entries after the current event (the page shows its loading dots
    /// meanwhile); once read they are kept.
    Q_INVOKABLE void load();
    [[nodiscard]] const QList<LicenseGroupView>& groups() const { return m_groups; }
    [[nodiscard]] bool loaded() const { return m_loaded; }

signals:
    void groupsChanged();

private:
    QList<LicenseGroupView> m_groups;
    bool m_loaded = false;
    bool m_loading = false;
};

}  // namespace corvanta::app::desktop
