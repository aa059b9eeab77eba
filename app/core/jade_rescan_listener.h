#pragma once
// QML: keeps the Jade port search going while it is on screen and `active`:
//   JadeRescanListener { active: Jade.devices !== Jade.Devices.Available }
// It shows nothing; the program asks the library for the ports at once and then every
// second while at least one active listener is on screen (the item it belongs to is
// shown in a window; a view taken off screen stops at once, before it is deleted).

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app {

class CorvantaWallet;

class JadeRescanListener : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit JadeRescanListener(QObject* parent = nullptr);
    ~JadeRescanListener() override;

    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void activeChanged();

private:
    void sync();
    [[nodiscard]] bool onScreen() const;
    bool m_active = true;
    bool m_complete = false;
    QPointer<CorvantaWallet> m_watching;
};

}  // namespace corvanta::app
