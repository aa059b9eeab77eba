#include "app/desktop/about.h"

#include "app/core/options.h"

#include <QUrl>
#include <QVariantMap>

namespace corvanta::app::desktop {

QString AboutInfo::version() { return shownAppVersion(); }

QVariantList AboutInfo::links()
{
    struct Link {
        const char* name;
        const char* icon;
        const char* url;
    };
    static constexpr Link rows[] = {
        {"web", "web_icon", CORVANTA_MAKER_SITE},
        {"repository", "github_icon", CORVANTA_MAKER_REPOSITORY},
        {"social", "twitter_icon", CORVANTA_MAKER_SOCIAL},
        {"chat", "telegram_icon", CORVANTA_MAKER_CHAT},
    };
    QVariantList out;
    for (const Link& row : rows) {
        const QString url = QString::fromLatin1(row.url);
        out.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(row.name)},
                               {QStringLiteral("icon"), QString::fromLatin1(row.icon)},
                               {QStringLiteral("text"), withoutScheme(url)},
                               {QStringLiteral("url"), url}});
    }
    return out;
}

QString AboutInfo::privacyPolicyUrl() { return QString::fromLatin1(CORVANTA_MAKER_PRIVACY_POLICY); }

QString AboutInfo::withoutScheme(const QString& url)
{
    const QUrl parsed{url};
    QString text = parsed.toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    while (text.startsWith(QLatin1Char('/'))) {
        text.remove(0, 1);
    }
    while (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    return text;
}

}  // namespace corvanta::app::desktop
