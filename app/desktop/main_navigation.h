#pragma once
// The desktop main page's navigation bar: its six buttons and what a press does.

#include "app/state/app_state.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <array>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app::desktop {

struct NavigationButton {
    /// Untranslated; views translate it in the context NAVIGATION_CONTEXT.
    const char* label;
    /// Kit icon names: app/desktop/assets/<name>.svg.
    QStringView activeIcon;
    QStringView icon;
    /// Not the place in the bar: "Peg-In/Out" (fourth) is 4, "Transactions" (fifth) 3.
    int index;
};

inline constexpr const char* NAVIGATION_CONTEXT = "DesktopMainBottomNavigationBar";

/// The buttons in display order.
[[nodiscard]] const std::array<NavigationButton, 6>& navigationButtons();

/// The desktop bar's buttons and the phone's tabs number the sections apart.
enum class Numbering { Desktop, Phone };

/// One button as the bar draws it: the untranslated label, its kit icon names and its
/// section index.
class NavigationButtonView {
    Q_GADGET
    QML_VALUE_TYPE(navigationButton)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString activeIcon MEMBER activeIcon CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(int index MEMBER index CONSTANT)

public:
    QString label{};
    QString activeIcon{};
    QString icon{};
    int index = 0;
};

/// What pressing the button of `index` does, after the swap form is reset.
struct NavigationPress {
    UiStateArgs::Arguments arguments;
    bool switchToPegs = false;
    bool switchToSwaps = false;
    friend bool operator==(const NavigationPress&, const NavigationPress&) = default;
};
[[nodiscard]] NavigationPress navigationPress(int index, Numbering numbering = Numbering::Desktop);

/// QML singleton `MainNavigation`: the bar's buttons and its press handler, for the
/// desktop's bar and the phone's tabs. Pressing the highlighted button runs the same
/// steps again.
class MainNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The buttons in display order.
    Q_PROPERTY(QList<corvanta::app::desktop::NavigationButtonView> buttons READ buttons CONSTANT)

public:
    explicit MainNavigation(AppState& state, QObject* parent = nullptr);
    static MainNavigation* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] static QList<NavigationButtonView> buttons();
    Q_INVOKABLE void press(int index);
    /// The phone's bottom bar: the same steps, in the phone's numbering.
    Q_INVOKABLE void pressTab(int index);

private:
    void apply(const NavigationPress& step);

    AppState& m_state;
};

}  // namespace corvanta::app::desktop
