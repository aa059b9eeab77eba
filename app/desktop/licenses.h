#pragma once
// The licences of the program's components: the program's own terms, the notices it
// ships (registered by the warm-up), and the Debian copyright files of the packages the
// program is built with, gathered when it is built.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::desktop {

class LicenseRegistry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Licenses)
    QML_SINGLETON
    /// The components: the program first, then its own notices, then the packages in
    /// name order.
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] static QStringList names();
    /// The licence text of `name` (one of `names`); empty for any other.
    Q_INVOKABLE [[nodiscard]] static QString text(const QString& name);
};

}  // namespace corvanta::app::desktop
