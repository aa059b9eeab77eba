#pragma once
// Which links the program hands to the platform. Link texts reach the opener from many
// places: our own explorer links, but also the asset registry's domains, the server's
// and other programs' data. A link is opened only when it is an https address with a
// host, or lies under one of the configured bases (the explorer's, which a developer
// may point at a plain-http explorer on loopback). Everything else (file:, javascript:,
// data:, custom schemes, user names in the authority, unparsable text) is refused.
// Pure functions, any thread.

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace corvanta::app::kit {

struct UrlPolicy {
    /// Places accepted whatever their scheme: same scheme, host and port, and a path
    /// equal to the base's or below it.
    QList<QUrl> allowedBases;
};

enum class UrlRefusal {
    /// Empty or not a URL (spaces, bad escapes, no scheme).
    Unparsable,
    /// Neither https nor under an allowed base.
    NotAllowed,
    /// A user name or password in the authority ("https://bank.example@evil.example").
    UserInfo,
};

struct UrlCheck {
    std::optional<QUrl> url;  ///< the URL to open, when allowed
    UrlRefusal refusal = UrlRefusal::Unparsable;
};

/// The URL to open for `text`, or why it is refused.
[[nodiscard]] UrlCheck checkUrl(const QString& text, const UrlPolicy& policy);

/// True when `url` lies under `base` (scheme, host, port equal; path the same or below).
[[nodiscard]] bool isUnderBase(const QUrl& url, const QUrl& base);

/// The issuer's web page for an asset registry domain: "https://" and the domain, when
/// the domain is a plain host name (dot-separated labels of letters, digits and inner
/// hyphens, at most 253 characters); empty for anything else (a path, a port, user
/// information, a scheme, spaces), so registry data cannot steer the link elsewhere.
[[nodiscard]] QString issuerUrl(const QString& domain);

/// The clipboard text as a one-line field takes it: every line feed removed (carriage
/// returns stay), then white space trimmed at both ends. "ab\ncd \n" gives "abcd".
[[nodiscard]] QString singleLinePaste(const QString& clipboard);

}  // namespace corvanta::app::kit
