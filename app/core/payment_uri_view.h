#pragma once
// A payment URI as `CorvantaWallet.parseBIP21` reads it, as a value type so that qmllint
// checks the members a view reads.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app {

/// The URI's parts (amount as decimal text, "0" when it gives none; `addressType` the
/// kind it was read as), or only `error` ("Invalid BIP21 address") when unreadable.
class BIP21ResultView {
    Q_GADGET
    QML_VALUE_TYPE(bip21Result)
    Q_PROPERTY(QString error MEMBER error CONSTANT)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString assetId MEMBER assetId CONSTANT)
    Q_PROPERTY(QString ticker MEMBER ticker CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString addressType MEMBER addressType CONSTANT)

public:
    QString error{};
    QString address{};
    QString amount{};
    QString assetId{};
    QString ticker{};
    QString label{};
    QString message{};
    QString addressType{};
};

}  // namespace corvanta::app
