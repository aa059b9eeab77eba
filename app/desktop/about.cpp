#include "app/desktop/about.h"

#include "app/core/options.h"
#include "app/security/product_links.h"

#include <QUrl>

namespace corvanta::app::desktop {

QString AboutInfo::version() { return shownAppVersion(); }

QList<AboutLinkView> AboutInfo::links()
{
    struct Link {
        const char* name;
        const char* icon;
        QUrl url;
    };
    const Link rows[] = {
        {"web", "web_icon", security::webSiteUrl()},
        {"repository", "github_icon", security::sourceRepositoryUrl()},
        {"social", "twitter_icon", security::twitterUrl()},
        {"chat", "telegram_icon", security::telegramUrl()},
    };
    QList<AboutLinkView> out;
    for (const Link& row : rows) {
        const QString url = row.url.toString();
        out.append({.name = QString::fromLatin1(row.name),
                    .icon = QString::fromLatin1(row.icon),
                    .text = withoutScheme(url),
                    .url = url});
    }
    return out;
}

QString AboutInfo::privacyPolicyUrl() { return security::privacyPolicyUrl().toString(); }

QString AboutInfo::faqUrl() { return security::faqUrl().toString(); }

QString AboutInfo::withoutScheme(const QString& url)
{
    QString text = security::withoutScheme(QUrl{url});
    while (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    return text;
}

}  // namespace corvanta::app::desktop
