#pragma once
// The terms a user accepts before the first wallet is made: the GNU GPL version 3, taken
// from the build machine's copy of the licence when the program is built.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::desktop {

class TermsDocument : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Terms)
    QML_SINGLETON
    /// The licence text, paragraphs separated by blank lines; empty when the build had none.
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] static QString text();
};

}  // namespace corvanta::app::desktop
