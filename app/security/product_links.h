#pragma once
// The product's addresses that the settings show and open: its web site (and its
// privacy policy), the source repository and the community channels. Each is a build
// setting (CMake cache variables of app_security), so another deployment names its own.

#include <QString>
#include <QUrl>

namespace corvanta::app::security {

/// "https://<web host>/".
[[nodiscard]] QUrl webSiteUrl();
/// The web host alone ("corvanta.app"), as the settings print it.
[[nodiscard]] QString webSiteHost();
/// "https://<web host>/privacy-policy/".
[[nodiscard]] QUrl privacyPolicyUrl();
/// "https://<web host>/faq/": the settings' FAQ entry.
[[nodiscard]] QUrl faqUrl();
[[nodiscard]] QUrl sourceRepositoryUrl();
[[nodiscard]] QUrl twitterUrl();
[[nodiscard]] QUrl telegramUrl();

/// An address as the about page writes it: without its scheme ("github.com/x/y").
[[nodiscard]] QString withoutScheme(const QUrl& url);

}  // namespace corvanta::app::security
