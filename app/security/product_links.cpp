/*
 * Builds the product's addresses from string macros fixed at compile time, and turns a URL into
 * text for display.
 */
#include "app/security/product_links.h"

namespace corvanta::app::security {

QUrl webSiteUrl() { return QUrl{QStringLiteral("https://" CORVANTA_APP_WEB_HOST "/")}; }

QString webSiteHost() { return QStringLiteral(CORVANTA_APP_WEB_HOST); }

QUrl privacyPolicyUrl() { return QUrl{QStringLiteral("https://" CORVANTA_APP_WEB_HOST "/privacy-policy/")}; }

QUrl faqUrl() { return QUrl{QStringLiteral("https://" CORVANTA_APP_WEB_HOST "/faq/")}; }

QUrl sourceRepositoryUrl() { return QUrl{QStringLiteral(CORVANTA_SOURCE_URL)}; }

QUrl twitterUrl() { return QUrl{QStringLiteral(CORVANTA_TWITTER_URL)}; }

QUrl telegramUrl() { return QUrl{QStringLiteral(CORVANTA_TELEGRAM_URL)}; }

QString withoutScheme(const QUrl& url)
{
    // Without its scheme the text still begins with the two slashes before the host, as in
    // //host/x/y, so the loop strips them to give host/x/y.
    QString text = url.toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    while (text.startsWith(QLatin1Char('/'))) text.remove(0, 1);
    return text;
}

}  // namespace corvanta::app::security
