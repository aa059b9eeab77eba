#pragma once
// `KeyWatcher`: sees every key press of its window, whoever has the focus, and never
// takes it away from them. The desktop page frame runs its Escape and Enter actions
// from it. Only key-downs count (no repeats, no releases), and only the main keyboard's
// Enter (Qt::Key_Return), not the keypad's. The phone shell takes Escape and the back key
// as the system back.

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::kit {

class KeyWatcher : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KeyWatcher(QQuickItem* parent = nullptr);
    ~KeyWatcher() override;

signals:
    void returnPressed();
    void escapePressed();
    /// The system back: Escape or the phone's back key.
    void backPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickWindow> m_window;
};

}  // namespace corvanta::app::kit
