#pragma once
// The copy of the wallet's descriptors on the descriptors page. One per opening of the
// page: its first copy asks the user (other programs can read the clipboard), later
// copies of the same opening do not. A copy happens only while `copyEnabled` (the view
// binds the window's activity) and the wallet has descriptors; the clipboard is
// emptied 60 s later if it still holds the descriptor.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app {

class DescriptorCopy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Copying is allowed (the view binds the window's activity to it).
    Q_PROPERTY(bool copyEnabled READ copyEnabled WRITE setCopyEnabled NOTIFY copyEnabledChanged)
    /// The user confirmed the copy warning during this opening.
    Q_PROPERTY(bool acknowledged READ acknowledged NOTIFY acknowledgedChanged)

public:
    enum class Which { NativeSegwit, NestedSegwit };
    Q_ENUM(Which)

    explicit DescriptorCopy(QObject* parent = nullptr);

    [[nodiscard]] bool copyEnabled() const { return m_copyEnabled; }
    void setCopyEnabled(bool enabled);
    [[nodiscard]] bool acknowledged() const { return m_acknowledged; }

    /// Copies the descriptor, asking first on the opening's first copy. Nothing
    /// happens while copying is not allowed, without descriptors, or while the
    /// question is open.
    Q_INVOKABLE void copy(corvanta::app::DescriptorCopy::Which which);
    /// Hands the descriptor to the share service (the phone's "Share"), behind the same
    /// question and the same conditions as a copy.
    Q_INVOKABLE void share(corvanta::app::DescriptorCopy::Which which);

signals:
    void copyEnabledChanged();
    void acknowledgedChanged();

private:
    enum class Action { Copy, Share };
    void run(Which which, Action action);
    void put(Which which, Action action);

    bool m_copyEnabled = false;
    bool m_acknowledged = false;
    /// The open question's prompt id; 0 before the first.
    int m_question = 0;
};

}  // namespace corvanta::app
