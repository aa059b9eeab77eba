#pragma once
// What the About page shows: the program's version and the maker's links (web site,
// source repository, social-network account, chat group, privacy policy). The addresses
// are the product's build settings (app/security/product_links.h), the phone's too.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::desktop {

/// One link row: `name` ("web", "repository", "social", "chat"), its icon, `text` (the
/// address without its scheme) and the address.
class AboutLinkView {
    Q_GADGET
    QML_VALUE_TYPE(aboutLink)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)

public:
    QString name{};
    QString icon{};
    QString text{};
    QString url{};
};

class AboutInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(About)
    QML_SINGLETON
    /// The version in three parts, as the program hands it to the library without its
    /// build number ("1.9.2").
    Q_PROPERTY(QString version READ version CONSTANT)
    /// The link rows in their order.
    Q_PROPERTY(QList<corvanta::app::desktop::AboutLinkView> links READ links CONSTANT)
    Q_PROPERTY(QString privacyPolicyUrl READ privacyPolicyUrl CONSTANT)
    /// The FAQ page on the product's web host, like every other product link.
    Q_PROPERTY(QString faqUrl READ faqUrl CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] static QString version();
    [[nodiscard]] static QList<AboutLinkView> links();
    [[nodiscard]] static QString privacyPolicyUrl();
    [[nodiscard]] static QString faqUrl();
    /// "https://corvanta.app/x" reads "corvanta.app/x": the address without its scheme
    /// and without a closing slash.
    [[nodiscard]] static QString withoutScheme(const QString& url);
};

}  // namespace corvanta::app::desktop
