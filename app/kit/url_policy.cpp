/*
 * Decides which links may be opened and builds the link for a domain name. checkUrl parses the
 * text strictly, refuses user information, then tries each base of the policy through isUnderBase,
 * and last accepts https with a host. issuerUrl goes the other way, vetting a bare domain before
 * it becomes a link. Nothing here keeps state between calls.
 */
#include "app/kit/url_policy.h"

#include <QStringList>

namespace corvanta::app::kit {

bool isUnderBase(const QUrl& url, const QUrl& base)
{
    if (!base.isValid() || url.scheme().compare(base.scheme(), Qt::CaseInsensitive) != 0 ||
        url.host().compare(base.host(), Qt::CaseInsensitive) != 0 || url.port() != base.port()) {
        return false;
    }
    QString basePath = base.path(QUrl::FullyEncoded);
    // Without its trailing slashes a base of "/liquid/" also admits "/liquid" itself. A base of
    // "/" shrinks to nothing, and then every path that starts with a slash lies under it.
    while (basePath.endsWith(QLatin1Char('/'))) {
        basePath.chop(1);
    }
    const QString path = url.path(QUrl::FullyEncoded);
    // "/liquid" must not admit "/liquidevil" nor, through "..", a place above it.
    if (path.contains(QStringLiteral("/../")) || path.endsWith(QStringLiteral("/..")) ||
        path.contains(QStringLiteral("%2e%2e"), Qt::CaseInsensitive)) {
        return false;
    }
    return path == basePath || path.startsWith(basePath + QLatin1Char('/')) || (basePath.isEmpty() && path.isEmpty());
}

UrlCheck checkUrl(const QString& text, const UrlPolicy& policy)
{
    // Starts out as Unparsable with no URL, which is what the early returns below hand back. An
    // accepted link keeps that refusal value too, so callers must look at url first.
    UrlCheck check;
    if (text.isEmpty()) {
        return check;
    }
    const QUrl url{text, QUrl::StrictMode};
    if (!url.isValid() || url.scheme().isEmpty() || url.isRelative()) {
        return check;
    }
    // Comes before the bases, so that not even an allowed base admits a link with a user name.
    if (!url.userInfo().isEmpty()) {
        check.refusal = UrlRefusal::UserInfo;
        return check;
    }
    for (const QUrl& base : policy.allowedBases) {
        if (isUnderBase(url, base)) {
            check.url = url;
            return check;
        }
    }
    if (url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty()) {
        check.url = url;
        return check;
    }
    check.refusal = UrlRefusal::NotAllowed;
    return check;
}

QString issuerUrl(const QString& domain)
{
    if (domain.isEmpty() || domain.size() > 253) {
        return {};
    }
    // Empty parts are kept, so "a..b" and "example.com." each yield an empty label and are
    // refused.
    const QStringList labels = domain.split(QLatin1Char('.'));
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) ||
            label.endsWith(QLatin1Char('-'))) {
            return {};
        }
        for (const QChar c : label) {
            const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
            if (!plain) {
                return {};
            }
        }
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(domain, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        return {};
    }
    return url.toString(QUrl::FullyEncoded);
}

QString singleLinePaste(const QString& clipboard)
{
    // A carriage return at either end still goes, as white space: "ab\r\n" gives "ab".
    QString text = clipboard;
    text.remove(QLatin1Char('\n'));
    return text.trimmed();
}

}  // namespace corvanta::app::kit
